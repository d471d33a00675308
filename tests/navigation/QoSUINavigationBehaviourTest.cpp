/*
 * Exercises navigation that holds behaviours by mode name and runs the current one, using
 * simulated headset input and the distance a step covers. Start builds it from the fixture's modes
 * and mappings, puts it into a registered scenario and activates it; a click of the switch button
 * then leads to the next mode. Because Fly and Walk move along different axes, the direction of a
 * stride tells which of them is running. Modes and mappings have to be added before the navigation
 * is built.
 */
#include "navigation/QoSUINavigationBehaviour.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetScale.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TeleportMode.h"
#include "support/TestScenario.h"

namespace {

using Navigation = QoSUINavigationBehaviour;

// The mappings refer to the right hand's controls by the suffix _1 and to the left hand's by _2.
constexpr QoAtomicID kSwitchButton = QoHeadsetIDs::kRight.menuButton;
constexpr QoAtomicID kPrevButton = QoHeadsetIDs::kLeft.menuButton;
constexpr QoAtomicID kMoveButton = QoHeadsetIDs::kRight.triggerButton;

/// The trigger and both pads move the user, along Z in "Fly" and along X in "Walk". The headset has no overlays, so the
/// right hand's label stands in for them.
class NavigationByModes : public testing::Test {
protected:
    NavigationByModes() {
        AddMode("Fly", kAxisZ);
        AddMode("Walk", kAxisX)->SetDefault(true);
        mappings->AddButtonMapping({"Vive.bTrigger_1", "Move"});
        mappings->AddAnalogMapping({"Vive.aVertical_1", "RightMove"});
        mappings->AddAnalogMapping({"Vive.aVertical_2", "LeftMove"});
        mappings->AddButtonMapping({"Vive.bMenu_1", "", "", Navigation::kSwitchMappingType});
        MapTeleportToRightPad(*mappings);
    }

    // Modes made here use the same three transform names, so that one set of mappings serves them.
    // Each has its own transform objects, and with them its own speed and input state.
    QoUnknownPtr<QoSUINavigationMode> AddMode(const char* iName, const KryMathVector& iAxis) {
        const auto mode = modes[iName] = qoMake<QoSUINavigationMode>(iName, false);
        for (const char* name : {"Move", "RightMove", "LeftMove"}) {
            const auto translate = qoMake<QoSUINavigationTranslate>(name);
            translate->SetAxis(iAxis);
            translate->SetSpeed(1.0);
            mode->AddTransform(translate);
        }
        return mode;
    }

    // Needs the avatar's right hand. By name the mode falls between Fly and Walk.
    void AddTeleportMode() { modes["Teleport"] = MakeTeleportMode("Teleport", avatar.room.rightHand.Get()); }

    QoUnknownPtr<Navigation> Build() const {
        return Navigation::Create(avatar.model, avatar.renderTarget, ic, modes, {headset.handle}, mappings);
    }
    QoUnknownPtr<Navigation> BuildWithoutAvatar() const {
        return Navigation::Create(ic, modes, {headset.handle}, mappings);
    }

    /// In a registered scenario of the room, which is how the room's controllers find it.
    void Start() {
        navigation = Build();
        const auto scenario = qoMake<TestScenario>();
        scenario->_pSUIInteractionContext = ic;
        scenario->m_behaviours = {navigation};
        scenario->Register();
        // ASSERT works here because Start returns void; on failure it leaves Start alone, not the
        // test that called it.
        ASSERT_EQ(navigation->Activate(), S_OK);
    }

    /// How far a step of 10 ticks moves the user.
    KryMathVector Stride() const {
        const KryMathPoint before = ic->GetMatrix().GetOrigin();
        navigation->Step(10);
        return ic->GetMatrix().GetOrigin() - before;
    }

    KryMathVector StrideOnPad(QoHandId iHand) const {
        headset.TouchPad(iHand, 0.0, 1.0);
        const KryMathVector stride = Stride();
        headset.TouchPad(iHand, 0.0, 0.0);
        return stride;
    }

    KryUnicodeString Label() const { return avatar.Rep(QoAvatar::HandRight).Info(); }

    // Comes first, because headset refers into it and ic is copied from it during initialisation.
    TestAvatar avatar{ReadyHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE)};
    const TestDevice& headset = avatar.headset;
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    const QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
    QoSUINavigationModes modes;
    QoUnknownPtr<Navigation> navigation;
};

} // namespace

TEST_F(NavigationByModes, StartsInTheDefaultModeOrElseInTheFirstThatCanBeRun) {
    EXPECT_EQ(Build()->GetCurrentNavigationMode(), "Walk");
    modes["Walk"]->SetDefault(false);
    EXPECT_EQ(Build()->GetCurrentNavigationMode(), "Fly");

    AddTeleportMode();
    modes["Teleport"]->SetDefault(true);
    // Only the build with an avatar can run a teleport; without one the default is passed over for
    // Fly, the first by name.
    EXPECT_EQ(Build()->GetCurrentNavigationMode(), "Teleport");
    EXPECT_EQ(BuildWithoutAvatar()->GetCurrentNavigationMode(), "Fly");

    modes.erase("Fly");
    modes.erase("Walk");
    EXPECT_TRUE(Build());
    EXPECT_FALSE(BuildWithoutAvatar());
}

TEST_F(NavigationByModes, ReleasingTheSwitchButtonGoesRoundTheModesInNameOrder) {
    AddTeleportMode();
    // Without its overlay the mode must leave the label alone, so Fly still shows after the switch
    // to Teleport.
    modes["Teleport"]->SetOverlay(false);
    Start();
    EXPECT_EQ(Label(), "");
    // Suspended navigation must still allow a switch, and the stride after it shows that the
    // suspension no longer holds the user.
    ic->SuspendNavigation(true);
    headset->SetButton(kSwitchButton, true);
    // The press changes nothing; the release steps from Walk, the last name, round to Fly, the
    // first.
    EXPECT_EQ(ic->NavigationMode(), "Walk");
    headset->SetButton(kSwitchButton, false);
    EXPECT_EQ(ic->NavigationMode(), "Fly");
    EXPECT_EQ(Label(), "Fly");
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {0, 0, 10}));

    headset.Click(kSwitchButton);
    EXPECT_EQ(ic->NavigationMode(), "Teleport");
    EXPECT_EQ(Label(), "Fly");
    EXPECT_TRUE(navigation->NavBehaviour("Teleport")->IsActivated());
    EXPECT_FALSE(navigation->NavBehaviour("Fly")->IsActivated());

    headset.Click(kSwitchButton);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {10, 0, 0}));
}

TEST_F(NavigationByModes, ThePreviousButtonNeitherSwitchesNorDoublesASwitch) {
    // The third mode makes errors visible: a step back from Walk, or two steps forward, would end
    // at Teleport rather than at Walk or Fly.
    AddTeleportMode();
    mappings->AddButtonMapping({"Vive.bMenu_2", "", "", Navigation::kSwitchPrevMappingType});
    Start();
    headset.Click(kPrevButton);
    EXPECT_EQ(ic->NavigationMode(), "Walk");
    headset.Click(kSwitchButton);
    EXPECT_EQ(ic->NavigationMode(), "Fly");
}

TEST_F(NavigationByModes, TheLastSwitchMappingThatResolvesCounts) {
    mappings->AddButtonMapping({"Vive.bMenu_2", "", "", Navigation::kSwitchMappingType});
    // This one does not resolve, so it is reported and the left menu button found before it stays
    // in force. That button had already replaced the fixture's own right one.
    mappings->AddButtonMapping({"Vive.bMissing", "", "", Navigation::kSwitchMappingType});
    const ExpectedChecks expected{"Unable to initialize navigation switch"};
    const auto [next, previous] = Navigation::FindSwitchButtons({headset.handle}, mappings);
    EXPECT_EQ(next.id, QoHeadsetIDs::kLeft.menuButton);
    EXPECT_FALSE(previous);
}

TEST_F(NavigationByModes, AButtonReleasedInAnotherModeDoesNotKeepTheUserMoving) {
    Start();
    headset->SetButton(kMoveButton, true);
    EXPECT_TRUE(IsNear(Stride(), {10, 0, 0}));
    // Walk does not hear the release that follows in Fly. Its move must therefore not survive the
    // round trip, or the last stride would be 10 again.
    headset.Click(kSwitchButton);
    headset->SetButton(kMoveButton, false);
    headset.Click(kSwitchButton);
    EXPECT_EQ(ic->NavigationMode(), "Walk");
    EXPECT_TRUE(IsNear(Stride(), {}));
}

// While the button is down the reset blocks movement; after the release the next step sets the
// scale to 1.0. If the release is missed, neither effect may outlast the absence.
TEST_F(NavigationByModes, AScaleResetWhoseReleaseGoesUnheardNeitherHappensNorBlocksTheUser) {
    constexpr QoAtomicID kResetButton = QoHeadsetIDs::kRight.padButton;
    modes["Walk"]->AddTransform(qoMake<QoSUIResetScale>("Reset"));
    mappings->AddButtonMapping({"Vive.bCenter_1", "Reset"});
    Start();
    const auto switchMode = [&] { headset.Click(kSwitchButton); };
    const struct {
        const char* name;
        std::function<void()> leave, comeBack;
    } absences[] = {{"other mode", switchMode, switchMode},
                    {"deactivated", [&] { navigation->Deactivate(); }, [&] { navigation->Activate(); }}};

    for (const auto& [name, leave, comeBack] : absences) {
        for (const bool pressIsStepped : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << ", press stepped: " << pressIsStepped);
            ic->SetMatrix(KryMathTransformation::Scaling(2.0));
            headset->SetButton(kResetButton, true);
            // Covers both a press that a step has already acted on and one still waiting for its
            // first step.
            if (pressIsStepped)
                Stride();
            leave();
            headset->SetButton(kResetButton, false);
            comeBack();
            EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {10, 0, 0}));
            EXPECT_DOUBLE_EQ(ic->GetScale(), 2.0);

            // A complete press and release afterwards shows that the reset still works and was not
            // simply switched off.
            headset->SetButton(kResetButton, true);
            EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {}));
            headset->SetButton(kResetButton, false);
            Stride();
            EXPECT_DOUBLE_EQ(ic->GetScale(), 1.0);
        }
    }
}

TEST_F(NavigationByModes, DeactivationStopsEverythingUntilTheNextActivation) {
    avatar.room.AddControllers();
    Start();
    headset.Click(kSwitchButton);
    EXPECT_EQ(navigation->Activate(), E_FAIL);
    EXPECT_EQ(navigation->Deactivate(), S_OK);
    EXPECT_EQ(navigation->Deactivate(), E_FAIL);
    // Had this click been heard, the mode after reactivation would be Walk; instead navigation
    // resumes in Fly, the mode it was stopped in and not the default.
    headset.Click(kSwitchButton);
    EXPECT_EQ(ic->NavigationMode(), "");
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {}));

    EXPECT_EQ(navigation->Activate(), S_OK);
    EXPECT_EQ(ic->NavigationMode(), "Fly");
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {0, 0, 10}));
}

TEST_F(NavigationByModes, APadThatIsTurnedOffStaysOffInTheNextMode) {
    avatar.room.AddControllers();
    Start();
    // The first argument picks the left hand, the second switches it off. The setting has to be
    // carried over when the mode changes, while the right pad goes on working.
    navigation->SetControllerNavigation(true, false);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {}));
    headset.Click(kSwitchButton);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {}));
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {0, 0, 10}));

    navigation->SetControllerNavigation(true, true);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {0, 0, 10}));

    // What somebody else turns off comes back with the next frame.
    avatar.room.rightController->SetNavigationEnabled(false);
    // StrideOnPad touches the pad before it steps, so a plain frame has to run first to turn the
    // controller back on.
    Stride();
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {0, 0, 10}));
}

TEST_F(NavigationByModes, ToleratesAUserWithoutControllers) {
    Start();
    // There is no controller to switch off, so the left pad keeps moving the user.
    navigation->SetControllerNavigation(true, false);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Left), {10, 0, 0}));
}

TEST_F(NavigationByModes, AnyComponentTogglesATeleportModeEvenWhileNavigationIsInactive) {
    AddTeleportMode();
    navigation = Build();
    navigation->SetCurrentNavigationMode("Teleport");
    for (const bool on : {true, false}) {
        // The id 99 is arbitrary, since a teleport mode is switched as a whole.
        navigation->ToggleComponent(on, QoAtomicType::BUTTON, 99);
        EXPECT_EQ(navigation->NavBehaviour("Teleport")->IsActivated(), on);
    }
}

TEST_F(NavigationByModes, AKindOfTransformIsToggledInEveryMode) {
    Start();
    // Walk is running now, but the setting must hold in Fly too. Enabling rotation must not bring
    // translation back.
    navigation->ToggleTransformKind(QoNavigationTransformKind::Translate, false);
    navigation->ToggleTransformKind(QoNavigationTransformKind::Rotate, true);
    headset.Click(kSwitchButton);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {}));
    navigation->ToggleTransformKind(QoNavigationTransformKind::Translate, true);
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {0, 0, 10}));
}

TEST_F(NavigationByModes, AHostChoosesTheModeAndTheSpeed) {
    Start();
    const QoISUINavigationBehaviour_var host = navigation;
    host->SetNavigationSpeed(2.0, "");
    host->SetNavigationSpeed(3.0, "Fly");
    headset->SetButton(kMoveButton, true);
    // Choosing the mode that is already running must not restart it, or the held trigger would
    // stop counting. The unknown Swim leaves Walk running as well.
    EXPECT_EQ(host->SetCurrentNavigationMode("Walk"), S_OK);
    EXPECT_EQ(host->SetCurrentNavigationMode("Swim"), E_FAIL);
    EXPECT_TRUE(IsNear(Stride(), {20, 0, 0}));

    EXPECT_EQ(host->SetCurrentNavigationMode("Fly"), S_OK);
    // The trigger is still down, but its press belongs to Walk, so only the pad moves the user:
    // 3.0 * 10 = 30, not 60.
    EXPECT_TRUE(IsNear(StrideOnPad(QoHandId::Right), {0, 0, 30}));

    const ExpectedChecks expected{"iNavModeName!=\"\""};
    EXPECT_EQ(host->SetCurrentNavigationMode(""), E_FAIL);
    EXPECT_EQ(host->GetCurrentNavigationMode(), "Fly");
}

TEST_F(NavigationByModes, AModeKeepsTheBehaviourThatItWasGivenFirst) {
    navigation = Build();
    const auto walk = navigation->NavBehaviour("Walk");
    // Succeeds although the name is taken; the existing behaviour stays and the new one is not
    // used.
    EXPECT_TRUE(navigation->AddNavBehaviour("Walk", navigation->NavBehaviour("Fly"), ""));
    EXPECT_EQ(navigation->NavBehaviour("Walk"), walk);

    const ExpectedChecks expected{"iNavBehaviour != NavBehaviour(iNavModeName)", "iNavBehaviour.Get()"};
    EXPECT_FALSE(navigation->AddNavBehaviour("Walk", walk, ""));
    EXPECT_FALSE(navigation->AddNavBehaviour("Swim", nullptr, ""));
}

TEST_F(NavigationByModes, RefusesToBeBuiltFromNothing) {
    // Each later call supplies one argument more, so the next check in the list is the one that
    // fails.
    const ExpectedChecks expected{"iAvatar.Get()",    "iRenderTarget.Get()", "iIC.Get()",
                                  "iNavModes.size()", "iDevices.size()",     "iMappings.Get()"};
    EXPECT_FALSE(Navigation::Create(nullptr, nullptr, nullptr, {}, {}, nullptr));
    EXPECT_FALSE(Navigation::Create(avatar.model, nullptr, nullptr, {}, {}, nullptr));
    EXPECT_FALSE(Navigation::Create(avatar.model, avatar.renderTarget, nullptr, {}, {}, nullptr));
    EXPECT_FALSE(Navigation::Create(ic, {}, {}, nullptr));
    EXPECT_FALSE(Navigation::Create(ic, modes, {}, nullptr));
    EXPECT_FALSE(Navigation::Create(ic, modes, {headset.handle}, nullptr));
}
