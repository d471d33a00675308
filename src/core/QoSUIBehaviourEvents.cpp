/*
 * Creates the three behaviour events and the argument objects that go with them. An argument
 * object asks for its event in its constructor, so the event exists by the time the arguments
 * carry it, whichever is used first.
 */
#include "core/QoSUIBehaviourEvents.h"

#include "platform/uitools/KryBexEventFactory.h"

namespace {

template <class Args>
KryBexEvent* NewBehaviourEvent(const char* iName) {
    return KryBexEventFactory().NewEvent<Args, QoSUIBehaviourEvents>(iName);
}

} // namespace

KryBexEvent* QoSUIBehaviourEvents::QoAvatarEvent() {
    // A function's static is initialised once, on the first call, even with several threads, so
    // subscribers and senders get the same pointer.
    static KryBexEvent* const event = NewBehaviourEvent<QoAvatarEvtArgs>("QoAvatarEvent");
    return event;
}

KryBexEvent* QoSUIBehaviourEvents::QoInteractionModeSwitchEvent() {
    static KryBexEvent* const event = NewBehaviourEvent<QoInteractionSwitchEvtArgs>("QoInteractionModeSwitchEvent");
    return event;
}

KryBexEvent* QoSUIBehaviourEvents::QoPointerEvent() {
    static KryBexEvent* const event = NewBehaviourEvent<QoPointerEvtArgs>("QoPointerEvent");
    return event;
}

QoAvatarEvtArgs::QoAvatarEvtArgs(unsigned int iKind, QoUnknownPtr<QoAvatarRenderModel> iAvatar)
    : KryBexEventArgs(QoSUIBehaviourEvents::QoAvatarEvent()), kind(iKind), avatar(std::move(iAvatar)) {}

QoInteractionSwitchEvtArgs::QoInteractionSwitchEvtArgs(const QoISUIBehaviour_var& iBehaviour)
    : KryBexEventArgs(QoSUIBehaviourEvents::QoInteractionModeSwitchEvent()), behaviour(iBehaviour) {}

QoPointerEvtArgs::QoPointerEvtArgs(const QoPointerRay& iRay)
    : KryBexEventArgs(QoSUIBehaviourEvents::QoPointerEvent()), QoPointerRay(iRay) {}
