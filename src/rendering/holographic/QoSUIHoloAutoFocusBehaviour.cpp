/*
 * Sends a focus point to the headset at a fixed period. Step keeps the pace and ComputeFocusPoint
 * finds the point in the scene, from the tracked head's pose and a pick in the render target. The
 * interaction context's matrix leads from the room to the scene, so it is applied to the head's
 * pose on the way in and inverted for the point on the way out.
 */
#include "rendering/holographic/QoSUIHoloAutoFocusBehaviour.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/devcore/render/QoRenderTarget.h"
#include "platform/runcore/QoScheduler.h"

namespace {

/// Where the focus rests when nothing is ahead, in the head's frame.
constexpr KryMathPoint kRestingFocus{0.0, 0.0, -2000.0};

} // namespace

QoUnknownPtr<QoSUIHoloAutoFocusBehaviour>
QoSUIHoloAutoFocusBehaviour::Create(const QoUnknownPtr<QoHololensHandle>& iHolo,
                                    const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                    const QoUnknownPtr<QoSUIInteractionContext>& iIC, QoTicks iPeriod) {
    if (!QO_CHECK(iHolo) || !QO_CHECK(iRenderTarget) || !QO_CHECK(iIC))
        return {};
    return qoAdopt(new QoSUIHoloAutoFocusBehaviour(iHolo, iRenderTarget, iIC, iPeriod));
}

QoSUIHoloAutoFocusBehaviour::QoSUIHoloAutoFocusBehaviour(QoUnknownPtr<QoHololensHandle> iHolo,
                                                         QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                         QoUnknownPtr<QoSUIInteractionContext> iIC, QoTicks iPeriod)
    : m_holo(std::move(iHolo)), m_renderTarget(std::move(iRenderTarget)), m_IC(std::move(iIC)), m_period(iPeriod) {}

HRESULT QoSUIHoloAutoFocusBehaviour::Activate() {
    // Makes the next Step due at once, whatever was left of the period.
    m_nextTick = QoScheduler::GetInstance()->GetTicks();
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIHoloAutoFocusBehaviour::Deactivate() {
    m_activated = false;
    return S_OK;
}

void QoSUIHoloAutoFocusBehaviour::Step(double) {
    const QoTicks now = QoScheduler::GetInstance()->GetTicks();
    if (!QO_CHECK(m_IC) || !QO_CHECK(m_holo) || now < m_nextTick)
        return;
    // Counted from now, so a late step is not followed by a burst: with a period of 100, a step
    // due at 100 but run at 130 sets the next to 230. It is set before the search, so an untracked
    // head is also retried only after a full period.
    m_nextTick = now + m_period;
    if (const QoOpt<KryMathPoint> focus = ComputeFocusPoint())
        m_holo->Focus(m_IC->GetMatrix().Inverse() * *focus);
}

// Uses m_holo without a check, because Step has made it.
QoOpt<KryMathPoint> QoSUIHoloAutoFocusBehaviour::ComputeFocusPoint() const {
    if (!QO_CHECK(m_renderTarget))
        return {};
    const QoOpt<KryMathTransformation> roomFromHead = m_holo->Tracker(QoHeadsetIDs::kHead);
    if (!roomFromHead)
        return {};
    const KryMathTransformation sceneFromHead = m_IC->GetMatrix() * *roomFromHead;
    const QoOpt<QoMathPointer> hit = m_renderTarget->Pick({sceneFromHead.GetOrigin(), sceneFromHead.GetColumn(2), 1.0});
    // The resting point is given in the head's frame and must be brought into the scene, where the
    // hit already is.
    return hit ? hit->origin : sceneFromHead * kRestingFocus;
}
