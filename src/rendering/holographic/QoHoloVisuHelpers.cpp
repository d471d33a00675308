/*
 * Derives eye poses, screen geometry, resolution and clipping from the remoting engine's data. The
 * functions keep no state: each call asks for the engine instance again, and ReadEye and
 * ReadParameters turn a missing engine into an empty result. For the main side, the pose, centre
 * and extent functions call themselves for left and right and combine the answers. View matrices
 * come in metres and pass through PoseInMillimetres before they meet a caller's reference, which
 * must therefore be in millimetres.
 */
#include "rendering/holographic/QoHoloVisuHelpers.h"

#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "platform/mathcore/KryMathUnits.h"

namespace QoHoloVisuHelpers {

namespace {

// Shared by FrustumExtent and qoGetHoloScreenCenter, which must agree on it, or the screen's size
// would not fit its place.
constexpr double kScreenDistance = 10000.0;

// The main side has no index of its own, so callers must split it into left and right first.
int EyeIndex(QoStereoSide iSide) {
    QO_CHECK_AS(iSide == QoStereoSide::left || iSide == QoStereoSide::right, "Illegal argument");
    return iSide == QoStereoSide::right ? QoHoloRemoteEngine::kRightEye : QoHoloRemoteEngine::kLeftEye;
}

// A missing engine is an ordinary empty answer here, whereas ReadParameters treats it as a failed
// check.
QoOpt<QoHoloEyeData> ReadEye(QoStereoSide iSide) {
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    if (!holo)
        return {};
    QoHoloEyeData eye;
    holo->GetEyeData(EyeIndex(iSide), eye);
    if (!eye.valid)
        return {};
    return eye;
}

QoOpt<QoHoloRemoteParameters> ReadParameters() {
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    if (!QO_CHECK(holo.Get()))
        return {};
    QoHoloRemoteParameters parameters;
    holo->GetParameters(parameters);
    return parameters;
}

KryMathTransformation PoseInMillimetres(const QoHoloEyeData& iEye) {
    KryMathTransformation pose = qoHoloViewToPose(iEye.view);
    // Only the translation is converted, so 0.032 m becomes 32 mm. Scaling the whole matrix would
    // stretch the axes as well.
    pose.SetVector(pose.GetVector() * kMillimetresPerMetre);
    return pose;
}

// Gets the tangents of the frustum's edges from the column-major projection matrix, where 0 and 5
// hold the scales and 8 and 9 the off-centre shifts. With scaleX 2 and shiftX 0.2, the right
// tangent is 1.2 / 2 = 0.6 and the left 0.8 / 2 = 0.4, so the screen reaches about 6000 mm to the
// right and 4000 mm to the left. The results are unsigned distances from the eye's axis.
QoVPExtent FrustumExtent(const QoHoloEyeData& iEye) {
    const auto atScreen = [](double iTangent) { return std::abs(static_cast<float>(iTangent)) * kScreenDistance; };
    const double scaleX = iEye.projection[0];
    const double scaleY = iEye.projection[5];
    const double shiftX = iEye.projection[8];
    const double shiftY = iEye.projection[9];
    return {.top = atScreen((shiftY + 1.0) / scaleY),
            .bottom = atScreen((1.0 - shiftY) / scaleY),
            .left = atScreen((1.0 - shiftX) / scaleX),
            .right = atScreen((shiftX + 1.0) / scaleX)};
}

} // namespace

KryMathTransformation qoHoloMatrixToTransformation(const std::array<double, 16>& iC) {
    // These four elements are the bottom row. Frame takes no such row, so the matrix must be
    // affine; a projection matrix does not belong here.
    QO_CHECK(!iC[3] && !iC[7] && !iC[11] && iC[15]==1.f);
    return KryMathTransformation::Frame({iC[12], iC[13], iC[14]}, {iC[0], iC[1], iC[2]}, {iC[4], iC[5], iC[6]},
                                        {iC[8], iC[9], iC[10]});
}

KryMathTransformation qoHoloViewToPose(const std::array<double, 16>& iC) {
    const KryMathTransformation pose = qoHoloMatrixToTransformation(iC).Inverse();
    const KryMathVector& up = pose.GetColumn(1);
    const KryMathVector& back = pose.GetColumn(2);
    // The X axis is rebuilt from the other two, so that the frame is right-handed even if the
    // matrix mirrors X: up (0, 1, 0) and back (0, 0, 1) give (1, 0, 0).
    return KryMathTransformation::Frame(pose.GetOrigin(), up.Cross(back), up, back);
}

QoOpt<KryMathTransformation> qoGetHoloEyePose(QoStereoSide iSide, const KryMathTransformation& iReference) {
    if (iSide == QoStereoSide::main) {
        const QoOpt<KryMathTransformation> left = qoGetHoloEyePose(QoStereoSide::left, iReference);
        const QoOpt<KryMathTransformation> right = qoGetHoloEyePose(QoStereoSide::right, iReference);
        if (!left || !right)
            return {};
        // Both positions already include iReference, so it must not be applied again.
        return KryMathTransformation(left->GetMatrix(), (left->GetVector() + right->GetVector()) / 2.0);
    }
    const QoOpt<QoHoloEyeData> eye = ReadEye(iSide);
    if (!eye)
        return {};
    return iReference * PoseInMillimetres(*eye);
}

QoOpt<KryMathPoint> qoGetHoloScreenCenter(QoStereoSide iSide, const KryMathTransformation& iReference) {
    // Checked here because ReadEye passes over a missing engine in silence.
    if (const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance(); !QO_CHECK(holo.Get()))
        return {};
    if (iSide == QoStereoSide::main) {
        const QoOpt<KryMathPoint> left = qoGetHoloScreenCenter(QoStereoSide::left, iReference);
        const QoOpt<KryMathPoint> right = qoGetHoloScreenCenter(QoStereoSide::right, iReference);
        if (!left || !right)
            return {};
        return KryMidpoint(*left, *right);
    }
    const QoOpt<QoHoloEyeData> eye = ReadEye(iSide);
    if (!eye)
        return {};
    const QoVPExtent extent = FrustumExtent(*eye);
    // The middle of an off-centre screen lies beside the axis: 6000 mm to the right and 4000 mm to
    // the left put it at x = 1000.
    const KryMathVector centerInEye((extent.right - extent.left) / 2.0, (extent.top - extent.bottom) / 2.0,
                                    -kScreenDistance);
    // The pose turns a vector here, which leaves out the eye's position. The result becomes a
    // point so that iReference moves it as well as turning it.
    return iReference * KryMathPoint(PoseInMillimetres(*eye) * centerInEye);
}

QoOpt<KryMathTransformation> qoGetHoloScreenPose(QoStereoSide iSide, const KryMathTransformation& iReference) {
    const QoOpt<KryMathTransformation> eye = qoGetHoloEyePose(iSide, {});
    if (!eye)
        return {};
    const QoOpt<KryMathPoint> center = qoGetHoloScreenCenter(iSide, {});
    if (!center)
        return {};
    // Eye and centre were fetched without a reference, so that it is applied once, here. The
    // translation adds the centre to the eye's position and keeps the eye's rotation: an unturned
    // eye at (32, 0, 0) with its centre at (1000, 0, -10000) gives a screen at (1032, 0, -10000).
    return iReference * KryMathTransformation::Translation(center->AsVector()) * *eye;
}

QoVPExtent qoGetHoloExtent(QoStereoSide iSide) {
    if (iSide == QoStereoSide::main) {
        const QoVPExtent left = qoGetHoloExtent(QoStereoSide::left);
        const QoVPExtent right = qoGetHoloExtent(QoStereoSide::right);
        // The mean of the two widths goes to either side of the middle, so two screens 10000 wide
        // make one of 20000. The heights are averaged, not added.
        const double halfWidth = (left.Width() + right.Width()) / 2.0;
        return {(left.top + right.top) / 2.0, (left.bottom + right.bottom) / 2.0, halfWidth, halfWidth};
    }
    const QoOpt<QoHoloEyeData> eye = ReadEye(iSide);
    return eye ? FrustumExtent(*eye) : QoVPExtent();
}

QoVPResolution qoGetHoloResolution(QoStereoSide iSide) {
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    if (!holo)
        return {};
    QoHMDRenderTarget eyeTarget;
    holo->GetRenderTarget(eyeTarget);
    // The engine's target is that of one eye. Doubling the width for the main side matches the
    // doubled extent, so qoGetHoloPixelSize gives the mean pixel width of the two eyes.
    const std::uint32_t eyeCount = iSide == QoStereoSide::main ? 2 : 1;
    return {static_cast<std::int32_t>(eyeTarget.width * eyeCount), static_cast<std::int32_t>(eyeTarget.height)};
}

QoVPPixelSize qoGetHoloPixelSize(QoStereoSide iSide) {
    return QoVPPixelSize::Of(qoGetHoloExtent(iSide), qoGetHoloResolution(iSide));
}

QoOpt<double> qoGetHoloEyeDistance() {
    const QoOpt<QoHoloEyeData> left = ReadEye(QoStereoSide::left);
    const QoOpt<QoHoloEyeData> right = ReadEye(QoStereoSide::right);
    if (!left || !right)
        return {};
    return PoseInMillimetres(*left).GetOrigin().DistanceTo(PoseInMillimetres(*right).GetOrigin());
}

QoVPClipping qoGetHoloClipping() {
    const QoOpt<QoHoloRemoteParameters> parameters = ReadParameters();
    if (!parameters)
        return {};
    const QoHoloRemoteParameters& p = *parameters;
    QO_CHECK(p.clippingMode.clippingMode==QO_CLIPPING_MINIMUM_NEAR_FAR);
    return QoVPClipping::Range(p.clippingMode.nearDistance, p.clippingMode.farDistance);
}

// The answer does not depend on the engine, whose parameters are read only to check that they
// agree with it.
VisStereoMode qoGetHoloStereoMode() {
    if (const QoOpt<QoHoloRemoteParameters> parameters = ReadParameters()) {
        const QoHoloRemoteParameters& p = *parameters;
        QO_CHECK(p.stereoMode==QO_SIDEBYSIDE_TIMEWARP_COMPOSITOR);
    }
    return VisStereoMode::SideBySide;
}

} // namespace QoHoloVisuHelpers
