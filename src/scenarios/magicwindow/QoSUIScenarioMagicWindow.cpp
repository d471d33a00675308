/*
 * Runs the life cycle and the frame step of an augmented reality scenario, and binds its public
 * interface to the class through a tie that only forwards. Activate takes the viewer's main
 * viewpoint, builds the model, opens the devices and prepares the view; Deactivate takes this down
 * again and closes the devices while the viewer is still set. In between, CallDirector handles one
 * frame: it brings the camera image up to date, then either feeds the calibration or places the
 * scene by the tracked marker, and asks for a redraw. Settings, video, markers and calibration are
 * members of the same class, and they share its device, marker and viewpoint handles.
 */
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

#include "core/QoISUIScenarioTie.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "scenarios/tablets/QoDlgDeviceOrientation.h"

namespace {

// The variable is looked up once, on the first call, so a later change has no effect in a running
// process. Only its presence counts; its text is not looked at.
bool IsFocalLengthFixed() {
    static const bool isFixed = KryGetEnv("QO_AR_FIXED_FOCAL_LENGTH") != nullptr;
    return isFixed;
}

/// Tells the viewpoint's listeners, and has the viewer draw it: there may be no video background to ask for that.
void Refresh(Kry3DViewpoint& ioViewpoint) {
    ioViewpoint.Modify();
    if (KryVuzViewer* const viewer = ioViewpoint.GetViewer())
        viewer->Redraw();
}

// Each override passes its arguments unchanged to the overload of the same shape in the
// implementation, so checks, conversions and ownership are decided there. A new operation of the
// interface needs a line here as well as in the class.
template <class Impl, class Interface = QoISUIScenarioMagicWindow>
class QoISUIScenarioMagicWindowTie : public QoISUIScenarioTie<Impl, Interface> {
    HRESULT RegisterConfigurationParameters() override { return this->Target().RegisterConfigurationParameters(); }
    KryBaseUnknown_var GetConfigurationParameters() const override {
        return this->Target().GetConfigurationParameters();
    }
    HRESULT SetImageSource(const KryUnicodeString& iType, const KryUnicodeString& iName) override {
        return this->Target().SetImageSource(iType, iName);
    }
    QoISUIMarker_var CreateMarker(const KryUnicodeString& iName) override { return this->Target().CreateMarker(iName); }
    HRESULT CreateMarker(const KryUnicodeString& iName, QoISUIMarker*& oMarker) override {
        return this->Target().CreateMarker(iName, oMarker);
    }
    HRESULT AddMarker(const QoISUIMarker_var& iMarker) override { return this->Target().AddMarker(iMarker); }
    HRESULT AddMarker(QoISUIMarker* iMarker) override { return this->Target().AddMarker(iMarker); }
    HRESULT RemoveMarker(const QoISUIMarker_var& iMarker) override { return this->Target().RemoveMarker(iMarker); }
    HRESULT RemoveMarker(QoISUIMarker* iMarker) override { return this->Target().RemoveMarker(iMarker); }
    HRESULT SetVirtualWorldOrigin(const QoISUIPositionedElement_var& iOrigin) override {
        return this->Target().SetVirtualWorldOrigin(iOrigin);
    }
    HRESULT SetVirtualWorldOrigin(QoISUIPositionedElement* iOrigin) override {
        return this->Target().SetVirtualWorldOrigin(iOrigin);
    }
    double GetMarkerEfficiency(const QoISUIMarker_var& iMarker) const override {
        return this->Target().GetMarkerEfficiency(iMarker);
    }
    HRESULT GetMarkerEfficiency(QoISUIMarker* iMarker, double& oEfficiency) const override {
        return this->Target().GetMarkerEfficiency(iMarker, oEfficiency);
    }
    void SetMarkerSize(const QoISUIMarker_var& iMarker, double iWidth, double iHeight) override {
        this->Target().SetMarkerSize(iMarker, iWidth, iHeight);
    }
    void SetVirtualModelOffset(const KryMathTransformation& iOffset) override {
        this->Target().SetVirtualModelOffset(iOffset);
    }
    KryMathTransformation GetVirtualModelOffset() const override { return this->Target().GetVirtualModelOffset(); }
    unsigned int IsCameraCalibrated() const override { return this->Target().IsCameraCalibrated(); }
    double GetCameraFocalLength() const override { return this->Target().GetCameraFocalLength(); }
    float GetCameraViewingAngle() const override { return this->Target().GetCameraViewingAngle(); }
    unsigned int IsMarkerTracked(const QoISUIMarker_var& iMarker) const override {
        return this->Target().IsMarkerTracked(iMarker);
    }
    void SetBackgroundRenderingMode(unsigned int iActivateBG) override {
        this->Target().SetBackgroundRenderingMode(iActivateBG);
    }
    unsigned int GetBackgroundRenderingMode() const override { return this->Target().GetBackgroundRenderingMode(); }
    void SetMirrorMode(unsigned int iActivateMirror) override { this->Target().SetMirrorMode(iActivateMirror); }
    unsigned int GetMirrorMode() const override { return this->Target().GetMirrorMode(); }
};

} // namespace

QO_BIND_TIE(QoISUIScenarioMagicWindow, QoSUIScenarioMagicWindow);

QoSUIScenarioMagicWindow::~QoSUIScenarioMagicWindow() {
    // An active scenario still holds the orientation lock, the scheduler and the devices, which
    // Deactivate gives back. An inactive one is destroyed without storing its preferences.
    if (IsActive())
        Deactivate();
}

HRESULT QoSUIScenarioMagicWindow::Activate(KryVuzViewer* iViewer) {
    if (!QO_CHECK(iViewer))
        return E_UNEXPECTED;
    // A repeated activation is settled by the helper from the present viewer and the new one, so
    // the lock, the scheduler and the devices below are not taken twice.
    if (IsActive())
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;
    // Fetched before anything is acquired, so that a viewer without a main viewpoint is turned
    // down with nothing to undo.
    m_pMain3DViewpoint = iViewer->GetMain3DViewpoint();
    if (!QO_CHECK(m_pMain3DViewpoint))
        return E_UNEXPECTED;

    QoDlgDeviceOrientation_LockOrientation();
    SetVuzViewer(iViewer);
    StartScheduler();
    CreateSUIModel();
    // Without devices the scenario still runs, so that the user can choose another source.
    InitializeDevices();
    m_deviceWatch = QoSUIDeviceWatch::Create({});
    InitViewer();
    // Raised as the last step here and lowered before the teardown in Deactivate, so the flag is
    // set only while viewer, model and viewpoint are in place.
    m_isActive = 1;
    return S_OK;
}

HRESULT QoSUIScenarioMagicWindow::Deactivate() {
    SavePreferences();
    if (!IsActive())
        return S_OK;

    m_isActive = 0;
    m_deviceWatch.Reset();
    // The background is on the viewer only while the devices are open, so they have to close
    // before the viewer is let go below.
    UninitializeDevices();
    QoDlgDeviceOrientation_UnlockOrientation();
    DeleteSUIModel();
    StopScheduler();
    SetVuzViewer(nullptr);
    return S_OK;
}

HRESULT QoSUIScenarioMagicWindow::Validate() {
    // The check opens the devices and closes them again, which would take them away from a running
    // scenario.
    if (!QO_CHECK(!IsActive())) {
        QO_REPORT("Cannot validate an active Scenario.");
        return E_UNEXPECTED;
    }
    const HRESULT rc = InitializeDevices();
    if (SUCCEEDED(rc))
        UninitializeDevices();
    return rc;
}

void QoSUIScenarioMagicWindow::CreateSUIModel() {
    if (!_pSUIInteractionContext)
        _pSUIInteractionContext = QoSUIModelHelpers::qoCreateSingleScreenModel();
}

void QoSUIScenarioMagicWindow::DeleteSUIModel() {
    // The entities themselves, markers included, stay for the next activation.
    m_hMarker.Reset();
    // Until a marker is added again, a frame that gets as far as tracking ends in E_UNEXPECTED.
    m_hVirtualWorldOrigin.Reset();
    m_pMain3DViewpoint = nullptr;
}

void QoSUIScenarioMagicWindow::InitViewer() {
    // With an origin the camera is what moves, so it starts in perspective, looking along -Z with
    // Y up, the room's own convention. Without one the marker moves instead, and the viewpoint is
    // left as it is here.
    if (m_hVirtualWorldOrigin) {
        m_pMain3DViewpoint->SetProjectionType(KryProjectionType::Perspective);
        m_pMain3DViewpoint->Set(KryMathPoint(), -kAxisZ, kAxisY);
        UpdateViewpointAngle();
    }
    _pVuzViewer->SetViewMode(KryVuzViewer::kViewModeMaterial, true);
}

HRESULT QoSUIScenarioMagicWindow::CallDirector() {
    if (!QO_CHECK(_pSUIInteractionContext))
        return E_FAIL;
    // A camera sends no news of its own, so the user hears of one unplugged or plugged in again by its name here.
    if (m_deviceWatch && m_hImageDevice)
        m_deviceWatch->NoteDevice(GetImageSourceName(), m_hImageDevice->IsSourcePlugged());

    // Made by the first frame that wants it, so a background turned on later appears without a new
    // activation. If none comes of it, the frame goes on without one and the next frame tries
    // again.
    if (!m_pBgOverload && GetBackgroundRenderingMode())
        CreateBGRepresentation();
    if (m_pBgOverload) {
        // With a background up, a pause ends the frame here: no new image, no calibration step and
        // no placement.
        if (!m_isPlaying)
            return S_OK;
        if (GetBackgroundRenderingMode())
            UpdateBGRepresentation();
        else
            RestoreViewer();
    }

    if (!QO_CHECK(m_pMain3DViewpoint))
        return E_UNEXPECTED;
    // Whoever listens to the settings or to the marker may deactivate the scenario meanwhile.
    const QoUnknownPtr<Kry3DViewpoint> viewpoint = qoRetain(m_pMain3DViewpoint);
    // Calibration needs no tracked marker, so it is dealt with before the marker is asked for.
    if (m_isCalibrating) {
        Calibrate();
        Refresh(*viewpoint);
        return S_OK;
    }

    if (!QO_CHECK(m_hMarker))
        return E_UNEXPECTED;
    // The redraw keeps the camera's image moving although the scene stays where it was last
    // placed.
    if (!IsMarkerTracked(m_hMarker)) {
        Refresh(*viewpoint);
        return E_FAIL;
    }
    if (const HRESULT hr = PlaceMarkerOrViewpoint(); FAILED(hr))
        return hr;
    // The angle is taken again in each tracked frame, so it follows a focal length that the device
    // changes. With a fixed focal length the last angle set stays.
    if (!IsFocalLengthFixed())
        UpdateViewpointAngle();
    Refresh(*viewpoint);
    return S_OK;
}
