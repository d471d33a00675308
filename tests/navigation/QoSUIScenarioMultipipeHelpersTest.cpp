/*
 * Checks how a context is placed so that the user's head, or a tracked headset, ends up at a
 * camera or target pose. The fixture gives a room's context to a scenario, applies a camera
 * through it and compares the head's virtual global matrix with the expected pose. A free camera
 * dictates the whole head frame, a flying one the position and heading, and a standing one takes
 * its height from the model's floor. The reset tests start from the headset's tracker instead and
 * count jump notifications.
 */
#include "navigation/QoSUIScenarioMultipipeHelpers.h"
#include "platform/ifacekit/QoCameraData.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Scene.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/UpdateCounter.h"

namespace {

using namespace QoSUIScenarioMultipipeHelpers;
using Transformation = KryMathTransformation;

// UprightRoom() takes the room's Y to the world's Z and its -Z to the world's Y, so heading 0
// looks along Y and -KryPI / 2 along X.
Transformation UprightTowards(double iHeading) {
    return Transformation::Rotation(iHeading, kAxisZ) * UprightRoom();
}

class CameraPlacement : public testing::Test {
protected:
    CameraPlacement() {
        room.ic->SetMatrix(PoseAt(5, 6, 7) * UprightRoom());
        room.head->SetPhysicalLocalMatrix(PoseAt(300, 1700, -200));
        scenario->_pSUIInteractionContext = room.ic;
    }

    Transformation HeadAfterVisit(QoCameraType iType, const KryMathPoint& iOrigin, const KryMathVector& iSight) const {
        QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(
            *viewpoint, scenario, {.type = iType, .origin = iOrigin, .sight = iSight, .up = {0, 0, 3}});
        return room.head->GetVirtualGlobalMatrix();
    }

    TestRoom room;
    const QoUnknownPtr<Kry3DViewpoint> viewpoint = qoMake<Kry3DViewpoint>();
    const QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
    // Both counters already listen when the constructor's body moves the context, so a plain
    // SetMatrix() must raise neither count for the zero totals in the tests to hold.
    const UpdateCounter updates{room.ic};
    const UpdateCounter jumps{room.ic, QoSUIInteractionContext::QoSUIInteractionContextJumped()};
};

} // namespace

TEST(AlignUpAxis, TurnsAPoseInPlaceEvenUpsideDown) {
    const Transformation pose = PoseAt(5, 6, 7);
    EXPECT_EQ(AlignUpAxis(pose, kAxisY), pose);
    // Opposite axes have a zero cross product and so give no turning axis; a half turn about X is
    // expected.
    EXPECT_TRUE(IsNear(AlignUpAxis(pose, -kAxisY), pose * Transformation::Rotation(KryPI, kAxisX)));
    EXPECT_TRUE(IsNear(AlignUpAxis(pose, {0, 0, 4}), pose * UprightRoom()));
}

TEST_F(CameraPlacement, AFreeCameraGivesAnOffCentreHeadItsWholeFrame) {
    room.head->SetPhysicalLocalMatrix(PoseAt(300, 1700, -200) * Transformation::Rotation(0.8, {1, 2, 3}));
    // The context has to cancel the head's physical tilt as well as its offset: no trace of the
    // 0.8 rotation is left.
    EXPECT_TRUE(IsNear(HeadAfterVisit(QoCameraType::Free, {100, 0, 0}, {0, 2, 0}), PoseAt(100, 0, 0) * UprightRoom()));
    EXPECT_EQ(updates.Count() + jumps.Count(), 0);
}

TEST_F(CameraPlacement, AFlyingCameraLevelsTheRoomAndTurnsTheHeadToItsHeading) {
    const struct {
        KryMathVector sight;
        // Only the horizontal part of the sight counts: {1, 0, -5} has the heading of X, -KryPI /
        // 2. Straight down has no such part and expects 0.
        double heading;
    } cases[] = {{{0, 1, 0}, 0}, {{1, 0, -5}, -KryPI / 2}, {{0, -1, 0}, KryPI}, {{0, 0, -1}, 0}};
    const Transformation nod = Transformation::Rotation(0.5, kAxisX);
    room.head->SetPhysicalLocalMatrix(PoseAt(300, 1700, -200) * nod);
    for (const auto& [sight, heading] : cases) {
        // Rolls the room before each visit, so that merely turning it about Z would not be enough,
        // while the head's own nod has to survive.
        room.ic->SetMatrix(UprightRoom() * Transformation::Rotation(0.3, kAxisZ));
        EXPECT_TRUE(IsNear(HeadAfterVisit(QoCameraType::Flying, {100, 200, 900}, sight),
                           PoseAt(100, 200, 900) * UprightTowards(heading) * nod))
            << sight;
    }
}

TEST_F(CameraPlacement, AHeadThatLooksStraightDownIsMovedWithoutTurning) {
    // This head's sight has no horizontal part to turn from; with one, the camera's sight along X
    // would ask for a heading of -KryPI / 2.
    const Transformation down = Transformation::Rotation(-KryPI / 2, kAxisX);
    room.head->SetPhysicalLocalMatrix(PoseAt(300, 1700, -200) * down);
    EXPECT_TRUE(
        IsNear(HeadAfterVisit(QoCameraType::Flying, {1, 2, 3}, kAxisX), PoseAt(1, 2, 3) * UprightRoom() * down));
}

TEST_F(CameraPlacement, AStandingCameraPutsTheRoomOnTheModelsFloor) {
    // The box's lowest Z is the floor: -70 plus the head's physical height of 1700 gives 1630, and
    // the camera's own 900 is dropped.
    AddBox(*viewpoint->GetBag(), {-100, -100, -70}, {100, 100, 500});
    EXPECT_TRUE(IsNear(HeadAfterVisit(QoCameraType::Standing, {100, 200, 900}, -kAxisX),
                       PoseAt(100, 200, 1630) * UprightTowards(KryPI / 2)));
}

TEST_F(CameraPlacement, CamerasFollowAScaledModelWithoutScalingTheUser) {
    room.ic->Model(AddBag(*viewpoint->GetBag(), Transformation::Scaling(2)));
    // Repeated visits would show a scale that crept into the context. The model's factor of 2
    // applies to the camera's position alone, so 900 becomes 1800 each time.
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_TRUE(IsNear(HeadAfterVisit(QoCameraType::Flying, {100, 200, 900}, kAxisY),
                           PoseAt(200, 400, 1800) * UprightRoom()));
    }
}

TEST_F(CameraPlacement, NeedsAContextWithAUserWhoHasAHead) {
    // The conditions follow the calls below: no context, no user, a user without a head, and a
    // null scenario.
    const ExpectedChecks checks{"i_hInteractionContext.Get()", "i_hInteractionContext->GetUser() != NULL_var",
                                "i_hInteractionContext->GetUser()->GetHead() != NULL_var", "pInteractionContext"};
    const auto context = qoMake<QoSUIInteractionContext>();
    ApplyCameraToInteractionContext(*viewpoint, nullptr, {});
    ApplyCameraToInteractionContext(*viewpoint, context, {});
    context->AddUser(qoMake<QoSUIUser>().Get());
    ApplyCameraToInteractionContext(*viewpoint, context, {});
    QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(*viewpoint, nullptr, {});
    EXPECT_EQ(context->GetMatrix(), Transformation());
}

TEST_F(CameraPlacement, AResetJumpsSoThatTheLevelledHeadsetIsAtTheTarget) {
    const Transformation levelHeadset = PoseAt(300, 1700, -200) * Transformation::Rotation(1.0, kAxisY);
    const Transformation target = PoseAt(10, 20, 30) * Transformation::Rotation(2.0, kAxisZ);
    const auto levelledHeadsetAfterReset = [&] {
        ResetInteractionContext(scenario.Get(), target);
        return room.ic->GetMatrix() * levelHeadset;
    };

    const TestDevice openXR = ReadyHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE);
    // The tilt of 0.4 about X must be levelled out, while the turn of 1.0 about Y stays as
    // heading. The gamepad listed first is passed over.
    openXR->SetTracker(QoHeadsetIDs::kHead, levelHeadset * Transformation::Rotation(0.4, kAxisX));
    scenario->m_devices = {ReadyGamepad().handle, openXR.handle};
    EXPECT_TRUE(IsNear(levelledHeadsetAfterReset(), target * UprightRoom()));

    const TestDevice openVR = ReadyHeadset();
    // This headset decides although it is last in the list. It sits 100 higher, so the context
    // drops by 100 to bring it to the target, and levelHeadset lands 100 below.
    openVR->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 100, 0) * levelHeadset);
    scenario->m_devices.push_back(openVR.handle);
    EXPECT_TRUE(IsNear(levelledHeadsetAfterReset(), PoseAt(0, 0, -100) * target * UprightRoom()));
    EXPECT_EQ(jumps.Count(), 2);
    EXPECT_EQ(updates.Count(), 0);
}

TEST_F(CameraPlacement, AResetNeedsAMultipipeScenarioAnIsometryAndATrackedHeadset) {
    const TestDevice headset = ReadyHeadset();
    // No headset, or one that isn't tracked yet, leaves the context alone without tripping a
    // check, so both calls precede the expected ones.
    ResetInteractionContext(scenario.Get(), {});
    scenario->m_devices = {headset.handle};
    ResetInteractionContext(scenario.Get(), {});

    const ExpectedChecks checks{"iScenario", "iTargetPose.IsIsometry()", "scenario", "ic.Get()"};
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
    QoSUIScenarioMultipipeHelpers_ResetInteractionContext(nullptr, {});
    QoSUIScenarioMultipipeHelpers_ResetInteractionContext(scenario.Get(), Transformation::Scaling(2));
    QoSUIScenarioMultipipeHelpers_ResetInteractionContext(qoMake<TestScenario>().Get(), {});
    scenario->_pSUIInteractionContext = nullptr;
    ResetInteractionContext(scenario.Get(), {});
    EXPECT_EQ(jumps.Count(), 0);
}
