#pragma once

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/QoIARDevice.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/streamkit/KryBexDataBlock.h"
#include "platform/uitools/KryCallbackSource.h"
#include "scenarios/magicwindow/QoMagicWindowSetting.h"

class Kry3DViewpoint;
class QoARDeviceConfiguration;
class QoInfiniteEnvShaderBgOverload;
class QoSUIDeviceWatch;

/// Video see-through augmented reality: shows a camera's image behind the scene, and stands the scene on a printed
/// marker in that image. It answers QoISUIScenarioMagicWindow, where its operations are described, and is of use once
/// RegisterConfigurationParameters has been called.
///
/// Every write to the settings block, the scenario's own included, runs the reactions before it returns, and most of
/// them replace the devices.
///
/// Each concern has its source file: the life cycle and the frame, then Settings, Video, Markers, Calibration and
/// Reactions.
class QoSUIScenarioMagicWindow final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioMagicWindow, QoSUIScenario)

public:
    ~QoSUIScenarioMagicWindow() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    /// Stores the preferences, also when the scenario is not active.
    HRESULT Deactivate() override;
    /// E_FAIL while the marker is not seen.
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override;
    /// Whether the devices can be opened with the current settings.
    HRESULT Validate() override;

    HRESULT RegisterConfigurationParameters();
    KryBaseUnknown_var GetConfigurationParameters() const { return _hConfigParameters; }
    HRESULT SetImageSource(const KryUnicodeString& iType, const KryUnicodeString& iName);

    QoISUIMarker_var CreateMarker(const KryUnicodeString& iName);
    HRESULT CreateMarker(const KryUnicodeString& iName, QoISUIMarker*& oMarker);
    HRESULT AddMarker(const QoISUIMarker_var& iMarker);
    HRESULT AddMarker(QoISUIMarker* iMarker);
    HRESULT RemoveMarker(const QoISUIMarker_var& iMarker);
    HRESULT RemoveMarker(QoISUIMarker* iMarker);
    HRESULT SetVirtualWorldOrigin(const QoISUIPositionedElement_var& iOrigin);
    HRESULT SetVirtualWorldOrigin(QoISUIPositionedElement* iOrigin);
    double GetMarkerEfficiency(const QoISUIMarker_var& iMarker) const;
    HRESULT GetMarkerEfficiency(QoISUIMarker* iMarker, double& oEfficiency) const;
    void SetMarkerSize(const QoISUIMarker_var& iMarker, double iWidth, double iHeight);
    void SetVirtualModelOffset(const KryMathTransformation& iOffset) { m_markerFromModel = iOffset; }
    KryMathTransformation GetVirtualModelOffset() const { return m_markerFromModel; }

    unsigned int IsCameraCalibrated() const;
    double GetCameraFocalLength() const;
    float GetCameraViewingAngle() const;
    unsigned int IsMarkerTracked(const QoISUIMarker_var& iMarker) const;

    void SetBackgroundRenderingMode(unsigned int iActivateBG);
    unsigned int GetBackgroundRenderingMode() const;
    void SetMirrorMode(unsigned int iActivateMirror);
    unsigned int GetMirrorMode() const;

private:
    /// What a reaction leaves of a change for the reactions after it.
    enum class Handling { GoOn, Stop };

    // Life cycle
    /// Keeps a model that exists.
    void CreateSUIModel();
    void DeleteSUIModel();
    void InitViewer();

    // Settings
    template <class T>
    T Read(const KryBexPropertyKey<T>& iSetting, const std::type_identity_t<T>& iFallback = {}) const {
        return QO_CHECK(_hConfigParameters) ? *iSetting.Read(_hConfigParameters) : iFallback;
    }

    template <class T>
    void Write(const KryBexPropertyKey<T>& iSetting, const std::type_identity_t<T>& iValue) {
        if (QO_CHECK(_hConfigParameters))
            iSetting.Write(_hConfigParameters, iValue);
    }

    void LoadPreferences();
    void SavePreferences() const;
    void PublishAvailableCameras();
    int GetCameraCalibrationMode() const;
    void SetCameraCalibrationMode(bool iIsCalibrating);
    void SetMarkerSize(int iSize);
    void SetMarkerName(const KryUnicodeString& iName);
    double GetVirtualModelScale() const;
    /// The type, then the name.
    KryListOfKryUnicodeString GetImageSourceProperties() const;
    KryUnicodeString GetImageSourceType() const;
    KryUnicodeString GetImageSourceName() const;
    void SetInformationMessage(const KryUnicodeString& iText, const KryUnicodeString& iKind);

    // Video
    QoARDeviceConfiguration DeviceConfiguration() const;
    HRESULT InitializeDevices();
    void UninitializeDevices();
    KryListOfKryUnicodeString GetAvailableCameras();
    void CreateBGRepresentation();
    void UpdateBGRepresentation();
    void DestroyBGRepresentation();
    void RestoreViewer();
    void Resize();
    void OnResize(KryNotification* iNotification);
    HRESULT UpdateViewpointAngle();

    // Markers
    HRESULT PlaceMarkerOrViewpoint();
    void UpdateVirtualModelOffset();

    // Calibration
    /// Why a calibration of that text would leave the camera without a viewing angle; empty when it would not, or when
    /// the text is no calibration at all.
    static KryUnicodeString WhyCalibrationGivesNoAngle(const KryUnicodeString& iParameters);
    /// False, with the old ones back in force, when the text is no calibration or gives the camera no viewing angle.
    bool SetCameraCalibrationParameters(const KryUnicodeString& iParameters);
    void StartInteractiveCalibration();
    void StopInteractiveCalibration();
    void RestoreRefreshRate();
    void Calibrate();
    void FinishCalibration(const KryUnicodeString& iParameters, double iRmsError);
    bool CheckCalibrationConsistency();

    // Reactions
    void OnConfigurationPropertiesChanged(const KryBexPropertiesChangedEventArgs& iChange);
    Handling FollowPlayFlag(const KryBexPropertiesChangedEventArgs& iChange);
    Handling FollowCalibration(const KryBexPropertiesChangedEventArgs& iChange);
    Handling FollowPlacement(const KryBexPropertiesChangedEventArgs& iChange);
    Handling FollowCameras(const KryBexPropertiesChangedEventArgs& iChange);
    void ReopenDevices(const KryBexPropertiesChangedEventArgs& iChange);
    void ReplaceTrackedMarker(const KryUnicodeString& iName);

    QoUnknownPtr<KryBexDataBlock> _hConfigParameters;
    bool m_isPlaying = true;
    Kry3DViewpoint* m_pMain3DViewpoint = nullptr; ///< the viewer's; null unless active

    QoIARDevice_var m_hARDevice;
    QoIImageDevice_var m_hImageDevice;            ///< the AR device's own; the two come and go together
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< while active, whatever devices it opens meanwhile
    KryListOfKryUnicodeString m_cameraNames;      ///< as last seen through an image device
    /// Held while it is pushed on the viewer, which is only while the devices are open.
    QoUnknownPtr<QoInfiniteEnvShaderBgOverload> m_pBgOverload;
    KryCallbackId m_resizeCallback = kNoCallback;

    QoISUIMarker_var m_hMarker; ///< the tracked one
    QoISUIPositionedElement_var m_hVirtualWorldOrigin;
    KryMathTransformation m_markerFromModel;
    /// The tracked marker's local matrix is the pose that the camera saw, without the offset.
    bool m_isPoseFresh = false;

    bool m_isCalibrating = false;
    unsigned int m_patternsDetected = 0;
    QoOpt<double> m_savedRefreshRate; ///< the user's own, while a calibration hurries through a directory
};
