/*
 * Carries the path and the accumulated transformation through a recursive walk, in which a rep's
 * Draw calls Traverse again.
 */
#include "platform/scenekit/KryRepRender.h"

#include "platform/mathcore/Kry4x4Matrix.h"
#include "platform/scenekit/KryRep.h"

void KryRepRender::Traverse(const KryRep& iRep) {
    if (!Enters(iRep))
        return;

    const KryMathTransformation worldFromParent = m_worldFromLocal;
    if (const Kry4x4Matrix* const parentFromLocal = iRep.GetMatrix())
        m_worldFromLocal = worldFromParent * parentFromLocal->ToTransformation();
    m_path.push_back(&iRep);

    iRep.Draw(*this);

    m_path.pop_back();
    // The next sibling must start from the parent's frame, not from this rep's.
    m_worldFromLocal = worldFromParent;
}

bool KryRepRender::Enters(const KryRep& iRep) {
    return iRep.IsShown();
}
