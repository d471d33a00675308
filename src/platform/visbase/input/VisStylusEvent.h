/*
 * Wraps stylus, device and entity input as notifications, so that one queue in VisStylusDevice can
 * hold them all in order of arrival. A stylus event carries a pose and a code, and the code
 * decides whether that pose is used for a new pick. The other kinds share a template that pairs a
 * sender with its arguments.
 */
#pragma once

#include "platform/cmdkit/KryNotification.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/visbase/input/VisStylusButtonStatus.h"

/// The stylus has moved, been pressed or released, or left.
class VisStylusEvent final : public KryNotification {
    KRY_DECLARE_CLASS(VisStylusEvent, KryNotification)

public:
    VisStylusEvent(const KryMathTransformation& iPose, VisStylusButtonStatus iCode) : m_pose(iPose), m_code(iCode) {}

    /// In the scene.
    const KryMathTransformation& GetPose() const { return m_pose; }
    VisStylusButtonStatus GetCode() const { return m_code; }

private:
    KryMathTransformation m_pose;
    VisStylusButtonStatus m_code;
};

/// An event of a device or of an entity, on its way to the stylus editors.
template <class Args>
class VisStylusInputEvent : public KryNotification {
public:
    VisStylusInputEvent(KryBaseUnknown* iSender, const Args& iArgs) : m_sender(iSender), m_args(iArgs) {}

    KryBaseUnknown* GetSender() const { return m_sender.Get(); }
    const Args& GetArgs() const { return m_args; }

private:
    KryBaseUnknown_var m_sender;
    // Held by value, because the event may wait in the queue after the caller's arguments are
    // gone.
    Args m_args;
};

class VisStylusButtonEvent final : public VisStylusInputEvent<QoButtonEvtArgs> {
    // KryNotification is named as the parent because the template in between declares no class of
    // its own with this macro.
    KRY_DECLARE_CLASS(VisStylusButtonEvent, KryNotification)

public:
    using VisStylusInputEvent::VisStylusInputEvent;
};

class VisStylusAnalogEvent final : public VisStylusInputEvent<QoAnalogEvtArgs> {
    KRY_DECLARE_CLASS(VisStylusAnalogEvent, KryNotification)

public:
    using VisStylusInputEvent::VisStylusInputEvent;
};

class VisStylusTrackerEvent final : public VisStylusInputEvent<QoTrackerEvtArgs> {
    KRY_DECLARE_CLASS(VisStylusTrackerEvent, KryNotification)

public:
    using VisStylusInputEvent::VisStylusInputEvent;
};

// Differs from its siblings only in the argument type, so a handler must know the class before it
// reads GetArgs.
class VisSUIEntityEvent final : public VisStylusInputEvent<QoSUIEntityEvtArgs> {
    KRY_DECLARE_CLASS(VisSUIEntityEvent, KryNotification)

public:
    using VisStylusInputEvent::VisStylusInputEvent;
};
