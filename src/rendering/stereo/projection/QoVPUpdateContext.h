#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/threadkit/KrySpinLock.h"

#include <memory>
#include <mutex>

class QoSUIInteractionContext;

/// The frame's copy of the interaction context's matrix, which the renderer may read on any thread.
class QoVPAlgoContext {
public:
    KryMathTransformation SceneFromRoom() const {
        const std::scoped_lock lock(m_lock);
        return m_sceneFromRoom;
    }

    void SetSceneFromRoom(const KryMathTransformation& iSceneFromRoom) {
        const std::scoped_lock lock(m_lock);
        m_sceneFromRoom = iSceneFromRoom;
    }

private:
    mutable KrySpinLock m_lock;
    KryMathTransformation m_sceneFromRoom{KryMath3x3Matrix::Scaling(0.0)};
};

/// Keeps a QoVPAlgoContext up to date with an interaction context, on the scheduler's thread.
class QoVPUpdateContext final : public QoRefCounted {
public:
    static QoUnknownPtr<QoVPUpdateContext> Create(QoUnknownPtr<QoSUIInteractionContext> iIC);

    /// Once a frame, before the viewpoints are updated.
    void Update();

    std::shared_ptr<QoVPAlgoContext> GetAlgoContext() const { return m_vpUpdateContext; }

private:
    explicit QoVPUpdateContext(QoUnknownPtr<QoSUIInteractionContext> iIC);

    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    std::shared_ptr<QoVPAlgoContext> m_vpUpdateContext;
};
