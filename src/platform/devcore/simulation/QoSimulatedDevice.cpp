/*
 * Keeps the latest sample of each channel, and a backlog of updates whose events are still to be
 * raised. Recording stores the samples and appends those that make an event to the backlog, under
 * the mutex and on the calling thread. Raising moves the due updates out under the mutex and
 * dispatches them after letting it go. Feeding and unplugging do both steps in turn, while posting
 * stops after the first. What is sent to the device goes into bounded histories instead.
 */
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"

#include <algorithm>

namespace {

/// The tracking system that keeps reporting a pinch while it is held.
constexpr const char* kPinchRepeatingSystem = "meta";
constexpr const char* kZSightTrackingSystem = "zSight";

// At 256 entries the oldest is erased first, so that the new one becomes the 256th.
template <class Request>
void Remember(std::vector<Request>& ioHistory, const Request& iRequest) {
    if (ioHistory.size() >= QoSimulatedDevice::kHistoryLength)
        ioHistory.erase(ioHistory.begin());
    ioHistory.push_back(iRequest);
}

} // namespace

QoSimulatedDevice::QoSimulatedDevice(KryUnicodeString iFamily, QoVRPNRemoteServiceRequest iAddress,
                                     QoHeadsetSpec iHeadset)
    : m_family(std::move(iFamily)), m_address(std::move(iAddress)), m_headset(std::move(iHeadset)) {}

// A system record that is empty stays empty, even for a zSight, so that its query still fails.
QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::PlugHeadset(QoHeadsetSpec iSpec, const KryUnicodeString& iFamily) {
    // A zSight's runtime tracks with the headset alone, and always names that tracking system so.
    if (iFamily == QoDeviceFamily::SENSICSZSIGHT && iSpec.system)
        iSpec.system->trackingSystemName = kZSightTrackingSystem;
    return Plug(iFamily, {}, std::move(iSpec));
}

QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::PlugHololens(const KryUnicodeString& iAddress, QoHeadsetSpec iSpec) {
    return Plug(QoDeviceFamily::HOLOLENS, {{}, iAddress}, std::move(iSpec));
}

QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::PlugVRPN(const QoVRPNRemoteServiceRequest& iAddress) {
    return Plug(QoDeviceFamily::VRPN, iAddress, {});
}

QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::PlugGamepad() {
    return Plug(QoDeviceFamily::GAMEPAD, {}, {});
}

QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::PlugMotionSensor() {
    return Plug(QoDeviceFamily::MOTION, {}, {});
}

QoUnknownPtr<QoSimulatedDevice> QoSimulatedDevice::Plug(const KryUnicodeString& iFamily,
                                                        const QoVRPNRemoteServiceRequest& iAddress,
                                                        QoHeadsetSpec iHeadset) {
    auto device = qoAdopt(new QoSimulatedDevice(iFamily, iAddress, std::move(iHeadset)));
    QoDeviceManager::GetInstance()->Add(device);
    return device;
}

QoOpt<KryMathTransformation> QoSimulatedDevice::ControllerAim(QoAvatar::SystemType iSystem) const {
    const auto found = m_controllerAims.find(iSystem);
    return found == m_controllerAims.end() ? QoOpt<KryMathTransformation>() : found->second;
}

void QoSimulatedDevice::Unplug() {
    // The manager or a handler may let go of the last other reference, and the members are still
    // needed until the events are raised.
    const auto keepAlive = qoRetain(this);
    QoDeviceManager::GetInstance()->Remove(*this);
    // SamplesAtRest locks the mutex and lets it go before Record takes it, because a std::mutex
    // cannot be locked twice by one thread. A second Unplug records nothing, since Record returns
    // early.
    Record(SamplesAtRest(), true, false);
    RaiseEvents();
}

bool QoSimulatedDevice::IsPlugged() const {
    const std::scoped_lock lock(m_mutex);
    return !m_unplugged;
}

void QoSimulatedDevice::Feed(std::span<const QoDeviceSample> iSamples) {
    Record(iSamples, false, false);
    RaiseEvents();
}

void QoSimulatedDevice::SetMotion(const KryMathTransformation& iOrientation, const KryMathVector& iGravity) {
    Feed({QoDeviceSample::Tracker(QoMotionDeviceHandle::kOrientation, iOrientation),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityX, iGravity.x),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityY, iGravity.y),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityZ, iGravity.z)});
}

void QoSimulatedDevice::Post(std::span<const QoDeviceSample> iSamples) {
    Record(iSamples, false, true);
}

void QoSimulatedDevice::RaiseEvents() {
    // An update that a handler feeds waits its turn, so that every handler hears the updates in the same order.
    if (m_raising) {
        const std::scoped_lock lock(m_mutex);
        // Moves the limit of the loop that is already running further down the stack. If that loop
        // began at update 3, another thread posted 4 and a handler now feeds 5, the limit becomes
        // 5 and the loop's next pass raises 4 and 5 in order.
        m_raiseUpTo = m_recordedCount;
        return;
    }
    m_raising = true;
    const auto keepAlive = qoRetain(this);
    // Only the first pass sets the limit to what has been recorded so far. Later passes find just
    // what handlers have fed, and whatever was posted before that, so the loop ends even while
    // another thread keeps posting.
    for (bool isFirst = true; TakeBacklog(isFirst); isFirst = false) {
        // These views point into m_raised, which is refilled only between passes: a nested call
        // returns above and leaves it alone.
        std::span<const QoDeviceSample> samples = m_raised.Samples();
        for (const QoDeviceBacklog::Update& update : m_raised.Updates()) {
            // The tracked channels are brought up to date before the dispatch, so that a handler
            // that asks IsTrackedAsRaised gets the answer as of the update it is hearing.
            for (const QoDeviceSample& sample : samples.first(update.sampleCount)) {
                if (sample.type == QoAtomicType::TRACKER && sample.pose)
                    m_trackedAsRaised.insert(sample.channel);
                else if (sample.type == QoAtomicType::TRACKER)
                    m_trackedAsRaised.erase(sample.channel);
            }
            m_updates.Dispatch({update.time, samples.first(update.sampleCount), update.unplugged});
            // The samples of all updates lie end to end. With counts of 2, 0 and 3, the updates
            // see samples 0 to 1, none, and 2 to 4.
            samples = samples.subspan(update.sampleCount);
        }
    }
    m_raising = false;
}

std::size_t QoSimulatedDevice::BacklogSize() const {
    const std::scoped_lock lock(m_mutex);
    return m_backlog.StoredCount();
}

void QoSimulatedDevice::Buzz(const QoHapticPulse& iPulse) {
    Remember(m_pulses, iPulse);
}

void QoSimulatedDevice::Focus(const KryMathPoint& iPoint) {
    Remember(m_focusPoints, iPoint);
}

void QoSimulatedDevice::Fade(const QoDisplayFade& iFade) {
    Remember(m_fades, iFade);
}

QoDeviceSample QoSimulatedDevice::Read(QoAtomicType::Type iType, QoAtomicID iChannel) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_state.find({iType, iChannel});
    return found == m_state.end() ? QoDeviceSample{iType, iChannel, 0.0, {}} : found->second;
}

bool QoSimulatedDevice::IsTrackerRefused(QoAtomicID iChannel) const {
    const std::scoped_lock lock(m_mutex);
    return m_refusedTrackers.contains(iChannel);
}

QoTicks QoSimulatedDevice::LastUpdateTime() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastUpdateTime;
}

void QoSimulatedDevice::Record(std::span<const QoDeviceSample> iSamples, bool iUnplugged, bool iIsPosted) {
    const QoTicks now = QoClock::Now();
    {
        const std::scoped_lock lock(m_mutex);
        // Tested under the same lock that sets it, so that no update can follow the one that tells
        // of the unplugging.
        if (m_unplugged)
            return;
        m_changes.clear();
        for (const QoDeviceSample& sample : iSamples) {
            const bool isReportable = sample.IsReportable();
            // A sample that is not reportable leaves the stored state as it was. For a tracker the
            // refusal is noted, until a reportable sample of that channel clears it.
            if (sample.type == QoAtomicType::TRACKER && isReportable)
                m_refusedTrackers.erase(sample.channel);
            else if (sample.type == QoAtomicType::TRACKER)
                m_refusedTrackers.insert(sample.channel);
            if (!isReportable)
                continue;
            if (const Event event = Store(sample); event != Event::None) {
                // Only poses, losses of a tracker and repeats may give way to a newer sample, and
                // only if they were posted. A button change must be heard even when the next one
                // is already waiting.
                const bool isNewest = event == Event::Repeat || sample.type == QoAtomicType::TRACKER;
                m_changes.push_back({sample, iIsPosted && isNewest});
            }
        }
        // Runs after the loop because it looks through the finished changes to tell a fresh press
        // from a held one.
        if (m_headset.system && m_headset.system->trackingSystemName == kPinchRepeatingSystem)
            RepeatHeldPinches(iIsPosted);
        // Appended even without changes, because the update still carries its time and perhaps the
        // unplugging. Numbering it under the lock keeps the backlog in ascending order, which
        // taking updates up to a limit relies on.
        m_backlog.Append({.time = now, .number = ++m_recordedCount, .unplugged = iUnplugged, .isFed = !iIsPosted},
                         m_changes);
        m_lastUpdateTime = now;
        m_unplugged = iUnplugged;
    }
    // Dispatched after the lock is released, since a handler that reads or feeds this device would
    // lock the mutex again on the same thread.
    m_stateChanged.Dispatch(now);
}

QoSimulatedDevice::Event QoSimulatedDevice::Store(const QoDeviceSample& iSample) {
    // A channel seen for the first time gets a default sample here, which then serves as the
    // previous one.
    const QoDeviceSample previous = std::exchange(m_state[{iSample.type, iSample.channel}], iSample);
    if (iSample.type == QoAtomicType::BUTTON)
        return iSample.value != previous.value ? Event::Change : Event::None;
    if (iSample.type == QoAtomicType::ANALOG)
        return previous.type == QoAtomicType::ANALOG && previous.value == iSample.value ? Event::Repeat : Event::Change;
    // A loss waits in its place among the changes, so that what comes before it is raised as tracked.
    return iSample.pose.has_value() || previous.pose.has_value() ? Event::Change : Event::None;
}

void QoSimulatedDevice::RepeatHeldPinches(bool iIsPosted) {
    const std::size_t changeCount = m_changes.size();
    for (const QoAtomicID pinch : {QoHeadsetIDs::kRight.triggerButton, QoHeadsetIDs::kLeft.triggerButton}) {
        const auto state = m_state.find({QoAtomicType::BUTTON, pinch});
        if (state == m_state.end() || state->second.value == 0.0)
            continue;
        // The span is made anew for each pinch, because the push_back below may move the storage
        // of m_changes.
        const bool justPressed =
            std::ranges::any_of(std::span(m_changes).first(changeCount), [pinch](const auto& iChange) {
                return iChange.sample.type == QoAtomicType::BUTTON && iChange.sample.channel == pinch;
            });
        if (!justPressed)
            m_changes.push_back({state->second, iIsPosted});
    }
}

std::vector<QoDeviceSample> QoSimulatedDevice::SamplesAtRest() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<QoDeviceSample> samples;
    // Goes through the channels stored so far; one that has never reported has nothing to let go.
    for (const auto& [key, sample] : m_state)
        samples.push_back({sample.type, sample.channel, 0.0, {}});
    return samples;
}

bool QoSimulatedDevice::TakeBacklog(bool iUpToNow) {
    // At once, so that a pose posted meanwhile cannot replace one that is due with one that is not.
    const std::scoped_lock lock(m_mutex);
    if (iUpToNow)
        m_raiseUpTo = m_recordedCount;
    // Swaps or moves entries out of the backlog, so it needs the lock; the caller can then read
    // m_raised without it while other threads go on posting.
    return m_backlog.TakeUpTo(m_raiseUpTo, m_raised);
}
