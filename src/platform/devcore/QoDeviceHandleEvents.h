#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/runcore/QoClock.h"
#include "platform/uitools/KryBexEventArgs.h"

#include <cstdint>

/// The events of a device handle, raised on the thread that steps the frames.
namespace QoDeviceHandleEvents {

/// QoButtonEvtArgs, when the state changes. A "meta" headset also repeats its held pinches at every update.
KryBexEvent* QoDeviceButtonUpdated();

/// QoAnalogEvtArgs, for every sample.
KryBexEvent* QoDeviceAnalogUpdated();

/// QoTrackerEvtArgs, for every sample that has a pose.
KryBexEvent* QoDeviceTrackerUpdated();

/// QoDeviceHandleEvtArgs, after the other events of each update, once more when the device is unplugged, and when the
/// handle has taken up a device plugged in again at its address.
KryBexEvent* QoDeviceChanged();

} // namespace QoDeviceHandleEvents

enum class QoDeviceChange : std::uint32_t { Unplugged = 1, Updated = 2, Replugged = 3 };

/// The arguments of a device's event. They live only as long as its dispatch.
class QoDeviceHandleEvtArgs : public KryBexEventArgs {
    KRY_DECLARE_CLASS(QoDeviceHandleEvtArgs, KryBexEventArgs)

public:
    QoDeviceHandleEvtArgs(KryBexEvent* iEvent, QoTicks iTime, QoDeviceChange iChange = QoDeviceChange::Updated)
        : KryBexEventArgs(iEvent), m_time(iTime), m_change(iChange) {}

    QoTicks GetTime() const { return m_time; }
    QoDeviceChange GetChange() const { return m_change; }

private:
    QoTicks m_time;
    QoDeviceChange m_change;
};

class QoButtonEvtArgs final : public QoDeviceHandleEvtArgs {
    KRY_DECLARE_CLASS(QoButtonEvtArgs, QoDeviceHandleEvtArgs)

public:
    QoButtonEvtArgs(QoTicks iTime, QoAtomicID iID, bool iPressed)
        : QoDeviceHandleEvtArgs(QoDeviceHandleEvents::QoDeviceButtonUpdated(), iTime), m_id(iID), m_pressed(iPressed) {}

    QoAtomicID GetID() const { return m_id; }
    bool IsPressed() const { return m_pressed; }

private:
    QoAtomicID m_id;
    bool m_pressed;
};

class QoAnalogEvtArgs final : public QoDeviceHandleEvtArgs {
    KRY_DECLARE_CLASS(QoAnalogEvtArgs, QoDeviceHandleEvtArgs)

public:
    QoAnalogEvtArgs(QoTicks iTime, QoAtomicID iID, double iValue)
        : QoDeviceHandleEvtArgs(QoDeviceHandleEvents::QoDeviceAnalogUpdated(), iTime), m_id(iID), m_value(iValue) {}

    QoAtomicID GetID() const { return m_id; }
    double GetValue() const { return m_value; }

private:
    QoAtomicID m_id;
    double m_value;
};

class QoTrackerEvtArgs final : public QoDeviceHandleEvtArgs {
    KRY_DECLARE_CLASS(QoTrackerEvtArgs, QoDeviceHandleEvtArgs)

public:
    QoTrackerEvtArgs(QoTicks iTime, QoAtomicID iID, const KryMathTransformation& iPose)
        : QoDeviceHandleEvtArgs(QoDeviceHandleEvents::QoDeviceTrackerUpdated(), iTime), m_id(iID), m_pose(iPose) {}

    QoAtomicID GetID() const { return m_id; }
    /// In the room.
    const KryMathTransformation& GetPose() const { return m_pose; }

private:
    QoAtomicID m_id;
    KryMathTransformation m_pose;
};
