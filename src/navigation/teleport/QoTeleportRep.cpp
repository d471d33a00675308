/*
 * Shows where a teleport would lead by adding and removing two bags as children of the rep, so
 * being shown is a matter of parentage, not of a flag. The aim pose places the laser bag, and the
 * marker then follows the end of the beam computed from it. Update stretches the laser between two
 * points and decides on the marker, but leaves it to ShowLaser to bring in the laser itself.
 */
#include "navigation/teleport/QoTeleportRep.h"

#include "core/services/QoVisTools.h"
#include "rendering/representations/QoPointerRep.h"

namespace {

constexpr float kLaserLength = 5000.0F;
constexpr float kLaserRadius = 2.0F;
constexpr const char* kMarkerFile = "Teleport.wvr";

} // namespace

KryRepOwner<QoTeleportRep> QoTeleportRep::Create(const KryMathVector& iAimAxis) {
    return KryRepOwner<QoTeleportRep>(new QoTeleportRep(iAimAxis));
}

QoTeleportRep::QoTeleportRep(const KryMathVector& iAimAxis)
    : m_laserBag(Kry3DFinalBagRep::CreateRep()),
      m_pointer(KryMakeRep<QoPointerRep>(iAimAxis, kLaserLength, kLaserRadius)),
      m_targetBag(Kry3DFinalBagRep::CreateRep()) {
    m_laserBag->AddChild(m_pointer.Get());
    // Without its mesh the marker stays empty.
    m_targetBag->AddChild(QoVisTools::CreateRepresentation(kMarkerFile, KryGraphicAttributeSet::kNoPick));

    SetBoundingElement(Kry3DBoundingSphere::Unbounded());
    SetAttributeFlags(KryGraphicAttributeSet::kPointerFlags);
    VisSGObservableStatus::SetObservable(*this, true);
}

QoTeleportRep::~QoTeleportRep() = default;

void QoTeleportRep::ShowLaser() {
    AddChild(m_laserBag.Get());
}

// The pointer keeps its length and colour, so a later ShowLaser brings back the same laser unless
// HideTarget or Update ran in between.
void QoTeleportRep::Hide() {
    RemoveChild(m_laserBag.Get());
    RemoveChild(m_targetBag.Get());
}

void QoTeleportRep::HideTarget() {
    m_pointer->Rebuild();
    RemoveChild(m_targetBag.Get());
}

void QoTeleportRep::SetAimPose(const KryMathTransformation& iSceneFromAim) {
    // The laser goes first, because Beam reads its bag's pose to find the end where the marker
    // belongs.
    m_laserBag->SetMatrix(iSceneFromAim);
    m_targetBag->SetMatrix(KryMathTransformation(m_targetBag->GetPose().GetMatrix(), Beam().end.AsVector()));
}

void QoTeleportRep::SetTargetPose(const KryMathTransformation& iSceneFromTarget) {
    m_targetBag->SetMatrix(iSceneFromTarget);
}

void QoTeleportRep::Update(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iValid, double iScale) {
    m_pointer->SetFromTo(iFrom, iTo, iValid, iScale);
    if (iValid)
        AddChild(m_targetBag.Get());
    else
        RemoveChild(m_targetBag.Get());
}

QoPointerRay QoTeleportRep::GetPointerRecord() const {
    const bool laserShown = m_laserBag->GetNbParents() > 0;
    return laserShown ? Beam() : QoPointerRay();
}

// The constructor leaves the bounding element unbounded, and as long as it stays so the base
// class's invalidation is skipped.
void QoTeleportRep::SetInvalid() {
    if (!GetBoundingElement().IsUnbounded())
        Kry3DFinalBagRep::SetInvalid();
}

QoPointerRay QoTeleportRep::Beam() const {
    const KryMathTransformation sceneFromAim = GetPose() * m_laserBag->GetPose();
    // With the rep at identity, an unturned aim at (100, 0, 0), direction X and length 5000 end
    // the beam at (5100, 0, 0).
    return {sceneFromAim.GetOrigin(), sceneFromAim * KryMathPoint(m_pointer->Direction() * m_pointer->Length()), true};
}
