#pragma once

#include "platform/devcore/render/QoBagRepAssembly.h"

class QoUncutFilterLock;

/// Base of the assemblies whose reps are neither cut by the model's clipping planes nor drawn in its view mode.
class QoSUIUncutBagRepAssembly : public QoBagRepAssembly {
public:
    void AddRep(Kry3DRep* iRep) override;
    void RemoveRep(Kry3DRep* iRep) override;

protected:
    /// @param iLeafRep a new bag, which the subclass leaves to its chain
    explicit QoSUIUncutBagRepAssembly(Kry3DBagRep* iLeafRep);

    /// A new node above the leaf, under which reps are drawn with their materials.
    Kry3DBagRep* CreateMaterialNode() const;
    /// Leaves a chain to a new uncut filter under the root.
    /// @param iUncutFrom the rep of the chain from which on nothing is cut
    void HangUncut(Kry3DBagRep* iChain, Kry3DBagRep* iUncutFrom);

    Kry3DBagRep* const m_leafRep; ///< lives in the chain

private:
    QoUnknownPtr<QoUncutFilterLock> m_uncutLock;
};
