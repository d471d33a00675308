/*
 * Computes where the room lies in the scene from the camera, the head and the screens' frame.
 * AdaptCamera may first fit the camera to the head; then, as after each camera change that is not
 * muted, OnViewpointModified works out a scale, describes the head once in the room and once in
 * the scene, and sets the context's matrix from the two. The busy flag keeps the camera changes
 * made here from coming back as new events.
 */
#include "rendering/auditorium/QoSUIViewpointEventSubscriber.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/mathcore/KryTolerance.h"
#include "platform/visbase/Kry3DViewpoint.h"

using ScaleMode = QoSUIAuditoriumFit::ScaleMode;

QoSUIViewpointEventSubscriber::QoSUIViewpointEventSubscriber(QoSUIInteractionContext* iContext, Kry3DViewpoint* iCamera,
                                                             const KryMathPoint& iHead,
                                                             const QoSUIScreensFrame& iScreens,
                                                             const QoSUIAuditoriumFit& iFit)
    : m_pContext(iContext), m_pMain3DViewpoint(iCamera), m_head(iHead), m_screens(iScreens), m_fit(iFit) {
    if (QO_CHECK(m_pContext) && QO_CHECK(m_pMain3DViewpoint)) {
        m_callback =
            AddCallback(iCamera, KryViewpoint::VIEWPOINT_MODIFIED, [this](KryNotification*) { OnViewpointModified(); });
    }
}

// The callback captures this object, so it must not outlive it.
QoSUIViewpointEventSubscriber::~QoSUIViewpointEventSubscriber() {
    RemoveCallback(m_pMain3DViewpoint.Get(), m_callback);
}

void QoSUIViewpointEventSubscriber::AdaptCamera() {
    if (m_isBusy || !m_fit.adaptsViewpoint || !QO_CHECK(m_pMain3DViewpoint))
        return;
    // A distance of zero would leave no angle to compute. The camera is then left alone, but the
    // room is still placed below.
    if (IsHeadOffTheScreensPlane()) {
        Kry3DViewpoint& camera = *m_pMain3DViewpoint.Get();
        // Muted until both angle and distance are set, or the room could be placed from a
        // half-fitted camera. The angle is half the one that the screens' height fills: 2000 high
        // seen from 1000 away gives atan(1000 / 1000), or 45 degrees.
        m_isBusy = true;
        camera.BeginModification();
        // Only the angle needs the height: a room that has none still sets the camera's distance.
        if (QO_CHECK_AS(m_screens.height != 0.0, "The screens have no height, so the camera keeps its angle"))
            camera.SetAngle(static_cast<float>(std::atan(m_screens.height / 2.0 / HeadDistance()) * KryRadianToDegree));
        if (m_fit.scaleMode == ScaleMode::Manual)
            MoveCameraToHeadDistance(camera);
        camera.EndModification(true);
        m_isBusy = false;
    }
    // Called directly, since the notifications of the changes above were ignored.
    OnViewpointModified();
}

void QoSUIViewpointEventSubscriber::OnViewpointModified() {
    if (!QO_CHECK(m_pContext) || !QO_CHECK(m_pMain3DViewpoint) || m_isBusy)
        return;
    Kry3DViewpoint& camera = *m_pMain3DViewpoint.Get();
    const KryMathVector screensToHead = m_head - m_screens.roomFromScreens.GetOrigin();
    const KryMathVector& screensUp = m_screens.roomFromScreens.GetColumn(1);
    const double scale = RoomScale(camera);
    // A head straight above the centre would make the cross product for the right axis zero. A
    // zero focus distance or camera angle gives a scale that is not finite, and a zero scale
    // cannot be inverted below.
    if (!QO_CHECK_AS(!screensUp.IsParallel(screensToHead), "The head is at or straight above the screens' centre") ||
        !QO_CHECK_AS(std::isfinite(scale) && scale != 0.0, "The camera and the screens give no scale"))
        return;

    // With a fixed scale, a zoom at the desktop would break the match between camera and head, so
    // the distance is put back before the camera is read.
    if (m_fit.scaleMode == ScaleMode::Manual && m_fit.adaptsViewpoint && IsHeadOffTheScreensPlane()) {
        m_isBusy = true;
        MoveCameraToHeadDistance(camera);
        m_isBusy = false;
    }

    // The up axis is rebuilt from the other two, because the head may be higher or lower than the
    // centre and the screens' own up axis is then not square to the line of sight.
    const KryMathVector back = screensToHead.Normalized();
    const KryMathVector right = screensUp.Cross(back).Normalized();
    const auto roomFromHead = KryMathTransformation::Frame(m_head, right, back.Cross(right), back);
    const KryMathVector sight = camera.GetSightDirection();
    // The head goes behind the target at its full distance from the centre: 3000 mm at scale 1000
    // is 3 units back. That lands the screens' centre exactly on the target.
    const auto sceneFromHead =
        KryMathTransformation::Frame(camera.GetTargetPosition() - sight * (screensToHead.Norm() / scale),
                                     camera.GetRightDirection(), camera.GetUpDirection(), -sight);

    const QoUnknownPtr<QoSUIInteractionContext> context = m_pContext.Lock();
    // Read from the right: a room point is expressed in the head's frame, shrunk to scene units,
    // and placed by the head's frame in the scene.
    context->SetMatrix(sceneFromHead * KryMathTransformation::Scaling(1.0 / scale) * roomFromHead.Inverse());
    context->RecursiveDispatchSUIEntityUpdated();
}

bool QoSUIViewpointEventSubscriber::IsHeadOffTheScreensPlane() const {
    return QO_CHECK_AS(std::abs(HeadDistance()) > KryGetDefaultTolerance().EpsilonForAbsoluteTest(),
                       "The head is in the screens' plane, so the camera keeps its angle and distance");
}

// Moves the eye along the line of sight and leaves the target where it is.
void QoSUIViewpointEventSubscriber::MoveCameraToHeadDistance(Kry3DViewpoint& iCamera) const {
    const double focus = HeadDistance() / m_fit.modelScale;
    iCamera.SetEyePosition(iCamera.GetTargetPosition() - iCamera.GetSightDirection() * focus);
    iCamera.SetFocus(static_cast<float>(focus));
}

double QoSUIViewpointEventSubscriber::RoomScale(const Kry3DViewpoint& iCamera) const {
    if (m_fit.scaleMode != ScaleMode::Automatic)
        return m_fit.modelScale;
    // The camera's angle is a half angle. Without adaptation, a height of 2000, 45 degrees and a
    // focus of 5 give 1000 / 5 = 200. With it the tangent cancels out: a head 1500 away gives 1500
    // / 5 = 300.
    const double tangent = std::tan(iCamera.GetAngle() * KryDegreeToRadian);
    const double halfHeight = m_fit.adaptsViewpoint ? HeadDistance() * tangent : m_screens.height / 2.0;
    return halfHeight / (iCamera.GetFocusDistance() * tangent);
}

// Measured square to the screens, so a step sideways does not change it; it is negative behind
// them.
double QoSUIViewpointEventSubscriber::HeadDistance() const {
    const KryMathTransformation& screens = m_screens.roomFromScreens;
    return (m_head - screens.GetOrigin()).Dot(screens.GetColumn(2).Normalized());
}
