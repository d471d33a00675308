/*
 * Checks how interaction names turn into behaviours. The first tests ask the command manager
 * services directly, with two working managers and one that cannot be created bound at file scope.
 * The fixture's tests go through the switch's static Create, which puts the selection after the
 * behaviours of the managers. Managers hand out recording behaviours named after the command, so a
 * list of names shows who contributed and in what order.
 */
#include "selection/commands/QoSUIInteractionSwitchBehaviour.h"

#include "platform/objkit/KryModeler.h"
#include "selection/services/QoSUICommandManagerServices.h"
#include "support/Checks.h"
#include "support/RenderBundle.h"
#include "support/SelectInteraction.h"
#include "support/TestMain.h"
#include "support/TestScenario.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
using Switch = QoSUIInteractionSwitchBehaviour;

class HostComponent final : public KryBaseUnknown {
    QO_DECLARE_CLASS(HostComponent, KryBaseUnknown)
};

/// An application's manager, as a data extension. It claims "Declined" without creating it.
class HostManager final : public QoIApplicativeCommandManager {
    QO_DECLARE_CLASS(HostManager, QoIApplicativeCommandManager)

public:
    HostManager() { ++instances; }

    QoISUIBehaviour_var CreateCommand(const KryUnicodeString& iName, QoISUIScenario* ipScenario) override {
        EXPECT_NE(ipScenario, nullptr);
        return iName == "Declined" ? nullptr : qoMake<RecordingBehaviour>(iName.Utf8());
    }

    bool IsCommandManaged(const KryUnicodeString& iName) override {
        // The names arrive here translated: a request for "DMUSection" is put to the manager as
        // "QoSUISectionBehaviour", and "DMUMeasure" as "QoSUIMeasureBehaviour".
        return iName == "QoSUISectionBehaviour" || iName == "QoSUIMeasureBehaviour" || iName == "Declined";
    }

    static inline int instances = 0;
};

/// A manager that is a component by itself.
class PaintManager final : public QoIApplicativeCommandManager {
    QO_DECLARE_CLASS(PaintManager, QoIApplicativeCommandManager)

public:
    PaintManager() { ++instances; }

    QoISUIBehaviour_var CreateCommand(const KryUnicodeString& iName, QoISUIScenario*) override {
        return qoMake<RecordingBehaviour>(iName.Utf8());
    }

    bool IsCommandManaged(const KryUnicodeString& iName) override { return iName == "Paint"; }

    static inline int instances = 0;
};

/// Bound, but without a creator.
class UncreatableManager;

} // namespace

// With only a declaration to go by, this binding leads to no object, and the tests expect the
// other managers to contribute all the same.
QO_BIND_BOA(QoIApplicativeCommandManager, UncreatableManager);
// The manager hangs on HostComponent, so it is the component that needs a creator. PaintManager is
// bound to itself and registers its own.
QO_BIND_EXTENSION(QoIApplicativeCommandManager, HostManager, "HostComponent");
QO_REGISTER_CREATOR("HostComponent", HostComponent);
QO_BIND_BOA(QoIApplicativeCommandManager, PaintManager);
QO_REGISTER_CREATOR("PaintManager", PaintManager);

namespace {

// Dereferences each entry, so a null behaviour must not get into the list, even when a manager
// returns one.
Names NamesOf(const Switch::Behaviours& iBehaviours) {
    Names names;
    for (const QoISUIBehaviour_var& behaviour : iBehaviours)
        names.push_back(behaviour->GetName().Utf8());
    return names;
}

TEST(CommandManagers, ContributeOneAfterTheOtherAndAreCreatedOnceIfTheyAreExtensions) {
    const QoISUIScenario_var scenario = qoMake<TestScenario>();
    // The counter is static and is not reset, so the test compares with its value at the start.
    const int paintManagers = PaintManager::instances;
    Switch::Behaviours behaviours;

    EXPECT_EQ(QoSUICommandManagerServices::CreateInteractions(
                  {"Paint", "Unknown", "DMUMeasure", "Select", "Declined", "DMUSection"}, behaviours, scenario.Get()),
              S_OK);
    // Adds to the same list, which the call does not clear: one "Paint" from the first call and
    // two from this one make three.
    QoSUICommandManagerServices::CreateInteractions({"Paint", "Paint"}, behaviours, scenario.Get());

    // Managers take turns over the whole request: both host behaviours precede "Paint", though
    // "Paint" was asked for first. Within one manager the order of the request holds, and the null
    // for "Declined" is dropped without an error.
    EXPECT_EQ(NamesOf(behaviours),
              (Names{"QoSUIMeasureBehaviour", "QoSUISectionBehaviour", "Paint", "Paint", "Paint"}));
    EXPECT_EQ(HostManager::instances, 1);
    // One PaintManager is made per call, not per name: the second call asks for two behaviours and
    // still adds only one instance.
    EXPECT_EQ(PaintManager::instances, paintManagers + 2);
}

TEST(CommandManagers, IncludeTheLibrarysOwnWhichClaimsTheSelection) {
    const ExpectedChecks checks{"ipScenario"};
    Switch::Behaviours behaviours;
    // Only the selection trips over the null scenario, and the result is still S_OK. Names that
    // HostManager claims must stay out of this request, because its CreateCommand expects a
    // scenario.
    EXPECT_EQ(QoSUICommandManagerServices::CreateInteractions({"Select", "Unknown"}, behaviours, nullptr), S_OK);
    EXPECT_TRUE(behaviours.empty());
}

class InteractionBehaviours : public testing::Test {
protected:
    Switch::Behaviours Create(const QoDeviceHandles& iDevices, const QoSUIInteractionModes& iInteractions) const {
        return Switch::Create(scenario, avatar.room.ic, bundle, iDevices, avatar.mappings, iInteractions);
    }

    TestViewer viewer;
    // Members are initialised in the order of declaration: the viewer has to precede the bundle,
    // and the avatar the select interaction.
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar;
    QoISUIScenario_var scenario = qoMake<TestScenario>();
    QoUnknownPtr<QoSUIInteractionMode> section = qoMake<QoSUIInteractionMode>("DMUSection");
    QoUnknownPtr<QoSUIInteractionMode> select = MapSelectInteraction(avatar);
};

TEST_F(InteractionBehaviours, AreTheApplicationsThenTheSelectionAndNeverASwitch) {
    const QoDeviceHandles devices{avatar.headset.handle};
    // The selection comes last although it was asked for first; without devices it is left out and
    // the section remains.
    EXPECT_EQ(NamesOf(Create(devices, {select, section})), (Names{"QoSUISectionBehaviour", "Selection"}));
    EXPECT_EQ(NamesOf(Create({}, {select, section})), Names{"QoSUISectionBehaviour"});

    // Even with this variable set, the section behaviour comes back by itself, with no switch
    // around it.
    SetTestEnvironment("QO_TST_Interaction_Switch_Behaviour", "1");
    EXPECT_EQ(NamesOf(Create(devices, {section})), Names{"QoSUISectionBehaviour"});
}

TEST_F(InteractionBehaviours, GiveTheSelectionTheAvatar) {
    const auto behaviours = Switch::Create(scenario, avatar.model, avatar.room.ic, bundle, {avatar.headset.handle},
                                           avatar.mappings, {select});
    ASSERT_EQ(behaviours.size(), 1U);

    // A selection without an avatar fails a check here.
    EXPECT_EQ(behaviours.front()->Activate(), S_OK);
}

TEST_F(InteractionBehaviours, AreAllDroppedWhenTheSelectionCannotBeCreated) {
    // This mode has the type and an axis but no button mapping, which is what makes the
    // selection's creation fail.
    const auto unmapped = qoMake<QoSUIInteractionMode>();
    unmapped->SetType("Select");
    unmapped->SetAxisElement(avatar.room.rightHand);

    const ExpectedChecks checks{"!!conf", "selectionBehaviour.Get()"};
    // The section could be created by itself, yet it is dropped along with the failed selection.
    EXPECT_TRUE(Create({avatar.headset.handle}, {section, unmapped}).empty());
}

TEST_F(InteractionBehaviours, NeedAScenarioAContextARenderTargetAndMappings) {
    // One check per call, in this order: each call supplies one argument more than the last and
    // stops at the first that is missing. The first call lacks all four but reports only the
    // scenario.
    const ExpectedChecks checks{"iScenario", "iIC.Get()", "iRenderTarget.Get()", "iMappings.Get()"};
    EXPECT_TRUE(Switch::Create(nullptr, nullptr, nullptr, {}, nullptr, {section}).empty());
    EXPECT_TRUE(Switch::Create(scenario, nullptr, nullptr, {}, nullptr, {section}).empty());
    EXPECT_TRUE(Switch::Create(scenario, avatar.room.ic, nullptr, {}, nullptr, {section}).empty());
    EXPECT_TRUE(Switch::Create(scenario, avatar.room.ic, bundle, {}, nullptr, {section}).empty());
}

} // namespace
