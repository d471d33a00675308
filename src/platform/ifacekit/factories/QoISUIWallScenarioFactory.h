#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"

/// Builds the wall that a configuration file describes. A number that is not above 0 fails a check and changes nothing.
class QoISUIWallScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIWallScenarioFactory, KryBaseUnknown)

public:
    /// In millimetres.
    virtual void PupillaryDistance(double iDist) = 0;

    /// Replaces the speed of every translation in the file.
    virtual void NavigationSpeed(double iSpeed) = 0;

    /// How large the model appears; 1, life size, at first.
    virtual void ManualScale(double iScale) = 0;

    /// A new scenario, which reads the file and this factory's options at each of its activations.
    virtual QoISUIScenarioWall_var BuildScenario() const = 0;
};

using QoISUIWallScenarioFactory_var = KryVar<QoISUIWallScenarioFactory>;
