/*
 * Drives gestures with simulated devices and compares what comes out with what was fed in. A test
 * readies a device, makes a gesture through a factory and feeds it tracker, button, analog or
 * touch samples. The gesture answers through its current context or through events, which a queue
 * keeps until the test polls them. Two tests run a second thread beside the polling one, so their
 * order of reading, raising and joining matters. The last test steps a pose tracker with explicit
 * times and needs no device.
 */
#include "platform/devcore/QoDeviceSensors.h"
#include "platform/devcore/gestures/QoEventQueue.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "platform/devcore/gestures/QoPoseTracker.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace QoGestureFactory;
using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

namespace {

template <class Gesture>
auto QueueOf(const QoUnknownPtr<Gesture>& iGesture) {
    return QoEventQueue<typename Gesture::Event>::Create(iGesture);
}

/// The states of an on/off toggle's events, as they come; the queue of these is not the device layer's.
struct ToggleStates : QoRefCounted {
    void OnEvent(const QoGestureToggleEvt<bool>& iEvent) { states.push_back(iEvent.state); }

    std::vector<QoToggleState> states;
};

template <class Event>
auto DrainStates(const QoUnknownPtr<QoEventQueue<Event>>& iQueue) {
    std::vector<decltype(Event::state)> states;
    // Polling takes an event out, so a later drain returns only what was raised since this one.
    while (const auto event = iQueue->PollNextEvent())
        states.push_back(event->state);
    return states;
}

TEST(Gestures, WatchesFollowTheirOwnTrackerAndTrigger) {
    const TestDevice headset = ReadyHeadset();
    const auto head = Gesture3DPoseWatch::FromHMD(headset.handle);
    const auto left = Gesture3DPosePointerWatch::FromControllerTrigger(headset.handle, QoHandId::Left);
    const auto laser = Gesture3DPointerWatch::FromControllerLaser(headset.handle, QoHandId::Right);
    EXPECT_FALSE(head->Context() || left->Context() || laser->Context());

    // Tracker 2 and analog 12 belong to the left hand, tracker 1 and analog 2 to the right, so a
    // mixed-up index gives a wrong pose or 0.75 in place of 0.25.
    headset->Feed({QoDeviceSample::Tracker(0, PoseAt(0, 1700, 0)), QoDeviceSample::Tracker(2, PoseAt(-200, 0, 0)),
                   QoDeviceSample::Tracker(1, PoseAt(200, 0, 0) * UprightRoom()), QoDeviceSample::Analog(12, 0.25),
                   QoDeviceSample::Analog(2, 0.75)});

    EXPECT_EQ(*head->Context(), PoseAt(0, 1700, 0));
    EXPECT_EQ(*left->Context(), (QoMathPosePointer{PoseAt(-200, 0, 0), 0.25}));
    EXPECT_EQ(*laser->Context(), (QoMathPointer{{200, 0, 0}, {0, -1, 0}, 0.75}));
}

TEST(Gestures, NeedADeviceThatHasTheHand) {
    // The factories answer a null handle, a missing hand or an invalid hand with an empty pointer.
    EXPECT_FALSE(Gesture3DPoseWatch::FromHMD(nullptr));
    EXPECT_FALSE(GestureHaptics::FromController(ReadyGamepad().handle, QoHandId::Right));
    EXPECT_FALSE(Gesture3DPoseDrag::FromArm(ReadyHololens().handle, QoHandId::Invalid));
}

TEST(Gestures, APadAreaIsOnOnlyWhileThePadIsPressedThere) {
    const TestDevice headset = ReadyHeadset();
    // No touch lies on an axis; the larger component decides. {0.3, -0.8} leans right, yet is Down
    // because 0.8 exceeds 0.3.
    const std::pair<QoTouchpadArea, KryMathPoint2D> areas[] = {{QoTouchpadArea::Down, {0.3, -0.8}},
                                                               {QoTouchpadArea::Up, {-0.3, 0.8}},
                                                               {QoTouchpadArea::Right, {0.8, -0.3}},
                                                               {QoTouchpadArea::Left, {-0.8, 0.3}}};
    for (const auto& [area, ownTouch] : areas) {
        const auto toggle = GestureOnOffToggle::FromTouchpadButton(headset.handle, QoHandId::Left, area);
        const auto watch = GestureOnOffWatch::FromTouchpadButton(headset.handle, QoHandId::Left, area);
        // Locals die in reverse order, so the subscription ends before the listener whose raw
        // pointer it was given.
        const auto heard = qoMake<ToggleStates>();
        const auto subscription = toggle->Events().Subscribe(heard.Get(), &ToggleStates::OnEvent);
        for (const auto& [touchedArea, touch] : areas) {
            headset.TouchPad(QoHandId::Left, touch.x, touch.y);
            EXPECT_FALSE(*watch->Context());
            headset->SetButton(kLeft.padButton, true);
            EXPECT_EQ(*watch->Context(), touchedArea == area);
            headset->SetButton(kLeft.padButton, false);
        }
        // Of the four presses only the one in the toggle's own area counts; the other three add
        // neither an On nor a stray Off at release.
        EXPECT_EQ(heard->states, (std::vector{QoToggleState::On, QoToggleState::Off}));
    }
}

TEST(Gestures, APadClickTellsWhereAndWhenAndATouchOnlyWhere) {
    const TestDevice headset = ReadyHeadset();
    const auto toggle = Gesture2DToggle::FromControllerTouchpadClick(headset.handle, QoHandId::Right);
    const auto queue = QueueOf(toggle);
    EXPECT_FALSE(toggle->Context());

    headset.TouchPad(QoHandId::Right, 0.5, 0.25);
    EXPECT_EQ(*toggle->Context(), KryMathPoint2D(0.5, 0.25));
    EXPECT_FALSE(queue->PollNextEvent());

    // The time is taken before the press and the clock moves on by 10 before the poll, so the
    // event must carry the moment of the press, not that of its delivery.
    const QoTicks clickTime = QoClock::Now();
    headset->SetButton(kRight.padButton, true);
    QoClock::Advance(10);
    const auto click = queue->PollNextEvent();
    EXPECT_EQ(click->state, QoToggleState::On);
    EXPECT_EQ(click->timestamp, clickTime);
    EXPECT_EQ(click->value, KryMathPoint2D(0.5, 0.25));
}

TEST(Gestures, ADragNeedsAFreshPressOfATrackedHand) {
    using enum QoDragState;
    const TestDevice holo = ReadyHololens(QoHeadsetSpec::SeeThrough("meta"));
    const auto drag = Gesture3DPoseDrag::FromArm(holo.handle, QoHandId::Left);
    const auto queue = QueueOf(drag);

    // The trigger goes down while the hand has no pose, so no drag starts. A pose that arrives
    // with the trigger still held does not start one late.
    holo->SetButton(kLeft.triggerButton, true);
    EXPECT_FALSE(drag->Timestamp());
    holo->SetTracker(kLeft.tracker, PoseAt(1, 0, 0));
    holo->SetButton(kLeft.triggerButton, false);
    EXPECT_FALSE(queue->PollNextEvent());

    holo.Click(kLeft.triggerButton);
    EXPECT_EQ(DrainStates(queue), (std::vector{Begin, End}));
    EXPECT_EQ(*drag->Context(), PoseAt(1, 0, 0));
    EXPECT_EQ(*drag->Timestamp(), QoClock::Now());

    // Losing the tracker cancels the running drag. The pose that comes back under the same press
    // neither resumes nor restarts it, so no End follows the Cancel.
    holo->SetButton(kLeft.triggerButton, true);
    holo->SetTracker(kLeft.tracker, PoseAt(2, 0, 0));
    holo->LoseTracker(kLeft.tracker);
    holo->SetTracker(kLeft.tracker, PoseAt(3, 0, 0));
    holo->SetButton(kLeft.triggerButton, false);
    EXPECT_EQ(DrainStates(queue), (std::vector{Begin, Cancel}));
}

TEST(Gestures, EachPressIsOneTapAndHapticsBuzzTheirOwnHand) {
    const TestDevice headset = ReadyHeadset();
    const auto tap = Gesture3DTap::FromController(headset.handle, QoHandId::Left, kLeft.padButton);
    const auto queue = QueueOf(tap);
    headset->SetTracker(kLeft.tracker, PoseAt(1, 2, 3));
    headset->SetButton(kLeft.padButton, true);
    // The tap keeps the point of the press, so this move before the release must not show in its
    // value.
    headset->SetTracker(kLeft.tracker, PoseAt(4, 5, 6));
    headset->SetButton(kLeft.padButton, false);
    EXPECT_TRUE(IsNear(queue->PollNextEvent()->value, {1, 2, 3}));
    EXPECT_FALSE(queue->PollNextEvent());

    GestureHaptics::FromController(headset.handle, QoHandId::Left)->Pulse(0.5, 20);
    EXPECT_EQ(headset->Pulses(), (std::vector<QoHapticPulse>{{kLeft.tracker, 0.5, 20}}));
}

TEST(EventQueue, HearsOneGestureAndOnlyWhileItLives) {
    const TestDevice headset = ReadyHeadset();
    const auto toggle = Gesture2DToggle::FromControllerTouchpadClick(headset.handle, QoHandId::Right);
    auto queue = QueueOf(toggle);
    queue.Reset();
    headset.Click(kRight.padButton);

    // Names the checks expected to fail, so it has to exist before the calls that trip them: the
    // null gesture, then the second Observe. The refused second binding leaves one On for the
    // press, not two.
    const ExpectedChecks checks{"iObservable", "!m_cb"};
    queue = QueueOf(decltype(toggle)());
    queue->Observe(toggle);
    queue->Observe(toggle);
    headset->SetButton(kRight.padButton, true);
    EXPECT_EQ(DrainStates(queue), std::vector{QoToggleState::On});
}

TEST(GestureThreads, ADeviceThreadLosesNoEventWhileQueuesComeAndGo) {
    constexpr std::size_t kDrags = 500;
    const TestDevice headset = ReadyHeadset();
    const auto drag = Gesture3DPoseDrag::FromController(headset.handle, QoHandId::Right, kRight.gripButton);
    const auto queue = QueueOf(drag);
    std::atomic<bool> finished = false;
    // Declared last, so that leaving the test joins this thread before the headset and the flag it
    // refers to are destroyed.
    std::jthread device([&] {
        for (std::size_t count = 0; count < kDrags; ++count) {
            headset->Post(
                {QoDeviceSample::Tracker(kRight.tracker, {}), QoDeviceSample::Button(kRight.gripButton, true)});
            headset->Post({QoDeviceSample::Button(kRight.gripButton, false)});
        }
        finished = true;
    });

    std::size_t heard = 0;
    for (bool last = false; !last;) {
        // The flag is read before draining: if it is already true, everything has been posted and
        // this pass collects the rest. Read afterwards, it could hide drags posted between the
        // drain and the read.
        last = finished;
        // This queue and the tap below are temporaries, so listeners come and go while the device
        // thread posts.
        QueueOf(drag);
        QueueOf(Gesture3DTap::FromController(headset.handle, QoHandId::Right, kRight.gripButton));
        headset.handle->DeviceSensorsRT()->Pose(kRight.tracker);
        headset->RaiseEvents();
        while (const auto event = queue->PollNextEvent())
            EXPECT_EQ(event->Begins(), heard++ % 2 == 0);
    }
    EXPECT_EQ(heard, 2 * kDrags);
}

TEST(GestureThreads, ARendererAndADragReadTheValuesWhileTheDeviceIsReplaced) {
    constexpr int kReplacements = 200;
    const TestDevice headset = ReadyHeadset();
    const auto sensors = headset.handle->DeviceSensorsRT();
    const auto drag = Gesture3DPoseDrag::FromController(headset.handle, QoHandId::Right, kRight.gripButton);
    const auto queue = QueueOf(drag);
    std::atomic<bool> finished = false;
    std::atomic<int> seen = 0;
    std::jthread renderer([&] {
        while (!finished) {
            if (const auto pose = sensors->Pose(kRight.tracker)) {
                EXPECT_TRUE(pose->IsFinite());
                ++seen;
            }
            headset.handle->Button(kRight.gripButton);
        }
    });

    QoUnknownPtr<QoSimulatedDevice> current = headset.hardware;
    for (int replacement = 0; replacement < kReplacements; ++replacement) {
        // The device's own thread reports, and the one that steps the frames raises the events.
        std::jthread device([&current] {
            current->Post(
                {QoDeviceSample::Tracker(kRight.tracker, {}), QoDeviceSample::Button(kRight.gripButton, true)});
        });
        // The join comes first for two reasons: the samples are then posted before the events are
        // raised, and the thread no longer reads current when it is reassigned below.
        device.join();
        current->RaiseEvents();
        current->Unplug();
        current = QoSimulatedDevice::PlugHeadset();
        ASSERT_EQ(&headset.handle->Hardware(), current.Get());
        while (queue->PollNextEvent()) {
        }
    }
    finished = true;
    renderer.join();
    EXPECT_GT(seen, 0);
}

TEST(PoseTracker, EasesAtTheSamePaceAtAnyFrameRateAndKeepsTheScale) {
    const KryMathTransformation start = KryMathTransformation::Scaling(10);
    const auto partOfTheWay = [&](double iPart) {
        return PoseAt(1000 * iPart, 0, 0) * KryMathTransformation::Rotation(iPart, kAxisY) * start;
    };
    // From 1000 to 1100 one time constant of 100 passes, in 100, 5 or 1 steps. Five steps of 20
    // each leave exp(-0.2) of the gap, together exp(-1), so about 63% of the way is done at any
    // frame length.
    for (const QoTicks frame : {1, 20, 100}) {
        QoPoseTracker tracker(start, 1000, 100);
        tracker.TargetPose(partOfTheWay(1));
        // A time before the start of 1000 moves nothing and must not lengthen the first step.
        EXPECT_EQ(tracker.Step(900), start);
        for (QoTicks now = 1000 + frame; now <= 1100; now += frame)
            tracker.Step(now);
        EXPECT_TRUE(IsNear(tracker.Pose(), partOfTheWay(1 - std::exp(-1.0))));
    }

    // With a time constant of 0 the target is reached in full although no time has passed, where
    // an exponent of 0 / 0 would give NaN.
    QoPoseTracker immediate(KryMath3x3Matrix(), 1000, 0);
    immediate.TargetOrientation(UprightRoom().GetMatrix());
    EXPECT_EQ(immediate.Step(1000), UprightRoom());
}

} // namespace
