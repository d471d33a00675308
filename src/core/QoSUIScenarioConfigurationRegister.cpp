/*
 * Holds settings in a map keyed by scenario type, inside one process-wide instance obtained
 * through the singleton holder. Writers replace a whole dictionary and readers receive a copy.
 */
#include "core/QoSUIScenarioConfigurationRegister.h"

#include "core/QoSUISingleton.h"

QoSUIScenarioConfigurationRegister* QoSUIScenarioConfigurationRegister::GetInstance() {
    return QoSUISingleton<QoSUIScenarioConfigurationRegister>::GetInstance(QoSUISingletonRank::ConfigurationRegister);
}

QoSUIScenarioConfigurationRegister::~QoSUIScenarioConfigurationRegister() {
    QoSUISingleton<QoSUIScenarioConfigurationRegister>::Forget();
}

HRESULT QoSUIScenarioConfigurationRegister::GetScenarioConfiguration(const ScenarioType& iType,
                                                                     QoDictionary& oSettings) const {
    // After an update for Hmd alone, a query for Wall finds nothing and still returns S_OK.
    if (const auto found = m_settings.find(iType); found != m_settings.end())
        oSettings = found->second;
    return S_OK;
}

void QoSUIScenarioConfigurationRegister::UpdateScenarioConfiguration(const ScenarioType& iType,
                                                                     const QoDictionary& iSettings) {
    // A plain insert would keep the earlier entry.
    m_settings.insert_or_assign(iType, iSettings);
}
