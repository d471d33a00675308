#pragma once

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "core/QoSUIScenarioConfiguration.h"

/// The smallest headset set-up: an OpenVR headset with only the navigation and selection that are asked for. It holds
/// settings only, and builds new parts from them at every request.
class PELORN_EXPORT QoSUIBasicHmdScenarioConfiguration final : public QoSUIScenarioConfiguration {
    QO_DECLARE_CLASS(QoSUIBasicHmdScenarioConfiguration, QoSUIScenarioConfiguration)

public:
    static QoUnknownPtr<QoSUIBasicHmdScenarioConfiguration> Create();

    void Avatar(bool iShown) { m_avatar = iShown; }

    /// @{
    /// Navigation starts in the first of these modes that is on.
    void Fly(bool iOn) { m_fly = iOn; }
    void Walk(bool iOn) { m_walk = iOn; }
    void Teleport(bool iOn) { m_teleport = iOn; }
    /// @}

    void Selection(bool iOn) { m_selection = iOn; }
    /// Of the model. A value that is not above 0 is refused, and recorded for the user.
    void Scale(double iScale);

    void MasterRendering(bool iOn) { m_masterRendering = iOn; }
    void Highlight(bool iOn) { m_highlight = iOn; }
    void PreHighlight(bool iOn) { m_prehighlight = iOn; }
    void MirrorWindow(bool iOn) { m_mirrorWindow = iOn; }

    /// The only way to the rendering options: SpecifyScenario and ConstructRenderingOptions must not be called.
    QoSUIScenarioMultipipeParams MultipipeScenarioParams() const;

    HRESULT SpecifyScenario(QoSUIScenario* ipScenario) const override;
    HRESULT ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& ioConfigurations,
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

private:
    QoSUIBasicHmdScenarioConfiguration() = default;

    bool m_avatar = true;
    double m_modelScale = 1.0;
    bool m_fly = false;
    bool m_walk = false;
    bool m_teleport = false;
    bool m_selection = false;
    bool m_masterRendering = true;
    bool m_highlight = true;
    bool m_prehighlight = true;
    bool m_mirrorWindow = true;
};
