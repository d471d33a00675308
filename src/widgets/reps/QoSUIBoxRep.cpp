/*
 * Turns a stored box and colour into coloured faces under one scene bag. The constructor and both
 * setters store their values first and lead to Build(), which makes the faces anew from the
 * fields. With iRebuild false a setter leaves the old faces in place until the next build.
 */
#include "widgets/reps/QoSUIBoxRep.h"

#include "widgets/reps/QoRepGeometry.h"

#include <algorithm>

QoSUIBoxRep::QoSUIBoxRep(const QoNRBox& iBox) : m_box(iBox) {
    Build();
}

HRESULT QoSUIBoxRep::SetColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild) {
    m_color = {iRed, iGreen, iBlue, iAlpha};
    return iRebuild ? Build() : S_OK;
}

HRESULT QoSUIBoxRep::SetBox(const QoNRBox& iBox, bool iRebuild) {
    m_box = iBox;
    return iRebuild ? Build() : S_OK;
}

HRESULT QoSUIBoxRep::Build() {
    KryGraphicAttributeSet attributes{KryGraphicAttributeSet::kNoPick | KryGraphicAttributeSet::kTypeVolume,
                                      m_color.Drawn()};
    // The attributes, the faces and the bag get the same answer from m_color, so they agree on
    // transparency.
    attributes.Set(KryGraphicAttributeSet::kTransparent, m_color.IsTranslucent());

    m_faces = KryMakeRep<KrySurfacicRep>();
    for (const auto& face : qoBuildBoxFaces(KryMathPointf(m_box.Origin()), KryMathVectorf(m_box.U()),
                                            KryMathVectorf(m_box.V()), KryMathVectorf(m_box.W())))
        m_faces->AddGP(face, attributes);
    m_faces->SetTransparentMode(m_color.IsTranslucent());
    SetTransparentMode(m_color.IsTranslucent());

    const KryMathVector lengths = m_box.Lengths();
    const Kry3DBoundingSphere bounds(m_box.Center(), std::max({lengths.x, lengths.y, lengths.z}) / 2.0);
    m_faces->SetBoundingElement(bounds);
    AddChild(m_faces.Get());
    // The faces keep the sphere in the bag's own coordinates; the bag's sphere carries the pose
    // held at build time.
    SetBoundingElement(bounds.Transformed(GetPose()));
    return S_OK;
}
