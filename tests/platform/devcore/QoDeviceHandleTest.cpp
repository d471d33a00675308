/*
 * Follows samples from simulated hardware through a device handle to its events. Feed and the Set
 * calls raise events within the call, while Post makes values readable at once and leaves the
 * events in a backlog until RaiseEvents, which stands for a frame. EventLog turns the events into
 * text, so that a test compares content and order together. Later tests cover unplugging and
 * plugging in again, headset queries, the tracker sentinel and the export of a motion sensor. The
 * tests whose suite name ends in Threads post from a second thread and raise on the first.
 */
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/devcore/QoDeviceEnumServices.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoDeviceSensors.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/QoZSpaceIDs.h"
#include "platform/devcore/headsets/QoHapticPulseServices.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoTrackerSentinel.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <sstream>
#include <thread>

using namespace QoDeviceHandleEvents;

namespace {

using Lines = std::vector<std::string>;

/// However fast a device posts, what waits for a frame is a sample of each tracker and each change, and what is let go
/// of now and then.
constexpr std::size_t kLargestBacklog = 100;

/// Writes down the events of a handle, one line each.
class EventLog {
public:
    // One handler serves all four events. The local pointer to it ends with the constructor, so
    // the handle is what keeps it alive; the lambda shares the list and does not refer to the log,
    // so an event that comes after the log is gone still has a list to go to.
    explicit EventLog(QoDeviceHandle& ioHandle) {
        const auto handler = qoFunctionHandler<QoDeviceHandleEvtArgs>(
            [lines = m_lines](const QoDeviceHandleEvtArgs& iArgs) { lines->push_back(Describe(iArgs)); });
        for (KryBexEvent* event :
             {QoDeviceButtonUpdated(), QoDeviceAnalogUpdated(), QoDeviceTrackerUpdated(), QoDeviceChanged()})
            ioHandle.AddDeviceEventHandler(event, handler.Get(), kDefaultHandlerOption);
    }

    // Empties the list, so that an expectation sees just the lines since the Take before it. It
    // can be const because the list lies behind a pointer.
    Lines Take() const { return std::exchange(*m_lines, {}); }

private:
    // Tries the specific event types first; what is none of them is a change of the device and is
    // told by its name. A press of button 0 reads "button 0 down".
    static std::string Describe(const QoDeviceHandleEvtArgs& iArgs) {
        std::ostringstream line;
        if (const auto* button = qoCast<QoButtonEvtArgs>(&iArgs))
            line << "button " << button->GetID() << (button->IsPressed() ? " down" : " up");
        else if (const auto* analog = qoCast<QoAnalogEvtArgs>(&iArgs))
            line << "analog " << analog->GetID() << ' ' << analog->GetValue();
        else if (const auto* tracker = qoCast<QoTrackerEvtArgs>(&iArgs))
            line << "tracker " << tracker->GetID() << ' ' << tracker->GetPose().GetVector();
        else
            line << ChangeNames[static_cast<std::size_t>(iArgs.GetChange())];
        return line.str();
    }

    // Indexed by the value of QoDeviceChange, so the order here has to follow that enumeration.
    static constexpr const char* ChangeNames[] = {"", "unplugged", "changed", "replugged"};

    std::shared_ptr<Lines> m_lines = std::make_shared<Lines>();
};

TEST(DeviceHandle, ASampleReachesItsHandlerAndTheRealTimeSensors) {
    const TestDevice device = ReadyVRPNTracker();
    const EventLog log(*device.handle);
    const auto sensors = device.handle->DeviceSensorsRT();
    // A pose that no sample has, so that a failed read can be seen to leave the argument
    // untouched.
    KryMathTransformation pose = PoseAt(9, 9, 9);
    EXPECT_FALSE(sensors->Pose(1));
    EXPECT_EQ(device.handle->GetTrackerPose(1, pose), E_FAIL);
    EXPECT_EQ(pose, PoseAt(9, 9, 9));

    // The events come in the order of the samples, followed by one "changed" for the whole update.
    // Button 77 is not part of the device: it raises nothing, and its state cannot be read.
    device->Feed({QoDeviceSample::Tracker(1, PoseAt(1, 2, 3)), QoDeviceSample::Analog(2, 0.5),
                  QoDeviceSample::Button(0, true), QoDeviceSample::Button(77, true)});

    EXPECT_EQ(log.Take(), (Lines{"tracker 1 (1, 2, 3)", "analog 2 0.5", "button 0 down", "changed"}));
    EXPECT_EQ(*sensors->Pose(1), PoseAt(1, 2, 3));
    EXPECT_EQ(device.handle->GetTrackerPose(1, pose), S_OK);
    EXPECT_EQ(pose, PoseAt(1, 2, 3));
    unsigned int state = 0;
    EXPECT_EQ(device.handle->GetButtonState(77, state), E_FAIL);
    EXPECT_EQ(device.handle->GetButtonState(0, state), S_OK);
    EXPECT_EQ(state, 1U);

    // Losing a tracker has no event of its own; a listener hears "changed" and has to ask.
    device->LoseTracker(1);
    EXPECT_EQ(log.Take(), Lines{"changed"});
    EXPECT_FALSE(device.handle->TrackerConnected(1));
}

TEST(DeviceHandle, NamesAndIdsAreLookedUpWithinTheirKind) {
    const QoIDeviceHandle_var handle = ReadyHeadset().handle;
    EXPECT_EQ(handle->GetComponentID(QoAtomicType::BUTTON, "bTrigger_2"), QoHeadsetIDs::kLeft.triggerButton);
    EXPECT_EQ(handle->GetComponentID(QoAtomicType::TRACKER, "genericTracker_10"), 109U);
    // The name exists, but for a button, so the search among the analogs does not find it.
    EXPECT_EQ(handle->GetComponentID(QoAtomicType::ANALOG, "bTrigger_2"), QoAtomicID_INVALID);
    EXPECT_EQ(handle->GetComponentID(QoAtomicType::TRACKER, ""), QoAtomicID_INVALID);
    EXPECT_EQ(handle->GetComponentName(QoAtomicType::ANALOG, 2), "aTrigger_1");
    EXPECT_EQ(handle->GetComponentName(QoAtomicType::ANALOG, 99), "");

    const auto tracker = ReadyVRPNTracker().handle;
    // Starts with an id that must disappear: the call replaces the content of the vector and does
    // not append to it.
    std::vector<QoAtomicID> ids{42};
    tracker->GetAnalogIDs(ids);
    EXPECT_EQ(ids, (std::vector<QoAtomicID>{0, 1, 2}));
    EXPECT_TRUE((QoDeviceComponent{tracker, QoAtomicType::ANALOG, 0}));
    EXPECT_FALSE((QoDeviceComponent{tracker, QoAtomicType::ANALOG, QoAtomicID_INVALID}));
}

TEST(DeviceHandle, ADefinitionRenumbersChannelsAndOffsetsTrackers) {
    const auto hardware = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    // Maps hardware channel 4 to the stylus, id 1, and channel 2 to the left button, id 0. The
    // pose given with the tracker is an offset in the tracker's own frame.
    const auto layout = QoDeviceDefinition()
                            .AddTracker(4, QoZSpaceTrackerID::Stylus, PoseAt(0, 0, -10))
                            .AddButton(2, QoZSpaceButtonID::Left);
    // The name alone is not enough: the same name at another port or on another host is a
    // different device.
    EXPECT_FALSE(QoDeviceHandle::CreateDeviceHandle(layout, {"Tracker0", "localhost", 3884}));
    EXPECT_FALSE(QoDeviceHandle::CreateDeviceHandle(layout, {"Tracker0", "elsewhere"}));
    const auto handle = QoDeviceHandle::CreateDeviceHandle(layout, {"Tracker0"});
    const EventLog log(*handle);

    hardware->Feed({QoDeviceSample::Button(2, true), QoDeviceSample::Tracker(4, UprightRoom())});

    // The events carry the new ids. The offset (0, 0, -10) is turned by the upright pose and comes
    // out as (0, 10, 0).
    EXPECT_EQ(log.Take(), (Lines{"button 0 down", "tracker 1 (0, 10, 0)", "changed"}));
    EXPECT_TRUE(handle->Button(QoZSpaceButtonID::Left));
    EXPECT_TRUE(IsNear(handle->Tracker(QoZSpaceTrackerID::Stylus)->GetOrigin(), {0, 10, 0}));
}

TEST(DeviceHandle, OnlyAMetaHeadsetRepeatsAHeldButtonAndOnlyItsPinches) {
    for (const std::string system : {"lighthouse", "meta"}) {
        const TestDevice headset = ReadyHeadset(QoHeadsetSpec::Opaque(system));
        const EventLog log(*headset.handle);
        headset->Feed({QoDeviceSample::Button(4, true), QoDeviceSample::Button(3, true)});
        EXPECT_EQ(log.Take(), (Lines{"button 4 down", "button 3 down", "changed"}));

        // Button 3 is down already, so this sample changes nothing. On a meta headset the update
        // still repeats button 4, the pinch, although the sample does not mention it; the held
        // button 3 is not repeated.
        headset->SetButton(3, true);
        EXPECT_EQ(log.Take(), system == "meta" ? (Lines{"button 4 down", "changed"}) : Lines{"changed"});

        headset->SetButton(4, false);
        // An update without samples, which would repeat the pinch if it still counted as held. It
        // gives the second "changed" and no more.
        headset->Feed({});
        EXPECT_EQ(log.Take(), (Lines{"button 4 up", "changed", "changed"}));
    }
}

TEST(DeviceHandle, SamplesThatAreNotFiniteAreDropped) {
    const TestDevice device = ReadyVRPNTracker();
    // Gives the analog a good value first, so that a dropped sample shows as 0.25 unchanged.
    // Tracker 0 has had no good pose and therefore stays absent.
    device->SetAnalog(0, 0.25);
    device->Feed({QoDeviceSample::Analog(0, NAN), QoDeviceSample::Tracker(0, PoseAt(INFINITY, 0, 0))});
    EXPECT_EQ(device.handle->Analog(0), 0.25);
    EXPECT_FALSE(device.handle->Tracker(0));
}

TEST(DeviceHandle, SamplesBeyondTheLargestMagnitudeAreDroppedAndThoseAtItKept) {
    constexpr double kLargest = QoDeviceSample::kLargest;
    // The smallest double above the limit, so the test pins down that the limit itself is still
    // allowed.
    const double beyond = std::nextafter(kLargest, INFINITY);
    // Reaches the limit with both signs, in the origin and in an axis, since the limit applies to
    // the axes as well.
    const auto atTheEdge =
        KryMathTransformation::Frame({kLargest, -kLargest, kLargest}, {-kLargest, 0, 0}, kAxisY, kAxisZ);
    const TestDevice device = ReadyVRPNTracker();
    device->Feed({QoDeviceSample::Analog(0, -kLargest), QoDeviceSample::Tracker(0, atTheEdge)});

    // One pose is too large in its origin, one in an axis and one through its scale. After each of
    // them the values at the limit must still be in place.
    for (const KryMathTransformation& beyondReach :
         {PoseAt(0, -beyond, 0), KryMathTransformation::Frame({}, kAxisX, {0, beyond, 0}, kAxisZ),
          KryMathTransformation::Scaling(1e300)}) {
        device->Feed({QoDeviceSample::Analog(0, beyond), QoDeviceSample::Tracker(0, beyondReach)});
        EXPECT_EQ(device.handle->Analog(0), -kLargest);
        EXPECT_EQ(device.handle->Tracker(0), atTheEdge) << beyondReach;
    }
}

TEST(DeviceHandle, PostedSamplesAreReadAtOnceButTheirEventsWait) {
    const TestDevice device = ReadyVRPNTracker();
    const EventLog log(*device.handle);
    device->Post({QoDeviceSample::Button(0, true)});
    // The button is up again before any event was raised. Both changes must survive until the
    // frame, or a quick click would go unheard.
    device->Post({QoDeviceSample::Button(0, false), QoDeviceSample::Analog(0, 1)});
    EXPECT_EQ(device.handle->Analog(0), 1.0);
    EXPECT_EQ(log.Take(), Lines{});

    device->RaiseEvents();
    EXPECT_EQ(log.Take(), (Lines{"button 0 down", "changed", "button 0 up", "analog 0 1", "changed"}));
}

TEST(DeviceHandle, RaisingEventsLeavesWhatIsPostedMeanwhileToTheNextCall) {
    const TestDevice device = ReadyVRPNTracker();
    const EventLog log(*device.handle);
    // A handler that posts again whenever it hears of an analog stands for a device that streams while the frame runs.
    int posts = 0;
    const auto handler = qoFunctionHandler<QoAnalogEvtArgs>([&](const QoAnalogEvtArgs& iArgs) {
        // The cap ends the test even if RaiseEvents were to go on with what is posted meanwhile;
        // it would then fail and not hang.
        if (++posts < 100)
            device->Post({QoDeviceSample::Analog(0, iArgs.GetValue() + 1)});
    });
    device.handle->AddDeviceEventHandler(QoDeviceAnalogUpdated(), handler.Get(), kDefaultHandlerOption);

    device->Post({QoDeviceSample::Analog(0, 1)});
    device->RaiseEvents();
    EXPECT_EQ(log.Take(), (Lines{"analog 0 1", "changed"}));
    device->RaiseEvents();
    EXPECT_EQ(log.Take(), (Lines{"analog 0 2", "changed"}));
    // What a handler feeds is raised within the same call, after what came before it.
    device->Post({QoDeviceSample::Button(0, true)});
    // Two updates wait by now: analog 3, which the handler posted as it heard 2, and button 0.
    // Feed raises both before its own. The analog 4 posted during this call is left for the next
    // one.
    device->Feed({QoDeviceSample::Button(1, true)});
    EXPECT_EQ(log.Take(), (Lines{"analog 0 3", "changed", "button 0 down", "changed", "button 1 down", "changed"}));
}

TEST(DeviceHandleThreads, AFrameEndsWhileAnotherThreadPostsEveryTwentyMicroseconds) {
    constexpr int kPosts = 2000;
    const TestDevice device = ReadyVRPNTracker();
    // Needs no lock, because Post raises no events on the posting thread: the handler runs inside
    // RaiseEvents on this one.
    std::vector<double> heard;
    std::atomic<int> posted = 0;
    // What had been posted when the first event was heard bounds what the frame may raise, however late it began.
    int postedWhenFirstHeard = 0;
    // Slower to hear than the device is to post, so that the events posted meanwhile would never run out.
    const auto handler = qoFunctionHandler<QoAnalogEvtArgs>([&](const QoAnalogEvtArgs& iArgs) {
        if (heard.empty())
            postedWhenFirstHeard = posted;
        heard.push_back(iArgs.GetValue());
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    });
    device.handle->AddDeviceEventHandler(QoDeviceAnalogUpdated(), handler.Get(), kDefaultHandlerOption);
    // Declared after everything it captures. If an ASSERT leaves the test early, the thread is
    // joined before those variables are destroyed.
    std::jthread tracker([&] {
        for (int count = 1; count <= kPosts; ++count) {
            device->Post({QoDeviceSample::Analog(0, count)});
            posted = count;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    // Lets the device get ahead, so that the frame starts with a backlog.
    while (posted < 10)
        std::this_thread::yield();

    const int postedBefore = posted;
    device->RaiseEvents();
    ASSERT_FALSE(heard.empty());
    // The values posted are 1, 2, 3 and so on, so the last one heard tells how far the frame came.
    // What was posted before it began has to be included.
    EXPECT_GE(heard.back(), postedBefore);
    // The count lags one post behind.
    EXPECT_LE(heard.back(), postedWhenFirstHeard + 1) << "the frame ended only when the thread stopped posting";

    // Once the thread has ended, one more frame must bring the rest. All 2000 values are then
    // there in order, as analog changes are neither merged nor lost.
    tracker.join();
    device->RaiseEvents();
    ASSERT_EQ(heard.size(), std::size_t{kPosts});
    EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST(DeviceHandle, AFrameRaisesEveryButtonAndAnalogChangeInOrderAndTheNewestPoseOfEachTrackerBeforeEachPress) {
    const TestDevice device = ReadyVRPNTracker();
    const EventLog log(*device.handle);
    // A click of a moving controller, within one frame, is heard where it was made.
    device->Post({QoDeviceSample::Tracker(0, PoseAt(0, 0, 0))});
    device->Post({QoDeviceSample::Button(0, true)});
    // Of these thousand poses the frame tells the last one before the release, at 1000 / 10 = 100.
    // The updates that lose their pose to a newer one vanish along with their "changed".
    for (int update = 1; update <= 1000; ++update)
        device->Post({QoDeviceSample::Tracker(0, PoseAt(update / 10.0, 0, 0))});
    device->Post({QoDeviceSample::Button(0, false)});
    device->Post({QoDeviceSample::Tracker(0, PoseAt(200, 0, 0))});
    EXPECT_LE(device->BacklogSize(), kLargestBacklog);
    device->RaiseEvents();
    EXPECT_EQ(log.Take(), (Lines{"tracker 0 (0, 0, 0)", "changed", "button 0 down", "changed", "tracker 0 (100, 0, 0)",
                                 "changed", "button 0 up", "changed", "tracker 0 (200, 0, 0)", "changed"}));

    device->Post({QoDeviceSample::Tracker(0, PoseAt(1, 0, 0)), QoDeviceSample::Button(0, true)});
    device->Post({QoDeviceSample::Tracker(1, PoseAt(2, 0, 0))});
    // Pose 3 gives way to pose 4, the newest before the release, but its update remains because of
    // the analog. Pose 2 of the other tracker remains too: it is the newest before the release,
    // and pose 5 comes after it.
    device->Post({QoDeviceSample::Tracker(0, PoseAt(3, 0, 0)), QoDeviceSample::Analog(0, 0.5)});
    device->Post({QoDeviceSample::Tracker(0, PoseAt(4, 0, 0))});
    // The second sample finds the button up already and is no change, so one "button 0 up" is
    // told.
    device->Post({QoDeviceSample::Button(0, false), QoDeviceSample::Button(0, false)});
    device->Post({QoDeviceSample::Tracker(1, PoseAt(5, 0, 0)), QoDeviceSample::Analog(0, -0.5)});
    device->RaiseEvents();
    // Each pose comes with the time and the news of its own update; an update left with nothing is not told. An
    // analog's change keeps no pose: a stick that moves in every update would keep them all.
    EXPECT_EQ(log.Take(), (Lines{"tracker 0 (1, 0, 0)", "button 0 down", "changed", "tracker 1 (2, 0, 0)", "changed",
                                 "analog 0 0.5", "changed", "tracker 0 (4, 0, 0)", "changed", "button 0 up", "changed",
                                 "tracker 1 (5, 0, 0)", "analog 0 -0.5", "changed"}));

    // A meta headset repeats a held pinch in every update: the frame hears it once.
    const TestDevice headset = ReadyHeadset(QoHeadsetSpec::Opaque("meta"));
    const EventLog headsetLog(*headset.handle);
    headset->Feed({QoDeviceSample::Button(4, true)});
    // Throws away the events of the first press, so that the down expected below is the repeated
    // one.
    headsetLog.Take();
    for (int update = 0; update < 1000; ++update)
        headset->Post({});
    headset->Post({QoDeviceSample::Button(4, false)});
    headset->Post({});
    EXPECT_LE(headset->BacklogSize(), kLargestBacklog);
    headset->RaiseEvents();
    EXPECT_EQ(headsetLog.Take(), (Lines{"button 4 down", "changed", "button 4 up", "changed", "changed"}));

    // A stick that a thread reports at rest, again and again: its change is heard, and the newest of its repeats.
    for (int update = 0; update < 1000; ++update)
        device->Post({QoDeviceSample::Analog(1, 0.25), QoDeviceSample::Tracker(0, PoseAt(update, 0, 0))});
    EXPECT_LE(device->BacklogSize(), kLargestBacklog);
    // The first update keeps its analog change but loses pose 0 to pose 999, since no button
    // change lies between them.
    device->RaiseEvents();
    EXPECT_EQ(log.Take(), (Lines{"analog 1 0.25", "changed", "analog 1 0.25", "tracker 0 (999, 0, 0)", "changed"}));
}

TEST(DeviceHandle, HearsEveryUpdateThatAHandlerFeedsBesideThePostsOfAnotherThread) {
    const TestDevice device = ReadyVRPNTracker();
    const EventLog log(*device.handle);
    // Runs while the press is being told, so whatever it feeds has to wait until that update is
    // complete. Pose 2 is posted and pose 3 is fed after it, yet both are heard: an update that is
    // fed does not displace the pose waiting before it. The lone "changed" in between comes from
    // the lost tracker.
    const auto handler = qoFunctionHandler([&device] {
        device->SetTracker(0, PoseAt(1, 0, 0));
        device->LoseTracker(1);
        device->Post({QoDeviceSample::Tracker(0, PoseAt(2, 0, 0))});
        device->SetTracker(0, PoseAt(3, 0, 0));
    });
    device.handle->AddDeviceEventHandler(QoDeviceButtonUpdated(), handler.Get(), kDefaultHandlerOption);

    device->SetButton(0, true);

    EXPECT_EQ(log.Take(), (Lines{"button 0 down", "changed", "tracker 0 (1, 0, 0)", "changed", "changed",
                                 "tracker 0 (2, 0, 0)", "changed", "tracker 0 (3, 0, 0)", "changed"}));
}

TEST(DeviceHandleThreads, ADeviceThatPostsFasterThanTheFramesRaiseKeepsABacklogOfItsNewestPoses) {
    constexpr int kFrames = 30;
    constexpr int kPostsPerFrame = 10;
    constexpr int kMostPosts = 20000;
    const TestDevice device = ReadyVRPNTracker();
    std::atomic<int> posted = 0;
    std::atomic<std::size_t> largestBacklog = 0;
    std::atomic<bool> framesAreOver = false;
    int posesHeard = 0;
    double newestHeard = 0;
    // Slower to hear a pose than the device is to post one, as a frame that moves a whole model with each.
    const auto handler = qoFunctionHandler<QoTrackerEvtArgs>([&](const QoTrackerEvtArgs& iArgs) {
        ++posesHeard;
        newestHeard = std::max(newestHeard, iArgs.GetPose().GetVector().x);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    device.handle->AddDeviceEventHandler(QoDeviceTrackerUpdated(), handler.Get(), kDefaultHandlerOption);
    std::jthread tracker([&] {
        // The limit ends the thread even if the frames never finish, and the flag ends it sooner
        // once they have.
        for (int count = 1; count <= kMostPosts && !framesAreOver; ++count) {
            device->Post(
                {QoDeviceSample::Tracker(0, PoseAt(count, 0, 0)), QoDeviceSample::Tracker(1, PoseAt(count, 0, 0))});
            posted = count;
            // Reading and then storing is enough here, as no other thread writes this value.
            largestBacklog = std::max<std::size_t>(largestBacklog, device->BacklogSize());
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });

    int mostPosesInAFrame = 0;
    // Stops as soon as the backlog has grown too large, so a failing run does not go through all
    // the frames.
    for (int frame = 0; frame < kFrames && largestBacklog <= kLargestBacklog; ++frame) {
        // A frame waits for posts, not for time, so that it is the device that runs ahead.
        for (const int postedBefore = posted; posted < std::min(postedBefore + kPostsPerFrame, kMostPosts);)
            std::this_thread::yield();
        const int postedBefore = posted;
        posesHeard = 0;
        device->RaiseEvents();
        mostPosesInAFrame = std::max(mostPosesInAFrame, posesHeard);
        // The x of a pose is the number of its post, so a frame that dropped the newest pose
        // instead of the older ones would fall short here.
        EXPECT_GE(newestHeard, postedBefore) << "in frame " << frame;
    }
    // Has to come before the join, which would otherwise wait until the device has made all its
    // posts.
    framesAreOver = true;
    tracker.join();
    EXPECT_LE(largestBacklog, kLargestBacklog);
    // Two trackers and no button press give at most one pose for each tracker in a frame.
    EXPECT_LE(mostPosesInAFrame, 2);
    EXPECT_GT(newestHeard, 0);
}

TEST(DeviceHandle, AHandlerMayFeedTheDeviceAndReleaseTheHandle) {
    TestDevice device = ReadyVRPNTracker();
    // A second handle on the same hardware. It goes on hearing after the handler has released the
    // first one, and so shows that the release disturbs nobody else.
    const auto witness = QoDeviceHandle::CreateDeviceHandle(QoDeviceDefinition().AddButton(0, 0), {"Tracking"});
    const EventLog log(*witness);
    // Releases the handle from inside that handle's own event. The button is let go first, so an
    // update is still waiting when the handle goes away.
    const auto handler = qoFunctionHandler([&device] {
        device->SetButton(0, false);
        device.handle.Reset();
    });
    device.handle->AddDeviceEventHandler(QoDeviceButtonUpdated(), handler.Get(), kDefaultHandlerOption);

    device->SetButton(0, true);

    EXPECT_EQ(log.Take(), (Lines{"button 0 down", "changed", "button 0 up", "changed"}));
}

TEST(DeviceHandle, UnpluggingLetsGoOfEveryInput) {
    const TestDevice device = ReadyVRPNTracker();
    // Holds one input of each kind, so that there is something to let go of.
    device->Feed({QoDeviceSample::Button(0, true), QoDeviceSample::Analog(1, 1), QoDeviceSample::Tracker(0, {})});
    const EventLog log(*device.handle);

    // The handle raises the release itself: the button goes up, the analog returns to 0 and the
    // tracker goes silent, before "unplugged" is told. A listener is thus not left with a button
    // held down. The press fed afterwards is not heard.
    device->Unplug();
    device->SetButton(1, true);

    EXPECT_EQ(log.Take(), (Lines{"button 0 up", "analog 1 0", "changed", "unplugged"}));
    EXPECT_FALSE(device.handle->Tracker(0));
    EXPECT_FALSE(QoDeviceHandle::CreateDeviceHandle({}, {"Tracking"}));
}

TEST(DeviceHandle, TakesUpTheDevicePluggedInAgainAtItsAddressAndNoOtherOne) {
    using Plug = std::function<QoUnknownPtr<QoSimulatedDevice>()>;
    // For each kind of device, elsewhere plugs in one that the handle must ignore, be it at
    // another address or of another type, and again plugs in the one it has to take up.
    const struct {
        const char* kind;
        std::function<TestDevice()> open;
        Plug elsewhere;
        Plug again;
        QoAtomicID button;
    } kinds[] = {
        {"VRPN", [] { return ReadyVRPNTracker(); },
         [] {
             return QoSimulatedDevice::PlugVRPN({"Tracking", "elsewhere"});
         },
         [] { return QoSimulatedDevice::PlugVRPN({"Tracking"}); }, 0},
        {"headset", [] { return ReadyHeadset(); }, [] { return QoSimulatedDevice::PlugGamepad(); },
         [] { return QoSimulatedDevice::PlugHeadset(); }, QoHeadsetIDs::kRight.triggerButton},
        {"holographic", [] { return ReadyHololens(); }, [] { return QoSimulatedDevice::PlugHololens("other"); },
         [] { return QoSimulatedDevice::PlugHololens("holo.test"); }, QoHeadsetIDs::kRight.triggerButton},
    };
    for (const auto& kind : kinds) {
        const TestDevice device = kind.open();
        // The renderer holds the sensors, and the gestures the updates, beyond any one device.
        const auto sensors = device.handle->DeviceSensorsRT();
        std::vector<QoTicks> stateChanges;
        // Notes the time of each StateChanged, so that the number of entries tells how many
        // updates were announced.
        struct Counter : QoRefCounted {
            void On(const QoTicks& iTime) { times->push_back(iTime); }
            std::vector<QoTicks>* times = nullptr;
        };
        const auto counter = qoMake<Counter>();
        counter->times = &stateChanges;
        const auto stateSubscription = device.handle->StateChanged().Subscribe(counter.Get(), &Counter::On);
        // A setting of the old device, compared below with the new one: the handle has to carry it
        // over.
        const unsigned int samplingPeriod = device->SamplingPeriod();
        const std::string button = "button " + std::to_string(kind.button);
        device->Feed({QoDeviceSample::Tracker(0, PoseAt(1, 2, 3)), QoDeviceSample::Button(kind.button, true)});
        const EventLog log(*device.handle);

        device->Unplug();
        // Plugged in and fed while the handle has no device. Neither "replugged" nor its pose may
        // appear in the log.
        const auto stranger = kind.elsewhere();
        stranger->Feed({QoDeviceSample::Tracker(0, PoseAt(7, 7, 7))});
        EXPECT_EQ(log.Take(), (Lines{button + " up", "changed", "unplugged"})) << kind.kind;
        EXPECT_FALSE(sensors->Pose(0)) << kind.kind;

        const auto again = kind.again();
        EXPECT_EQ(log.Take(), Lines{"replugged"}) << kind.kind;
        // The handle now stands on the new hardware object. The sensors fetched before the
        // unplugging follow it, as the pose read further down shows.
        EXPECT_EQ(&device.handle->Hardware(), again.Get()) << kind.kind;
        EXPECT_EQ(again->SamplingPeriod(), samplingPeriod) << kind.kind;
        // Forgets the changes from before, so that the count covers the next update alone: two
        // samples in one update give one state change.
        stateChanges.clear();
        again->Feed({QoDeviceSample::Tracker(0, PoseAt(4, 5, 6)), QoDeviceSample::Button(kind.button, true)});
        EXPECT_EQ(log.Take(), (Lines{"tracker 0 (4, 5, 6)", button + " down", "changed"})) << kind.kind;
        EXPECT_EQ(stateChanges.size(), 1U) << kind.kind;
        EXPECT_EQ(*sensors->Pose(0), PoseAt(4, 5, 6)) << kind.kind;
        EXPECT_TRUE(device.handle->Button(kind.button)) << kind.kind;

        // And so on, for as often as it goes and comes back.
        again->Unplug();
        const auto thirdTime = kind.again();
        EXPECT_EQ(log.Take(), (Lines{button + " up", "changed", "unplugged", "replugged"})) << kind.kind;
        EXPECT_EQ(&device.handle->Hardware(), thirdTime.Get()) << kind.kind;
        // Clears away the stranger and the third device, so that the next kind does not find them.
        QoDeviceManager::GetInstance()->UnplugAll();
    }
}

TEST(DeviceHandle, TakesUpAtOnceADeviceThatStandsAtItsAddressAlready) {
    TestDevice device = ReadyVRPNTracker();
    const auto second = QoSimulatedDevice::PlugVRPN({"Tracking"});
    // Set before the handle knows this device. The pose can be read after the switch although no
    // tracker event tells of it.
    second->SetTracker(1, PoseAt(2, 2, 2));
    const EventLog log(*device.handle);
    // A second device at the same address does not displace the first while that one is plugged
    // in.
    EXPECT_EQ(&device.handle->Hardware(), device.hardware.Get());

    // Unplugging and taking up the waiting device happen in one call, and a listener still hears
    // both, in that order.
    device->Unplug();
    EXPECT_EQ(log.Take(), (Lines{"changed", "unplugged", "replugged"}));
    EXPECT_EQ(&device.handle->Hardware(), second.Get());
    EXPECT_EQ(*device.handle->Tracker(1), PoseAt(2, 2, 2));
}

TEST(DeviceHandle, AHandlerMayPlugTheDeviceInAgainAsItHearsItWasUnplugged) {
    TestDevice device = ReadyVRPNTracker();
    QoUnknownPtr<QoSimulatedDevice> again;
    // Plugs the device in while "unplugged" is still being told. The log must nevertheless hear
    // "unplugged" before "replugged".
    const auto handler = qoFunctionHandler<QoDeviceHandleEvtArgs>([&](const QoDeviceHandleEvtArgs& iArgs) {
        if (iArgs.GetChange() == QoDeviceChange::Unplugged)
            again = QoSimulatedDevice::PlugVRPN({"Tracking"});
    });
    device.handle->AddDeviceEventHandler(QoDeviceChanged(), handler.Get(), kDefaultHandlerOption);
    const EventLog log(*device.handle);

    device->Unplug();
    // Drops the test's reference to the old hardware, so the handle has to manage with the new
    // one.
    device.hardware.Reset();
    again->SetTracker(1, PoseAt(1, 1, 1));

    EXPECT_EQ(log.Take(), (Lines{"changed", "unplugged", "replugged", "tracker 1 (1, 1, 1)", "changed"}));
}

TEST(Headset, OnlyAHeadsetAnswersTheQueriesAndOnlyWithWhatItKnows) {
    QoHeadsetSpec spec = QoHeadsetSpec::Opaque("oculus");
    // Without a display there is no geometry to give, and that query alone has to fail below while
    // the others still answer.
    spec.display.reset();
    spec.foreignTrackers[5] = "logitech_stylus";
    const auto headset = qoCast<QoOpenVRHandle>(ReadyHeadset(spec).handle);

    EXPECT_EQ(headset->InvokeFn(QoDeviceKey::HMDSystemProperties).Get<QoHMDSystemProperties>().trackingSystemName,
              "oculus");
    EXPECT_EQ(headset->InvokeFn(QoDeviceKey::HMDRenderingProperties).Get<QoHMDRenderingProperties>().stereoMode,
              QO_SIDEBYSIDE_COMPOSITOR);
    EXPECT_EQ(headset->InvokeFn(QoDeviceKey::HMDRenderTarget).Get<QoHMDRenderTarget>().width, 2160U);
    EXPECT_FALSE(headset->InvokeFn(QoDeviceKey::HMDDisplayGeometry));
    EXPECT_FALSE(ReadyGamepad().handle->InvokeFn(QoDeviceKey::HMDPhysicalProperties));
    // Tracker 1 is not listed as foreign and so answers with the headset's own system; tracker 5
    // answers with the name given to it above.
    EXPECT_EQ(headset->TrackedObjectSystemName(1), "oculus");
    EXPECT_EQ(headset->TrackedObjectSystemName(5), "logitech_stylus");
}

TEST(Headset, GettingARecordThatAResultDoesNotHoldIsReported) {
    const ExpectedChecks checks{
        "QoResult is tagged as failed, calling Get() is illegal",
        "Error: calling Get<QoDisplayGeometry> whereas QoResult value type is void", "requestedType == realType",
        "Error: calling Get<QoDisplayGeometry> whereas QoResult value type is QoHMDRenderTarget>"};
    // A failed result, a success without a value and a success with another record. Get reports
    // each of them and returns an empty record: the width is 0 even for the last, which holds a
    // width of 8.
    for (const QoResult& result : {QoResult(), QoResult::Success(), QoResult::Success(QoHMDRenderTarget{8, 8})})
        EXPECT_EQ(result.Get<QoDisplayGeometry>().width, 0U);
}

TEST(Headset, IsListedByFamilyAndBuzzesItsControllers) {
    // Nothing is plugged in yet, so there is no controller to buzz.
    EXPECT_EQ(QoHapticPulseServices::LaunchControllerFeedback(1, 1), E_FAIL);
    const TestDevice headset = ReadyHeadset();
    ASSERT_EQ(QoDeviceEnumServices::EnumOpenVRDevices().size(), 1U);
    EXPECT_EQ(QoDeviceEnumServices::EnumOpenVRDevices()[0].name, "Simulated headset");
    EXPECT_TRUE(QoDeviceEnumServices::EnumzSightHMDs().empty());

    EXPECT_EQ(QoHapticPulseServices::LaunchControllerFeedback(-1, 1), E_FAIL);
    EXPECT_EQ(QoHapticPulseServices::LaunchControllerFeedback(1, 1), S_OK);
    // The refused call for controller -1 has left no pulse behind.
    EXPECT_EQ(headset->Pulses(), (std::vector<QoHapticPulse>{{1, 1.0, 0}}));
}

TEST(Headset, AHololensIsFoundByItsAddressAndToldWhereToFocus) {
    const auto hardware = QoSimulatedDevice::PlugHololens("visor");
    EXPECT_FALSE(QoHololensHandle::Create("other", 5));
    // The number is the sampling period, which the hardware reports as 7 further down.
    const auto handle = QoHololensHandle::Create("visor", 7);
    handle->Focus({1, 2, 3});
    EXPECT_EQ(handle->GetHMDSystemProperties().displayKind, QoHMDDisplayKind::SeeThrough);
    EXPECT_EQ(hardware->SamplingPeriod(), 7U);
    EXPECT_EQ(hardware->FocusPoints(), (std::vector<KryMathPoint>{{1, 2, 3}}));

    // Fills the whole history with new points. The first one, (1, 2, 3), must be pushed out, so
    // the record does not grow with every frame.
    for (std::size_t frame = 0; frame < QoSimulatedDevice::kHistoryLength; ++frame)
        handle->Focus({});
    EXPECT_EQ(hardware->FocusPoints(), std::vector<KryMathPoint>(QoSimulatedDevice::kHistoryLength));
}

TEST(TrackerSentinel, IsDoneOnceTheTrackerHasLainStillForThePeriod) {
    const TestDevice headset = ReadyHeadset();
    const auto sentinel = QoTrackerSentinel::Create(headset.handle, QoHeadsetIDs::kHead, 100);
    // Advances the clock before it moves the tracker, so that the pose belongs to the new time,
    // and then lets the sentinel look once.
    const auto doneAfter = [&](QoTicks iTicks, double iHeight) {
        QoClock::Advance(iTicks);
        headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, iHeight, 0));
        sentinel->Step();
        return sentinel->Done();
    };
    // With a period of 100, the tracker comes to 1700 at time 90 and to 1701 at 180, which starts
    // the wait again. At 279 it has lain still for 99, at 280 for 100, and the sentinel is done.
    // Had the small move not counted, 279 would have been enough.
    EXPECT_FALSE(doneAfter(90, 1700));
    EXPECT_FALSE(doneAfter(90, 1701));
    EXPECT_FALSE(doneAfter(99, 1701));
    EXPECT_TRUE(doneAfter(1, 1701));
}

TEST(MotionDevice, CanBeImportedForAsLongAsItIsExported) {
    EXPECT_FALSE(QoDevicesFactory::CreateQoMotionDevice());
    const auto hardware = QoSimulatedDevice::PlugMotionSensor();
    const QoVRPNRemoteServiceRequest request{.service = "MOTIONDEVICE", .port = 56999};
    auto local = QoMotionDeviceHandle::CreateDeviceHandle();
    // The sensor is plugged in and opened here, but an import needs a running export.
    EXPECT_FALSE(QoMotionDeviceHandle::CreateDeviceHandle(request));

    local->StartVRPNExport("");
    const QoIMotionDevice_var imported = QoMotionDeviceHandle::CreateDeviceHandle(request);
    ASSERT_TRUE(imported);
    // Before the first motion the import gives the default orientation and not an error.
    EXPECT_EQ(imported->GetOrientation(), KryMathTransformation());
    hardware->SetMotion(UprightRoom(), {0.6, -0.8, 0});
    EXPECT_EQ(imported->GetOrientation(), UprightRoom());
    EXPECT_TRUE(IsNear(imported->GetGravity(), {0.6, -0.8, 0}));

    // The export ends with the handle that started it, so from here on a new import is refused.
    local.Reset();
    EXPECT_FALSE(QoMotionDeviceHandle::CreateDeviceHandle(request));
}

TEST(MotionDevice, AnImportFollowsTheSensorThatItsExporterTakesUpAgain) {
    const QoVRPNRemoteServiceRequest request{.service = "MOTIONDEVICE", .port = 56999};
    QoSimulatedDevice::PlugMotionSensor();
    const auto local = QoMotionDeviceHandle::CreateDeviceHandle();
    local->StartVRPNExport("");
    const auto imported = QoMotionDeviceHandle::CreateDeviceHandle(request);
    ASSERT_TRUE(imported);

    // The export pauses without its sensor and refuses new imports, while the existing import
    // stays valid and waits.
    local->Hardware().Unplug();
    EXPECT_FALSE(QoMotionDeviceHandle::CreateDeviceHandle(request));

    // The local handle takes up the new sensor, and the old import reads its values. The export
    // also accepts new imports again without a second call to StartVRPNExport.
    const auto hardware = QoSimulatedDevice::PlugMotionSensor();
    hardware->SetMotion(UprightRoom(), {0, -1, 0});
    EXPECT_EQ(imported->GetOrientation(), UprightRoom());
    EXPECT_TRUE(IsNear(imported->GetGravity(), {0, -1, 0}));
    EXPECT_TRUE(QoMotionDeviceHandle::CreateDeviceHandle(request));
}

} // namespace
