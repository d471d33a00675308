/*
 * Builds its whole chain in the constructor, from the leaf upwards, before a rep can be added.
 */
#include "rendering/QoSUIVRBagRepAssembly.h"

#include "platform/scenekit/Kry3DFilterBagRep.h"

QoUnknownPtr<QoSUIVRBagRepAssembly> QoSUIVRBagRepAssembly::Create() {
    return qoAdopt(new QoSUIVRBagRepAssembly);
}

QoSUIVRBagRepAssembly::QoSUIVRBagRepAssembly() : QoSUIUncutBagRepAssembly(Kry3DFinalBagRep::CreateRep()) {
    Kry3DFilterBagRep* const viewModeRep = Kry3DFilterBagRep::CreateRep();
    QO_ASSERT(viewModeRep);
    viewModeRep->AddFilter(KryVisRepViewModeFilter::Create(KryVisRepViewModeFilter::kMaterialViewMode));
    viewModeRep->AddChild(CreateMaterialNode());
    // Passed twice, being both the top of the chain and the rep from which nothing is cut.
    HangUncut(viewModeRep, viewModeRep);
    RootRep()->SetInheritanceMode(KryRep::kInheritNothing);
}
