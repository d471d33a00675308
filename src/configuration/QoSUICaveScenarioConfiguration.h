#pragma once

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "core/QoSUIScenarioConfiguration.h"

class QoDictionary;

/// A CAVE or a wall as an XML file describes it, with the few settings that the host adds.
///
/// The file is read anew at every request, so an edit shows the next time a scenario is composed.
class PELORN_EXPORT QoSUICaveScenarioConfiguration final : public QoSUIScenarioConfiguration {
    QO_DECLARE_CLASS(QoSUICaveScenarioConfiguration, QoSUIScenarioConfiguration)

public:
    /// Null unless the file can be opened.
    static QoUnknownPtr<QoSUICaveScenarioConfiguration> Create(QoISUIScenarioMultipipe::Mode iMode,
                                                               const KryUnicodeString& iConfFile);
    /// From the keys of QoSUICaveScenarioKey, all optional. Neither their ranges nor the file are checked.
    static QoUnknownPtr<QoSUICaveScenarioConfiguration> Create(const QoDictionary& iDictionary);

    void AutoScale();
    void Avatar(bool iShown) { m_noAvatar = !iShown; }
    void ScenarioMode(QoISUIScenarioMultipipe::Mode iMode) { m_mode = iMode; }
    /// Unlike ManualScale, it leaves the scale mode as it is.
    void ModelScale(double iScale) { m_scale = iScale; }

    /// @{
    /// A value that is not above 0 is refused, and the user is told so under the name of the setting.
    /// @param iName the key of the dictionary, or the operation, that gave the value
    void ManualScale(double iScale, const char* iName = "ManualScale");
    /// Replaces the speed of every translation in the file.
    void NavigationSpeed(double iSpeed, const char* iName = "NavigationSpeed");
    /// In millimetres; the fraction is dropped.
    void PupillaryDistance(double iDist, const char* iName = "PupillaryDistance");
    /// @}

    QoSUIScenarioMultipipeParams MultipipeScenarioParams() const;

private:
    static constexpr int kDefaultPupillaryDistance = 65;
    static constexpr double kSpeedsOfTheFile = 0.0;

    QoSUICaveScenarioConfiguration() = default;
    QoSUICaveScenarioConfiguration(QoISUIScenarioMultipipe::Mode iMode, const KryUnicodeString& iConfFile)
        : m_configurationFile(iConfFile), m_mode(iMode) {}

    HRESULT SpecifyScenario(QoSUIScenario* ipScenario) const override;
    HRESULT ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& oConfigurations,
                                               QoMessageLog& oLog) const override;
    HRESULT ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                 const KryUnicodeString& iScenarioType) const override;
    HRESULT ConstructNavigation(QoSUIInteractionContext* ipContext, QoSUINavigationModes& ioModes) const override;
    HRESULT ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                    const QoDeviceHandles& iDevices) const override;
    HRESULT ConstructRenderingOptions(bool& oMasterRenderingOff, bool& oMirrorWindowOff, bool& oPrehighlightOff,
                                      bool& oHighlightOff, bool& oGroundLockOn, bool& oAsynchronousRenderingOn,
                                      bool& oControllersHidden, bool& oGenericTrackersHidden,
                                      bool& oAnalogFeedbackShown) const override;
    HRESULT ConstructInteractions(QoSUIInteractionContext* ipContext,
                                  QoSUIInteractionModes& ioInteractions) const override;

    int m_pupillaryDistance = kDefaultPupillaryDistance;
    double m_navigationSpeed = kSpeedsOfTheFile;
    double m_scale = 1.0;
    double m_interactionContextScale = 1.0;
    KryUnicodeString m_configurationFile;
    QoISUIScenarioMultipipe::Mode m_mode = QoISUIScenarioMultipipe::Mode::Hmd;
    QoISUIScenarioMultipipe::ScaleMode m_scaleMode = QoISUIScenarioMultipipe::ScaleMode::Manual;
    bool m_noAvatar = false;
};
