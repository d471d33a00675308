#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"

#include <cstdint>

class KryMathTransformation;

/// The scenario of CAVEs and headsets.
class QoISUIScenarioMultipipe : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioMultipipe, QoISUIScenario)

public:
    enum class Mode : std::uint32_t {
        Cave = 0, ///< screens that stand in the room
        Hmd = 1
    };

    enum class ScaleMode : std::uint32_t {
        Automatic = 0,
        Manual = 1 ///< the configured model scale applies
    };

    /// Where the room is put in the scene when the scenario starts.
    enum class ICInitializationMode : std::uint32_t {
        KeepPlacement = 0,        ///< where it is; only the scale is applied
        UprightCamera = 1,        ///< at the desktop camera, turned upright
        Camera = 2,               ///< at the desktop camera, tilted as it is
        ModelFloor = 3,           ///< under the desktop camera, at the model's lowest point
        AmbianceStartingPose = 4, ///< where the 3D ambiance says
        GroundHeight = 5          ///< under the desktop camera, at the configured height
    };

    /// Where a button or analog of a controller is drawn, and its two extents. False unless the scenario is active and
    /// draws controllers that have the component.
    /// @param oLocal relative to its controller
    /// @param oWorld in the scene
    virtual bool GetComponentPosition(QoAtomicType::Type iType, const unsigned int& iComponentId,
                                      KryMathTransformation& oLocal, KryMathTransformation& oWorld, float& oExtent1,
                                      float& oExtent2) const = 0;
};

using QoISUIScenarioMultipipe_var = KryVar<QoISUIScenarioMultipipe>;
