#pragma once

#include "core/QoSUIBehaviour.h"

class QoSUIHead;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Tells every display window, each frame, where the room is in the scene, so that a compositor can place its pictures.
class QoSUICompositorBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUICompositorBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoSUICompositorBehaviour> Create(QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                         QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    QoSUICompositorBehaviour(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget, QoUnknownPtr<QoSUIHead> iHead);

    QoUnknownPtr<QoSUIHead> m_head;
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
};
