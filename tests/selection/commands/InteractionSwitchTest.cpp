/*
 * Drives the interaction switch with a simulated wand and checks which of its behaviours is
 * active. The recording behaviours and the handler of the switch event write to one log, so an
 * expectation covers the order of deactivation, activation and announcement together. Tests add
 * behaviours first, then activate and step the switch once, and from there on button clicks alone
 * move it along. Errors are followed through failed checks and the recorded user messages.
 */
#include "selection/commands/QoSUIInteractionSwitchBehaviour.h"

#include "core/QoSUIBehaviourEvents.h"
#include "core/QoSUIDeviceMappings.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/RecordedErrors.h"
#include "support/RecordingBehaviour.h"

#include <gtest/gtest.h>

namespace {

constexpr QoAtomicID kTrigger = 0;
constexpr QoAtomicID kMode = 1;

class InteractionSwitch : public testing::Test {
protected:
    InteractionSwitch() {
        // Two buttons carry the same type, and the one mapped last, bMode, is the one that
        // switches. The later mapping of bTrigger is of another type and does not change that.
        Map("Tracking.bTrigger", "SwitchInteractionMode");
        Map("Tracking.bMode", "SwitchInteractionMode");
        Map("Tracking.bTrigger", "SwitchNavigationMode");
        const auto announce = qoFunctionHandler<QoInteractionSwitchEvtArgs>(
            [this](const auto& iArgs) { log.push_back("announced " + iArgs.behaviour->GetName().Utf8()); });
        behaviour->AddEventHandler(QoSUIBehaviourEvents::QoInteractionModeSwitchEvent(), announce.Get());
    }

    void Map(const char* iButton, const char* iType) const {
        mappings->AddButtonMapping({.button = iButton, .type = iType});
    }

    // The returned behaviour is the one the switch holds, so a test can change its result later
    // and make a running behaviour fail.
    QoUnknownPtr<RecordingBehaviour> Add(const char* iName, HRESULT iResult = S_OK) {
        auto interaction = qoMake<RecordingBehaviour>(iName, &log);
        interaction->result = iResult;
        behaviour->AddBehaviour(interaction);
        return interaction;
    }

    void Start() const {
        EXPECT_EQ(behaviour->Activate(), S_OK);
        behaviour->Step(16);
    }

    // Empties the log as it returns it, so the next expectation sees only what has happened since.
    CallLog Take() { return std::exchange(log, {}); }

    // Declared first and so destroyed last: the behaviours keep its address.
    CallLog log;
    TestDevice wand = ReadyVRPNTracker();
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
    QoUnknownPtr<QoSUIInteractionSwitchBehaviour> behaviour =
        QoSUIInteractionSwitchBehaviour::Create({wand.handle}, mappings);
};

TEST_F(InteractionSwitch, GoesRoundItsBehavioursAtEachReleaseOfTheLastMappedButton) {
    Add("cut");
    // Activated behind the switch's back. The step that follows leaves it alone because the switch
    // is not active yet; the start then stops it in favour of the first behaviour.
    Add("measure")->Activate();
    behaviour->Step(16);
    EXPECT_EQ(Take(), CallLog{"measure.Activate"});

    // The button is already down when the switch starts, so the release below ends a press from
    // before the activation and does not switch.
    wand->SetButton(kMode, true);
    Start();
    EXPECT_EQ(Take(), (CallLog{"measure.Deactivate", "cut.Activate"}));

    wand->SetButton(kMode, false);
    wand.Click(kTrigger);
    wand->SetButton(kMode, true);
    behaviour->Step(16);
    EXPECT_EQ(Take(), CallLog());

    // Ends a press made while the switch was active, so it moves from cut to measure. The click
    // then goes past the end of the list, back to cut. Neither needs a step.
    wand->SetButton(kMode, false);
    wand.Click(kMode);
    EXPECT_EQ(Take(), (CallLog{"cut.Deactivate", "measure.Activate", "announced measure", "measure.Deactivate",
                               "cut.Activate", "announced cut"}));
}

TEST_F(InteractionSwitch, PassesOverABehaviourThatRefusesAndGivesUpAfterOneRound) {
    const auto cut = Add("cut");
    Add("broken", E_FAIL);
    const auto measure = Add("measure");
    Start();
    Take();
    {
        // The braces end this expectation before the captured checks begin further down.
        const ExpectedChecks checks{"SUCCEEDED(currBehaviour->Activate())"};
        wand.Click(kMode);
        EXPECT_EQ(Take(), (CallLog{"cut.Deactivate", "broken.Activate", "measure.Activate", "announced measure"}));
    }

    // The result applies to deactivation too. One failed Deactivate and three failed Activates,
    // for cut, broken and measure, make the four checks. The round ends at measure, where it
    // began, and that is announced although it failed.
    cut->result = measure->result = E_FAIL;
    const CapturedChecks checks;
    wand.Click(kMode);
    EXPECT_EQ(Take(), (CallLog{"measure.Deactivate", "cut.Activate", "broken.Activate", "measure.Activate",
                               "announced measure"}));
    ASSERT_EQ(checks.Texts().size(), 4U);
    EXPECT_EQ(checks.Texts().front(), "SUCCEEDED(behaviour->Deactivate())");
}

TEST_F(InteractionSwitch, ResumesWhereItWasAfterAPause) {
    for (const char* name : {"cut", "measure", "select"})
        Add(name);
    Start();
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    wand.Click(kMode);
    Take();

    // Pausing leaves measure running: neither the pause, the click during it nor the restart logs
    // a call. The next click therefore goes on to select.
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    wand.Click(kMode);
    Start();
    EXPECT_EQ(Take(), CallLog());

    wand.Click(kMode);
    EXPECT_EQ(Take(), (CallLog{"measure.Deactivate", "select.Activate", "announced select"}));
}

TEST_F(InteractionSwitch, AnnouncesNothingWithoutBehaviours) {
    const ExpectedChecks checks{"iBehaviour"};
    // Fails a check and adds nothing, so the list is still empty when the button is clicked.
    behaviour->AddBehaviour(nullptr);
    Start();
    ASSERT_TRUE(behaviour->IsActivated()) << "it hears the button";
    wand.Click(kMode);
    EXPECT_EQ(log, CallLog());
}

TEST_F(InteractionSwitch, TellsTheUserOfEveryButtonThatDoesNotExist) {
    Map("Tracking.bTypo", "SwitchInteractionMode");
    Map("Tracking.bSlip", "SwitchInteractionMode");
    // The two good mappings from the constructor do not save the activation, and the first bad one
    // does not end the search: each gets its own record.
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    EXPECT_FALSE(behaviour->IsActivated());

    ASSERT_EQ(RecordedErrorKeys(),
              (std::vector<std::string>{"InvalidElementInConfERR_0001", "InvalidElementInConfERR_0001"}));
    const char* const buttons[] = {"Tracking.bTypo", "Tracking.bSlip"};
    // The records follow the order of mapping, so an index pairs a button with its diagnostic.
    for (std::size_t record = 0; record < std::size(buttons); ++record) {
        const std::string diagnostic = RecordedErrors()[record].diagnostic;
        EXPECT_NE(diagnostic.find(std::string(buttons[record]) + "(SwitchInteractionMode, )"), std::string::npos)
            << diagnostic;
        EXPECT_NE(diagnostic.find("device or button"), std::string::npos) << diagnostic;
    }
}

TEST_F(InteractionSwitch, ComesAndGoesQuietlyWithoutDevicesAndCannotExistWithoutMappings) {
    // Add and Start work through the member, so from here on they reach the switch without
    // devices.
    behaviour = QoSUIInteractionSwitchBehaviour::Create({}, mappings);
    Add("cut");
    Start();
    EXPECT_EQ(log, CallLog());
    // Start has just seen S_OK, so success does not imply being active; without devices the first
    // behaviour is not started either.
    EXPECT_FALSE(behaviour->IsActivated());
    EXPECT_EQ(behaviour->Deactivate(), S_OK) << "as its activation did";
    EXPECT_FALSE(behaviour->IsActivated());

    const ExpectedChecks checks{"iMappings.Get()"};
    EXPECT_FALSE(QoSUIInteractionSwitchBehaviour::Create({wand.handle}, nullptr));
}

} // namespace
