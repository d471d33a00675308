/*
 * Draws a beam by stretching one unit cylinder. MakeBeam builds it hidden, below a bag of its own,
 * and each Span replaces that bag's matrix, so moving the beam never rebuilds geometry.
 */
#include "platform/devcore/render/QoLaserRenderRep.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"

namespace {

constexpr double kSagPerRadius = 0.1;

} // namespace

QoUnknownPtr<QoLaserRenderRep> QoLaserRenderRep::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                        QoRenderMode iMode) {
    if (!QO_CHECK(iRenderTarget))
        return {};
    return qoAdopt(new QoLaserRenderRep(std::move(iRenderTarget), iMode));
}

QoUnknownPtr<QoLaserRenderRep> QoLaserRenderRep::Create(Kry3DBagRep& ioParent) {
    return qoAdopt(new QoLaserRenderRep(ioParent));
}

KryRepOwner<Kry3DBagRep> QoLaserRenderRep::MakeBeam(Kry3DBagRep& ioParent) {
    auto* const cylinder = Kry3DCustomRep::CreateRep();
    cylinder->AddGP(Kry3DCylinderGP::Create({}, kAxisZ, 1.0, kSagPerRadius));

    auto beam = KryMakeRep<Kry3DBagRep>();
    beam->AddChild(cylinder);
    // Hidden from the start, since there is no matrix yet and the bare unit cylinder would show;
    // Span reveals it.
    beam->SetAttributeFlags(KryGraphicAttributeSet::kPointerFlags | KryGraphicAttributeSet::kNoShow);
    beam->SetInheritanceMode(KryRep::kInheritColor | KryRep::kInheritAlpha);
    ioParent.AddChild(beam.Get());
    return beam;
}

void QoLaserRenderRep::Span(const KryMathPoint& iStart, const KryMathPoint& iEnd, double iRadius) {
    m_start = iStart;
    m_end = iEnd;
    m_radius = iRadius;

    const KryMathVector along = iEnd - iStart;
    const KryMathVector across = along.AnyPerpendicular() * iRadius;
    // The third axis keeps its full length and so carries the cylinder's end (0, 0, 1) to iEnd:
    // from (1, 0, 0) to (1, 0, 5) it is (0, 0, 5). The cross product uses the normalized direction
    // so that both cross axes have the same length and the beam stays round.
    m_beam->SetMatrix(KryMathTransformation::Frame(iStart, across, along.Normalized().Cross(across), along));
    // Equal ends leave no direction to build a frame from, so the beam is hidden until a later
    // span has some length.
    m_beam->SetShowMode(iStart == iEnd ? KryRep::kHidden : KryRep::kShown);
}

void QoLaserRenderRep::Color(const KryColor& iColor) {
    m_beam->SetColor(iColor);
    m_beam->SetTransparentMode(iColor.alpha < KryColor::kFull);
}
