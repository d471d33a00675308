#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "platform/syskit/KryUnicodeString.h"

class Kry3DRep;

/// Loads and measures representations.
class QoVisTools {
public:
    QoVisTools() = delete;

    /// Loads one of the installation's meshes, for the caller to own. Null when it cannot be read.
    /// @param iFlag its lowest bit becomes the rep's pick mode
    static Kry3DRep* CreateRepresentation(const KryUnicodeString& iFileName, int iFlag);

    /// Measures a rep in its parent's frame.
    /// @param oLargestExtent of its footprint: the height, along Z, does not count
    static void GetModelBoundings(Kry3DRep* ipRep, KryMathPoint& oSphereCenter, float iUnused, KryMathPoint& oBoxCenter,
                                  double& oLargestExtent, double& oLowestZ);
};
