#pragma once

#include "platform/objkit/KryBaseUnknown.h"

enum class QO_NAVIGATION_TYPE { AirGrab = 0, Arrow = 1, Rotate = 2, Jump = 3 };

/// Tunes the four navigations that a headset's controllers drive.
class QoINavigationNextBehaviour : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoINavigationNextBehaviour, KryBaseUnknown)

public:
    /// Acts at once, and lasts only until the next flight, grab or jump has ended.
    virtual void ToggleNavigation(QO_NAVIGATION_TYPE iType, bool iOn) = 0;
    /// Whether two grabbing hands scale the model.
    virtual void ToggleScaling(bool iOn) = 0;
    /// Whether the grips carry texts.
    virtual void ToggleTooltips(bool iOn) = 0;

    /// @{
    /// Of a flight at full trigger: millimetres of the room per tick.
    virtual void SetMaxNavSpeed(float iSpeed) = 0;
    virtual float GetMaxNavSpeed() const = 0;
    /// @}

    /// @{
    /// Whether the user turns while the pad is held, rather than by one angle per click.
    virtual void SetContinuousRotation(bool iContinuous) = 0;
    virtual bool GetContinuousRotation() const = 0;
    /// @}

    /// @{
    /// Degrees per click.
    virtual void SetRotationAngle(double iDegrees) = 0;
    virtual double GetRotationAngle() const = 0;
    /// @}

    /// @{
    /// Degrees per second.
    virtual void SetRotationSpeed(double iDegreesPerSecond) = 0;
    virtual double GetRotationSpeed() const = 0;
    /// @}
};

using QoINavigationNextBehaviour_var = KryVar<QoINavigationNextBehaviour>;
