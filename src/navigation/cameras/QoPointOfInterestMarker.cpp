/*
 * Draws a ring around a camera's point of interest and puts it into the VR viewpoints or takes it
 * out. The ring sits in a custom rep inside a bag: UpdatePOI changes the ring, while Display poses
 * the bag and hands it to the host's rep services. Without those services nothing is shown or
 * removed.
 */
#include "navigation/cameras/QoPointOfInterestMarker.h"

#include "platform/ifacekit/QoCameraData.h"
#include "platform/ifacekit/QoIRepServices.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DLineGP.h"

namespace {

/// The renderer's style for the ring's line. It has none of the flags that decide about showing and picking.
constexpr std::uint32_t kRingStyle = 0xFD040500;
constexpr KryColor kRingColor{255, 0, 0, 255};
constexpr float kFullTurn = static_cast<float>(2.0 * KryPI);

} // namespace

QoPointOfInterestMarker::QoPointOfInterestMarker()
    : m_POIBag(Kry3DBagRep::CreateRep()), _POIRep(Kry3DCustomRep::CreateRep()) {
    // The bag carries the pose and the rep the ring, so either can change without the other.
    m_POIBag->AddChild(_POIRep.Get());
}

QoPointOfInterestMarker::~QoPointOfInterestMarker() = default;

void QoPointOfInterestMarker::UpdatePOI(const QoCameraData& iCamera, const KryMathTransformation& iSceneFromHead) {
    const KryMathVector sight = -iSceneFromHead.GetColumn(2);
    const KryMathVector down = -iSceneFromHead.GetColumn(1);
    // The circle's plane is perpendicular to the head's sight, so the user sees it face on.
    const auto ring =
        Kry3DArcCircleGP::Create(iCamera.pointOfInterest, sight, iCamera.radius, sight.Cross(down), 0.0, kFullTurn);
    // The old ring is known only by this pointer, so it is taken out as the pointer moves on to
    // the new one.
    _POIRep->RemoveGP(std::exchange(m_POIRing, ring.Get()));
    _POIRep->AddGP(ring);

    _POIRep->SetBoundingElement(Kry3DBoundingSphere::Unbounded());
    _POIRep->SetGraphicAttributeSet({kRingStyle, kRingColor});
    _POIRep->SetInheritanceMode(KryRep::kInheritColor | KryRep::kInheritAlpha);
}

void QoPointOfInterestMarker::Display(KryVuzViewer* iViewer, const Kry3DBagRep* iModelBag) {
    // Without the reset, a call with no model bag would keep the pose of an earlier one.
    m_POIBag->ResetMatrix();
    if (iModelBag && iModelBag->GetMatrix())
        m_POIBag->SetMatrix(*iModelBag->GetMatrix());
    if (QoIRepServices* const services = QoIRepServices::GetInstance())
        services->AddRepInVRViewpoints(iViewer, m_POIBag.Get(), /*iAsActor=*/false);
}

void QoPointOfInterestMarker::Remove(KryVuzViewer* iViewer) {
    if (QoIRepServices* const services = QoIRepServices::GetInstance())
        services->RemoveRepFromVRViewpoints(iViewer, m_POIBag.Get(), /*iAsActor=*/false);
}
