/*
 * Answers how much room a rep takes up in three ways: a sphere that was set or is measured on
 * demand, a loose extent that is cached, and a tight box that costs a full traversal at each call.
 * Caches are filled on first read and dropped upwards through the parents, whose bounds may rest
 * on this rep's.
 */
#include "platform/scenekit/Kry3DRep.h"

#include "platform/objkit/KryDowncast.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/scenekit/KryRepRender.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

namespace {

class BoundingBoxRender final : public KryRepRender {
public:
    const KryBoundingBox& Box() const { return m_box; }

    void DrawPrimitive(const KryGraphicPrimitive& iPrimitive, const KryGraphicAttributeSet&) override {
        for (const KryMathPointf& vertex : iPrimitive.GetMesh().vertices)
            m_box += WorldFromLocal() * KryMathPoint(vertex);
    }

private:
    bool Enters(const KryRep& iRep) override {
        // The path is still empty when the traversal asks about its root, so a hidden or unbounded
        // rep can be measured by itself.
        const bool isMeasuredRep = Path().empty();
        return isMeasuredRep ||
               (iRep.IsShown() && !static_cast<const Kry3DRep&>(iRep).GetBoundingElement().IsUnbounded());
    }

    KryBoundingBox m_box;
};

} // namespace

Kry3DRep::Kry3DRep() = default;
Kry3DRep::~Kry3DRep() = default;

const Kry3DBoundingSphere& Kry3DRep::GetBoundingElement() const {
    if (m_givenSphere)
        return *m_givenSphere;
    if (!m_measuredSphere)
        m_measuredSphere = MeasureSphere();
    return *m_measuredSphere;
}

void Kry3DRep::SetBoundingElement(const Kry3DBoundingSphere& iSphere) {
    m_givenSphere = iSphere;
    InvalidateParents();
}

void Kry3DRep::ComputeBoundingElement(bool iForce) {
    if (iForce)
        m_givenSphere.reset();
    // Without iForce, a sphere that was set stays and is still what GetBoundingElement() answers.
    m_measuredSphere = MeasureSphere();
    InvalidateParents();
}

void Kry3DRep::SetInvalid() {
    if (!KeepsGivenSphere())
        m_givenSphere.reset();
    m_measuredSphere.reset();
    InvalidateParents();
}

KryBoundingBox Kry3DRep::ComputeBoundingBox() const {
    BoundingBoxRender render;
    render.Traverse(*this);
    return render.Box();
}

const KryBoundingBox& Kry3DRep::GetExtent() const {
    if (!m_extent)
        m_extent = MeasureExtent();
    return *m_extent;
}

void Kry3DRep::SetGraphicMaterial(KryGraphicMaterial* iMaterial) {
    m_material = QoUnknownPtr<KryGraphicMaterial>(iMaterial);
}

// A subclass may ignore SetInvalid(), but a stale extent would make picks miss.
void Kry3DRep::OnContentsChanged() {
    // The extent goes first, and by a walk that no subclass can override: the default sphere is
    // measured from it, and one read in between would be built on the old extent.
    ForgetExtent();
    SetInvalid();
}

// While a bag is being destroyed it is no longer a 3D rep, but may still have children.
void Kry3DRep::InvalidateParents() {
    for (KryRep* parent : GetRepParents()) {
        if (auto* const bag = KryDowncast<Kry3DRep>(parent))
            bag->SetInvalid();
    }
}

void Kry3DRep::ForgetExtent() {
    m_extent.reset();
    for (KryRep* parent : GetRepParents()) {
        if (auto* const bag = KryDowncast<Kry3DRep>(parent))
            bag->ForgetExtent();
    }
}
