// What the magic window does when its settings change.

#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

using namespace QoMagicWindowSetting;

namespace {

constexpr const char* kRearCameraNumber = "0";
constexpr const char* kFrontCameraNumber = "1";

/// Empty for a setting that did not change.
template <class T>
QoOpt<T> NewValue(const KryBexPropertiesChangedEventArgs& iChange, const KryBexPropertyKey<T>& iSetting) {
    const T* const value = QoBoxer<T>::Peek(iChange.GetPropertyValue(iSetting.name));
    return value ? QoOpt<T>(*value) : std::nullopt;
}

template <class... Settings>
bool IsAnyModified(const KryBexPropertiesChangedEventArgs& iChange, const Settings&... iSettings) {
    return (iChange.IsPropertyModified(iSettings.name) || ...);
}

/// A word at the very start of the name does not count.
bool HasWord(const KryUnicodeString& iName, const KryUnicodeString& iWord) {
    return iName.SearchSubString(iWord) > 0;
}

/// The camera that best stands for a name that is none of theirs.
KryUnicodeString ChooseCamera(const KryListOfKryUnicodeString& iCameras, const KryUnicodeString& iCurrentName) {
    QoOpt<KryUnicodeString> rear;
    QoOpt<KryUnicodeString> front;
    QoOpt<KryUnicodeString> preferred;
    for (const KryUnicodeString& camera : iCameras) {
        if (!rear && HasWord(camera, "Rear"))
            rear = camera;
        else if (!front && HasWord(camera, "Front"))
            front = camera;
        else if (!preferred && HasWord(camera, "640x480"))
            preferred = camera;
    }

    if (rear && iCurrentName == kRearCameraNumber)
        return *rear;
    if (front && iCurrentName == kFrontCameraNumber)
        return *front;
    return preferred.value_or(iCameras.IsEmpty() ? iCurrentName : iCameras[1]);
}

} // namespace

void QoSUIScenarioMagicWindow::OnConfigurationPropertiesChanged(const KryBexPropertiesChangedEventArgs& iChange) {
    if (FollowPlayFlag(iChange) == Handling::Stop)
        return;
    // The first is the scenario's own output, and the others can wait until the devices are next opened.
    if (IsAnyModified(iChange, kInformationMessage, kCameraCalibrationFileFlag, kCameraCalibrationFile,
                      kCameraCalibrationInteractiveFlag))
        return;
    if (FollowCalibration(iChange) == Handling::Stop || FollowPlacement(iChange) == Handling::Stop ||
        FollowCameras(iChange) == Handling::Stop)
        return;
    if (IsActive() && m_isPlaying)
        ReopenDevices(iChange);
}

auto QoSUIScenarioMagicWindow::FollowPlayFlag(const KryBexPropertiesChangedEventArgs& iChange) -> Handling {
    const QoOpt<int> newFlag = NewValue(iChange, kPlayFlag);
    if (!newFlag)
        return Handling::GoOn;
    const int playFlag = *newFlag;
    if (!QO_CHECK(playFlag == 0 || playFlag == 1))
        return Handling::Stop;
    const bool wasPlaying = std::exchange(m_isPlaying, playFlag == 1);
    return m_isPlaying && !wasPlaying ? Handling::GoOn : Handling::Stop;
}

auto QoSUIScenarioMagicWindow::FollowCalibration(const KryBexPropertiesChangedEventArgs& iChange) -> Handling {
    if (const QoOpt<int> newMode = NewValue(iChange, kCameraCalibrationMode)) {
        const int calibrationMode = *newMode;
        if (!QO_CHECK(calibrationMode == 0 || calibrationMode == 1 || calibrationMode == 2))
            return Handling::Stop;
        if (calibrationMode == (m_isCalibrating ? 1 : 0))
            return Handling::Stop;
        if (calibrationMode == 0)
            StopInteractiveCalibration();
        else
            StartInteractiveCalibration();
    }
    if (IsAnyModified(iChange, kImageSource, kCameraCalibrationParameters) && CheckCalibrationConsistency())
        UpdateViewpointAngle();
    return Handling::GoOn;
}

auto QoSUIScenarioMagicWindow::FollowPlacement(const KryBexPropertiesChangedEventArgs& iChange) -> Handling {
    if (const int size = NewValue(iChange, kMarkerSize).value_or(0); size > 0) {
        SetMarkerSize(m_hMarker, size, size);
        return Handling::Stop;
    }
    if (IsAnyModified(iChange, kModelScale, kModelPosX, kModelPosY, kModelPosZ, kEulerAngleX, kEulerAngleY,
                      kEulerAngleZ, kModelMirrorFlag)) {
        UpdateVirtualModelOffset();
        return Handling::Stop;
    }
    return Handling::GoOn;
}

auto QoSUIScenarioMagicWindow::FollowCameras(const KryBexPropertiesChangedEventArgs& iChange) -> Handling {
    if (!IsAnyModified(iChange, kAvailableVideoCameras))
        return Handling::GoOn;
    const KryUnicodeString currentName = GetImageSourceName();
    const KryListOfKryUnicodeString cameras = GetAvailableCameras();
    if (cameras.Locate(currentName) != 0 || GetImageSourceType() != QoImageSourceType::kVideo)
        return Handling::GoOn;

    const KryUnicodeString newName = ChooseCamera(cameras, currentName);
    if (!QO_CHECK(newName.GetLengthInChar() > 0))
        return Handling::Stop;
    SetImageSource(QoImageSourceType::kVideo, newName);
    return Handling::GoOn;
}

void QoSUIScenarioMagicWindow::ReopenDevices(const KryBexPropertiesChangedEventArgs& iChange) {
    UninitializeDevices();
    if (const KryUnicodeString name = NewValue(iChange, kMarkerName).value_or(""); !name.IsEmpty())
        ReplaceTrackedMarker(name);
    const HRESULT hr = InitializeDevices();
    QO_CHECK(SUCCEEDED(hr));
}

void QoSUIScenarioMagicWindow::ReplaceTrackedMarker(const KryUnicodeString& iName) {
    if (m_hMarker)
        RemoveMarker(m_hMarker);
    const QoISUIMarker_var marker = CreateMarker(iName);
    AddMarker(marker);
    SetVirtualWorldOrigin(marker);
}
