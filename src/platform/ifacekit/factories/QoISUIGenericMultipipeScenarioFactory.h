#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

/// Builds the multipipe scenario that a configuration file describes. A value that is not above 0 fails a check and
/// changes nothing.
class QoISUIGenericMultipipeScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIGenericMultipipeScenarioFactory, KryBaseUnknown)

public:
    virtual void Avatar(bool iShown) = 0;
    /// In millimetres.
    virtual void PupillaryDistance(double iDist) = 0;
    /// Replaces the speed of every translation in the file.
    virtual void NavigationSpeed(double iSpeed) = 0;
    virtual void AutoScale() = 0;
    /// Of the model.
    virtual void ManualScale(double iScale) = 0;

    /// A new scenario from the file and the options as they stand; null when it cannot be composed.
    virtual QoISUIScenarioMultipipe_var BuildScenario() const = 0;
};

using QoISUIGenericMultipipeScenarioFactory_var = KryVar<QoISUIGenericMultipipeScenarioFactory>;
