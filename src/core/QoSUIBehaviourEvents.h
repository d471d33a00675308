#pragma once

#include "core/QoPointerRay.h"
#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/uitools/KryBexEventArgs.h"

class QoAvatarRenderModel;

/// The events that behaviours raise. Each is created on first use and lasts as long as the process.
class QoSUIBehaviourEvents final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIBehaviourEvents, KryBaseUnknown)

public:
    static KryBexEvent* QoAvatarEvent();
    static KryBexEvent* QoInteractionModeSwitchEvent();
    static KryBexEvent* QoPointerEvent();
};

/// Announces an avatar.
class QoAvatarEvtArgs final : public KryBexEventArgs {
    QO_DECLARE_CLASS(QoAvatarEvtArgs, KryBexEventArgs)

public:
    static constexpr unsigned int kCreated = 0;

    QoAvatarEvtArgs(unsigned int iKind, QoUnknownPtr<QoAvatarRenderModel> iAvatar);

    unsigned int kind;
    QoUnknownPtr<QoAvatarRenderModel> avatar;
};

/// Announces the behaviour that has just become the current interaction.
class QoInteractionSwitchEvtArgs final : public KryBexEventArgs {
    QO_DECLARE_CLASS(QoInteractionSwitchEvtArgs, KryBexEventArgs)

public:
    explicit QoInteractionSwitchEvtArgs(const QoISUIBehaviour_var& iBehaviour);

    QoISUIBehaviour_var behaviour;
};

/// Announces that a pointer has moved, or was switched on or off.
class QoPointerEvtArgs final : public KryBexEventArgs, public QoPointerRay {
    QO_DECLARE_CLASS(QoPointerEvtArgs, KryBexEventArgs)

public:
    explicit QoPointerEvtArgs(const QoPointerRay& iRay);
};
