/*
 * Free functions turn the head and screen models into what projection needs: eye viewpoints, eye
 * offsets, and clipping, extent, resolution and pixel size. They keep no state, and only
 * CreateStereoViewpoints changes an object it is given. The screen functions build on one another:
 * GetScreenProperties and GetPixelSize take their parts from the smaller ones.
 */
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/visbase/Kry3DViewpoint.h"

namespace QoStereoscopyHelpers {

namespace {

QoUnknownPtr<Kry3DViewpoint> DetachedCopy(const Kry3DViewpoint& iViewpoint) {
    auto copy = qoMake<Kry3DViewpoint>(iViewpoint);
    copy->SetViewer(nullptr);
    return copy;
}

} // namespace

void CreateStereoViewpoints(Kry3DViewpoint* ipViewpoint) {
    if (!QO_CHECK(ipViewpoint))
        return;
    const auto [left, right] = ipViewpoint->GetStereoViewpoint();
    // Both slots must be empty: if either eye is set, nothing is replaced, so a second call on the
    // same viewpoint is a failed check. Each eye gets its own copy, so one can move without the
    // other.
    if (QO_CHECK(!left) && QO_CHECK(!right))
        ipViewpoint->SetStereoViewpoint(DetachedCopy(*ipViewpoint), DetachedCopy(*ipViewpoint));
}

QoUnknownPtr<Kry3DViewpoint> GetRoleViewpoint(Kry3DViewpoint* ipViewpoint, QoStereoSide iRole) {
    if (!QO_CHECK(ipViewpoint))
        return {};
    if (iRole == QoStereoSide::main)
        return qoRetain(ipViewpoint);
    const auto [left, right] = ipViewpoint->GetStereoViewpoint();
    return qoRetain(iRole == QoStereoSide::left ? left : right);
}

KryMathTransformation GetEyeOffset(const QoUnknownPtr<QoSUIHead>& iHead, QoStereoSide iSide) {
    if (!QO_CHECK(iHead) || (iSide != QoStereoSide::left && iSide != QoStereoSide::right))
        return {};
    const bool isLeft = iSide == QoStereoSide::left;
    const double halfDistance = QoSUIModelHelpers::qoGetPupillaryDistance(iHead) / 2.0;
    const KryMathTransformation eye =
        isLeft ? QoSUIModelHelpers::qoGetLeftEyeMatrix(iHead) : QoSUIModelHelpers::qoGetRightEyeMatrix(iHead);
    // Only the eye's position is used; a rotation in its matrix is dropped. An identity matrix
    // counts as not set, and then a pupillary distance of 64 puts the left eye at -32 and the
    // right eye at +32 on the x axis.
    if (eye != KryMathTransformation())
        return KryMathTransformation::Translation(eye.GetVector());
    return KryMathTransformation::Translation(kAxisX * (isLeft ? -halfDistance : halfDistance));
}

QoVPClipping GetScreenClipping(const QoSUIScreen* iScreen) {
    if (!QO_CHECK(iScreen))
        return {};
    const QoSUIScreenClipping& screen = iScreen->GetClipping();
    // The minimum follows the near plane in the modes that fix it. FixedFar passes 0 instead,
    // though screen.near is still copied into fixedNear.
    const auto fixed = [&screen](QoVPClipping::Mode iMode, float iMinimumNear) {
        return QoVPClipping{
            .mode = iMode, .fixedNear = screen.near, .fixedFar = screen.far, .minimumNear = iMinimumNear};
    };
    switch (screen.mode) {
    case QoSUIScreenClipping::Automatic:
        return {};
    case QoSUIScreenClipping::FixedNear:
        return fixed(QoVPClipping::FixedNear, screen.near);
    case QoSUIScreenClipping::FixedFar:
        return fixed(QoVPClipping::FixedFar, 0.0F);
    case QoSUIScreenClipping::FixedNearAndFar:
        return fixed(QoVPClipping::FixedNearAndFar, screen.near);
    case QoSUIScreenClipping::Range:
        return QoVPClipping::Range(screen.rangeNear, screen.rangeFar);
    }
    QO_REPORT("Unknown clipping mode");
    return {};
}

QoVPExtent GetScreenExtent(const QoSUIScreen* iScreen) {
    if (!QO_CHECK(iScreen))
        return {};
    const auto [width, height] = iScreen->PhysicalSize();
    // Half sizes, the vertical pair first: a screen 1.6 wide and 0.9 high gives 0.45, 0.45, 0.8,
    // 0.8.
    return {height / 2.0, height / 2.0, width / 2.0, width / 2.0};
}

QoVPResolution GetScreenResolution(const QoSUIScreen* iScreen) {
    if (!QO_CHECK(iScreen))
        return {};
    const auto [width, height] = iScreen->DisplayResolution();
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

QoVPScreenProperties GetScreenProperties(const QoSUIScreen* iScreen) {
    return {GetScreenExtent(iScreen), GetScreenResolution(iScreen), GetScreenClipping(iScreen)};
}

QoVPPixelSize GetPixelSize(const QoSUIScreen* iScreen) {
    if (!QO_CHECK(iScreen))
        return {};
    return QoVPPixelSize::Of(GetScreenExtent(iScreen), GetScreenResolution(iScreen));
}

} // namespace QoStereoscopyHelpers
