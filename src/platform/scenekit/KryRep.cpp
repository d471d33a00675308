/*
 * Keeps the links between parents and children in step from both sides, and settles who dies with
 * whom. Attach and Detach edit both lists and then report the change; the destructor and Destroy
 * both go through LeaveScene.
 */
#include "platform/scenekit/KryRep.h"

#include "platform/scenekit/KryRepRender.h"

#include <algorithm>

KryRepWeakRef::KryRepWeakRef(const KryRep* iRep) : m_anchor(iRep ? iRep->m_anchor : nullptr) {}

KryRep::KryRep() : m_anchor(std::make_shared<KryRep*>(this)) {}

// The children go last, so that the destructor of a subclass still finds them.
KryRep::~KryRep() {
    LeaveScene();
    while (!m_children.empty()) {
        KryRep* const child = m_children.back();
        m_children.pop_back();
        // Unlinked before Destroy, or the child's LeaveScene would call back into this
        // half-destroyed rep. A child that has another parent or an owner lives on.
        std::erase(child->m_parents, this);
        if (child->m_parents.empty() && !child->m_hasOwner)
            child->Destroy();
    }
}

void KryRep::Destroy() {
    LeaveScene();
    Release();
}

void KryRep::Draw(KryRepRender& ioRender) const {
    for (const KryRep* child : m_children)
        ioRender.Traverse(*child);
}

void KryRep::Attach(KryRep* iChild) {
    if (!iChild || std::ranges::count(iChild->m_parents, this) > 0 || IsAtOrBelow(*iChild))
        return;
    m_children.push_back(iChild);
    iChild->m_parents.push_back(this);
    OnContentsChanged();
}

void KryRep::Detach(KryRep* iChild) {
    if (std::erase(m_children, iChild) == 0)
        return;
    std::erase(iChild->m_parents, this);
    OnContentsChanged();
}

bool KryRep::IsAtOrBelow(const KryRep& iAncestor) const {
    return this == &iAncestor ||
           std::ranges::any_of(m_parents, [&](const KryRep* iParent) { return iParent->IsAtOrBelow(iAncestor); });
}

void KryRep::LeaveScene() {
    *m_anchor = nullptr;
    // Ends because each Detach erases its parent from m_parents.
    while (!m_parents.empty())
        m_parents.back()->Detach(this);
}
