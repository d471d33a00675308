#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class Kry3DViewpoint;

/// Viewpoints as poses, from the eye to the scene: the columns are right, up and -sight.
class QoViewpointServices {
public:
    /// The identity for null.
    static KryMathTransformation GetVPPose(const Kry3DViewpoint* iViewpoint);
    /// The pose's scale is dropped. Ignores null.
    static void SetVPPose(Kry3DViewpoint* ioViewpoint, const KryMathTransformation& iPose);

    /// Levels the pose where it stands, so that its up is iAxis; it keeps its heading. A zero axis changes nothing.
    static void PutVPUp(const KryMathVector& iAxis, KryMathTransformation& ioPose);
};
