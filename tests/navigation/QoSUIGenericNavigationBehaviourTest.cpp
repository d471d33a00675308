/*
 * Feeds simulated stick and button input to generic navigation behaviours and checks where they
 * carry the interaction context. CreateBehaviours turns the fixture's modes, devices and mappings
 * into behaviours keyed by mode name. An activated behaviour passes input to its transforms as
 * speed factors; Step then applies these for a number of ticks and enforces the constraints. Tests
 * therefore configure first, then build, activate and step.
 */
#include "navigation/QoSUIGenericNavigationBehaviour.h"
#include "core/QoSUIDeviceMappings.h"
#include "navmodel/QoSUILimitPositionConstraint.h"
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

namespace {

using Generic = QoSUIGenericNavigationBehaviour;
using Transformation = KryMathTransformation;

// Analogs and buttons are numbered separately: kStickY and kOtherButton are both 1, and only the
// component type tells them apart.
constexpr QoAtomicID kStickX = 0;
constexpr QoAtomicID kStickY = 1;
constexpr QoAtomicID kTrigger = 0;
constexpr QoAtomicID kOtherButton = 1;

/// A mode "Walk" in which the stick drives "Move" along the scene's X and the trigger drives "Turn" about its Z.
class GenericNavigation : public testing::Test {
protected:
    GenericNavigation() {
        move->SetAxis(kAxisX);
        move->SetSpeed(2.0);
        turn->SetAxis(kAxisZ);
        turn->SetSpeed(1.0);
        walk->AddTransform(move);
        walk->AddTransform(turn);
        mappings->AddAnalogMapping({"Tracking.aStickY", "Move"});
        mappings->AddButtonMapping({"Tracking.bTrigger", "Turn"});
    }

    Generic::ByModeName Build() const { return Generic::CreateBehaviours(room.ic, modes, {wand.handle}, mappings); }

    QoUnknownPtr<Generic> StartWalking() const {
        const QoUnknownPtr<Generic> behaviour = Build().at("Walk");
        EXPECT_EQ(behaviour->Activate(), S_OK);
        return behaviour;
    }

    QoUnknownPtr<QoSUINavigationMode> AddMode(const char* iName) {
        return modes[iName] = qoMake<QoSUINavigationMode>(iName, false);
    }

    static QoUnknownPtr<QoSUINavigationConstraint> PinXTo(const char* iName, double iX) {
        const auto limit = qoMake<QoSUILimitPositionConstraint>(iName);
        limit->SetMinValue(iX);
        limit->SetMaxValue(iX);
        return limit;
    }

    KryMathPoint Position() const { return room.ic->GetMatrix().GetOrigin(); }

    TestRoom room;
    const TestDevice wand = ReadyVRPNTracker();
    // Must stay above walk, whose initialiser calls AddMode and writes into this map; members are
    // initialised in declaration order.
    QoSUINavigationModes modes;
    const QoUnknownPtr<QoSUINavigationMode> walk = AddMode("Walk");
    const QoUnknownPtr<QoSUINavigationTranslate> move = qoMake<QoSUINavigationTranslate>("Move");
    const QoUnknownPtr<QoSUINavigationRotate> turn = qoMake<QoSUINavigationRotate>("Turn");
    const QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
};

} // namespace

// Distance is input times speed times ticks, 0.5 * 2.0 * 16 = 16. The fully pushed X axis of the
// stick adds nothing, as no mapping names it.
TEST_F(GenericNavigation, TheBoundStickMovesTheContextOutsideItsDeadZone) {
    const auto behaviour = StartWalking();
    wand->SetAnalog(kStickY, 0.5);
    wand->SetAnalog(kStickX, -1.0);
    behaviour->Step(16);
    EXPECT_TRUE(IsNear(Position(), {16, 0, 0}));

    wand->SetAnalog(kStickY, 0.01);
    behaviour->Step(16);
    EXPECT_TRUE(IsNear(Position(), {16, 0, 0}));
}

// No Step is needed, since input sets the speed factors as it arrives. Clicking an unmapped button
// must not disturb the held trigger.
TEST_F(GenericNavigation, InvertedTransformsGetTheNegatedInput) {
    move->SetInverted(true);
    turn->SetInverted(true);
    const auto behaviour = StartWalking();
    wand->SetAnalog(kStickY, 0.25);
    wand->SetButton(kTrigger, true);
    wand.Click(kOtherButton);
    EXPECT_EQ(move->GetSpeedFactor(), -0.25);
    EXPECT_EQ(turn->GetSpeedFactor(), -1.0);
    wand->SetButton(kTrigger, false);
    EXPECT_EQ(turn->GetSpeedFactor(), 0.0);
}

// The button is down before Activate, and feeding the headset again must not pass for a press.
TEST_F(GenericNavigation, AButtonHeldAtActivationCountsOnlyFromItsNextPress) {
    const TestDevice headset = ReadyHeadset(QoHeadsetSpec::Opaque("meta"));
    const QoAtomicID repeatingButton = QoHeadsetIDs::kRight.triggerButton;
    headset->SetButton(repeatingButton, true);
    const auto behaviour =
        Generic::Create(room.ic, {{turn, {headset.handle, QoAtomicType::BUTTON, repeatingButton}}}, {});
    behaviour->Activate();

    headset->Feed({});
    EXPECT_EQ(turn->GetSpeedFactor(), 0.0);
    headset->SetButton(repeatingButton, false);
    headset->SetButton(repeatingButton, true);
    EXPECT_EQ(turn->GetSpeedFactor(), 1.0);
}

// The trigger turns by 1.0 * 500 / 1000 = 0.5 radians, the stick then moves 1.0 * 2.0 * 500 = 1000
// along X, and the pins follow: "a" sets X to 10, then "b" to 20, although "b" was added first.
TEST_F(GenericNavigation, StepsButtonsThenAnalogsThenConstraintsByName) {
    walk->AddConstraint(PinXTo("b", 20));
    walk->AddConstraint(PinXTo("a", 10));
    const auto behaviour = StartWalking();
    wand->SetAnalog(kStickY, 1.0);
    wand->SetButton(kTrigger, true);
    behaviour->Step(500);
    // Had the move come first, the turn about the scene's origin would have carried it off the X axis.
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), PoseAt(20, 0, 0) * Transformation::Rotation(0.5, kAxisZ)));
}

TEST_F(GenericNavigation, AfterADeactivationAHeldStickDrivesAtItsNewValueButHeldButtonsNeitherTurnNorReset) {
    walk->AddTransform(qoMake<QoSUIResetHorizontal>("Level"));
    mappings->AddButtonMapping({"Tracking.bMode", "Level"});
    const auto behaviour = StartWalking();
    wand->SetAnalog(kStickY, 0.8);
    wand->SetButton(kTrigger, true);
    wand->SetButton(kOtherButton, true);
    behaviour->Step(0);

    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    // These changes happen while the behaviour is inactive. The new stick value must count on
    // return, 0.4 * 2.0 * 16 = 12.8, but the releases must not level the context.
    wand->SetAnalog(kStickY, 0.4);
    wand->SetButton(kTrigger, false);
    wand->SetButton(kOtherButton, false);
    EXPECT_EQ(behaviour->Activate(), S_OK);
    behaviour->Step(16);
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), PoseAt(0.4 * 2.0 * 16, 0, 0)));
}

// The limited Y is the context's own, which UprightRoom turns to the scene's Z. With a start at
// 1000 the allowed heights are 990 to 1200; the scaling by 2 does not stretch them.
TEST_F(GenericNavigation, AnOffsetLimitCountsFromTheActivationAndFromEachJump) {
    const auto limit = qoMake<QoSUILimitPositionOffsetConstraint>("Height");
    limit->SetCoordinate(QoSUILimitPositionOffsetConstraint::Coordinate::Y);
    limit->SetMinValue(-10);
    limit->SetMaxValue(200);
    walk->AddConstraint(limit);
    move->SetAxis(kAxisZ);
    const Transformation upright = UprightRoom() * Transformation::Scaling(2);
    room.ic->SetMatrix(PoseAt(0, 0, 1000) * upright);
    const auto behaviour = StartWalking();
    const auto heightAfter = [&](double iInput, int iFrames) {
        wand->SetAnalog(kStickY, iInput);
        for (int frame = 0; frame < iFrames; ++frame)
            behaviour->Step(10);
        return Position().z;
    };

    EXPECT_DOUBLE_EQ(heightAfter(1.0, 1), 1020);
    EXPECT_DOUBLE_EQ(heightAfter(0.0, 5), 1020);
    // Thirty frames of 20 would climb from 1020 to 1620, so the upper limit decides.
    EXPECT_DOUBLE_EQ(heightAfter(1.0, 30), 1200);
    // SetMatrix leaves the reference at 1000, so the next step pulls the context back to 1200.
    // Jump makes 5000 the reference, and a descent of 600 stops at 5000 - 10.
    room.ic->SetMatrix(PoseAt(0, 0, 5000) * upright);
    EXPECT_DOUBLE_EQ(heightAfter(0.0, 1), 1200);
    room.ic->Jump(PoseAt(0, 0, 5000) * upright);
    EXPECT_DOUBLE_EQ(heightAfter(-1.0, 30), 4990);
}

TEST_F(GenericNavigation, ActsOnlyBetweenOneActivationAndOneDeactivation) {
    walk->AddConstraint(PinXTo("Pin", 10));
    auto behaviour = Build().at("Walk");
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    behaviour->Step(16);
    EXPECT_EQ(Position().x, 0.0);

    EXPECT_EQ(behaviour->Activate(), S_OK);
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    room.ic->Jump({});

    EXPECT_EQ(behaviour->Activate(), S_OK);
    wand->SetAnalog(kStickY, 1.0);
    // Destroying an active behaviour must clear the factor of 1.0 and stop it listening, or the
    // next stick value would show up as 0.5.
    behaviour.Reset();
    wand->SetAnalog(kStickY, 0.5);
    EXPECT_EQ(move->GetSpeedFactor(), 0.0);
}

// SetSpeed reaches both transforms: the stick moves 1.0 * 3.0 * 10 = 30, and later the trigger
// turns 3.0 * 100 / 1000 = 0.3 radians.
TEST_F(GenericNavigation, TogglesByKindAndByComponentAndSetsTheSpeed) {
    const auto behaviour = StartWalking();
    behaviour->SetSpeed(3.0);
    behaviour->ToggleTransforms(QoNavigationTransformKind::Rotate, false);
    // Neither an unknown kind nor a button sharing the stick's id may stop the move; components
    // match by type and id together.
    behaviour->ToggleTransforms(QoNavigationTransformKind{7}, false);
    behaviour->ToggleComponent(false, QoAtomicType::BUTTON, kStickY);
    behaviour->ToggleComponent(true, QoAtomicType::ANALOG, kStickY);
    wand->SetButton(kTrigger, true);
    wand->SetAnalog(kStickY, 1.0);
    behaviour->Step(10);
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), PoseAt(30, 0, 0)));

    behaviour->ToggleComponent(false, QoAtomicType::ANALOG, kStickY);
    behaviour->ToggleTransforms(QoNavigationTransformKind::Rotate, true);
    wand->SetAnalog(kStickY, 0.5);
    behaviour->Step(100);
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), Transformation::Rotation(0.3, kAxisZ) * PoseAt(30, 0, 0)));
}

// Both Lift mappings fail to resolve, so Unbound gets nothing, while Constrained is kept by its
// constraint. For Teleport a constraint is not enough. Walk keeps two specs because its mapped
// teleport is left out.
TEST_F(GenericNavigation, OnlyModesWithSomethingToDoGetABehaviour) {
    const auto teleport = qoMake<QoSUINavigationTeleport>("Jump");
    mappings->AddButtonMapping({"Tracking.bMode", "Jump"});
    mappings->AddAnalogMapping({"Tracking.aNoSuchAxis", "Lift"});
    mappings->AddAnalogMapping({"NoSuchDevice.aStickX", "Lift"});
    walk->AddTransform(teleport);

    const auto teleportMode = AddMode("Teleport");
    teleportMode->AddTransform(teleport);
    teleportMode->AddConstraint(PinXTo("Pin", 0));
    AddMode("Unbound")->AddTransform(qoMake<QoSUINavigationTranslate>("Lift"));
    const auto constrained = AddMode("Constrained");
    constrained->AddTransform(qoMake<QoSUINavigationTranslate>("Lift"));
    constrained->AddConstraint(PinXTo("Pin", 0));

    EXPECT_THAT(Build(), testing::ElementsAre(testing::Key("Constrained"), testing::Key("Walk")));
    EXPECT_EQ(Generic::BuildTransformSpecs(walk, {wand.handle}, mappings).size(), 2U);
}

TEST_F(GenericNavigation, ReportsWhatItCannotBeBuiltWithout) {
    {
        // Each call leaves out one argument, in the order listed. The inner scope ends this list
        // before the next one begins.
        const ExpectedChecks checks{"iIC.Get()", "iNavModes.size()", "iDevices.size()", "iMappings.Get()"};
        EXPECT_TRUE(Generic::CreateBehaviours(nullptr, modes, {wand.handle}, mappings).empty());
        EXPECT_TRUE(Generic::CreateBehaviours(room.ic, {}, {wand.handle}, mappings).empty());
        EXPECT_TRUE(Generic::CreateBehaviours(room.ic, modes, {}, mappings).empty());
        EXPECT_TRUE(Generic::CreateBehaviours(room.ic, modes, {wand.handle}, nullptr).empty());
    }
    const ExpectedChecks checks{"iTransformSpecs.size() || iConstraintSpecs.size()", "iTransformSpecs.transform.Get()",
                                "Internal error", "!!iTransformSpecs.deviceComponent", "Internal error"};
    EXPECT_TRUE(Generic::Create(room.ic, {}, {}));
    // Both specs are incomplete, one without a transform and one without a component; they are
    // reported, yet the behaviour is created and can be activated.
    const auto behaviour = Generic::Create(room.ic, {{nullptr, {}}, {move, {}}}, {});
    EXPECT_EQ(behaviour->Activate(), S_OK);
}
