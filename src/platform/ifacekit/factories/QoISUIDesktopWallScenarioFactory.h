#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioWall.h"

#include <cstdint>

/// Gathers the options of a desktop wall and builds it. A number that is not above 0 fails a check and changes nothing.
class QoISUIDesktopWallScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIDesktopWallScenarioFactory, KryBaseUnknown)

public:
    enum class DesktopWallNavMode : std::uint32_t { Examine = 0, Fly = 1, Walk = 2 };

    /// In millimetres.
    virtual void PupillaryDistance(int iDist) = 0;
    /// In centimetres.
    virtual void ScreenEyeDistance(int iScreenEyeDistance) = 0;
    /// In millimetres.
    virtual void ScreenSize(int iScreenWidth, int iScreenHeight) = 0;
    virtual void ActiveStereoscopy(bool iOn) = 0;
    /// Fly and Walk open a gamepad; Examine does not.
    virtual void DefaultNavigation(DesktopWallNavMode iMode) = 0;
    virtual void NavigationSpeed(double iSpeed) = 0;
    virtual void AutoScale() = 0;
    virtual void ManualScale(float iScale) = 0;

    /// A new scenario, which reads this factory's options at each of its activations.
    virtual QoISUIScenarioWall_var BuildScenario() const = 0;
};

using QoISUIDesktopWallScenarioFactory_var = KryVar<QoISUIDesktopWallScenarioFactory>;
