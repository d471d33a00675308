/*
 * Copies what a headset reports about itself into the model of the user's view. The entry point at
 * the end walks from the interaction context to the user, the head and the head's first screen,
 * then runs seven steps joined by &&, so the first one that returns false ends the run. Each step
 * asks the device for one record, turns it into the terms of the model and calls setters. The
 * steps share no state but the device and the model, which is why two of the records are asked for
 * twice.
 */
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoResult.h"
#include "platform/devcore/headsets/QoHMDProperties.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Check text for a headset value that none of the cases below covers.
constexpr const char* kInternalError = "Internal error";

/// What a headset's way of receiving its pictures asks of the screen.
struct StereoSetUp {
    QoHMDStereoMode headsetMode;
    QoStereoscopyMode screenMode;
    // Both switches are 0 or 1, and go to the screen's setters unchanged.
    unsigned int useOffscreenFrameBuffer;
    unsigned int renderTargetFlag;
};

// Looked up by the first column. QO_SIDEBYSIDE_RENDERTARGET, for instance, gives the plain
// side-by-side mode with no offscreen buffer (0) but with the render target flag (1). A headset
// mode without a row makes ConfigureStereoscopy fail, so a new mode needs a row here and a larger
// array size.
constexpr std::array<StereoSetUp, 4> kStereoSetUps{{
    {QO_SIDEBYSIDE, e_QO_Stereoscopy_Passive_SideBySide, 0, 0},
    {QO_SIDEBYSIDE_COMPOSITOR, e_QO_Stereoscopy_Passive_SideBySide_Compositor, 1, 1},
    {QO_SIDEBYSIDE_RENDERTARGET, e_QO_Stereoscopy_Passive_SideBySide, 0, 1},
    {QO_SIDEBYSIDE_TIMEWARP_COMPOSITOR, e_QO_Stereoscopy_Passive_SideBySide, 1, 1},
}};

/// Empty when the headset gives no such record; Get() reports why.
template <class Record>
std::optional<Record> Query(QoDeviceHandle& iHMD, QoDeviceKey iKey) {
    const QoResult result = iHMD.InvokeFn(iKey);
    // Get runs before the Holds test because it is the call that reports a missing record; testing
    // first and skipping it would lose the report.
    const auto record = result.Get<Record>();
    return result.Holds<Record>() ? std::optional(record) : std::nullopt;
}

bool ConfigureStereoOption(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto system = Query<QoHMDSystemProperties>(iHMD, QoDeviceKey::HMDSystemProperties);
    if (!system)
        return false;
    const QoHMDDisplayKind kind = system->displayKind;
    // The value comes from the device, so it is held to the two known kinds before its number is
    // passed on.
    if (!QO_CHECK_AS(kind == QoHMDDisplayKind::Opaque || kind == QoHMDDisplayKind::SeeThrough, kInternalError))
        return false;
    // The enumerator's number is itself the stereo option, so renumbering QoHMDDisplayKind would
    // change what the screen receives.
    oScreen.SetStereoOption(static_cast<unsigned int>(kind));
    return true;
}

bool ConfigureStereoscopy(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto rendering = Query<QoHMDRenderingProperties>(iHMD, QoDeviceKey::HMDRenderingProperties);
    if (!rendering)
        return false;
    // Compares the headsetMode column alone; without a match the result is end(), which must not
    // be dereferenced.
    const auto* const setUp = std::ranges::find(kStereoSetUps, rendering->stereoMode, &StereoSetUp::headsetMode);
    if (!QO_CHECK_AS(setUp != kStereoSetUps.end(), kInternalError))
        return false;
    // All three settings come from one row and are written after the check, so an unknown mode
    // leaves them as they were.
    oScreen.SetStereoscopyMode(setUp->screenMode);
    oScreen.SetUseOffscreenFrameBuffer(setUp->useOffscreenFrameBuffer);
    oScreen.SetRenderTargetFlag(setUp->renderTargetFlag);
    return true;
}

bool ConfigureRenderTargetSize(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto target = Query<QoHMDRenderTarget>(iHMD, QoDeviceKey::HMDRenderTarget);
    if (!target)
        return false;
    oScreen.SetRenderTargetSize({target->width, target->height});
    return true;
}

// The values are matched by position, so up, down, left, right has to stay the field order of
// QoSUIScreenFov.
QoSUIScreenFov ToScreenFov(const QoHMDFieldOfView& iFov) {
    return {iFov.up, iFov.down, iFov.left, iFov.right};
}

bool ConfigureFieldsOfView(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto physical = Query<QoHMDPhysicalProperties>(iHMD, QoDeviceKey::HMDPhysicalProperties);
    if (!physical)
        return false;
    oScreen.SetFOV(QoSUISide::Left, ToScreenFov(physical->leftFov));
    oScreen.SetFOV(QoSUISide::Right, ToScreenFov(physical->rightFov));
    return true;
}

bool ConfigureDisplayGeometry(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto geometry = Query<QoDisplayGeometry>(iHMD, QoDeviceKey::HMDDisplayGeometry);
    if (!geometry)
        return false;
    oScreen.SetDisplayPosition(geometry->x, geometry->y);
    oScreen.SetDisplayResolution(geometry->width, geometry->height);
    return true;
}

QoSUIScreenClipping ToScreenClipping(const QoHMDClipping& iClipping) {
    // The names bind to the members of QoHMDClipping by position, not by name; reordering that
    // struct would swap the distances without an error here.
    const auto [mode, near, far] = iClipping;
    switch (mode) {
    case QO_CLIPPING_AUTOMATIC:
        return {};
    case QO_CLIPPING_FIXED_NEAR:
        // Fields that are not named keep their defaults: with near 0.1 and far 50, this case
        // passes on 0.1 and drops the 50.
        return {.mode = QoSUIScreenClipping::FixedNear, .near = near};
    case QO_CLIPPING_FIXED_FAR:
        return {.mode = QoSUIScreenClipping::FixedFar, .far = far};
    case QO_CLIPPING_FIXED_NEAR_FAR:
        return {.mode = QoSUIScreenClipping::FixedNearAndFar, .near = near, .far = far};
    case QO_CLIPPING_MINIMUM_NEAR_FAR:
        // Here the two distances fill the range fields, while near and far keep their defaults.
        return {.mode = QoSUIScreenClipping::Range, .rangeNear = near, .rangeFar = far};
    }
    // Reached for a mode outside the cases above. It is reported, but the default clipping is
    // still returned and ConfigureClipping goes on to succeed.
    QO_REPORT(kInternalError);
    return {};
}

bool ConfigureClipping(QoDeviceHandle& iHMD, QoSUIScreen& oScreen) {
    const auto rendering = Query<QoHMDRenderingProperties>(iHMD, QoDeviceKey::HMDRenderingProperties);
    if (!rendering)
        return false;
    oScreen.SetClipping(ToScreenClipping(rendering->clipping));
    return true;
}

// Returns nothing, so a refused distance does not stop the set-up: 0, a negative value or NaN
// leaves the cyclops with the distance it had.
void SetPupillaryDistance(const QoSUIHead& iHead, double iDistance) {
    if (!QO_CHECK_AS(iDistance > 0.0, "iDist>0."))
        return;
    const auto cyclops = iHead.Cyclops();
    if (QO_CHECK(cyclops.Get()))
        cyclops->SetPupillaryDistance(iDistance);
}

void PlaceEyes(const QoSUIHead& iHead, const QoHMDPhysicalProperties& iPhysical) {
    const auto cyclops = iHead.Cyclops();
    if (!QO_CHECK(cyclops.Get()))
        return;
    const auto leftEye = cyclops->Eye(QoSUISide::Left);
    const auto rightEye = cyclops->Eye(QoSUISide::Right);
    // Both eyes are tested before either is moved, so a missing one cannot leave the pair half
    // updated.
    if (!QO_CHECK(leftEye.Get()) || !QO_CHECK(rightEye.Get()))
        return;
    leftEye->SetPhysicalLocalMatrix(iPhysical.leftEye);
    rightEye->SetPhysicalLocalMatrix(iPhysical.rightEye);
}

/// Only a failed query is a failure: the screen can do without a cyclops or eyes.
bool ConfigureEyes(QoDeviceHandle& iHMD, const QoSUIHead& iHead) {
    const auto physical = Query<QoHMDPhysicalProperties>(iHMD, QoDeviceKey::HMDPhysicalProperties);
    if (!physical)
        return false;
    SetPupillaryDistance(iHead, physical->pupillaryDistance);
    // Without transformations the eyes keep their present matrices, although the distance has
    // already been written.
    if (physical->hasEyeTransformations)
        PlaceEyes(iHead, *physical);
    return true;
}

} // namespace

bool QoSUIModelHelpers::qoConfigureSUIScreensForHMD(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                    const QoUnknownPtr<QoDeviceHandle>& iHMD) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iHMD.Get()))
        return false;
    const auto user = qoGetUser(iIC);
    if (!QO_CHECK(user.Get()))
        return false;
    const auto userHead = qoGetHead(user);
    if (!QO_CHECK(userHead.Get()))
        return false;
    const ScreenList screens = qoGetHeadScreens(userHead);
    // Must come before front(), which is undefined on an empty list.
    if (!QO_CHECK_AS(!screens.empty(), "screens.size()"))
        return false;
    const QoUnknownPtr<QoSUIScreen>& userScreen = screens.front();
    if (!QO_CHECK(userScreen.Get()))
        return false;

    // The order decides what a failure leaves behind: if the display geometry query fails, the
    // stereo settings, target size and fields of view are already new, while clipping and eyes are
    // still old.
    return ConfigureStereoOption(*iHMD, *userScreen) && ConfigureStereoscopy(*iHMD, *userScreen) &&
           ConfigureRenderTargetSize(*iHMD, *userScreen) && ConfigureFieldsOfView(*iHMD, *userScreen) &&
           ConfigureDisplayGeometry(*iHMD, *userScreen) && ConfigureClipping(*iHMD, *userScreen) &&
           ConfigureEyes(*iHMD, *userHead);
}
