/*
 * Copies the interaction context's matrix into a shared, locked QoVPAlgoContext, which outlives
 * this object while an algorithm still holds it.
 */
#include "rendering/stereo/projection/QoVPUpdateContext.h"

#include "core/entities/QoSUIInteractionContext.h"

QoUnknownPtr<QoVPUpdateContext> QoVPUpdateContext::Create(QoUnknownPtr<QoSUIInteractionContext> iIC) {
    if (!QO_CHECK(iIC.Get()))
        return {};
    auto context = qoAdopt(new QoVPUpdateContext(std::move(iIC)));
    // Replaces the initial zero scaling at once, so the copy is usable before the first frame's
    // Update.
    context->Update();
    return context;
}

QoVPUpdateContext::QoVPUpdateContext(QoUnknownPtr<QoSUIInteractionContext> iIC)
    : m_IC(std::move(iIC)), m_vpUpdateContext(std::make_shared<QoVPAlgoContext>()) {}

void QoVPUpdateContext::Update() {
    if (QO_CHECK(m_vpUpdateContext.get()) && QO_CHECK(m_IC.Get()))
        m_vpUpdateContext->SetSceneFromRoom(m_IC->GetMatrix());
}
