#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/runcore/QoClock.h"
#include "platform/uitools/KryBexEventArgs.h"

/// The events of the model's entities.
namespace QoSUIEvents {

/// An entity has moved in the scene. The arguments are QoSUIEntityEvtArgs.
KryBexEvent* SUIEntityUpdated();

} // namespace QoSUIEvents

/// Base of the arguments of an entity's events.
class QoSUIEvtArgs : public KryBexEventArgs {
    KRY_DECLARE_CLASS(QoSUIEvtArgs, KryBexEventArgs)

public:
    QoSUIEvtArgs(KryBexEvent* iEvent, QoTicks iTime) : KryBexEventArgs(iEvent), m_time(iTime) {}

    QoTicks GetTime() const { return m_time; }

private:
    QoTicks m_time;
};

class QoSUIEntityEvtArgs : public QoSUIEvtArgs {
    KRY_DECLARE_CLASS(QoSUIEntityEvtArgs, QoSUIEvtArgs)

public:
    QoSUIEntityEvtArgs(KryBexEvent* iEvent, QoTicks iTime, const KryMathTransformation& iMatrix)
        : QoSUIEvtArgs(iEvent, iTime), m_matrix(iMatrix) {}

    /// The entity's pose in the scene.
    const KryMathTransformation& GetMatrix() const { return m_matrix; }

private:
    KryMathTransformation m_matrix;
};
