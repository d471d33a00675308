/*
 * Keeps a mesh together with the box around its vertices and hands itself to the renderer to be
 * drawn, whereas a dynamic primitive generates another one at each draw and forwards the call to
 * that.
 */
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

#include "platform/objkit/Check.h"
#include "platform/scenekit/KryRepRender.h"

KryGraphicPrimitive::KryGraphicPrimitive(KryMesh iMesh) : m_mesh(std::move(iMesh)) {
    QO_ASSERT(m_mesh.IsConsistent());
    // Without vertices the extent stays as constructed, which is the case for KryDynamicGP with
    // its default mesh.
    for (const KryMathPointf& vertex : m_mesh.vertices)
        m_extent += KryMathPoint(vertex);
}

void KryGraphicPrimitive::Draw(KryRepRender& ioRender, const KryGraphicAttributeSet& iAttributes) const {
    ioRender.DrawPrimitive(*this, iAttributes);
}

void KryDynamicGP::Draw(KryRepRender& ioRender, const KryGraphicAttributeSet& iAttributes) const {
    if (const QoUnknownPtr<KryGraphicPrimitive> primitive = Generate())
        primitive->Draw(ioRender, iAttributes);
}
