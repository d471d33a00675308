/*
 * Exercises the behaviour that moves entities of a room with the trackers of a device. A tracker
 * report moves its target at once and is queued, and the next Step hands the queue to the
 * listeners. Activation takes up the poses the trackers already have, and mappings from the
 * configuration decide which tracker drives which target. The fixture holds the room, a simulated
 * headset and a listener that notes the names it is told, so a test can compare the moves with the
 * notifications.
 */
#include "avatars/QoSUITrackingBehaviour.h"

#include "core/QoSUIDeviceMappings.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/TestRoom.h"
#include "support/UpdateCounter.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class NameListener final : public QoSUITrackingListener {
public:
    void OnTargetUpdated(KryBaseUnknown* const& iTarget) override {
        names.push_back(qoCast<QoSUIEntity>(iTarget)->GetName().Utf8());
        // Removes itself while the behaviour is still going through its listeners, which is the
        // case that SkipsListenersThatDiedOrLeft needs.
        if (leaves)
            leaves->RemoveListener(this);
    }

    std::vector<std::string> names;
    QoSUITrackingBehaviour* leaves = nullptr;
};

class Tracking : public testing::Test {
protected:
    QoUnknownPtr<QoSUITrackingBehaviour> Create(std::initializer_list<TrackerMapping> iMappings) const {
        const auto mappings = qoMake<QoSUIDeviceMappings>();
        for (const TrackerMapping& mapping : iMappings)
            mappings->AddTrackerMapping(mapping);
        return QoSUITrackingBehaviour::Create(room.ic, {headset.handle}, mappings);
    }

    QoUnknownPtr<QoSUITrackingBehaviour> TrackHeadAndHand() const {
        auto behaviour =
            Create({{"Vive.headTracker", "Head", "Track"}, {"Vive.controllerTracker_1", "RightHand", "Track"}});
        // Added before the activation, so that poses taken up by Activate reach this listener as
        // well.
        behaviour->AddListener(listener.Get());
        EXPECT_EQ(behaviour->Activate(), S_OK);
        return behaviour;
    }

    void MoveHead(double iX) const { headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(iX, 1600, 0)); }
    double HeadX() const { return room.head->GetPhysicalLocalMatrix().GetVector().x; }

    TestRoom room;
    TestDevice headset = ReadyHeadset();
    QoUnknownPtr<NameListener> listener = qoMake<NameListener>();
};

TEST_F(Tracking, MovesItsTargetAtOnceAndTellsListenersAtTheNextStep) {
    const auto behaviour = TrackHeadAndHand();
    // The eye's updates show how often a move of the head is passed on.
    const UpdateCounter eyeUpdates(room.leftEye);

    MoveHead(10);
    EXPECT_TRUE(IsNear(room.head->GetPhysicalLocalMatrix(), PoseAt(10, 1600, 0)));
    headset->SetTracker(QoHeadsetIDs::kRight.tracker, PoseAt(1, 2, 3));
    // No mapping names the left tracker, so this report moves nothing and is not queued.
    headset->SetTracker(QoHeadsetIDs::kLeft.tracker, PoseAt(4, 5, 6));
    EXPECT_EQ(HeadX(), 10);
    MoveHead(20);

    EXPECT_EQ(HeadX(), 20);
    EXPECT_TRUE(IsNear(room.rightHand->GetPhysicalLocalMatrix(), PoseAt(1, 2, 3)));
    // One update for each of the two head moves, and none for the hands.
    EXPECT_EQ(eyeUpdates.Count(), 2);
    EXPECT_THAT(listener->names, IsEmpty());
    behaviour->Step(11);
    behaviour->Step(11);
    // Each report is told separately and in order, without merging the two for the head. The
    // second step finds the queue empty.
    EXPECT_THAT(listener->names, ElementsAre("Head", "RightHand", "Head"));
}

TEST_F(Tracking, MovesNothingWhileInactiveAndKeepsItsQueue) {
    const auto behaviour = TrackHeadAndHand();
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    MoveHead(10);
    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);

    MoveHead(20);
    behaviour->Step(11);
    EXPECT_EQ(HeadX(), 10);
    // The move to 10 was queued before the deactivation. It is neither told now nor thrown away.
    EXPECT_THAT(listener->names, IsEmpty());

    // Activated again, it takes up where the head has gone meanwhile.
    behaviour->Activate();
    EXPECT_EQ(HeadX(), 20);
    MoveHead(30);
    behaviour->Step(11);
    // The three stand for the kept move to 10, the pose of 20 taken up by the activation, and the
    // move to 30.
    EXPECT_THAT(listener->names, ElementsAre("Head", "Head", "Head"));
}

TEST_F(Tracking, TakesUpWhereATrackerStandsWhenActivatedAndWhenItsDeviceIsPluggedInAgain) {
    // Nothing tracks the head yet, so this pose can reach the room only through the activation.
    MoveHead(10);
    const KryMathTransformation handBefore = room.rightHand->GetPhysicalLocalMatrix();
    const auto behaviour = TrackHeadAndHand();
    EXPECT_EQ(HeadX(), 10);
    EXPECT_TRUE(IsNear(room.rightHand->GetPhysicalLocalMatrix(), handBefore)) << "a tracker that never reported";
    behaviour->Step(11);
    EXPECT_THAT(listener->names, ElementsAre("Head"));

    // The device that the handle takes up stood at its address already, with a pose, and does not move.
    const auto spare = QoSimulatedDevice::PlugHeadset();
    spare->Feed({QoDeviceSample::Tracker(QoHeadsetIDs::kHead, PoseAt(40, 1600, 0)),
                 QoDeviceSample::Tracker(QoHeadsetIDs::kRight.tracker, PoseAt(1, 2, 3))});
    // The handle switches to the spare at once, and the targets follow without a step or a new
    // report.
    headset->Unplug();
    EXPECT_EQ(HeadX(), 40);
    EXPECT_TRUE(IsNear(room.rightHand->GetPhysicalLocalMatrix(), PoseAt(1, 2, 3)));
    behaviour->Step(11);
    EXPECT_THAT(listener->names, ElementsAre("Head", "Head", "RightHand"));
}

TEST_F(Tracking, SkipsListenersThatDiedOrLeft) {
    const auto behaviour = TrackHeadAndHand();
    const auto last = qoMake<NameListener>();
    // The temporary dies at the end of this statement, so the behaviour is left with a listener
    // that no longer exists.
    behaviour->AddListener(qoMake<NameListener>().Get());
    behaviour->AddListener(last.Get());
    listener->leaves = behaviour.Get();

    MoveHead(10);
    MoveHead(20);
    behaviour->Step(11);

    // Two moves were queued, but the listener left during the first. The last listener still hears
    // of both, so a removal in mid-round must not skip those behind it.
    EXPECT_EQ(listener->names.size(), 1U);
    EXPECT_EQ(last->names.size(), 2U);
}

TEST_F(Tracking, MayBeReleasedByWhoeverHearsOfAMove) {
    auto behaviour = TrackHeadAndHand();
    const KryBexSubscription subscription(room.head, QoSUIEvents::SUIEntityUpdated(),
                                          qoFunctionHandler([&] { behaviour.Reset(); }));
    // The handler releases the behaviour while it is still handling this very report, so the
    // behaviour has to survive until that is done. The move to 20 then finds nobody to act on it.
    MoveHead(10);
    MoveHead(20);
    EXPECT_EQ(HeadX(), 10);
}

TEST_F(Tracking, RecordsEachNameOfATrackMappingThatDoesNotResolve) {
    // Neither name of the first mapping resolves, which gives two errors, the target's first. The
    // second mapping is not of the kind "Track" and adds none.
    EXPECT_FALSE(Create({{"Vive.tailTracker", "Tail", "Track"}, {"Vive.headTracker", "Head", "Avatar"}}));

    const auto errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 2U);
    for (const RecordedError& error : errors) {
        EXPECT_EQ(error.key, "InvalidElementInConfERR_0001");
        EXPECT_EQ(error.type, KryErrorType::Critical);
    }
    EXPECT_THAT(errors[0].request, HasSubstr("target in DeviceMapping/TrackerMapping"));
    EXPECT_THAT(errors[0].diagnostic, HasSubstr("(Track, Tail) refers to \"Tail\""));
    EXPECT_THAT(errors[1].request, HasSubstr("tracker in DeviceMapping/TrackerMapping"));
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("(Track, Tail) refers to \"Vive.tailTracker\""));
}

TEST_F(Tracking, NamesWhereTheFileHasEachMappingThatDoesNotResolveThoughTwoAreAlike) {
    const auto mappings = qoMake<QoSUIDeviceMappings>();
    // The mappings differ in nothing but their place, so the place alone tells the two errors
    // apart. The tracker's name is valid, which leaves one error for each.
    for (const char* const place : {"room.xml, line 3", "room.xml, line 4"})
        mappings->AddTrackerMapping({"Vive.headTracker", "Tail", "Track"}, place);
    EXPECT_FALSE(QoSUITrackingBehaviour::Create(room.ic, {headset.handle}, mappings));

    const auto errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_THAT(errors[0].diagnostic, HasSubstr("(Track, Tail) at room.xml, line 3 refers to \"Tail\""));
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("(Track, Tail) at room.xml, line 4 refers to \"Tail\""));
}

TEST_F(Tracking, NeedsAContextMappingsAndSpecsButNoValidOne) {
    const ExpectedChecks checks{"iIC.Get()", "iMappings.Get()", "iSpecs.size()"};
    EXPECT_FALSE(QoSUITrackingBehaviour::Create(nullptr, {headset.handle}, qoMake<QoSUIDeviceMappings>()));
    EXPECT_FALSE(QoSUITrackingBehaviour::Create(room.ic, {headset.handle}, nullptr));
    EXPECT_FALSE(QoSUITrackingBehaviour::Create({}));

    const QoDeviceComponent headTracker{headset.handle, QoAtomicType::TRACKER, QoHeadsetIDs::kHead};
    // One entry lacks a target and the other a device. Such entries are accepted and simply move
    // nothing.
    const auto idle = QoSUITrackingBehaviour::Create({{headTracker, nullptr}, {{}, room.head}});
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->Activate(), S_OK);
    MoveHead(10);
    EXPECT_EQ(HeadX(), 0);
}

using TrackingThreads = Tracking;

TEST_F(TrackingThreads, TakesAndLosesListenersFromAnotherThreadWhileStepping) {
    constexpr std::size_t kFrames = 200;
    const auto behaviour = TrackHeadAndHand();
    // Declared after the behaviour, so it is stopped and joined before the behaviour goes away.
    // Each visiting listener lives for one turn, so a step may meet it at any moment of its short
    // life.
    const std::jthread visitor([&](const std::stop_token& iStop) {
        while (!iStop.stop_requested()) {
            const auto passing = qoMake<NameListener>();
            behaviour->AddListener(passing.Get());
            behaviour->RemoveListener(passing.Get());
        }
    });

    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        MoveHead(static_cast<double>(frame));
        behaviour->Step(11);
    }

    // One name for each frame: no notification is lost or doubled while the list of listeners
    // changes. The names can be read with the visitor still running, as this thread alone steps
    // the behaviour.
    EXPECT_EQ(listener->names.size(), kFrames);
}

} // namespace
