/*
 * Drives a viewpoint and its two eye viewpoints from the poses of a head and a screen. An update
 * moves the view box onto the screen, checks that the eyes are in front of it, then sets clipping
 * and projection for the head's viewpoint and after it for the left and right eyes. Starting
 * stereo saves the projection type that stopping gives back, and the box state decides whether the
 * clipping follows the box. Starting and updating both mark the viewpoint as taken, which the
 * destructor uses to tell its own stereo from another's.
 */
#include "rendering/stereo/desk/QoStereoViewpoint.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/stereo/desk/QoBoxRepresentation.h"

#include <algorithm>
#include <cmath>

namespace {

/// In the room, whoever the user is.
constexpr float kEyeDistance = 65.0F;

/// Of the distance to the screen: what comes out of it stays visible almost up to the eye.
constexpr double kNearRatio = 0.01;
/// Of the distance to the back of the box, which must not be clipped itself.
constexpr double kFarRatio = 1.01;
/// An eye nearer to the screen's plane than this, in the screen's own units, lies in it.
constexpr double kSmallestEyeDistance = 1e-6;

/// On the side of the screen that faces the user.
bool IsInFront(const KryMathTransformation& iSceneFromEye, const KryMathTransformation& iSceneFromScreen) {
    // In the screen's frame, z is the signed distance, whose sign qoDistanceToFramePlane drops.
    // The frame's scale is divided out: with a screen scaled by 2, an eye 600 away has z = 300.
    const KryMathPoint inScreen = iSceneFromScreen.Inverse() * iSceneFromEye.GetOrigin();
    return inScreen.z >= kSmallestEyeDistance;
}

/// Looks squarely at the screen's plane, through a window that is shifted onto the screen.
HRESULT Update3DViewpoint(Kry3DViewpoint& ioViewpoint, const KryMathTransformation& iSceneFromEye,
                          const KryMathTransformation& iSceneFromScreen, double iScreenGeomU, double iScreenGeomV) {
    if (!QO_CHECK(iScreenGeomU>0.) || !QO_CHECK(iScreenGeomV>0.))
        return E_FAIL;

    const KryMathPoint eye = iSceneFromEye.GetOrigin();
    const double distance = qoDistanceToFramePlane(eye, iSceneFromScreen);
    const double halfWidth = iSceneFromScreen.GetColumn(0).Norm() * iScreenGeomU / 2.0;
    const double halfHeight = iSceneFromScreen.GetColumn(1).Norm() * iScreenGeomV / 2.0;
    // Half the opening angle across the shorter side. A screen of 600 by 300 with unit axes, seen
    // from 150 away, gives atan(150 / 150), which is 45 degrees.
    const double angle = std::atan2(std::min(halfWidth, halfHeight), distance) * KryRadianToDegree;

    ioViewpoint.BeginModification();
    ioViewpoint.SetProjectionDirectionAs(iSceneFromScreen.GetOrigin() - eye);
    ioViewpoint.SetAngle(static_cast<float>(angle));
    // The sight stays perpendicular to the screen while the projection direction aims at its
    // centre. The two part as soon as the eye moves sideways, which makes the projection off-axis.
    ioViewpoint.Set(eye, -iSceneFromScreen.GetColumn(2), iSceneFromScreen.GetColumn(1));
    ioViewpoint.SetFocus(static_cast<float>(distance));
    ioViewpoint.EndModification();
    return S_OK;
}

QoUnknownPtr<Kry3DViewpoint> MakeEyeViewpoint(const Kry3DViewpoint& iMaster) {
    auto viewpoint = qoMake<Kry3DViewpoint>();
    viewpoint->InitializeSlaveStereoViewpoint(iMaster);
    return viewpoint;
}

} // namespace

std::unique_ptr<QoStereoViewpoint> QoStereoViewpoint::Create(Kry3DViewpoint* iVp) {
    if (!QO_CHECK(iVp))
        return {};
    return std::unique_ptr<QoStereoViewpoint>(new QoStereoViewpoint(*iVp));
}

QoStereoViewpoint::QoStereoViewpoint(Kry3DViewpoint& ioVp)
    : _vp(&ioVp), m_savedProjectionType(ioVp.GetProjectionType()) {}

QoStereoViewpoint::~QoStereoViewpoint() {
    // The box goes first and in either case, as it belongs to this object whoever owns the stereo.
    _pBoxRepr.reset();
    if (IsSomebodyElsesStereo())
        return;
    _vp->BeginModification();
    _vp->SetStereoViewpoint(nullptr, nullptr);
    // A viewer may turn the sight along with the projection direction; the user keeps looking where they looked.
    const KryMathVector sight = _vp->GetSightDirection();
    _vp->ResetProjectionDirection();
    _vp->SetSightDirection(sight);
    _vp->UseExplicitNearFar(false);
    _vp->EndModification();
}

HRESULT QoStereoViewpoint::SetViewboxRepresentation(std::unique_ptr<QoBoxRepresentation> iBox) {
    _pBoxRepr = std::move(iBox);
    return S_OK;
}

HRESULT QoStereoViewpoint::ToggleViewboxRepresentation(ViewboxState iState) {
    // Resolved before it is stored, so m_boxState holds only on or off. It is kept without a box
    // too.
    if (iState == VIEWBOX_NEXT)
        iState = m_boxState == VIEWBOX_OFF ? VIEWBOX_ON : VIEWBOX_OFF;
    m_boxState = iState;

    const auto activation =
        m_boxState == VIEWBOX_ON ? QoBoxRepresentation::BOX_ENABLED : QoBoxRepresentation::BOX_DISABLED;
    if (_pBoxRepr && FAILED(_pBoxRepr->ToggleBoxActivation(activation))) {
        QO_REPORT("SUCCEEDED(_pBoxRepr->ToggleBoxActivation(_BoxState==VIEWBOX_ON?QoBoxRepresentation::BOX_ENABLED:"
                  "QoBoxRepresentation::BOX_DISABLED))");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT QoStereoViewpoint::StartStereoMode() {
    KryVuzViewer* const p3DVuzViewer = _vp->GetViewer();
    if (!QO_CHECK(p3DVuzViewer))
        return E_FAIL;
    if (!QO_CHECK_AS(p3DVuzViewer->GetStereoMode() == VisStereoMode::None, "VIEWER_NOSTEREO==eStereoMode"))
        return E_FAIL;
    m_hasTakenViewpoint = true;
    p3DVuzViewer->SetStereoMode(VisStereoMode::Active, kEyeDistance);
    // Read again, as the type may have changed since the constructor saved it. That first value
    // serves a stop without a start.
    m_savedProjectionType = _vp->GetProjectionType();
    _vp->SetProjectionType(KryProjectionType::Perspective);
    return S_OK;
}

HRESULT QoStereoViewpoint::StopStereoMode() {
    // Comes before the viewer is looked up, so the viewpoint gets its type back even when there is
    // no viewer.
    _vp->SetProjectionType(m_savedProjectionType);
    KryVuzViewer* const p3DVuzViewer = _vp->GetViewer();
    if (!QO_CHECK(p3DVuzViewer))
        return E_FAIL;
    p3DVuzViewer->SetStereoMode(VisStereoMode::None, 0.0F);
    return S_OK;
}

HRESULT QoStereoViewpoint::UpdateStereoViewpoint(const KryMathTransformation& iVirtualHeadTransfo,
                                                 const KryMathTransformation& iVirtualScreenTransfo, double iScreenW,
                                                 double iScreenH) {
    m_hasTakenViewpoint = true;
    // The box follows the screen even in a frame that then ends with S_FALSE, and a failure to
    // move it does not stop the update.
    if (_pBoxRepr)
        QO_CHECK(SUCCEEDED(_pBoxRepr->UpdateBoxTransfo(iVirtualScreenTransfo)));

    // 32.5 at first and -32.5 after SwapEyes. The offset is applied within the head's frame, so a
    // head pose that scales by 2 sets the eyes 130 apart in the scene.
    const double rightEyeOffset = m_eyeSign * double{kEyeDistance} / 2.0;
    const auto eyeAt = [&](double iAlongHeadX) {
        return iVirtualHeadTransfo * KryMathTransformation::Translation(kAxisX * iAlongHeadX);
    };
    const auto isInFront = [&](double iAlongHeadX) { return IsInFront(eyeAt(iAlongHeadX), iVirtualScreenTransfo); };
    if (!isInFront(0.0) || !isInFront(-rightEyeOffset) || !isInFront(rightEyeOffset))
        return S_FALSE;

    const auto lookFrom = [&](Kry3DViewpoint& ioViewpoint, double iAlongHeadX) {
        const KryMathTransformation sceneFromEye = eyeAt(iAlongHeadX);
        Update3DViewpointNearFar(ioViewpoint, sceneFromEye);
        return SUCCEEDED(Update3DViewpoint(ioViewpoint, sceneFromEye, iVirtualScreenTransfo, iScreenW, iScreenH));
    };
    if (!lookFrom(*_vp, 0.0)) {
        QO_REPORT("SUCCEEDED(__Update3DViewpoint(_vp, iVirtualEyeTransfo, iVirtualScreenTransfo, iScreenW, iScreenH))");
        return E_FAIL;
    }
    if (!ProvideEyeViewpoints())
        return E_FAIL;

    // Fetched only now, because ProvideEyeViewpoints may just have made them.
    const Kry3DViewpoint::StereoPair eyes = _vp->GetStereoViewpoint();
    return lookFrom(*eyes.left, -rightEyeOffset) && lookFrom(*eyes.right, rightEyeOffset) ? S_OK : E_FAIL;
}

bool QoStereoViewpoint::IsSomebodyElsesStereo() const {
    const KryVuzViewer* const viewer = _vp->GetViewer();
    // Without a viewer the answer is no, and the destructor then restores the viewpoint.
    return !m_hasTakenViewpoint && viewer && viewer->GetStereoMode() != VisStereoMode::None;
}

bool QoStereoViewpoint::ProvideEyeViewpoints() {
    const auto [left, right] = _vp->GetStereoViewpoint();
    if (!left && !right) {
        _vp->SetStereoViewpoint(MakeEyeViewpoint(*_vp), MakeEyeViewpoint(*_vp));
        return true;
    }
    return QO_CHECK_AS(left && right, "pLeftVP && pRightVP || !pLeftVP && !pRightVP");
}

void QoStereoViewpoint::Update3DViewpointNearFar(Kry3DViewpoint& ioViewpoint,
                                                 const KryMathTransformation& iSceneFromEye) const {
    const bool fitsBox = m_boxState == VIEWBOX_ON && _pBoxRepr;
    ioViewpoint.UseExplicitNearFar(fitsBox);
    if (!fitsBox)
        return;
    double toScreen = 0.0;
    double toBack = 0.0;
    _pBoxRepr->GetMinMaxDistancesFromRef(iSceneFromEye, toScreen, toBack);
    // An eye 600 from the screen and 1000 from the back of the box gets a near plane at 6 and a
    // far plane at 1010.
    ioViewpoint.SetExplicitNearFar(static_cast<float>(kNearRatio * toScreen), static_cast<float>(kFarRatio * toBack));
}
