/*
 * Checks how widgets find their surroundings through the registered scenarios: the interaction
 * context, the left hand and the pose of a tracker. Each test gives a room's context to a scenario
 * and registers it, and the functions under test then look it up by viewer, or by null for none in
 * particular. A pose also needs that scenario to be active and a device of it to have reported.
 */
#include "widgets/QoWidgetSurroundings.h"

#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/Viewer.h"

namespace {

TEST(WidgetSurroundings, AreThoseOfTheMultipipeScenarioInTheirViewerOrOfTheFirstOne) {
    const TestRoom otherRoom;
    const auto other = qoMake<TestScenario>();
    other->_pSUIInteractionContext = otherRoom.ic;
    other->Register();
    // A registered scenario that is not multipipe does not count, even with a room of its own.
    EXPECT_FALSE(qoGetMultipipeInteractionContext(nullptr));
    EXPECT_FALSE(qoGetMultipipeLeftHand(nullptr));

    const TestRoom room;
    const auto scenario = qoMake<TestMultipipeScenario>();
    scenario->_pSUIInteractionContext = room.ic;
    scenario->Register();
    const TestRoom laterRoom;
    const TestViewer laterViewer;
    const auto later = qoMake<TestMultipipeScenario>();
    later->_pSUIInteractionContext = laterRoom.ic;
    later->SetVuzViewer(laterViewer.Get());
    later->Register();
    EXPECT_TRUE(room.leftHand->IsEqual(qoGetMultipipeLeftHand(nullptr).Get()));
    EXPECT_TRUE(laterRoom.leftHand->IsEqual(qoGetMultipipeLeftHand(laterViewer.Get()).Get()));
    // No scenario has this viewer, so the answer falls back to the multipipe scenario registered
    // first.
    EXPECT_TRUE(room.leftHand->IsEqual(qoGetMultipipeLeftHand(TestViewer().Get()).Get()));
}

TEST(TrackedPoseInModel, ComesFromTheLastDeviceThatReallyTracksIt) {
    constexpr unsigned int kTracker = 1;
    const TestRoom room;
    room.ic->SetMatrix(UprightRoom());
    const TestDevice headset = ReadyHeadset();
    const TestDevice tracking = ReadyVRPNTracker();
    const auto scenario = qoMake<TestMultipipeScenario>();
    scenario->_pSUIInteractionContext = room.ic;
    scenario->m_devices = {headset.handle, tracking.handle, ReadyGamepad().handle};
    scenario->Register();
    scenario->Activate(nullptr);

    KryMathTransformation pose = PoseAt(7, 7, 7);
    // No device has reported yet: the call fails and must leave the caller's pose as it was.
    EXPECT_EQ(qoGetTrackedPoseInModel(nullptr, kTracker, pose), E_FAIL);
    EXPECT_EQ(pose, PoseAt(7, 7, 7));

    headset->SetTracker(kTracker, PoseAt(0, 100, 0));
    EXPECT_EQ(qoGetTrackedPoseInModel(nullptr, kTracker, pose), S_OK);
    EXPECT_TRUE(IsNear(pose.GetOrigin(), {0, 0, 100}));
    // Both devices now have a pose, and the one later in m_devices wins. The gamepad after it has
    // none and is passed over.
    tracking->SetTracker(kTracker, PoseAt(0, 200, 0));
    EXPECT_EQ(qoGetTrackedPoseInModel(nullptr, kTracker, pose), S_OK);
    EXPECT_TRUE(IsNear(pose.GetOrigin(), {0, 0, 200}));

    scenario->Deactivate();
    EXPECT_EQ(qoGetTrackedPoseInModel(nullptr, kTracker, pose), E_FAIL);
}

} // namespace
