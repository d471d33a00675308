#pragma once

#include "platform/streamkit/KryBexPropertyKey.h"

/// The properties of the magic window's settings block, which the host edits and the scenario follows. The devices
/// read some of them when they open.
namespace QoMagicWindowSetting {

using Integer = KryBexPropertyKey<int>;
using Real = KryBexPropertyKey<double>;
using Text = KryBexPropertyKey<KryUnicodeString>;
using Texts = KryBexPropertyKey<KryListOfKryUnicodeString>;

inline constexpr Texts kAvailableVideoCameras{"AvailableVideoCameras"};
inline constexpr Integer kVideoCameraEnableFlag{"VideoCameraEnableFlag"};
inline constexpr Integer kVideoMirrorFlag{"VideoMirrorFlag"};
inline constexpr Integer kVideoBackgroundFlag{"VideoBackgroundFlag"};
/// One of QoImageSourceType, then the source's name.
inline constexpr Texts kImageSource{"ImageSource"};
/// Milliseconds for which each image of a directory is shown.
inline constexpr Real kImageRefreshRate{"ImageRefreshRate"};

/// 0 tracks the marker; 1 and 2 calibrate the camera.
inline constexpr Integer kCameraCalibrationMode{"CameraCalibrationMode"};
inline constexpr Integer kCameraCalibrationFileFlag{"CameraCalibrationFileFlag"};
inline constexpr Integer kCameraCalibrationInteractiveFlag{"CameraCalibrationInteractiveFlag"};
inline constexpr Integer kCalibrationFramesToUse{"CalibrationFramesToUse"};
inline constexpr Integer kCalibrationAutoGrab{"CalibrationAutoGrab"};
inline constexpr Integer kCalibrationSkipFrames{"CalibrationSkipFrames"};
inline constexpr Integer kCalibrationFixMode{"CalibrationFixMode"};
/// See QoARDeviceConfiguration.
inline constexpr Text kCameraCalibrationParameters{"CameraCalibrationParameters"};
inline constexpr Text kCameraCalibrationFile{"CameraCalibrationFile"};

/// The side of the printed marker, in millimetres.
inline constexpr Integer kMarkerSize{"MarkerSize"};
inline constexpr Text kMarkerName{"MarkerName"};

/// A length before the camera over the same length in the scene.
inline constexpr Real kModelScale{"ModelScale"};
/// @{
/// The model's pose in the marker's frame; the angles are degrees.
inline constexpr Real kModelPosX{"ModelPosX"};
inline constexpr Real kModelPosY{"ModelPosY"};
inline constexpr Real kModelPosZ{"ModelPosZ"};
inline constexpr Real kEulerAngleX{"EulerAngleX"};
inline constexpr Real kEulerAngleY{"EulerAngleY"};
inline constexpr Real kEulerAngleZ{"EulerAngleZ"};
/// @}
inline constexpr Integer kModelMirrorFlag{"ModelMirrorFlag"};

inline constexpr Integer kTrackingAlgoMode{"TrackingAlgoMode"};
/// For the host to show: the kind ("I" progress, "S" success, "E" error, "" none), then the text.
inline constexpr Texts kInformationMessage{"InformationMessage"};
/// 1 plays, 0 pauses.
inline constexpr Integer kPlayFlag{"PlayFlag"};

} // namespace QoMagicWindowSetting

/// Where the magic window's images come from.
namespace QoImageSourceType {

/// A live camera, by its name; "0" stands for the rear camera and "1" for the front one.
inline constexpr const char* kVideo = "QoVideoCapture";
/// One image, by its path or by its name among the installation's textures.
inline constexpr const char* kFile = "QoImageFileCapture";
/// The images of a directory, one after the other.
inline constexpr const char* kDirectory = "QoImageDirectoryCapture";

} // namespace QoImageSourceType
