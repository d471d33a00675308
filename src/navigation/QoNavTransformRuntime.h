#pragma once

#include "navmodel/QoSUINavigationTransform.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/uitools/KryBexSubscription.h"

class QoAnalogEvtArgs;
class QoButtonEvtArgs;

/// Binds a navigation transform to a button or an analog axis: while enabled, that input is the transform's speed
/// factor.
class QoNavTransformRuntime final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoNavTransformRuntime, KryBaseUnknown)

public:
    struct TransformSpecs {
        QoUnknownPtr<QoSUINavigationTransform> transform;
        QoDeviceComponent deviceComponent;
    };

    /// Not yet enabled; null without a transform or a valid component.
    static QoUnknownPtr<QoNavTransformRuntime> Create(const TransformSpecs& iTransformSpecs);

    /// Starts or stops listening to the device. Stopping interrupts the transform, and a button that is already held at
    /// the start counts only from its next press.
    void Enable(bool iOn);
    /// Lets an enabled axis that is already off its rest drive the transform at once, as a held stick must when its
    /// navigation starts; Enable alone waits for the axis to move. Not for a switch that comes and goes with every
    /// frame, as a device-driven navigation that borrows the pad makes it.
    void TakeUpHeldAxis();
    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime);

    void SetSpeed(double iSpeed) { m_transform->SetSpeed(iSpeed); }
    /// Enables or disables the transform itself; the device is still listened to.
    void Toggle(bool iEnabled) { m_transform->Toggle(iEnabled); }

    const KryMetaClass& GetTransformMetaObject() const { return m_transform->GetMetaObject(); }
    const QoDeviceComponent& GetDeviceComponent() const { return m_component; }

private:
    explicit QoNavTransformRuntime(const TransformSpecs& iSpecs);

    void Subscribe();
    void Unsubscribe();
    void OnButtonUpdated(KryBaseUnknown* iSender, QoButtonEvtArgs* iEvtArgs);
    void OnAnalogUpdated(KryBaseUnknown* iSender, QoAnalogEvtArgs* iEvtArgs);
    void SetInput(double iValue);

    const QoUnknownPtr<QoSUINavigationTransform> m_transform;
    const QoDeviceComponent m_component;
    KryBexSubscription m_subscription;
    bool m_wasPressed = false;
};
