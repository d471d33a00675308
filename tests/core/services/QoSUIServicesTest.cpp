/*
 * Exercises the service functions for placing elements, creating a head, picking along a ray,
 * sending keys and validating a screen against the displays. Each group builds the little world it
 * needs: a TestRoom, a viewer with one box, a viewer with a key recorder, or a list of monitors.
 * The monitors are shared by the whole process, so their fixture restores them after each test.
 */
#include "core/services/QoSUIServices.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "platform/visbase/input/KryKeybdEvent.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/Scene.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Three offsets on separate axes show which pose each getter includes. The physical pose of the
// cyclops holds only the head's y of 20; the virtual pose also adds 100 from the interaction
// context and 3 from the head's mapping.
TEST(Services, PlaceElementsInTheRoomAndTheScene) {
    const TestRoom room;
    EXPECT_EQ(QoSUIServices::SetInteractionContextPosition(room.ic.Get(), PoseAt(100, 0, 0)), S_OK);
    EXPECT_EQ(QoSUIServices::SetLocalPhysicalPosition(room.head.Get(), PoseAt(0, 20, 0)), S_OK);
    EXPECT_EQ(QoSUIServices::SetVirtualMapping(room.head.Get(), PoseAt(0, 0, 3)), S_OK);

    KryMathTransformation pose;
    EXPECT_EQ(QoSUIServices::GetGlobalPhysicalPosition(room.cyclops.Get(), pose), S_OK);
    EXPECT_TRUE(IsNear(pose, PoseAt(0, 20, 0)));
    EXPECT_EQ(QoSUIServices::GetGlobalVirtualPosition(room.cyclops.Get(), pose), S_OK);
    EXPECT_TRUE(IsNear(pose, PoseAt(100, 20, 3)));
    EXPECT_EQ(QoSUIServices::GetVirtualMapping(room.head.Get(), pose), S_OK);
    EXPECT_TRUE(IsNear(pose, PoseAt(0, 0, 3)));
    EXPECT_EQ(QoSUIServices::GetInteractionContextPosition(room.ic.Get(), pose), S_OK);
    EXPECT_TRUE(IsNear(pose, PoseAt(100, 0, 0)));

    const ExpectedChecks checks{"iSUIElt", "iInteractionCtx"};
    EXPECT_EQ(QoSUIServices::GetGlobalVirtualPosition(nullptr, pose), E_FAIL);
    EXPECT_EQ(QoSUIServices::SetInteractionContextPosition(nullptr, pose), E_FAIL);
}

TEST(Services, GiveAUserAHeadThatTheCallerAlsoHolds) {
    auto user = qoMake<QoSUIUser>();
    // The returned pointer carries a reference that belongs to the caller, so it is adopted
    // instead of being counted again. The head therefore outlives the user that is released below.
    const auto head = qoAdopt(QoSUIServices::CreateSUIHead(user.Get(), PoseAt(0, 0, 400)));
    EXPECT_EQ(user->Head(), head);
    user.Reset();
    EXPECT_TRUE(IsNear(head->GetPhysicalLocalMatrix(), PoseAt(0, 0, 400)));

    const ExpectedChecks checks{"iUser"};
    EXPECT_EQ(QoSUIServices::CreateSUIHead(nullptr, {}), nullptr);
}

/// The eye is at the origin and looks along +Y at a box whose near face is 10 away.
class Picking : public testing::Test {
protected:
    Picking() {
        viewpoint.Set({}, kAxisY, kAxisZ);
        viewpoint.SetClippingMode(KryClippingMode::FixedNearAndFar);
        viewpoint.SetClippingValue(1, 100);
    }

    // PickIntersect returns a point that the caller must delete, or null when nothing is hit; the
    // unique_ptr covers both.
    std::unique_ptr<KryMathPoint> Intersect(const KryMathVector& iDirection) const {
        return std::unique_ptr<KryMathPoint>(QoSUIServices::PickIntersect(viewer.get(), {}, iDirection, 1));
    }

    KryViewerOwner viewer = KryVuz3DViewer::Create(800, 600);
    // These initialisers depend on their order: the viewpoint comes from the viewer, and the box
    // goes into the viewpoint's bag.
    Kry3DViewpoint& viewpoint = *viewer->GetMain3DViewpoint();
    Kry3DRep* box = AddBox(*viewpoint.GetBag(), {-4, 10, -5}, {5, 20, 5});
};

// The face is 10 away and half of the diameter 1 is 0.5, so a reach of 10 fails while 10.5 is just
// enough. The point is optional, as the last call shows.
TEST_F(Picking, NeedsTheHitAndHalfTheDiameterWithinReach) {
    KryPickPath path;
    KryMathPoint point;
    EXPECT_EQ(QoSUIServices::PickComponent2(path, viewer.get(), {}, kAxisY, 10, 1, &point), E_FAIL);
    EXPECT_EQ(path.Size(), 0);
    EXPECT_EQ(QoSUIServices::PickComponent2(path, viewer.get(), {}, kAxisY, 11, 1, &point), S_OK);
    EXPECT_TRUE(path.Contains(box));
    EXPECT_TRUE(IsNear(point, KryMathPoint(0, 10, 0)));
    EXPECT_EQ(QoSUIServices::PickComponent2(path, viewer.get(), {}, kAxisY, 10.5, 1, nullptr), S_OK);
}

TEST_F(Picking, SeesOnlyWhatLiesBetweenTheNearAndFarPlanes) {
    // The direction need not have unit length; the hit is the same with a length of 3.
    EXPECT_TRUE(IsNear(*Intersect(kAxisY * 3), KryMathPoint(0, 10, 0)));
    // This ray is at x = 10 when it reaches the face at y = 10, beyond the box's edge at x = 5.
    EXPECT_FALSE(Intersect({1, 1, 0}));
    EXPECT_FALSE(Intersect({}));
    // A far plane at 9 ends the view before the face at 10; a near plane at 21 starts it behind
    // the back at 20.
    viewpoint.SetClippingValue(1, 9);
    EXPECT_FALSE(Intersect(kAxisY));
    viewpoint.SetClippingValue(21, 100);
    EXPECT_FALSE(Intersect(kAxisY));
}

// Writes each key event as a sign and a letter, plus for a press and minus for a release, so a
// test can compare the whole sequence as one string.
class KeyRecorder final : public KryVisuEventListener2Adapter {
public:
    int KeyboardAction(KryKeybdEvent* iEvent) override {
        EXPECT_EQ(iEvent->GetModifiers(), KryKeybdEvent::kShift);
        keys += (iEvent->GetType() == KryKeybdEvent::Type::Press ? "+" : "-");
        keys += static_cast<char>(iEvent->GetKey());
        return kHandled;
    }

    std::string keys;
};

TEST(Services, TypeKeysIntoTheViewer) {
    const auto viewer = KryVuz3DViewer::Create(800, 600);
    const auto recorder = qoMake<KeyRecorder>();
    viewer->AddEventListener(recorder.Get(), KryVuzViewer::ListenerPosition::Keyboard);
    // Sequence 0 presses a, 1 releases b, 2 presses and releases c. The value 3 names no sequence
    // and sends nothing, so no D appears. The keys arrive as capitals although small letters were
    // sent.
    for (unsigned int sequence = 0; sequence <= 3; ++sequence) {
        QoSUIServices::SendKeyboardEvent(viewer.get(), 'a' + sequence, KryKeybdEvent::kShift,
                                         QoSUIServices::KeySequence(sequence));
    }
    EXPECT_EQ(recorder->keys, "+A-B+C-C");

    // After Destroy the viewer object still exists, but sending a key to it must end in a failed
    // check and not in an event.
    viewer->Destroy();
    const ExpectedChecks checks{"pGW"};
    QoSUIServices::SendKeyboardEvent(viewer.get(), 'a', 0, QoSUIServices::KeySequence::Press);
}

class ScreenValidity : public testing::Test {
protected:
    ~ScreenValidity() override { VisDisplayInfo::ResetMonitors(); }

    // Splits the rectangle into the size and position arrays that the service expects. The two
    // texts appear only in the error message.
    static HRESULT Check(const VisRect& iScreen, const char* iResolutionText = "", const char* iPositionText = "") {
        const int size[] = {iScreen.width, iScreen.height};
        const int position[] = {iScreen.x, iScreen.y};
        return QoSUIServices::CheckScreenValidity(size, position, "Front", iResolutionText, iPositionText);
    }
};

TEST_F(ScreenValidity, IncludesTheBordersOfADisplayAndRecordsAScreenBeyondThem) {
    VisDisplayInfo::SetMonitors({{"main", {0, 0, 1920, 1080}}});
    // The lower right corner is at (1920, 1080), and a corner on the border still counts. Moving
    // the screen by 1 puts that corner at 1921, which is outside.
    EXPECT_EQ(Check({0, 0, 1920, 1080}), S_OK);
    EXPECT_EQ(Check({1, 0, 1920, 1080}, "int2(1920,1080)", "int2(1,0)"), E_FAIL);

    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("ScreenERR_0001"));
    // The message shows the texts without their leading \"int2\".
    EXPECT_THAT(
        RecordedErrors().at(0).diagnostic,
        HasSubstr("\"Front\", with the resolution (1920,1080) at the position (1,0), has a corner on none of the 1 "));
}

TEST_F(ScreenValidity, NeedsEachCornerOnSomeDisplay) {
    VisDisplayInfo::SetMonitors({{"left", {-1000, 0, 1000, 800}}, {"right", {500, 0, 1000, 1000}}});
    // The corners may lie on different displays: x runs from -1000 on the left one to 1500 on the
    // right one, and the gap between 0 and 500 does not matter. At a height of 801 the lower left
    // corner drops below the left display, which ends at 800.
    EXPECT_EQ(Check({-1000, 0, 2500, 800}), S_OK);
    EXPECT_EQ(Check({-1000, 0, 2500, 801}), E_FAIL);
    EXPECT_EQ(Check({500, -1, 10, 10}), E_FAIL);
    // The right edge, 500 + INT_MAX, does not fit in an int and still has to count as outside.
    EXPECT_EQ(Check({500, 0, INT_MAX, 10}), E_FAIL);

    VisDisplayInfo::SetMonitors({});
    EXPECT_EQ(Check({0, 0, 1, 1}, "", "int2"), E_FAIL);
    EXPECT_THAT(RecordedErrors().back().diagnostic,
                HasSubstr("resolution  at the position , has a corner on none of the 0 "));
}

} // namespace
