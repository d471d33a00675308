/*
 * Provides the keys of the messages shown to the user and the error class that carries one of
 * them. A QoSUIError is made from a key and the name of the catalog, then given its type and
 * parameters, and from there on it is handled as a KryError.
 */
#pragma once

#include "platform/syskit/KryError.h"

// Goes with each key when an error is made, since the keys have a meaning only within this
// catalog.
inline constexpr const char* kSUIErrorCatalog = "QoSUIErrorCatalog";

/// The messages of the catalog, which says what their parameters are.
namespace QoSUIErrorKey {

// The text, not the constant's name, identifies the message, so it must agree with the catalog.
// The error handler also compares these texts to find repeats and to keep the first error of each
// key, so two messages must not share one.
inline constexpr const char* kInvalidElement = "InvalidElementInConfERR_0001";
inline constexpr const char* kMinMax = "MinMaxERR_0001";
inline constexpr const char* kScenarioType = "ScenarioTypeERR_0001";
inline constexpr const char* kScreen = "ScreenERR_0001";
inline constexpr const char* kInputDevices = "InputDevicesERR_0001";
inline constexpr const char* kDevice = "DeviceERR_0001";
inline constexpr const char* kXml = "XMLERR_0001";
// A loss and a return have separate keys. The error handler does not pair them by key: it looks
// only at whether an error was recorded as a warning or as an information.
inline constexpr const char* kDeviceLost = "DeviceLostERR_0001";
inline constexpr const char* kDeviceBack = "DeviceBackERR_0001";
inline constexpr const char* kTrackerLost = "TrackerLostERR_0001";
inline constexpr const char* kTrackerBack = "TrackerBackERR_0001";
inline constexpr const char* kDeviceAwaited = "DeviceAwaitedERR_0001";
inline constexpr const char* kDeviceCame = "DeviceCameERR_0001";
inline constexpr const char* kEyeBehindScreen = "EyeBehindScreenERR_0001";
inline constexpr const char* kEyeInFront = "EyeInFrontERR_0001";
inline constexpr const char* kElementMissing = "ElementMissingERR_0001";
inline constexpr const char* kElementRepeated = "ElementRepeatedERR_0001";
inline constexpr const char* kScreenSize = "ScreenSizeERR_0001";
inline constexpr const char* kConfigurationFile = "ConfigurationFileERR_0001";
inline constexpr const char* kUnvalidated = "UnvalidatedERR_0001";
inline constexpr const char* kDeviceMissing = "DeviceMissingERR_0001";
inline constexpr const char* kIncompleteInteraction = "IncompleteInteractionERR_0001";
inline constexpr const char* kEarlierFormat = "EarlierFormatERR_0001";
inline constexpr const char* kModelFile = "ModelFileERR_0001";
inline constexpr const char* kModelFileMissing = "ModelFileMissingERR_0001";
inline constexpr const char* kPictureFile = "PictureFileERR_0001";
inline constexpr const char* kSettingMissing = "SettingMissingERR_0001";
inline constexpr const char* kViewerTaken = "ViewerTakenERR_0001";
inline constexpr const char* kViewerRefused = "ViewerRefusedERR_0001";
inline constexpr const char* kBuiltInDeviceMissing = "BuiltInDeviceMissingERR_0001";
inline constexpr const char* kHololensMissing = "HololensMissingERR_0001";
inline constexpr const char* kSettingValue = "SettingValueERR_0001";
inline constexpr const char* kSettingType = "SettingTypeERR_0001";
inline constexpr const char* kDeskCamera = "DeskCameraERR_0001";
inline constexpr const char* kMisspeltSetting = "MisspeltSettingERR_0001";
inline constexpr const char* kUnknownSetting = "UnknownSettingERR_0001";
inline constexpr const char* kActivatedOnce = "ActivatedOnceERR_0001";
inline constexpr const char* kUserPose = "UserPoseERR_0001";
inline constexpr const char* kScenarioKindRefused = "ScenarioKindRefusedERR_0001";

} // namespace QoSUIErrorKey

/// A fault of a configuration or a set-up, in words for the user.
class QoSUIError final : public KryError {
    QO_DECLARE_CLASS(QoSUIError, KryError)

public:
    using KryError::KryError;

    // Copies the whole object as a QoSUIError, so that the clone keeps its class when it is
    // reached through a KryError.
    QoUnknownPtr<KryError> Clone() const override { return qoMake<QoSUIError>(*this); }
    // A throw copies the static type of its operand. Overriding this here makes that type
    // QoSUIError, where a throw in the base class would reach the catcher as a plain KryError.
    [[noreturn]] void Raise() const override { throw *this; }
};
