#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"

#include <algorithm>

namespace {

/// The tracking system that keeps reporting a pinch while it is held.
constexpr const char* kPinchRepeatingSystem = "meta";
constexpr const char* kZSightTrackingSystem = "zSight";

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
    const auto keepAlive = qoRetain(this);
    QoDeviceManager::GetInstance()->Remove(*this);
    Record(SamplesAtRest(), true);
    RaiseEvents();
}

bool QoSimulatedDevice::IsPlugged() const {
    const std::scoped_lock lock(m_mutex);
    return !m_unplugged;
}

void QoSimulatedDevice::Feed(std::span<const QoDeviceSample> iSamples) {
    Post(iSamples);
    RaiseEvents();
}

void QoSimulatedDevice::SetMotion(const KryMathTransformation& iOrientation, const KryMathVector& iGravity) {
    Feed({QoDeviceSample::Tracker(QoMotionDeviceHandle::kOrientation, iOrientation),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityX, iGravity.x),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityY, iGravity.y),
          QoDeviceSample::Analog(QoMotionDeviceHandle::kGravityZ, iGravity.z)});
}

void QoSimulatedDevice::Post(std::span<const QoDeviceSample> iSamples) {
    Record(iSamples, false);
}

void QoSimulatedDevice::RaiseEvents() {
    {
        const std::scoped_lock lock(m_mutex);
        m_raiseUpTo = m_recordedCount;
    }
    // An update that a handler feeds waits its turn, so that every handler hears the updates in the same order.
    if (std::exchange(m_raising, true))
        return;
    const auto keepAlive = qoRetain(this);
    while (TakeBacklog()) {
        std::span<const QoDeviceSample> samples = m_raised.samples;
        for (const Backlog::Entry& update : m_raised.updates) {
            m_updates.Dispatch({update.time, samples.first(update.sampleCount), update.unplugged});
            samples = samples.subspan(update.sampleCount);
        }
    }
    m_raising = false;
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

QoTicks QoSimulatedDevice::LastUpdateTime() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastUpdateTime;
}

void QoSimulatedDevice::Record(std::span<const QoDeviceSample> iSamples, bool iUnplugged) {
    const QoTicks now = QoClock::Now();
    {
        const std::scoped_lock lock(m_mutex);
        if (m_unplugged)
            return;
        const std::size_t firstSample = m_backlog.samples.size();
        for (const QoDeviceSample& sample : iSamples) {
            if (sample.IsReportable() && Store(sample))
                m_backlog.samples.push_back(sample);
        }
        if (m_headset.system && m_headset.system->trackingSystemName == kPinchRepeatingSystem)
            RepeatHeldPinches(firstSample);
        m_backlog.updates.push_back({now, m_backlog.samples.size() - firstSample, iUnplugged});
        ++m_recordedCount;
        m_lastUpdateTime = now;
        m_unplugged = iUnplugged;
    }
    m_stateChanged.Dispatch(now);
}

/// Answers whether the sample makes an event.
bool QoSimulatedDevice::Store(const QoDeviceSample& iSample) {
    const QoDeviceSample previous = std::exchange(m_state[{iSample.type, iSample.channel}], iSample);
    if (iSample.type == QoAtomicType::BUTTON)
        return iSample.value != previous.value;
    return iSample.type == QoAtomicType::ANALOG || iSample.pose.has_value();
}

void QoSimulatedDevice::RepeatHeldPinches(std::size_t iFirstSample) {
    for (const QoAtomicID pinch : {QoHeadsetIDs::kRight.triggerButton, QoHeadsetIDs::kLeft.triggerButton}) {
        const auto state = m_state.find({QoAtomicType::BUTTON, pinch});
        if (state == m_state.end() || state->second.value == 0.0)
            continue;
        const bool justPressed =
            std::ranges::any_of(std::span(m_backlog.samples).subspan(iFirstSample), [pinch](const auto& iSample) {
                return iSample.type == QoAtomicType::BUTTON && iSample.channel == pinch;
            });
        if (!justPressed)
            m_backlog.samples.push_back(state->second);
    }
}

std::vector<QoDeviceSample> QoSimulatedDevice::SamplesAtRest() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<QoDeviceSample> samples;
    for (const auto& [key, sample] : m_state)
        samples.push_back({sample.type, sample.channel, 0.0, {}});
    return samples;
}

bool QoSimulatedDevice::TakeBacklog() {
    m_raised.updates.clear();
    m_raised.samples.clear();
    const std::scoped_lock lock(m_mutex);
    const auto due =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_raiseUpTo - m_takenCount, m_backlog.updates.size()));
    m_takenCount += due;
    if (due == m_backlog.updates.size()) {
        std::swap(m_raised, m_backlog);
        return due > 0;
    }
    // Another thread has posted since: its updates stay for the next call.
    const auto firstLeft = m_backlog.updates.begin() + static_cast<std::ptrdiff_t>(due);
    std::size_t sampleCount = 0;
    for (auto update = m_backlog.updates.begin(); update != firstLeft; ++update)
        sampleCount += update->sampleCount;
    const auto firstSampleLeft = m_backlog.samples.begin() + static_cast<std::ptrdiff_t>(sampleCount);
    m_raised.updates.assign(m_backlog.updates.begin(), firstLeft);
    m_raised.samples.assign(m_backlog.samples.begin(), firstSampleLeft);
    m_backlog.updates.erase(m_backlog.updates.begin(), firstLeft);
    m_backlog.samples.erase(m_backlog.samples.begin(), firstSampleLeft);
    return due > 0;
}
