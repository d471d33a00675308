/*
 * Serves as the plain configuration, in which each construction step copies out a held part and
 * reports success. The steps share no progress state, so the base sets no order between them.
 * Arguments such as the scenario type, the log and the devices do not influence the result here; a
 * derived kind overrides a step to use them.
 */
#include "core/QoSUIScenarioConfiguration.h"

#include "core/QoISUIConfigurationTie.h"

QO_BIND_TIE(QoISUIConfiguration, QoSUIScenarioConfiguration);

QoUnknownPtr<QoSUIScenarioConfiguration> QoSUIScenarioConfiguration::Create() {
    // The constructor is protected, so outside callers get a bare configuration through here.
    return qoAdopt(new QoSUIScenarioConfiguration);
}

QoSUIScenarioConfiguration::QoSUIScenarioConfiguration() = default;

QoSUIScenarioConfiguration::~QoSUIScenarioConfiguration() = default;

HRESULT QoSUIScenarioConfiguration::SpecifyScenario(QoSUIScenario*) const {
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& oConfigurations,
                                                                       QoMessageLog&) const {
    // Assignment replaces what the caller's collection held; with no configurations stored, it
    // ends up empty.
    oConfigurations = m_deviceConfigurations;
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oIC,
                                                         const KryUnicodeString&) const {
    // Success does not promise a model: when none was set, the caller receives null with S_OK and
    // must test the pointer.
    oIC = m_interactionContext;
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructNavigation(QoSUIInteractionContext*, QoSUINavigationModes& oModes) const {
    oModes = m_navigationModes;
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                                            const QoDeviceHandles&) const {
    // Hands out the held object itself, so configurations and scenarios using it see the same
    // mappings.
    oMappings = m_deviceMappings;
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructRenderingOptions(bool&, bool&, bool&, bool&, bool&, bool&, bool&, bool&,
                                                              bool&) const {
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::ConstructInteractions(QoSUIInteractionContext*,
                                                          QoSUIInteractionModes& oInteractions) const {
    oInteractions = m_interactions;
    return S_OK;
}

HRESULT QoSUIScenarioConfiguration::GetSUIScenarioConfigurationFile(KryUnicodeString&) const {
    return S_OK;
}
