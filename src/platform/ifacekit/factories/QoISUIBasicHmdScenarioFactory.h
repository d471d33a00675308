#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

class QoSUIExternalBehaviourFactory;

/// Gathers the options of the smallest headset scenario, and builds it.
class QoISUIBasicHmdScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIBasicHmdScenarioFactory, KryBaseUnknown)

public:
    /// Whether the controllers are drawn, which they are until this is called.
    virtual void Avatar(bool iShown) = 0;
    /// @{
    /// These need Avatar(true): a build without it switches them off.
    virtual void Fly(bool iOn) = 0;
    virtual void Walk(bool iOn) = 0;
    virtual void Teleport(bool iOn) = 0;
    virtual void Selection(bool iOn) = 0;
    /// @}
    /// Of the model. A value that is not above 0 fails a check and changes nothing.
    virtual void Scale(double iScale) = 0;
    virtual void MasterRendering(bool iOn) = 0;
    virtual void Highlight(bool iOn) = 0;
    virtual void PreHighlight(bool iOn) = 0;
    virtual void MirrorWindow(bool iOn) = 0;
    /// Takes a reference on the factory, and asks it for a new behaviour at every build.
    virtual void AddExternalBehaviour(QoSUIExternalBehaviourFactory* iBehaviourFactory) = 0;

    /// A new scenario from the options as they stand; null when it cannot be composed.
    virtual QoISUIScenarioMultipipe_var BuildScenario() const = 0;
};

using QoISUIBasicHmdScenarioFactory_var = KryVar<QoISUIBasicHmdScenarioFactory>;
