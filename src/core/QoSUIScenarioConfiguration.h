#pragma once

#include "core/Export.h"
#include "core/QoSUICollections.h"
#include "platform/objkit/KryBaseUnknown.h"

class QoMessageLog;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIScenario;

/// What a scenario is built from. This base hands back the parts that it holds; each kind of configuration fills them
/// or builds them on request. It answers QoISUIConfiguration.
class PELORN_EXPORT QoSUIScenarioConfiguration : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIScenarioConfiguration, KryBaseUnknown)

public:
    /// A configuration whose parts are all empty.
    static QoUnknownPtr<QoSUIScenarioConfiguration> Create();
    ~QoSUIScenarioConfiguration() override;

    /// Gives a scenario the settings that are particular to its kind.
    virtual HRESULT SpecifyScenario(QoSUIScenario* ipScenario) const;
    virtual HRESULT ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& oConfigurations,
                                                       QoMessageLog& oLog) const;
    /// @param iScenarioType the type of set-up that the caller expects, such as "CAVE"
    virtual HRESULT ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oIC,
                                         const KryUnicodeString& iScenarioType) const;
    virtual HRESULT ConstructNavigation(QoSUIInteractionContext* iIC, QoSUINavigationModes& oModes) const;
    virtual HRESULT ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                            const QoDeviceHandles& iDevices) const;
    /// A flag that the configuration says nothing about keeps its value.
    virtual HRESULT ConstructRenderingOptions(bool& oMasterRenderingOff, bool& oMirrorWindowOff, bool& oPrehighlightOff,
                                              bool& oHighlightOff, bool& oGroundLockOn, bool& oAsynchronousRenderingOn,
                                              bool& oControllersHidden, bool& oGenericTrackersHidden,
                                              bool& oAnalogFeedbackShown) const;
    virtual HRESULT ConstructInteractions(QoSUIInteractionContext* iIC, QoSUIInteractionModes& oInteractions) const;
    /// Leaves the name alone unless the configuration comes from a file.
    virtual HRESULT GetSUIScenarioConfigurationFile(KryUnicodeString& oFileName) const;

protected:
    QoSUIScenarioConfiguration();

    QoUnknownPtr<QoSUIInteractionContext> m_interactionContext;
    QoSUINavigationModes m_navigationModes;
    QoDeviceHandleConfigurations m_deviceConfigurations;
    QoUnknownPtr<QoSUIDeviceMappings> m_deviceMappings;
    QoSUIInteractionModes m_interactions;
};
