// The magic window's markers, and how the tracked one places the scene before the camera.

#include "configuration/QoSUISettings.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIMarker.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/mathcore/KryMathUnits.h"
#include "platform/runcore/QoSysTools.h"
#include "platform/syskit/KryFiles.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace QoMagicWindowSetting;

namespace {

// Tells "no answer" from a quality the device has measured.
constexpr double kUnknownEfficiency = -1.0;

/// The camera looks along +Z with Y down, the room along -Z with Y up.
constexpr auto kRoomFromCamera = KryMathTransformation::Frame({}, kAxisX, -kAxisY, -kAxisZ);
// Flips X and is its own inverse. Put on both sides of a pose, it turns a marker 50 mm to the
// right into one 50 mm to the left.
constexpr auto kMirror = KryMathTransformation::Frame({}, -kAxisX, kAxisY, kAxisZ);

// The default name stands for a fixed pattern, and a path that exists is kept whole. Anything else
// is cut to its bare name, so "patterns/Star.patt" becomes "Star" when there is no such file.
KryUnicodeString PatternName(const KryUnicodeString& iName) {
    if (iName == "DefaultMarker")
        return "ARMarker_LittleGirl";
    if (KryFileAccess(iName, KryAccessMode::Exists) == KryLibSuccess)
        return iName;
    return QoSysTools::GetFilenameWithoutExtensionFromPath(iName);
}

/// The whole part of the shorter side; 0 for a size that is negative, infinite or no number.
int WholeSide(double iWidth, double iHeight) {
    // Phrased as what must hold, because a value that is no number fails each comparison and so
    // ends up here too.
    if (!(iWidth > 0.0 && iHeight > 0.0 && std::isfinite(iWidth) && std::isfinite(iHeight)))
        return 0;
    // The largest int takes part in the minimum so that the cast cannot overflow. A size of 134.7
    // x 120.9 gives 120, and 0.5 x 10 gives 0, which callers treat as no size.
    return static_cast<int>(std::min({iWidth, iHeight, double{std::numeric_limits<int>::max()}}));
}

/// The physical environment of a model that must have one.
HRESULT FindRoom(const QoSUIInteractionContext& iContext, QoUnknownPtr<QoSUIPhysicalEnvironment>& oRoom) {
    const HRESULT hr = iContext.GetPhysicalEnvironment(oRoom.Out());
    QO_CHECK(SUCCEEDED(hr));
    return hr;
}

void LookFrom(Kry3DViewpoint& ioViewpoint, const KryMathTransformation& iSceneFromEye) {
    // A stored scale or offset may be extreme enough to put the eye at infinity.
    const KryMathPoint eye = KryMathPointf(iSceneFromEye.GetOrigin());
    // The eye looks against its Z axis, column 2, with its Y axis, column 1, upwards. The point is
    // tested in single precision, so a coordinate too large for a float is caught as well, and the
    // viewpoint then keeps its last pose.
    if (eye.IsFinite())
        ioViewpoint.Set(eye, KryMathVectorf(-iSceneFromEye.GetColumn(2)), KryMathVectorf(iSceneFromEye.GetColumn(1)));
}

} // namespace

QoISUIMarker_var QoSUIScenarioMagicWindow::CreateMarker(const KryUnicodeString& iName) {
    const KryUnicodeString name = PatternName(iName);
    // The reactions to the new name run before the marker below exists. The marker returned is not
    // tracked until it is passed to AddMarker.
    SetMarkerName(name);
    const auto marker = qoMake<QoSUIMarker>();
    marker->SetName(name);
    return marker;
}

HRESULT QoSUIScenarioMagicWindow::CreateMarker(const KryUnicodeString& iName, QoISUIMarker*& oMarker) {
    // Detach gives the reference up to the caller, who then has to release the marker.
    oMarker = CreateMarker(iName).Detach();
    return S_OK;
}

HRESULT QoSUIScenarioMagicWindow::AddMarker(const QoISUIMarker_var& iMarker) {
    // Markers may be added before the first activation, so the model is created here if need be;
    // Activate then keeps it.
    CreateSUIModel();
    QoUnknownPtr<QoSUIPhysicalEnvironment> room;
    if (const HRESULT hr = FindRoom(*_pSUIInteractionContext, room); FAILED(hr))
        return hr;
    const QoUnknownPtr<QoSUIMarker> pMarker = qoCast<QoSUIMarker>(iMarker);
    if (!QO_CHECK(pMarker))
        return E_UNEXPECTED;

    m_hMarker = pMarker;
    // The new marker's local matrix is not a pose that the camera saw. Were the flag left set, the
    // next frame would apply the offset to that matrix.
    m_isPoseFresh = false;
    return room->AddMarker(pMarker.Get());
}

HRESULT QoSUIScenarioMagicWindow::AddMarker(QoISUIMarker* iMarker) {
    return AddMarker(qoAdopt(iMarker));
}

HRESULT QoSUIScenarioMagicWindow::RemoveMarker(const QoISUIMarker_var& iMarker) {
    if (!QO_CHECK(_pSUIInteractionContext))
        return E_UNEXPECTED;
    QoUnknownPtr<QoSUIPhysicalEnvironment> room;
    if (const HRESULT hr = FindRoom(*_pSUIInteractionContext, room); FAILED(hr))
        return hr;
    const QoUnknownPtr<QoSUIMarker> pMarker = qoCast<QoSUIMarker>(iMarker);
    if (!QO_CHECK(pMarker))
        return E_UNEXPECTED;

    // The argument may be this very handle, so the marker is held by the cast above before the
    // handle is emptied.
    m_hMarker.Reset();
    return room->RemoveMarker(pMarker.Get());
}

HRESULT QoSUIScenarioMagicWindow::RemoveMarker(QoISUIMarker* iMarker) {
    return RemoveMarker(qoAdopt(iMarker));
}

HRESULT QoSUIScenarioMagicWindow::SetVirtualWorldOrigin(const QoISUIPositionedElement_var& iOrigin) {
    // The origin decides what PlaceMarkerOrViewpoint moves: the viewpoint when there is one, the
    // marker otherwise. InitViewer sets up the perspective view only if the origin is already
    // known at activation.
    m_hVirtualWorldOrigin = iOrigin;
    return S_OK;
}

HRESULT QoSUIScenarioMagicWindow::SetVirtualWorldOrigin(QoISUIPositionedElement* iOrigin) {
    return SetVirtualWorldOrigin(qoAdopt(iOrigin));
}

double QoSUIScenarioMagicWindow::GetMarkerEfficiency(const QoISUIMarker_var& iMarker) const {
    // A closed device is an ordinary state and passes silently, whereas asking about a marker
    // other than the tracked one is reported.
    if (!m_hARDevice || !QO_CHECK(m_hMarker == iMarker))
        return kUnknownEfficiency;
    return m_hARDevice->GetTrackingQuality();
}

HRESULT QoSUIScenarioMagicWindow::GetMarkerEfficiency(QoISUIMarker* iMarker, double& oEfficiency) const {
    oEfficiency = GetMarkerEfficiency(qoAdopt(iMarker));
    return S_OK;
}

unsigned int QoSUIScenarioMagicWindow::IsMarkerTracked(const QoISUIMarker_var& iMarker) const {
    return m_hARDevice && iMarker && m_hARDevice->IsPatternDetected() ? 1 : 0;
}

void QoSUIScenarioMagicWindow::SetMarkerSize(const QoISUIMarker_var& iMarker, double iWidth, double iHeight) {
    if (!QO_CHECK(iMarker))
        return;
    if (!QO_CHECK(m_hMarker == iMarker))
        return;
    const int markerSize = WholeSide(iWidth, iHeight);
    if (!QO_CHECK(markerSize > 0)) {
        qoRecordRefusedSetting("SetMarkerSize",
                               KryUnicodeString::BuildFromNum(iWidth) + " x " +
                                   KryUnicodeString::BuildFromNum(iHeight) + " mm",
                               "a width and a height of the printed marker of 1 mm or more, and finite, such as 134 x "
                               "134");
        return;
    }

    // The argument may be the tracked marker's own handle, which a listener to the settings can empty.
    const QoISUIMarker_var marker = iMarker;
    double width = 0.0;
    double height = 0.0;
    marker->GetSize(width, height);
    const int prevMarkerSize = WholeSide(width, height);
    // With the same whole side nothing is written, so no reaction runs and the devices stay open.
    if (!QO_CHECK(prevMarkerSize > 0) || markerSize == prevMarkerSize)
        return;
    // The reaction to this write makes the marker square, so its true size comes last.
    SetMarkerSize(markerSize);
    marker->SetSize(iWidth, iHeight);
}

void QoSUIScenarioMagicWindow::UpdateVirtualModelOffset() {
    // Position first, then the angles about Z, Y and X, turned from degrees to radians: 90 becomes
    // about 1.571. The conversion reads the array by position, so another order would turn the
    // model wrongly without any error.
    const double positionAndAngles[] = {Read(kModelPosX),
                                        Read(kModelPosY),
                                        Read(kModelPosZ),
                                        Read(kEulerAngleZ) * KryDegreeToRadian,
                                        Read(kEulerAngleY) * KryDegreeToRadian,
                                        Read(kEulerAngleX) * KryDegreeToRadian};
    SetVirtualModelOffset(FromYPRToKryMath(positionAndAngles));
}

HRESULT QoSUIScenarioMagicWindow::UpdateSUIModel() {
    if (!m_isPlaying || GetCameraCalibrationMode() != 0)
        return S_OK;
    if (!m_hMarker)
        return S_FALSE;
    if (!QO_CHECK(m_hARDevice))
        return E_UNEXPECTED;
    const double scale = GetVirtualModelScale();
    // Refuses zero, a negative scale and one that is no number before it is used as a divisor.
    if (!QO_CHECK(scale > 0))
        return E_UNEXPECTED;
    KryMathTransformation cameraFromMarker;
    // A marker that is out of sight keeps its last placement.
    if (FAILED(m_hARDevice->GetMarkerPose(cameraFromMarker)))
        return S_OK;

    KryMathTransformation roomFromMarker = kRoomFromCamera * cameraFromMarker;
    // Only the translation is scaled, so the rotation stays rigid. It goes from metres to
    // millimetres and then to the scene's size: a marker 0.5 m away at a scale of 2 comes to 0.5 *
    // 1000 / 2 = 250.
    roomFromMarker.SetVector(roomFromMarker.GetVector() * (kMillimetresPerMetre / scale));
    // A stored scale may be positive and still too small to divide by.
    if (!QO_CHECK(roomFromMarker.IsFinite()))
        return E_UNEXPECTED;
    // Mirrored on both sides, the pose stays a rotation.
    if (m_hImageDevice->GetFlipX())
        roomFromMarker = kMirror * roomFromMarker * kMirror;
    m_hMarker->SetPhysicalLocalMatrix(roomFromMarker);
    // Tells PlaceMarkerOrViewpoint that the matrix holds the bare pose, to which the offset has
    // yet to be applied.
    m_isPoseFresh = true;
    return S_OK;
}

HRESULT QoSUIScenarioMagicWindow::PlaceMarkerOrViewpoint() {
    const QoUnknownPtr<QoSUIMarker> marker = qoCast<QoSUIMarker>(m_hMarker);
    // CallDirector has checked that there is a tracked marker; this method relies on it.
    const KryMathTransformation modelPose = marker->GetVirtualGlobalMatrix() * m_markerFromModel;
    if (m_hVirtualWorldOrigin) {
        const QoISUIMarker_var hMarker = m_hVirtualWorldOrigin;
        // Only a marker will do as the origin; another positioned element converts to an empty
        // handle and ends the frame with an error.
        if (!QO_CHECK(hMarker))
            return E_UNEXPECTED;
        // The inverse puts the eye in the model's frame: an unturned model at Z = -500 before the
        // camera places the eye at Z = 500.
        LookFrom(*m_pMain3DViewpoint, modelPose.Inverse());
    } else if (std::exchange(m_isPoseFresh, false)) {
        marker->SetPhysicalLocalMatrix(modelPose);
    }
    // Sent in both cases and after the new pose is set, so that listeners find the finished
    // placement.
    marker->DispatchSUIEntityUpdated();
    return S_OK;
}
