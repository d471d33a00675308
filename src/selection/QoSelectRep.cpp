/*
 * Draws a selection beam that can be posed, aimed, shown and hidden. The beam sits in an inner bag
 * that carries the aim's pose, and Show and Hide attach or detach that bag, so pose and direction
 * can be set while hidden.
 */
#include "selection/QoSelectRep.h"

#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "rendering/representations/QoPointerRep.h"

namespace {

constexpr float kBeamRadius = 2.0F;

} // namespace

KryRepOwner<QoSelectRep> QoSelectRep::Create(const KryMathVector& iDirection) {
    return KryRepOwner<QoSelectRep>(new QoSelectRep(iDirection));
}

QoSelectRep::QoSelectRep(const KryMathVector& iDirection)
    : m_posedBag(Kry3DFinalBagRep::CreateRep()), m_beam(new QoPointerRep(iDirection, kDefaultLength, kBeamRadius)) {
    m_posedBag->AddChild(m_beam);
    SetBoundingElement(Kry3DBoundingSphere::Unbounded());
    SetAttributeFlags(KryGraphicAttributeSet::kPointerFlags);
    VisSGObservableStatus::SetObservable(*this, true);
}

void QoSelectRep::Show() {
    // The exchange makes repeated calls harmless: the bag is added once, and Hide removes it only
    // if it was added.
    if (!std::exchange(m_shown, true))
        AddChild(m_posedBag.Get());
}

void QoSelectRep::Hide() {
    if (std::exchange(m_shown, false))
        RemoveChild(m_posedBag.Get());
}

void QoSelectRep::SetPose(const KryMathTransformation& iSceneFromAim) {
    m_posedBag->SetMatrix(iSceneFromAim);
}

void QoSelectRep::SetDirection(const KryMathVector& iDirection) {
    m_beam->SetDirection(iDirection);
}

void QoSelectRep::SetFromTo(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iHighlighted, double iScale) {
    m_beam->SetFromTo(iFrom, iTo, iHighlighted, iScale);
}

void QoSelectRep::Update() {
    m_beam->Rebuild();
}

QoPointerInfo QoSelectRep::Pointer() const {
    if (!m_shown)
        return {};
    const KryMathTransformation sceneFromAim = Qo3DRepHelpers::qoPose(this) * Qo3DRepHelpers::qoPose(m_posedBag.Get());
    // The beam's end is computed in the aim's frame, then posed into the scene like its origin.
    return {.origin = sceneFromAim.GetOrigin(),
            .end = sceneFromAim * KryMathPoint(m_beam->Direction() * m_beam->Length()),
            .shown = true};
}

void QoSelectRep::SetInvalid() {
    // The constructor sets an unbounded sphere, which no change of the beam can outgrow, so the
    // base class is called only if another bound has replaced it.
    if (!GetBoundingElement().IsUnbounded())
        Kry3DFinalBagRep::SetInvalid();
}
