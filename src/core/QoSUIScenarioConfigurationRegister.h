#pragma once

#include "core/Export.h"
#include "platform/streamkit/QoDictionary.h"

#include <cstdint>
#include <map>

template <class T>
class QoSUISingleton;

/// Keeps for the host one dictionary of settings for each kind of scenario.
class PELORN_EXPORT QoSUIScenarioConfigurationRegister final : public KryBaseUnknown {
public:
    enum class ScenarioType : std::uint32_t { Cave, Hmd, Wall };

    /// Null once the singletons are dying.
    static QoSUIScenarioConfigurationRegister* GetInstance();
    ~QoSUIScenarioConfigurationRegister() override;

    /// Copies the stored settings. Without any it leaves the dictionary alone, and succeeds all the same.
    HRESULT GetScenarioConfiguration(const ScenarioType& iType, QoDictionary& oSettings) const;
    /// Stores a copy, in place of any earlier one.
    void UpdateScenarioConfiguration(const ScenarioType& iType, const QoDictionary& iSettings);

private:
    friend class QoSUISingleton<QoSUIScenarioConfigurationRegister>;

    QoSUIScenarioConfigurationRegister() = default;

    std::map<ScenarioType, QoDictionary> m_settings;
};
