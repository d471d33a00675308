#pragma once

#include "platform/devcore/render/QoBagRepAssembly.h"
#include "platform/devcore/render/QoRenderTarget.h"

#include <vector>

class Kry3DViewpoint;

/// Shows one set of reps in any number of targets, for as long as it lives.
class QoRenderTargetBundle final : public QoRenderTarget {
public:
    using TargetId = unsigned;
    static constexpr TargetId kNoTarget = 0;

    /// @param iAssembly null for a plain one, whose root takes the reps itself
    static QoUnknownPtr<QoRenderTargetBundle> Create(QoUnknownPtr<QoBagRepAssembly> iAssembly = nullptr);

    /// @{
    /// Makes the assembly's root the first child of a bag, or of a viewpoint's bag. kNoTarget for null.
    TargetId CreateTarget(Kry3DBagRep* ioBag);
    TargetId CreateTarget(Kry3DViewpoint* ioViewpoint);
    /// @}

    /// Never null.
    QoBagRepAssembly* RootAssembly() const { return m_assembly.Get(); }

    void AddRep(Kry3DRep* iRep) override { m_assembly->AddRep(iRep); }
    void RemoveRep(Kry3DRep* iRep) override { m_assembly->RemoveRep(iRep); }
    QoOpt<QoMathPointer> Pick(const QoMathPointer& iRay) override;
    /// Among everything in the first target that still exists.
    void PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin, const KryMathVector& iAxis) override;
    /// Empty for a zero axis or normal.
    QoOpt<QoMathPointer> IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                        const KryMathVector& iNormal) override;

private:
    explicit QoRenderTargetBundle(QoUnknownPtr<QoBagRepAssembly> iAssembly) : m_assembly(std::move(iAssembly)) {}

    QoUnknownPtr<QoBagRepAssembly> m_assembly;
    std::vector<KryRepWeakRef> m_targets;
};
