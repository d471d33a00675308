/*
 * Measures the viewpoint's bag and keeps only the lowest z; with a null bag the measuring writes
 * nothing, and the height stays 0.
 */
#include "navigation/QoModelFloor.h"

#include "core/services/QoVisTools.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/visbase/Kry3DViewpoint.h"

double qoModelFloorHeight(const Kry3DViewpoint& iViewpoint) {
    KryMathPoint sphereCenter;
    KryMathPoint boxCenter;
    double largestExtent = 0.0;
    double lowestZ = 0.0;
    QoVisTools::GetModelBoundings(iViewpoint.GetBag(), sphereCenter, 0.0F, boxCenter, largestExtent, lowestZ);
    return lowestZ;
}
