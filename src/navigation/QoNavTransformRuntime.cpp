/*
 * Feeds one button or axis of a device into a navigation transform as its speed factor. Create
 * validates the pair, Enable opens or closes the subscription, and the handlers pass accepted
 * values on through SetInput. Step then runs the transform on an interaction context.
 */
#include "navigation/QoNavTransformRuntime.h"

#include "platform/devcore/QoDeviceHandle.h"
#include "platform/uitools/KryBexEventHandler.h"

QoUnknownPtr<QoNavTransformRuntime> QoNavTransformRuntime::Create(const TransformSpecs& iTransformSpecs) {
    if (!QO_CHECK(iTransformSpecs.transform.Get()) || !QO_CHECK(!!iTransformSpecs.deviceComponent))
        return {};
    return qoAdopt(new QoNavTransformRuntime(iTransformSpecs));
}

QoNavTransformRuntime::QoNavTransformRuntime(const TransformSpecs& iSpecs)
    : m_transform(iSpecs.transform), m_component(iSpecs.deviceComponent) {}

void QoNavTransformRuntime::Enable(bool iOn) {
    // The handler drops events that repeat m_wasPressed, so the present state is read before
    // subscribing. A button held now first sends 0 on its release, then 1 on the next press.
    if (iOn && m_component.type == QoAtomicType::BUTTON)
        m_wasPressed = m_component.device->Button(m_component.id);

    if (iOn && !m_subscription)
        Subscribe();
    else if (!iOn && m_subscription)
        Unsubscribe();
}

void QoNavTransformRuntime::TakeUpHeldAxis() {
    if (!m_subscription || m_component.type != QoAtomicType::ANALOG)
        return;
    // An axis at rest leaves alone what another binding of the same transform holds.
    if (const double value = m_component.device->Analog(m_component.id); value != 0.0)
        SetInput(value);
}

void QoNavTransformRuntime::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) {
    if (QO_CHECK(iIC.Get()))
        m_transform->Step(iIC, iDeltaTime);
}

void QoNavTransformRuntime::Subscribe() {
    // A component of another type gets no subscription, so a later Enable(false) finds nothing to
    // undo.
    if (m_component.type == QoAtomicType::BUTTON) {
        m_subscription = KryBexSubscription(m_component.device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                            qoMethodHandler(this, &QoNavTransformRuntime::OnButtonUpdated));
    } else if (m_component.type == QoAtomicType::ANALOG) {
        m_subscription = KryBexSubscription(m_component.device, QoDeviceHandleEvents::QoDeviceAnalogUpdated(),
                                            qoMethodHandler(this, &QoNavTransformRuntime::OnAnalogUpdated));
    }
}

void QoNavTransformRuntime::Unsubscribe() {
    m_subscription.Reset();
    // With the subscription gone, no event can bring the input back to zero, so the transform is
    // interrupted here.
    m_transform->Interrupt();
}

void QoNavTransformRuntime::OnButtonUpdated(KryBaseUnknown* /*iSender*/, QoButtonEvtArgs* iEvtArgs) {
    // Repeats of the same state are dropped, so a press sets the input once and a release clears
    // it once.
    if (!QO_CHECK(iEvtArgs) || iEvtArgs->GetID() != m_component.id || iEvtArgs->IsPressed() == m_wasPressed)
        return;
    m_wasPressed = iEvtArgs->IsPressed();
    SetInput(m_wasPressed ? 1.0 : 0.0);
}

void QoNavTransformRuntime::OnAnalogUpdated(KryBaseUnknown* /*iSender*/, QoAnalogEvtArgs* iEvtArgs) {
    if (QO_CHECK(iEvtArgs) && iEvtArgs->GetID() == m_component.id)
        SetInput(iEvtArgs->GetValue());
}

void QoNavTransformRuntime::SetInput(double iValue) {
    // For an inverted transform an axis at 0.5 gives -0.5, and a pressed button gives -1.
    m_transform->SetSpeedFactor(m_transform->IsInverted() ? -iValue : iValue);
}
