#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/mathcore/KryMathPoint.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoClock.h"

class QoHololensHandle;
class QoRenderTarget;
class QoSUIInteractionContext;

/// Tells a holographic headset, every so often, which point its wearer looks at. It does so whether active or not.
class QoSUIHoloAutoFocusBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIHoloAutoFocusBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoSUIHoloAutoFocusBehaviour> Create(const QoUnknownPtr<QoHololensHandle>& iHolo,
                                                            const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                            const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                            QoTicks iPeriod);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    QoSUIHoloAutoFocusBehaviour(QoUnknownPtr<QoHololensHandle> iHolo, QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                QoUnknownPtr<QoSUIInteractionContext> iIC, QoTicks iPeriod);

    /// In the scene: the first thing straight ahead, or a point in the air. Empty while the head is not tracked.
    QoOpt<KryMathPoint> ComputeFocusPoint() const;

    QoUnknownPtr<QoHololensHandle> m_holo;
    QoUnknownPtr<QoRenderTarget> m_renderTarget;
    QoUnknownPtr<QoSUIInteractionContext> m_IC;
    QoTicks m_period;
    QoTicks m_nextTick = 0;
};
