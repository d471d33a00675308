/*
 * Checks a queue that gathers a gesture's events as the device raises them and hands them out in
 * order when polled. The fixture turns presses of the left pad into On and Off events of a toggle,
 * and Drain() polls until the queue is empty. One test posts from a second thread, so that raising
 * and polling overlap.
 */
#include "navigation/devices/QoEventQueue.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "support/Checks.h"
#include "support/Devices.h"

#include <atomic>
#include <thread>

using QoHeadsetIDs::kLeft;

namespace {

using ToggleQueue = QoEventQueue<QoGestureToggleEvt<bool>>;

/// The left pad's left area, which the tests press by touching there and pushing the pad.
class OnOffToggleQueue : public testing::Test {
protected:
    OnOffToggleQueue() { headset.TouchPad(QoHandId::Left, -0.8, 0.3); }

    std::vector<QoToggleState> Drain(ToggleQueue& ioQueue) const {
        std::vector<QoToggleState> states;
        while (const auto event = ioQueue.PollNextEvent())
            states.push_back(event->state);
        return states;
    }

    const TestDevice headset = ReadyHeadset();
    const QoUnknownPtr<QoGestureToggle<bool>> toggle =
        QoGestureFactory::GestureOnOffToggle::FromTouchpadButton(headset.handle, QoHandId::Left, QoTouchpadArea::Left);
};

} // namespace

TEST_F(OnOffToggleQueue, KeepsTheEventsOfOneToggleInOrderUntilPolled) {
    const auto queue = ToggleQueue::Create(toggle);
    QoClock::Advance(20);
    const QoTicks pressedAt = QoClock::Now();
    headset->SetButton(kLeft.padButton, true);
    QoClock::Advance(20);
    headset->SetButton(kLeft.padButton, false);

    const auto pressed = queue->PollNextEvent();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->state, QoToggleState::On);
    // The stamp is the time of the press, although the poll comes 20 ticks later.
    EXPECT_EQ(pressed->timestamp, pressedAt);
    EXPECT_TRUE(pressed->value);
    EXPECT_EQ(Drain(*queue), std::vector{QoToggleState::Off});
    EXPECT_FALSE(queue->PollNextEvent());
}

TEST_F(OnOffToggleQueue, HearsOneToggleAtMostAndNothingOnceReleased) {
    auto queue = ToggleQueue::Create(toggle);
    queue.Reset();
    // A queue that had not let go of the toggle would be called here after its destruction.
    headset.Click(kLeft.padButton);

    const ExpectedChecks checks{"iObservable", "!m_cb"};
    // A queue made without a toggle stays empty and can still observe one later. The second
    // Observe() trips !m_cb, and the single On shows that it added nothing.
    queue = ToggleQueue::Create(nullptr);
    headset.Click(kLeft.padButton);
    EXPECT_FALSE(queue->PollNextEvent());
    queue->Observe(toggle);
    queue->Observe(toggle);
    headset->SetButton(kLeft.padButton, true);
    EXPECT_EQ(Drain(*queue), std::vector{QoToggleState::On});
}

TEST_F(OnOffToggleQueue, LosesNoEventThatTheDevicesThreadRaisesWhileAStepPolls) {
    constexpr std::size_t kPresses = 500;
    const auto queue = ToggleQueue::Create(toggle);
    std::atomic<bool> finished = false;
    std::jthread device([&] {
        for (std::size_t count = 0; count < kPresses; ++count) {
            headset->Post({QoDeviceSample::Button(kLeft.padButton, true)});
            headset->Post({QoDeviceSample::Button(kLeft.padButton, false)});
        }
        finished = true;
    });

    std::size_t heard = 0;
    for (bool last = false; !last;) {
        // Read before the drain: once the flag is seen set, all 1000 events have been posted and
        // this last drain finds them. Read afterwards, it could hide events posted since the last
        // empty poll.
        last = finished;
        while (const auto event = queue->PollNextEvent())
            EXPECT_EQ(event->state, heard++ % 2 == 0 ? QoToggleState::On : QoToggleState::Off);
    }
    EXPECT_EQ(heard, 2 * kPresses);
}
