/*
 * Draws a stylus as two cubes and a beam and keeps the three on one pose. Create checks its
 * arguments before the constructor builds the cubes and hands the beam to the viewer. Update moves
 * the larger cube, derives the tip's pose from the same transformation for the smaller one, and
 * reshapes the beam last, after which the viewer is redrawn. The destructor takes the beam out of
 * the viewer, while the cubes go with their unique pointers.
 */
#include "selection/stylus/QoStylusRepresentation.h"

#include "platform/visbase/KryVuzViewer.h"
#include "rendering/stereo/desk/QoBoxRepresentation.h"
#include "selection/stylus/QoStylusBeamRep.h"

namespace {

/// @{
/// The beam of a stylus whose pose has the scale 1.
constexpr float kBeamLength = 3000.0F;
constexpr float kBeamControlLength = 200.0F;
constexpr float kBeamStartRadius = 1.0F;
constexpr float kBeamEndRadius = 0.5F;
/// @}

std::unique_ptr<QoBoxRepresentation> CreateCube(KryVuzViewer& ioViewer, const KryMathTransformation& iPose,
                                                float iSide) {
    auto cube = QoBoxRepresentation::Create(&ioViewer, iPose, iSide, iSide, iSide);
    // Both cubes lie on the stylus's own picking ray.
    if (cube)
        cube->MakeUnpickable();
    return cube;
}

} // namespace

std::unique_ptr<QoStylusRepresentation> QoStylusRepresentation::Create(KryVuzViewer* iViewer,
                                                                       const KryMathTransformation& iPose,
                                                                       float iDiameter, float iLength) {
    // Written as 0<x so that a size that is not a number is refused along with zero and negative
    // ones.
    if (!QO_CHECK(iViewer) || !QO_CHECK(0<iDiameter) || !QO_CHECK(0<iLength))
        return {};
    return std::unique_ptr<QoStylusRepresentation>(new QoStylusRepresentation(*iViewer, iPose, iDiameter, iLength));
}

// m_Length must stay declared ahead of m_Extent: members are initialised in the order of their
// declaration, and ExtentTransformation reads the length to place the smaller cube.
QoStylusRepresentation::QoStylusRepresentation(KryVuzViewer& ioViewer, const KryMathTransformation& iPose,
                                               float iDiameter, float iLength)
    : m_Length(iLength), m_Base(CreateCube(ioViewer, iPose, iDiameter)),
      m_Extent(CreateCube(ioViewer, ExtentTransformation(iPose), iDiameter / 2.0F)), m_VuzViewer(&ioViewer),
      m_Beam(KryMakeRep<QoStylusBeamRep>()) {
    QO_CHECK_AS(m_Base, "pStylusBase");
    QO_CHECK_AS(m_Extent, "pStylusExtent");
    ioViewer.AddRep(m_Beam.Get());
}

QoStylusRepresentation::~QoStylusRepresentation() {
    QO_CHECK(m_Base);
    QO_CHECK(m_Extent);
    QO_CHECK(SUCCEEDED(DestroyBeamRepresentation()));
}

HRESULT QoStylusRepresentation::Update(const KryMathTransformation& iTransfo,
                                       const QoOpt<KryMathPoint>& iSnappingPoint) {
    if (!QO_CHECK(m_Base) || !QO_CHECK(m_Extent))
        return E_FAIL;
    // A failure here leaves the tip and the beam at their former pose.
    if (!QO_CHECK(SUCCEEDED(m_Base->UpdateBoxTransfo(iTransfo))))
        return E_FAIL;
    const KryMathTransformation extentTransfo = ExtentTransformation(iTransfo);
    if (!QO_CHECK(SUCCEEDED(m_Extent->UpdateBoxTransfo(extentTransfo))))
        return E_FAIL;
    if (!QO_CHECK(m_Beam))
        return E_FAIL;
    return QO_CHECK(SUCCEEDED(UpdateBeamRepresentation(iTransfo, iSnappingPoint))) ? S_OK : E_FAIL;
}

KryMathTransformation QoStylusRepresentation::ExtentTransformation(const KryMathTransformation& iPose) const {
    // The shift stands on the right, so it is made in the stylus's own frame and follows its
    // rotation and scale: with a length of 100 and a pose scaled by 2, the tip is 200 from the
    // pose's origin.
    return iPose * KryMathTransformation::Translation(-m_Length * kAxisZ);
}

HRESULT QoStylusRepresentation::UpdateBeamRepresentation(const KryMathTransformation& iTransfo,
                                                         const QoOpt<KryMathPoint>& iSnappingPoint) {
    if (!QO_CHECK(m_VuzViewer))
        return E_FAIL;
    // The norm of the transformed unit vector is the scale of the pose along Z. At a scale of 0.5
    // the beam is 1500 long, with a control length of 100 and radii of 0.5 and 0.25.
    const KryMathVector ahead = iTransfo * -kAxisZ;
    const auto scale = static_cast<float>(ahead.Norm());

    QoStylusBeamGP& beam = m_Beam->Primitive();
    beam.SetLength(kBeamLength * scale);
    beam.SetControlLength(kBeamControlLength * scale);
    beam.SetStartRadius(kBeamStartRadius * scale);
    beam.SetEndRadius(kBeamEndRadius * scale);
    beam.SetOrigin(KryMathPointf(iTransfo.GetOrigin()));
    beam.SetDirection(KryMathDirectionf(ahead));
    // The primitive lives on between updates, so a missing point has to be cleared explicitly or
    // the beam could go on bending to an earlier one.
    if (iSnappingPoint)
        beam.SetSnappingPoint(KryMathPointf(*iSnappingPoint));
    else
        beam.ClearSnappingPoint();
    m_VuzViewer.Get()->Redraw();
    return S_OK;
}

HRESULT QoStylusRepresentation::DestroyBeamRepresentation() {
    if (!QO_CHECK(m_VuzViewer))
        return E_FAIL;
    // The viewer was given a plain pointer, so it must let go of the beam before the owner is
    // reset.
    m_VuzViewer.Get()->RemoveRep(m_Beam.Get());
    m_Beam.Reset();
    return S_OK;
}
