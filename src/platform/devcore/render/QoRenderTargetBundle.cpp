#include "platform/devcore/render/QoRenderTargetBundle.h"

#include "platform/scenekit/KryPickingRender.h"
#include "platform/visbase/Kry3DViewpoint.h"

QoUnknownPtr<QoRenderTargetBundle> QoRenderTargetBundle::Create(QoUnknownPtr<QoBagRepAssembly> iAssembly) {
    return qoAdopt(new QoRenderTargetBundle(iAssembly ? std::move(iAssembly) : qoMake<QoBagRepAssembly>()));
}

QoRenderTargetBundle::TargetId QoRenderTargetBundle::CreateTarget(Kry3DBagRep* ioBag) {
    if (!ioBag)
        return kNoTarget;
    const std::vector<Kry3DRep*> others = ioBag->GetChildren();
    ioBag->Empty();
    ioBag->AddChild(m_assembly->RootRep());
    for (Kry3DRep* const other : others)
        ioBag->AddChild(other);
    m_targets.emplace_back(ioBag);
    return static_cast<TargetId>(m_targets.size());
}

QoRenderTargetBundle::TargetId QoRenderTargetBundle::CreateTarget(Kry3DViewpoint* ioViewpoint) {
    return ioViewpoint ? CreateTarget(ioViewpoint->GetBag()) : kNoTarget;
}

void QoRenderTargetBundle::PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin, const KryMathVector& iAxis) {
    for (const KryRepWeakRef& target : m_targets) {
        if (const auto* const bag = target.As<Kry3DBagRep>()) {
            KryPickingRender::Pick(*bag, {iOrigin, -iAxis}, ioPaths);
            return;
        }
    }
}
