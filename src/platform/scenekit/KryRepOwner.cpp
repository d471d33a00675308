/*
 * Moves ownership between reps and keeps the mark on the rep in step.
 */
#include "platform/scenekit/KryRepOwner.h"

#include "platform/scenekit/KryRep.h"

void KryRepOwnerBase::Own(KryRep* iRep) {
    KryRep* const previous = Disown();
    m_rep = iRep;
    if (iRep)
        iRep->m_hasOwner = true;
    // Owning the same rep again must not destroy it.
    if (previous && previous != iRep)
        previous->Destroy();
}

KryRep* KryRepOwnerBase::Disown() {
    KryRep* const rep = m_rep.Get();
    m_rep.Reset();
    if (rep)
        rep->m_hasOwner = false;
    return rep;
}
