#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

class QoSUIExternalBehaviourFactory;

/// Gathers the options of a holographic set-up and builds it. Options affect later builds only.
class QoISUIHololensScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIHololensScenarioFactory, KryBaseUnknown)

public:
    /// The viewer whose scene the headset shows; nothing is built without one. Takes a reference.
    virtual void Viewer(KryVuzViewer* iViewer) = 0;

    /// Of the headset; empty for the remoting engine's default.
    virtual void RemoteAddress(const KryUnicodeString& iAddress) = 0;

    /// Whether the user's own avatar is drawn.
    virtual void Avatar(bool iShown) = 0;

    /// Whether the user moves the scene by pinching the air.
    virtual void AirGrab(bool iOn) = 0;

    /// Takes a reference.
    virtual void AddExternalBehaviour(QoSUIExternalBehaviourFactory* iBehaviourFactory) = 0;

    /// A new scenario that serves one activation; null when the headset cannot be reached.
    virtual QoISUIScenario_var BuildScenario() const = 0;
};

using QoISUIHololensScenarioFactory_var = KryVar<QoISUIHololensScenarioFactory>;
