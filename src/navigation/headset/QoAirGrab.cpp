/*
 * Turns hand poses into coordinate frames, and a pair of such frames into one motion. Directions
 * become axes first, then axes, scale and origin become a frame; an empty result at either stage
 * passes through to the caller. Both frames of a two-hand motion share one hinge, so they differ
 * only by what the hands did.
 */
#include "navigation/headset/QoAirGrab.h"

namespace QoAirGrab {
namespace {

/// Millimetres. Between closer hands, a tremor would be a large change of scale.
constexpr double kLeastHandDistance = 50.0;

QoOpt<KryMath3x3Matrix> UprightAxes(const KryMathVector& iDirection) {
    if (iDirection.IsParallel(kAxisY))
        return {};
    // The third column is the level part of the direction: (0.6, 0.8, 0) gives across (0, 0, -1)
    // and a third axis of (1, 0, 0).
    const KryMathVector across = kAxisY.Cross(iDirection).Normalized();
    return KryMath3x3Matrix(across, kAxisY, across.Cross(kAxisY));
}

/// @param iHinge the unit axis about which the hands have turned, if they have
QoOpt<KryMath3x3Matrix> TwoHandAxes(const KryMathVector& iSpan, const QoOpt<KryMathVector>& iHinge,
                                    Rotation iRotation) {
    if (iRotation == Rotation::AboutVertical)
        return UprightAxes(iSpan);
    if (!QO_CHECK_AS(iRotation == Rotation::AboutHandsAxis, "Unknown rotation mode") || !iHinge)
        return {};
    // The hinge is a cross product of the spans, so it is square to this one and the three columns
    // stay orthonormal.
    const KryMathVector along = iSpan.Normalized();
    return KryMath3x3Matrix(along, *iHinge, along.Cross(*iHinge));
}

QoOpt<KryMathTransformation> TwoHandFrame(const Hands& iHands, const QoOpt<KryMathVector>& iHinge, Rotation iRotation,
                                          Zoom iZoom) {
    const QoOpt<KryMath3x3Matrix> axes = TwoHandAxes(iHands.Span(), iHinge, iRotation);
    const double distance = iHands.Span().Norm();
    if (!axes || distance < kLeastHandDistance)
        return {};
    const double scale = iZoom == Zoom::None ? 1.0 : distance;
    return KryMathTransformation(*axes * scale, KryMidpoint(iHands.left, iHands.right).AsVector());
}

} // namespace

QoOpt<KryMathTransformation> UprightFrame(const KryMathTransformation& iRoomFromHand) {
    const QoOpt<KryMath3x3Matrix> axes = UprightAxes(-iRoomFromHand.GetColumn(2));
    if (!axes)
        return {};
    return KryMathTransformation(*axes, iRoomFromHand.GetVector());
}

QoOpt<KryMathTransformation> TwoHandMotion(const Hands& iStart, const Hands& iNow, Rotation iRotation, Zoom iZoom) {
    QoOpt<KryMathVector> hinge;
    // Parallel spans have no cross product to normalise. The hinge then stays empty, which matters
    // only to AboutHandsAxis.
    if (!iStart.Span().IsParallel(iNow.Span()))
        hinge = iStart.Span().Cross(iNow.Span()).Normalized();

    const QoOpt<KryMathTransformation> startFrame = TwoHandFrame(iStart, hinge, iRotation, iZoom);
    const QoOpt<KryMathTransformation> frame = TwoHandFrame(iNow, hinge, iRotation, iZoom);
    if (!startFrame || !frame)
        return {};
    // The inverse takes a room point into the present frame, and the start frame puts it back into
    // the room. Hands that went from 300 to 600 mm apart give a scale of 300 / 600 = 0.5.
    return *startFrame * frame->Inverse();
}

} // namespace QoAirGrab
