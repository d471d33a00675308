/*
 * Turns the poses of an eye and a screen into an off-axis view: the picture plane stays parallel
 * to the screen and the window shifts as the eye moves. Compute does the geometry in double
 * precision; Update writes its result into a viewpoint, while ComputeMatrices runs it through a
 * local ViewpointCameraModel and returns plain numbers. Both outputs take angle, viewport and
 * clipping from the same kind of result and narrow them to float alike, which keeps them in step.
 */
#include "rendering/stereo/projection/QoVPUpdateAlgo.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "rendering/stereo/projection/QoVPUpdateContext.h"
#include "rendering/stereo/projection/ViewpointCameraModel.h"

#include <algorithm>
#include <cmath>

namespace {

/// An eye nearer to a screen's plane than this, in the screen's own units, lies in it.
constexpr double kSmallestEyeDistance = 1e-6;

/// The eye's z in the screen's own frame; not finite for a singular pose.
double DistanceInFront(const KryMathTransformation& iSceneFromScreen, const KryMathPoint& iEye) {
    // The cross product is at right angles to the screen's X and Y, so the dot products drop those
    // parts and keep only the share of Z; dividing by that of the Z column takes the scale out.
    // With axes 0.001 long and an eye 0.6 in front in the scene, 0.6e-6 / 1e-9 gives 600. A
    // singular pose makes the divisor 0.
    const KryMathVector normal = iSceneFromScreen.GetColumn(0).Cross(iSceneFromScreen.GetColumn(1));
    return (iEye - iSceneFromScreen.GetOrigin()).Dot(normal) / iSceneFromScreen.GetColumn(2).Dot(normal);
}

/// The fixed near distance stays as it is: it only grows with the scale where it is also the minimum.
QoVPClipping Scaled(QoVPClipping iClipping, float iScale) {
    // Works on its own copy, so the sensor's settings keep their unscaled values for the next
    // call. A scale of 0.001 turns a far distance of 5000 into 5.
    iClipping.fixedFar *= iScale;
    iClipping.rangeNear *= iScale;
    iClipping.rangeFar *= iScale;
    iClipping.minimumNear *= iScale;
    return iClipping;
}

float AngleInDegrees(const QoVPViewingData& iView) {
    return static_cast<float>(iView.angle * KryRadianToDegree);
}

VisViewport ViewportOf(const QoVPViewingData& iView) {
    const QoVPPixelSize pixel = QoVPPixelSize::Of(iView.extent, iView.resolution);
    return {static_cast<float>(iView.resolution.width), static_cast<float>(iView.resolution.height),
            static_cast<float>(pixel.Density()), static_cast<float>(pixel.Aspect())};
}

void SetClipping(Kry3DViewpoint& ioViewpoint, const QoVPClipping& iClipping) {
    // The cast needs both clipping enumerations to give the same mode the same number.
    ioViewpoint.SetClippingMode(static_cast<KryClippingMode>(iClipping.mode));
    ioViewpoint.SetMinimumNear(iClipping.minimumNear);
    ioViewpoint.SetClippingValue(iClipping.fixedNear, iClipping.fixedFar);
    if (iClipping.hasRange)
        ioViewpoint.SetClippingRange(KryNearFar{iClipping.rangeNear, iClipping.rangeFar});
    else
        ioViewpoint.SetClippingRange({});
}

ViewpointCameraModel CameraFor(const QoVPViewingData& iView) {
    ViewpointCameraModel camera;
    camera.SetFrame(KryMathPointf(iView.eye), KryMathVectorf(iView.sight), KryMathVectorf(iView.up));
    camera.SetTarget(KryMathVectorf(iView.screenVector));
    camera.SetAngle(AngleInDegrees(iView));
    camera.SetFocusDistance(static_cast<float>(iView.distance));
    camera.SetClippingMode(iView.clipping.mode);
    camera.SetRangeFlag(iView.clipping.hasRange);
    camera.SetMinimumNear(iView.clipping.minimumNear);
    camera.SetClippingValues(iView.clipping.fixedNear, iView.clipping.fixedFar);
    camera.SetRange(iView.clipping.rangeNear, iView.clipping.rangeFar);
    return camera;
}

bool IsFinite(const VisFrustum& iFrustum) {
    // One test covers all six numbers: an infinity or NaN in any term carries through the sum, and
    // opposite infinities add up to NaN.
    return std::isfinite(iFrustum.left + iFrustum.right + iFrustum.bottom + iFrustum.top + iFrustum.nearDistance +
                         iFrustum.farDistance);
}

} // namespace

std::shared_ptr<QoVPUpdateAlgo> QoVPUpdateAlgo::Create(const QoUnknownPtr<QoVPSensor>& iEyeSensor,
                                                       const QoUnknownPtr<QoVPScreenSensor>& iScreenSensor,
                                                       const std::shared_ptr<QoVPAlgoContext>& iContext) {
    if (!QO_CHECK(iEyeSensor.Get()) || !QO_CHECK(iScreenSensor.Get()) || !QO_CHECK(iContext.get()))
        return {};
    return std::shared_ptr<QoVPUpdateAlgo>(new QoVPUpdateAlgo(iEyeSensor, iScreenSensor, iContext));
}

QoVPUpdateAlgo::QoVPUpdateAlgo(QoUnknownPtr<QoVPSensor> iEyeSensor, QoUnknownPtr<QoVPScreenSensor> iScreenSensor,
                               std::shared_ptr<QoVPAlgoContext> iContext)
    : m_eyeSensor(std::move(iEyeSensor)), m_screenSensor(std::move(iScreenSensor)), m_context(std::move(iContext)) {}

QoOpt<QoVPViewingData> QoVPUpdateAlgo::Compute() const {
    QoVPViewFault fault = QoVPViewFault::None;
    return Compute(fault);
}

QoOpt<QoVPViewingData> QoVPUpdateAlgo::Compute(QoVPViewFault& oFault, double* oEyeDistance) const {
    // The fault is set ahead of the tests it belongs to, so each early return leaves the right
    // reason behind.
    oFault = QoVPViewFault::NoPose;
    // Read once, so that eye and screen are placed with the same matrix even if another thread
    // sets a new one meanwhile.
    const KryMathTransformation sceneFromRoom = m_context->SceneFromRoom();
    const QoOpt<KryMathTransformation> sceneFromEye = m_eyeSensor->GetPose(sceneFromRoom);
    if (!sceneFromEye)
        return {};
    const QoOpt<KryMathTransformation> sceneFromScreen = m_screenSensor->GetPose(sceneFromRoom);
    if (!sceneFromScreen)
        return {};

    QoVPViewingData view;
    view.extent = m_screenSensor->GetExtent();
    view.resolution = m_screenSensor->GetValue();
    view.clipping = Scaled(m_screenSensor->GetClipping(), static_cast<float>(sceneFromRoom.GetColumn(2).Norm()));
    view.eye = sceneFromEye->GetOrigin();

    oFault = QoVPViewFault::UnusableScreen;
    const double eyeDistance = DistanceInFront(*sceneFromScreen, view.eye);
    // NaN has to be caught here: the comparison with kSmallestEyeDistance below is false for it
    // and would let it through.
    if (!std::isfinite(eyeDistance) || !QoVPPixelSize::Of(view.extent, view.resolution).IsUsable())
        return {};
    oFault = QoVPViewFault::EyeNotInFront;
    if (eyeDistance < kSmallestEyeDistance)
        return {};
    oFault = QoVPViewFault::None;
    if (oEyeDistance)
        *oEyeDistance = eyeDistance;

    // The axes come from the screen and only the position from the eye, so turning the head
    // matters only as far as it moves the eye.
    view.sight = -sceneFromScreen->GetColumn(2).Normalized();
    view.up = sceneFromScreen->GetColumn(1).Normalized();
    view.screenVector = sceneFromScreen->GetOrigin() - view.eye;
    // Height and distance are both in the screen's units, so the scene's scale cancels out: a
    // height of 1200 seen from 1000 gives atan(0.6), about 31 degrees.
    view.angle = std::atan(view.extent.Height() / 2.0 / eyeDistance);
    // Unlike eyeDistance, this is in scene units, as the viewpoint's focus and the camera model
    // need it.
    view.distance = view.screenVector.Dot(view.sight);
    return view;
}

bool QoVPUpdateAlgo::Update(Kry3DViewpoint* iViewpoint, QoVPViewFault* oFault, double* oEyeDistance) const {
    QoVPViewFault fault = QoVPViewFault::None;
    const QoOpt<QoVPViewingData> view = QO_CHECK(iViewpoint) ? Compute(fault, oEyeDistance) : QoOpt<QoVPViewingData>();
    if (oFault)
        *oFault = fault;
    if (!view)
        return false;

    iViewpoint->BeginModification();
    iViewpoint->Set(KryMathPointf(view->eye), KryMathVectorf(view->sight), KryMathVectorf(view->up));
    // The sight stays at right angles to the screen while this direction runs to its centre; the
    // difference between the two makes the view off-axis.
    iViewpoint->SetProjectionDirectionAs(KryMathDirectionf(view->screenVector));
    iViewpoint->SetAngle(AngleInDegrees(*view));
    iViewpoint->SetFocus(static_cast<float>(view->distance));
    SetClipping(*iViewpoint, view->clipping);
    iViewpoint->CreateViewportFrom(ViewportOf(*view));
    iViewpoint->EndModification(true);
    return true;
}

QoOpt<QoVPMatrixResult> QoVPUpdateAlgo::ComputeMatrices(const QoVPMatrixRequest& iRequest) const {
    // What lies beyond a float's reach has no picture here; the renderer's camera stands in.
    const float numbers[] = {iRequest.centerX, iRequest.centerY, iRequest.centerZ, iRequest.radius, iRequest.margin};
    if (!std::ranges::all_of(numbers, [](float iNumber) { return std::isfinite(iNumber); }))
        return {};
    const QoOpt<QoVPViewingData> view = Compute();
    if (!view)
        return {};
    const VisViewport viewport = ViewportOf(*view);
    ViewpointCameraModel camera = CameraFor(*view);
    // Fitting comes after CameraFor, since it measures from the camera's eye along its sight, and
    // before Frustum, which reads the planes it sets.
    camera.FitToSphere({iRequest.centerX, iRequest.centerY, iRequest.centerZ}, iRequest.radius, iRequest.margin,
                       viewport.height, viewport.mmInSupportUnit);
    const VisFrustum frustum = camera.Frustum(viewport.width, viewport.height, viewport.ratioWH);
    if (!IsFinite(frustum))
        return {};
    return QoVPMatrixResult{true, frustum, camera.GetFrameMatrix(), ViewpointCameraModel::GetProjectionType()};
}
