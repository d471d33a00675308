#include "core/services/QoVisTools.h"

#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/scenekit/Kry3DBagRep.h"

#include <algorithm>

Kry3DRep* QoVisTools::CreateRepresentation(const KryUnicodeString& iFileName, int iFlag) {
    Kry3DRep* const rep = Qo3DRepHelpers::qoCreate3DRepFromWVR(iFileName);
    if (rep)
        rep->SetAttributeFlags(KryGraphicAttributeSet::kNoPick, (iFlag & KryGraphicAttributeSet::kNoPick) != 0);
    return rep;
}

void QoVisTools::GetModelBoundings(Kry3DRep* ipRep, KryMathPoint& oSphereCenter, float /*iUnused*/,
                                   KryMathPoint& oBoxCenter, double& oLargestExtent, double& oLowestZ) {
    if (!QO_CHECK(ipRep))
        return;
    oSphereCenter = ipRep->GetBoundingElement().GetCenter();
    const KryBoundingBox box = ipRep->ComputeBoundingBox();
    oBoxCenter = box.GetCenter();
    oLargestExtent = std::max(box.GetSize().x, box.GetSize().y);
    oLowestZ = box.GetMin().z;
}
