/*
 * Builds a closed pyramid mesh once, at construction, and hangs it below the root. Later changes
 * of pose and colour touch only the root, so the length is fixed for the object's life.
 */
#include "platform/devcore/render/QoArrowheadRenderRep.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"

namespace {

constexpr double kHalfWidthPerLength = 0.4;
constexpr double kHalfHeightPerLength = 0.12;

// A length of 10 gives a diamond base 8 wide and 2.4 high, with the tip at (0, 0, -10).
KryMesh Pyramid(double iLength) {
    const double halfWidth = iLength * kHalfWidthPerLength;
    const double halfHeight = iLength * kHalfHeightPerLength;
    // Runs counter-clockwise seen from +Z. Together with the corner, tip, next corner order of the
    // sides, this makes every face wind outwards; reversing one of them would turn its faces
    // inwards.
    const std::vector<KryMathPoint> base{
        {halfWidth, 0, 0}, {0, halfHeight, 0}, {-halfWidth, 0, 0}, {0, -halfHeight, 0}};
    const KryMathPoint tip(0, 0, -iLength);

    KryMesh mesh;
    mesh.AddPolygon(base);
    // The remainder closes the ring: the last side joins corner 3 to corner 0.
    for (std::size_t corner = 0; corner < base.size(); ++corner)
        mesh.AddPolygon({base[corner], tip, base[(corner + 1) % base.size()]});
    return mesh;
}

} // namespace

QoArrowheadRenderRep::QoArrowheadRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode,
                                           double iLength)
    : QoRenderRep(std::move(iRenderTarget), iMode) {
    auto* const pyramid = Kry3DCustomRep::CreateRep();
    pyramid->AddGP(Kry3DFaceGP::Create(Pyramid(iLength)));
    Root().AddChild(pyramid);
    Root().SetPickMode(KryRep::kUnpickable);
    // The pyramid is given no colour of its own, so that it can take the one that Color sets on
    // the root.
    Root().SetInheritanceMode(KryRep::kInheritColor);
}

QoUnknownPtr<QoArrowheadRenderRep> QoArrowheadRenderRep::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                                QoRenderMode iMode, double iLength) {
    if (!QO_CHECK(iRenderTarget))
        return {};
    return qoAdopt(new QoArrowheadRenderRep(std::move(iRenderTarget), iMode, iLength));
}
