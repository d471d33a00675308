/*
 * Checks how a scenario configuration hands its parts to a caller and how the register stores
 * settings for each scenario type. The configuration's Construct methods overwrite whatever the
 * caller passes in, with empty values where the configuration holds nothing. The register copies
 * settings both on the way in and on the way out, so the caller's dictionary stays independent.
 */
#include "core/QoSUIScenarioConfiguration.h"

#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/QoSUIScenarioConfigurationRegister.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "platform/ifacekit/QoISUIConfiguration.h"

#include <gmock/gmock.h>

namespace {

// Fills the inherited members directly and leaves navigation unset, so one object covers both held
// and lacking parts.
class FilledConfiguration final : public QoSUIScenarioConfiguration {
public:
    FilledConfiguration() {
        m_interactionContext = qoMake<QoSUIInteractionContext>();
        m_deviceMappings = qoMake<QoSUIDeviceMappings>();
        m_interactions = {qoMake<QoSUIInteractionMode>("held")};
    }
};

TEST(ScenarioConfiguration, ReplacesTheCallersPartsByThoseItHolds) {
    QoUnknownPtr<QoSUIInteractionContext> context;
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    QoSUIInteractionModes interactions{qoMake<QoSUIInteractionMode>("earlier")};
    QoSUINavigationModes modes{{"earlier", nullptr}};
    // Takes an interface handle and casts it back to the class, so both configurations below pass
    // through the same conversion.
    const auto construct = [&](const QoISUIConfiguration_var& iHandle) {
        const auto configuration = qoCast<QoSUIScenarioConfiguration>(iHandle);
        EXPECT_EQ(configuration->ConstructSUIScenario(context, "any type"), S_OK);
        EXPECT_EQ(configuration->ConstructDeviceMappings(mappings, {}), S_OK);
        EXPECT_EQ(configuration->ConstructInteractions(nullptr, interactions), S_OK);
        EXPECT_EQ(configuration->ConstructNavigation(nullptr, modes), S_OK);
    };

    construct(qoMake<FilledConfiguration>());
    EXPECT_TRUE(context && mappings && modes.empty());
    ASSERT_EQ(interactions.size(), 1U);
    EXPECT_EQ(interactions[0]->GetName(), "held");

    // Lacking parts are no error: each call still answers S_OK, but the values left by the filled
    // configuration are cleared.
    construct(QoSUIScenarioConfiguration::Create());
    EXPECT_TRUE(!context && !mappings && interactions.empty());
}

TEST(ConfigurationRegister, KeepsItsOwnCopyOfTheLatestSettingsOfEachType) {
    using Type = QoSUIScenarioConfigurationRegister::ScenarioType;
    auto& settingsRegister = *QoSUIScenarioConfigurationRegister::GetInstance();
    QoDictionary settings;
    for (const int value : {1, 2}) {
        settings.Set("key", value);
        settingsRegister.UpdateScenarioConfiguration(Type::Cave, settings);
    }
    settings.Set("key", 3);

    // No settings were stored for this type, so the call succeeds and leaves the caller's 3 in
    // place. The Cave lookup then replaces it by 2, the later of the two stored values, untouched
    // by the local change to 3.
    EXPECT_EQ(settingsRegister.GetScenarioConfiguration(Type::Hmd, settings), S_OK);
    EXPECT_EQ(settings.Get<int>("key"), 3);
    EXPECT_EQ(settingsRegister.GetScenarioConfiguration(Type::Cave, settings), S_OK);
    EXPECT_EQ(settings.Get<int>("key"), 2);
}

} // namespace
