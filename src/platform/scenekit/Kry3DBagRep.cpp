/*
 * Reads its children from the base class's list and measures its bounds by merging theirs, then
 * applying the bag's pose once to the sum.
 */
#include "platform/scenekit/Kry3DBagRep.h"

void Kry3DBagRep::Empty() {
    // Ends only because each Detach shortens the list.
    while (!Children().empty())
        Detach(Children().back());
}

Kry3DRep* Kry3DBagRep::GetChild(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetChildCount())
        return nullptr;
    // The cast holds because AddChild takes nothing but a Kry3DRep.
    return static_cast<Kry3DRep*>(Children()[static_cast<std::size_t>(iIndex)]);
}

std::vector<Kry3DRep*> Kry3DBagRep::GetChildren() const {
    std::vector<Kry3DRep*> children;
    children.reserve(Children().size());
    for (KryRep* child : Children())
        children.push_back(static_cast<Kry3DRep*>(child));
    return children;
}

void Kry3DBagRep::SetMatrix(const Kry4x4Matrix& iParentFromBag) {
    m_matrix = iParentFromBag;
    // Both measured bounds depend on the matrix, so the change is announced once the new one is
    // stored.
    OnContentsChanged();
}

void Kry3DBagRep::ResetMatrix() {
    m_matrix.reset();
    OnContentsChanged();
}

KryBoundingBox Kry3DBagRep::MeasureExtent() const {
    KryBoundingBox extent;
    for (int index = 0; index < GetChildCount(); ++index)
        extent += GetChild(index)->GetExtent();
    return extent.Transformed(GetPose());
}

Kry3DBoundingSphere Kry3DBagRep::MeasureSphere() const {
    Kry3DBoundingSphere sphere;
    // An unbounded sphere adds nothing to the sum, so a Qo3DInfiniteBagRep among the children does
    // not widen it.
    for (int index = 0; index < GetChildCount(); ++index)
        sphere += GetChild(index)->GetBoundingElement();
    return sphere.Transformed(GetPose());
}
