#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

#include <cstdint>

/// The scenario of one screen that the desktop viewer fills. Its setters store what they are given, unchecked.
class QoISUIScenarioWall : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioWall, QoISUIScenario)

public:
    enum class WallMode : std::uint32_t {
        Desktop = 0,  ///< the built-in desktop wall, which follows the desktop camera
        Immersive = 1 ///< a wall that a configuration file describes
    };

    enum class ScaleMode : std::uint32_t {
        Automatic = 0,
        Manual = 1 ///< the model scale applies
    };

    virtual HRESULT GetWallMode(WallMode& oMode) const = 0;
    virtual HRESULT SetWallMode(WallMode iMode) = 0;

    virtual HRESULT GetModelScale(double& oScale) const = 0;
    virtual HRESULT SetModelScale(double iScale) = 0;

    virtual HRESULT GetScaleMode(ScaleMode& oMode) const = 0;
    virtual HRESULT SetScaleMode(ScaleMode iMode) = 0;

    /// @{
    /// The full-screen mode that the viewer is given, 1 at first. With 0 it stays in its window, which ends the wall.
    virtual HRESULT GetScreenIndex(unsigned int& oIndex) const = 0;
    virtual HRESULT SetScreenIndex(unsigned int iIndex) = 0;
    /// @}
};

using QoISUIScenarioWall_var = KryVar<QoISUIScenarioWall>;
