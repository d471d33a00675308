#pragma once

#include "platform/scenekit/Kry3DBagRep.h"

/// The bags from which a render target bundle hangs its reps. This base has only the root; a subclass puts a chain of
/// bags below it. The root dies with the assembly, and so do the reps below it that have no owner or other parent.
class QoBagRepAssembly : public QoRefCounted {
public:
    Kry3DBagRep* RootRep() const { return m_rootRep.Get(); }

    virtual void AddRep(Kry3DRep* iRep) { m_rootRep->AddChild(iRep); }
    virtual void RemoveRep(Kry3DRep* iRep) { m_rootRep->RemoveChild(iRep); }

private:
    KryRepOwner<Kry3DBagRep> m_rootRep{Kry3DBagRep::CreateRep()};
};
