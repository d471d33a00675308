/*
 * Keeps added reps in a leaf bag and gives subclasses the pieces to hang it below the root, out of
 * reach of the clipping. A subclass builds its chain on CreateMaterialNode and then passes it to
 * HangUncut.
 */
#include "rendering/QoSUIUncutBagRepAssembly.h"

#include "platform/devcore/render/QoUncutFilterLock.h"
#include "platform/scenekit/Vis3DNodeGroupRep.h"

QoSUIUncutBagRepAssembly::QoSUIUncutBagRepAssembly(Kry3DBagRep* iLeafRep) : m_leafRep(iLeafRep) {
    QO_ASSERT(m_leafRep);
}

void QoSUIUncutBagRepAssembly::AddRep(Kry3DRep* iRep) {
    m_leafRep->AddChild(iRep);
}

void QoSUIUncutBagRepAssembly::RemoveRep(Kry3DRep* iRep) {
    m_leafRep->RemoveChild(iRep);
}

Kry3DBagRep* QoSUIUncutBagRepAssembly::CreateMaterialNode() const {
    Vis3DNodeGroupRep* const materialRep = Vis3DNodeGroupRep::CreateRep();
    QO_ASSERT(materialRep);
    materialRep->SetAttribute(Vis3DNodeGroupRep::Attribute::ViewMode, KryVisRepViewModeFilter::kMaterialViewMode);
    materialRep->AddChild(m_leafRep);
    return materialRep;
}

void QoSUIUncutBagRepAssembly::HangUncut(Kry3DBagRep* iChain, Kry3DBagRep* iUncutFrom) {
    Kry3DFilterBagRep* const uncutRep = Kry3DFilterBagRep::CreateRep();
    QO_ASSERT(uncutRep);
    uncutRep->AddChild(iChain);
    // The lock ties the filter to the rep where cutting ends, and is a member so that it lasts as
    // long as the assembly.
    m_uncutLock = QoUncutFilterLock::Create(uncutRep, iUncutFrom);
    if (Kry3DBagRep* const bagRep = RootRep(); QO_CHECK(bagRep))
        bagRep->AddChild(uncutRep);
}
