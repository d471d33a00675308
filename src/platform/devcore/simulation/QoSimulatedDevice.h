#pragma once

#include "platform/devcore/QoDeviceFamily.h"
#include "platform/devcore/QoDeviceSample.h"
#include "platform/devcore/QoEventDispatcher.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/devcore/headsets/QoHMDOverlay.h"
#include "platform/devcore/simulation/QoDeviceBacklog.h"
#include "platform/devcore/simulation/QoHeadsetSpec.h"
#include "platform/runcore/QoClock.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <vector>

/// What a device reported at one moment.
struct QoDeviceUpdate {
    QoTicks time = 0;
    std::span<const QoDeviceSample> samples;
    bool unplugged = false;
};

/// A buzz of the controller with that tracker id.
struct QoHapticPulse {
    QoAtomicID controller = QoAtomicID_INVALID;
    double strength = 0.0; ///< from 0 to 1
    QoTicks duration = 0;  ///< 0 for the shortest that can be felt

    bool operator==(const QoHapticPulse&) const = default;
};

/// The hardware behind device handles. A test or a host plugs one in, feeds it samples and reads what it was sent.
///
/// An update first changes the state, which handles and real-time sensors read and gestures follow, and then raises the
/// handles' events. Post and the readers may be called on any thread, everything else on the one that steps the frames.
class QoSimulatedDevice final : public QoRefCounted {
public:
    /// @{
    /// The device stays plugged in until Unplug, whether or not the caller keeps it.
    /// @param iFamily OPENVRDEVICE, OPENXRDEVICE or SENSICSZSIGHT; a zSight names its tracking system "zSight",
    /// whatever iSpec names
    static QoUnknownPtr<QoSimulatedDevice> PlugHeadset(QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque(),
                                                       const KryUnicodeString& iFamily = QoDeviceFamily::OPENVRDEVICE);
    static QoUnknownPtr<QoSimulatedDevice> PlugHololens(const KryUnicodeString& iAddress,
                                                        QoHeadsetSpec iSpec = QoHeadsetSpec::SeeThrough());
    static QoUnknownPtr<QoSimulatedDevice> PlugVRPN(const QoVRPNRemoteServiceRequest& iAddress);
    static QoUnknownPtr<QoSimulatedDevice> PlugGamepad();
    static QoUnknownPtr<QoSimulatedDevice> PlugMotionSensor();
    /// @}

    /// Open handles see every input let go and every tracker lost; later samples are ignored. A handle takes up the
    /// next device that is plugged in at the same address.
    void Unplug();
    bool IsPlugged() const;

    /// One update of any number of samples, stamped by the clock. Its events are raised before this returns. Samples
    /// that no device reports are dropped: see QoDeviceSample::IsReportable.
    void Feed(std::span<const QoDeviceSample> iSamples);
    void Feed(std::initializer_list<QoDeviceSample> iSamples) { Feed({iSamples.begin(), iSamples.size()}); }

    /// @{
    /// An update of one sample.
    void SetButton(QoAtomicID iChannel, bool iPressed) { Feed({QoDeviceSample::Button(iChannel, iPressed)}); }
    void SetAnalog(QoAtomicID iChannel, double iValue) { Feed({QoDeviceSample::Analog(iChannel, iValue)}); }
    void SetTracker(QoAtomicID iChannel, const KryMathTransformation& iPose) {
        Feed({QoDeviceSample::Tracker(iChannel, iPose)});
    }
    void LoseTracker(QoAtomicID iChannel) { Feed({QoDeviceSample::TrackerLost(iChannel)}); }
    /// @}

    /// An update of a motion sensor; gravity is in the device's own frame.
    void SetMotion(const KryMathTransformation& iOrientation, const KryMathVector& iGravity);

    /// An update from the device's own thread. Its events wait for RaiseEvents, or for the next Feed. Of the poses of
    /// a tracker that wait, only the newest before each press or release and after the last is raised, so that a press
    /// is heard where it was made; of the repeats of a held button and of an analog that keeps its value, only the
    /// newest. Every button and analog change is raised, in order. An update left with nothing to raise has
    /// its news told by the next one. What is fed is never left out.
    void Post(std::span<const QoDeviceSample> iSamples);
    void Post(std::initializer_list<QoDeviceSample> iSamples) { Post({iSamples.begin(), iSamples.size()}); }
    /// Raises the events of the updates made before it was called, and of those that its handlers feed meanwhile.
    /// What another thread posts meanwhile waits for the next call, so that a device that streams cannot hold a frame.
    void RaiseEvents();
    /// How many updates and samples wait for RaiseEvents, counted as they are stored: a bound of the memory that they
    /// take.
    std::size_t BacklogSize() const;

    /// @{
    /// For the handles.
    void Buzz(const QoHapticPulse& iPulse);
    void Focus(const KryMathPoint& iPoint);
    void Fade(const QoDisplayFade& iFade);
    /// @}

    static constexpr std::size_t kHistoryLength = 256;

    /// @{
    /// What the device was sent, oldest first: the last kHistoryLength of each kind, since some come in every frame.
    std::vector<QoHapticPulse>& Pulses() { return m_pulses; }
    std::vector<KryMathPoint>& FocusPoints() { return m_focusPoints; }
    std::vector<QoDisplayFade>& Fades() { return m_fades; }
    /// @}

    /// Those that have not been deleted, each as it was last updated.
    std::vector<QoHMDOverlay>& Overlays() { return m_overlays; }

    /// Milliseconds between samples that the latest client asked for.
    unsigned int SamplingPeriod() const { return m_samplingPeriod; }
    void SetSamplingPeriod(unsigned int iPeriod) { m_samplingPeriod = iPeriod; }

    const KryUnicodeString& Family() const { return m_family; }
    /// Of a VRPN service; of a holographic headset, only the host counts.
    const QoVRPNRemoteServiceRequest& Address() const { return m_address; }
    /// Without any record for a device that is no headset.
    const QoHeadsetSpec& Headset() const { return m_headset; }

    /// @{
    /// Where the controllers of a tracking system that come with this device point: the frame of an avatar's aim, in
    /// each controller's own frame. Empty for a system that the device does not describe.
    void SetControllerAim(QoAvatar::SystemType iSystem, const KryMathTransformation& iControllerFromAim) {
        m_controllerAims[iSystem] = iControllerFromAim;
    }
    QoOpt<KryMathTransformation> ControllerAim(QoAvatar::SystemType iSystem) const;
    /// @}

    /// The latest sample of a channel; before the first, one at rest and untracked.
    QoDeviceSample Read(QoAtomicType::Type iType, QoAtomicID iChannel) const;
    /// Whether the latest sample of a tracker's channel, fed or posted, was dropped as one that no device reports, so
    /// that its pose is older than what the device last sent.
    bool IsTrackerRefused(QoAtomicID iChannel) const;
    /// Whether a tracker's channel had a pose as of the update whose events are being raised, or else as of the last
    /// one raised; Read answers the newest update, which may still wait behind it. Only for the thread that steps the
    /// frames.
    bool IsTrackedAsRaised(QoAtomicID iChannel) const { return m_trackedAsRaised.contains(iChannel); }
    QoTicks LastUpdateTime() const;

    /// Told the time of each update as soon as the state has changed, on the thread that made it.
    QoEventDispatcher<QoTicks>& StateChanged() { return m_stateChanged; }
    /// Told each update, reduced to the samples that make an event, on the thread that steps the frames. The loss of a
    /// tracker is a sample without a pose.
    QoEventDispatcher<QoDeviceUpdate>& Updates() { return m_updates; }

private:
    QoSimulatedDevice(KryUnicodeString iFamily, QoVRPNRemoteServiceRequest iAddress, QoHeadsetSpec iHeadset);

    static QoUnknownPtr<QoSimulatedDevice> Plug(const KryUnicodeString& iFamily,
                                                const QoVRPNRemoteServiceRequest& iAddress, QoHeadsetSpec iHeadset);

    /// @param iIsPosted whether it comes from another thread, and its samples may be replaced by newer ones
    void Record(std::span<const QoDeviceSample> iSamples, bool iUnplugged, bool iIsPosted);
    /// What event a sample makes.
    enum class Event { None, Change, Repeat };
    Event Store(const QoDeviceSample& iSample);
    /// Adds to m_changes the pinches that are held and did not change.
    void RepeatHeldPinches(bool iIsPosted);
    std::vector<QoDeviceSample> SamplesAtRest() const;
    /// Moves into m_raised the updates of the backlog that were recorded up to m_raiseUpTo; false when there is none.
    /// @param iUpToNow sets m_raiseUpTo to what has been recorded so far first
    bool TakeBacklog(bool iUpToNow);

    const KryUnicodeString m_family;
    const QoVRPNRemoteServiceRequest m_address;
    const QoHeadsetSpec m_headset;
    std::map<QoAvatar::SystemType, KryMathTransformation> m_controllerAims;

    mutable std::mutex m_mutex; ///< guards the eight members below
    std::map<std::pair<QoAtomicType::Type, QoAtomicID>, QoDeviceSample> m_state;
    std::set<QoAtomicID> m_refusedTrackers; ///< the channels whose latest sample was dropped
    QoTicks m_lastUpdateTime = 0;
    bool m_unplugged = false;
    QoDeviceBacklog m_backlog;
    /// The samples of the update being recorded that make an event, kept for its storage.
    std::vector<QoDeviceBacklog::Change> m_changes;
    std::uint64_t m_recordedCount = 0; ///< updates recorded since the device was plugged in
    std::uint64_t m_raiseUpTo = 0;     ///< the count of updates recorded when the events were last asked for

    /// The backlog being raised.
    QoDeviceBacklog m_raised;
    bool m_raising = false;
    std::set<QoAtomicID> m_trackedAsRaised; ///< the channels with a pose, as the updates raised so far left them

    QoEventDispatcher<QoTicks> m_stateChanged;
    QoEventDispatcher<QoDeviceUpdate> m_updates;

    std::vector<QoHapticPulse> m_pulses;
    std::vector<KryMathPoint> m_focusPoints;
    std::vector<QoDisplayFade> m_fades;
    std::vector<QoHMDOverlay> m_overlays;
    unsigned int m_samplingPeriod = 0;
};
