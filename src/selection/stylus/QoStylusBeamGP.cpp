/*
 * Turns the stored shape of a beam into a pipe mesh. Generate samples a cubic curve into ring
 * centres, sets a circle of vertices round each, and passes both to the pipe primitive. The
 * centres come first, since tangents and radii are both worked out from neighbouring centres.
 */
#include "selection/stylus/QoStylusBeamGP.h"

#include "platform/mathcore/KryMathConstants.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"

#include <cmath>

namespace {

constexpr std::size_t kRingCount = 50;
constexpr int kSideCount = 10;

/// The weights of a cubic Bezier curve whose last two control points are one.
struct BezierWeights {
    // Merges the weights of the two coinciding points into one, so the three add up to one: at 0.5
    // they are 0.125, 0.375 and 0.5.
    explicit BezierWeights(double iParameter) {
        const double rest = 1.0 - iParameter;
        start = rest * rest * rest;
        control = 3.0 * iParameter * rest * rest;
        end = iParameter * iParameter * (3.0 * rest + iParameter);
    }

    double start;
    double control;
    double end;
};

// Dividing by one less than the count puts ring 0 at 0 and ring 49 at 1, so the tube reaches both
// ends of the curve.
double ParameterOf(std::size_t iRing) {
    return static_cast<double>(iRing) / (kRingCount - 1);
}

// Sums the unit directions to the neighbours, so unequal ring spacing does not skew the result; an
// end ring has just one neighbour.
KryMathVector TangentAt(const std::vector<KryMathPoint>& iCenters, std::size_t iIndex) {
    KryMathVector tangent;
    if (iIndex + 1 < iCenters.size())
        tangent += (iCenters[iIndex + 1] - iCenters[iIndex]).Normalized();
    if (iIndex > 0)
        tangent += (iCenters[iIndex] - iCenters[iIndex - 1]).Normalized();
    return tangent.Normalized();
}

/// The ring collapses onto its centre when the tangent is parallel to Z.
void AddRing(std::vector<KryMathPoint>& ioVertices, const KryMathPoint& iCenter, const KryMathVector& iTangent,
             double iRadius) {
    const KryMathVector first = iTangent.Cross(kAxisZ).Normalized();
    const KryMathVector second = iTangent.Cross(first).Normalized();
    for (int side = 0; side < kSideCount; ++side) {
        const double angle = -2.0 * KryPI * side / kSideCount;
        ioVertices.push_back(iCenter + iRadius * (std::cos(angle) * first + std::sin(angle) * second));
    }
}

} // namespace

QoUnknownPtr<KryGraphicPrimitive> QoStylusBeamGP::Generate() const {
    const std::vector<KryMathPoint> centers = Centers();
    std::vector<KryMathPoint> vertices;
    vertices.reserve(kRingCount * kSideCount);
    for (std::size_t ring = 0; ring < kRingCount; ++ring)
        AddRing(vertices, centers[ring], TangentAt(centers, ring), RadiusAt(centers, ring));
    // The last two arguments are the directions in which the tube's ends face, both pointing out
    // of it.
    return Kry3DCurvedPipeGP::Create(centers, vertices, kSideCount, centers[0] - centers[1],
                                     centers[kRingCount - 1] - centers[kRingCount - 2]);
}

std::vector<KryMathPoint> QoStylusBeamGP::Centers() const {
    const KryMathPoint start = m_origin;
    const KryMathVector direction = m_direction;
    const KryMathPoint control = start + m_controlLength * direction;
    // A snapping point replaces the end outright, so the length then has no effect.
    const KryMathPoint end = m_snappingPoint ? KryMathPoint(*m_snappingPoint) : start + m_length * direction;

    std::vector<KryMathPoint> centers;
    centers.reserve(kRingCount);
    for (std::size_t ring = 0; ring < kRingCount; ++ring) {
        const BezierWeights weights(ParameterOf(ring));
        centers.emplace_back(weights.start * start.AsVector() + weights.control * control.AsVector() +
                             weights.end * end.AsVector());
    }
    return centers;
}

// The radius follows the spacing of the rings, and the curve's parameter only where they are far apart, so the beam
// does not taper evenly.
double QoStylusBeamGP::RadiusAt(const std::vector<KryMathPoint>& iCenters, std::size_t iIndex) const {
    const double squareSpacing = iIndex > 0 ? iCenters[iIndex].SquareDistanceTo(iCenters[iIndex - 1]) : 0.0;
    const double squareControlLength = static_cast<double>(m_controlLength) * m_controlLength;
    // The strict comparison also keeps a zero control length from being a divisor. With control
    // length 1 and spacing 0.1 the parameter is 0.01, which gives about 0.97 of the start radius.
    const BezierWeights weights(squareControlLength > squareSpacing ? squareSpacing / squareControlLength
                                                                    : ParameterOf(iIndex));
    return weights.start * m_startRadius + weights.end * m_endRadius;
}
