/*
 * Shows one assembly in many bags by making its root a child of each of them, so a rep added once
 * appears in every target. The targets are held by weak references: the bundle does not keep them
 * alive, and picking skips those that are gone.
 */
#include "platform/devcore/render/QoRenderTargetBundle.h"

#include "platform/mathcore/KryMathPlane.h"
#include "platform/scenekit/KryPickingRender.h"
#include "platform/visbase/Kry3DViewpoint.h"

namespace {

constexpr double kHitValue = 1.0;

} // namespace

QoUnknownPtr<QoRenderTargetBundle> QoRenderTargetBundle::Create(QoUnknownPtr<QoBagRepAssembly> iAssembly) {
    return qoAdopt(new QoRenderTargetBundle(iAssembly ? std::move(iAssembly) : qoMake<QoBagRepAssembly>()));
}

QoRenderTargetBundle::TargetId QoRenderTargetBundle::CreateTarget(Kry3DBagRep* ioBag) {
    if (!ioBag)
        return kNoTarget;
    // The bag is emptied and refilled to put the root in front while the others keep their order:
    // a, b becomes root, a, b.
    const std::vector<Kry3DRep*> others = ioBag->GetChildren();
    ioBag->Empty();
    ioBag->AddChild(m_assembly->RootRep());
    for (Kry3DRep* const other : others)
        ioBag->AddChild(other);
    m_targets.emplace_back(ioBag);
    // The id is the position plus one, so the first target gets 1 and never kNoTarget. Entries are
    // not removed when a target dies, which keeps later ids valid.
    return static_cast<TargetId>(m_targets.size());
}

QoRenderTargetBundle::TargetId QoRenderTargetBundle::CreateTarget(Kry3DViewpoint* ioViewpoint) {
    return ioViewpoint ? CreateTarget(ioViewpoint->GetBag()) : kNoTarget;
}

void QoRenderTargetBundle::PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin, const KryMathVector& iAxis) {
    for (const KryRepWeakRef& target : m_targets) {
        if (const auto* const bag = target.As<Kry3DBagRep>()) {
            // The axis is negated because rays run along minus their axis. One target is enough,
            // as going on would report the shared reps again for each further one. With no target
            // left, the list stays as it was.
            KryPickingRender::Pick(*bag, {iOrigin, -iAxis}, ioPaths);
            return;
        }
    }
}

QoOpt<QoMathPointer> QoRenderTargetBundle::Pick(const QoMathPointer& iRay) {
    KryPickPathList paths;
    PickAll(paths, iRay.origin, iRay.axis);
    const KryPickPath* const nearest = paths.GetPath(1);
    if (!nearest)
        return {};
    return QoMathPointer{nearest->GetGlobalIntersectionPoint(), nearest->GetGlobalNormal(), kHitValue};
}

QoOpt<QoMathPointer> QoRenderTargetBundle::IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                                          const KryMathVector& iNormal) {
    if (iRay.axis.SquareNorm() == 0.0 || iNormal.SquareNorm() == 0.0)
        return {};
    const KryMathLine line(iRay.origin, -iRay.axis);
    double distance = 0.0;
    // From (0, 0, 5) with axis (0, 0, 1), a level plane at height 2 is hit at distance 3; one at
    // height 8 lies at -3, behind the origin, and gives nothing.
    if (KryMathPlane({0.0, 0.0, iHeight}, iNormal).Intersect(line, distance) != KryMathPlane::OnePoint ||
        distance <= 0.0)
        return {};
    return QoMathPointer{line.EvalPoint(distance), iNormal, kHitValue};
}
