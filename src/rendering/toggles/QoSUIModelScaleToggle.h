#pragma once

#include "core/QoSUIBehaviour.h"

class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// On activation, scales the model by the interaction context's model scale, about the middle of its base.
/// The model stays scaled afterwards.
class QoSUIModelScaleToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIModelScaleToggle, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoSUIModelScaleToggle> Create(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                                                      QoUnknownPtr<QoSUIInteractionContext> iIC);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

private:
    QoSUIModelScaleToggle(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                          QoUnknownPtr<QoSUIInteractionContext> iIC);

    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderTarget;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
};
