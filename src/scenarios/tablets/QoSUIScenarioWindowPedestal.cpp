/*
 * Turns the viewer's main viewpoint along with the tablet, in full screen. UpdateSUIModel stores
 * the last two orientations and the gravity, and CallDirector then applies the turn between the
 * two to the view and lets gravity set it upright. They belong together in that order, since
 * CallDirector works from what UpdateSUIModel has stored. The sensor comes from the device watch
 * that Activate opens; until it arrives, both methods fail and the view stands still.
 */
#include "scenarios/tablets/QoSUIScenarioWindowPedestal.h"

#include "configuration/QoSUISettings.h"

#include "core/QoISUIScenarioTie.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoMotionDeviceHandle.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioWindowPedestal.h"
#include "platform/mathcore/KryMathQuaternion.h"
#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIScreenServices.h"
#include "scenarios/QoSUIDeviceOpening.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"
#include "scenarios/tablets/QoDlgDeviceOrientation.h"
#include "scenarios/tablets/QoTabletSensor.h"

namespace {

/// Where a tablet exports its motion device.
constexpr const char* kMotionDeviceService = "MOTIONDEVICE";
constexpr int kMotionDevicePort = 56999;
constexpr unsigned int kImportSamplingPeriod = 16;
constexpr float kWeakestSquaredGravity = 0.1F;
constexpr QoTicks kUprightingDuration = 200;

// Read once when the program loads, so a later change of the variable has no effect.
const KryUnicodeString kRemoteMotionDevice = KryGetEnv("QO_REMOTE_MOTIONDEVICE");

// Turns a vector about Z from the tablet's frame into the picture's. In portrait, gravity (-1, 0,
// 0) becomes (0, -1, 0), which points down in the picture. An unknown orientation counts as
// landscape.
KryMathVectorf InPicture(const KryMathVector& iInTablet) {
    const auto [x, y, z] = KryMathVectorf(iInTablet);
    switch (QoDlgDeviceOrientation_GetOrientation()) {
    case QoScreenOrientation::LandscapeFlipped:
        return {-x, -y, z};
    case QoScreenOrientation::Portrait:
        return {-y, x, z};
    case QoScreenOrientation::PortraitFlipped:
        return {y, -x, z};
    default:
        return {x, y, z};
    }
}

template <class Impl, class Interface = QoISUIScenarioWindowPedestal>
class QoISUIScenarioWindowPedestalTie : public QoISUIScenarioTie<Impl, Interface> {
    void SetGravityLock(unsigned int iGravityLock) override { this->Target().SetGravityLock(iGravityLock); }
    unsigned int GetGravityLock() const override { return this->Target().GetGravityLock(); }
};

/// The local sensor, one imported from another machine, or the local one exported for another machine, as
/// QO_REMOTE_MOTIONDEVICE says.
QoSUIBuiltInDevice MotionSensor() {
    constexpr const char* kName = "The motion sensor of the pedestal's tablet";
    constexpr const char* kMoved = "the view";
    if (kRemoteMotionDevice == "QO_IMPORT") {
        const QoVRPNRemoteServiceRequest imported{
            .service = kMotionDeviceService, .port = kMotionDevicePort, .samplingPeriod = kImportSamplingPeriod};
        return {.name = kName + (" (" + qoDescribeAddress(imported) + ", as QO_REMOTE_MOTIONDEVICE asks)"),
                .moved = kMoved,
                .open = [imported] {
                    // The request is captured by value, because the device may be opened after
                    // this function has returned.
                    return QoUnknownPtr<QoDeviceHandle>(QoMotionDeviceHandle::CreateDeviceHandle(imported));
                }};
    }
    QoSUIBuiltInDevice local = qoLocalMotionSensor(kName, kMoved);
    if (kRemoteMotionDevice == "QO_EXPORT") {
        // Keeps the name and the text of the local sensor and replaces only how it is opened. If
        // no handle can be created, null is returned and nothing is exported.
        local.open = [] {
            const QoUnknownPtr<QoMotionDeviceHandle> pGyro = QoMotionDeviceHandle::CreateDeviceHandle();
            if (pGyro)
                pGyro->StartVRPNExport("");
            return QoUnknownPtr<QoDeviceHandle>(pGyro);
        };
    }
    return local;
}

} // namespace

QO_BIND_TIE(QoISUIScenarioWindowPedestal, QoSUIScenarioWindowPedestal);

QoSUIScenarioWindowPedestal::~QoSUIScenarioWindowPedestal() {
    Deactivate();
}

void QoSUIScenarioWindowPedestal::SetGravityLock(unsigned int iGravityLock) {
    // Any value but 0 locks, as it always has.
    if (!QO_CHECK(( (iGravityLock == 0) || (iGravityLock == 1) )))
        qoRecordRefusedSetting("SetGravityLock", KryUnicodeString::BuildFromNum(iGravityLock), "0 (off) or 1 (on)",
                               "it locks as 1 does");
    m_gravityLock = iGravityLock;
}

HRESULT QoSUIScenarioWindowPedestal::Activate(KryVuzViewer* iViewer) {
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    if (!QO_CHECK(iViewer))
        return E_UNEXPECTED;
    Kry3DViewpoint* const pVpt = iViewer->GetMain3DViewpoint();
    if (!QO_CHECK(pVpt))
        return E_UNEXPECTED;
    if (!qoCheckViewerFree(*this, iViewer))
        return E_INVALIDARG;

    // Every check lies above, so a refused activation has started nothing that would need undoing.
    SetVuzViewer(iViewer);
    StartScheduler();
    CreateSUIModel();
    // A pedestal whose sensor does not answer yet keeps the view still, until it does.
    m_deviceWatch = QoSUIDeviceWatch::Create({});
    m_deviceWatch->Open(MotionSensor(),
                        [this](const QoUnknownPtr<QoDeviceHandle>& iDevice) { m_hMotionDevice = iDevice; });
    // InPicture asks for the orientation whenever gravity is applied, and the lock keeps the
    // picture from turning in the meantime.
    QoDlgDeviceOrientation_LockOrientation();
    m_gravityMode.Suspend(*pVpt);
    QoSUIScreenServices::EnterFullScreen(iViewer, "", QoSUIScreenServices::kDefaultMode);
    m_isActive = 1;
    return S_OK;
}

HRESULT QoSUIScenarioWindowPedestal::Deactivate() {
    if (!m_isActive)
        return S_OK;
    m_isActive = 0;
    KryVuzViewer* const pVuzViewer = GetVuzViewer();
    if (!QO_CHECK(pVuzViewer))
        return E_UNEXPECTED;
    QoSUIScreenServices::ExitFullScreen(pVuzViewer);
    Kry3DViewpoint* const pVpt = pVuzViewer->GetMain3DViewpoint();
    if (!QO_CHECK(pVpt))
        return E_UNEXPECTED;

    m_gravityMode.Restore(*pVpt);
    QoDlgDeviceOrientation_UnlockOrientation();
    // The watch's callback writes m_hMotionDevice, so the watch goes before the handle it fills.
    m_deviceWatch.Reset();
    m_hMotionDevice.Reset();
    _pSUIInteractionContext.Reset();
    StopScheduler();
    SetVuzViewer(nullptr);
    return S_OK;
}

void QoSUIScenarioWindowPedestal::CreateSUIModel() {
    _pSUIInteractionContext = QoSUIModelHelpers::qoCreateSingleScreenModel();
}

HRESULT QoSUIScenarioWindowPedestal::UpdateSUIModel() {
    // The device watch has told the user of a sensor that does not answer yet.
    if (!_pSUIInteractionContext || !m_hMotionDevice)
        return E_FAIL;
    // The old current orientation becomes the previous one. If the sensor gives no answer, the
    // current one is kept and the two are equal, so the view does not turn: after 10 and 25
    // degrees the turn is 15, and a missing answer then makes it 25 against 25, which is 0.
    m_previousOrientation =
        std::exchange(m_currentOrientation, qoSensorOrientation(m_hMotionDevice).value_or(m_currentOrientation));
    m_gravity = m_hMotionDevice->GetGravity();
    const QoUnknownPtr<QoSUIPhysicalEnvironment> environment = _pSUIInteractionContext->PhysicalEnvironment();
    const QoUnknownPtr<QoSUIScreen> screen = environment ? environment->Screen(0) : nullptr;
    if (!screen)
        return E_FAIL;
    screen->SetPhysicalLocalMatrix(m_currentOrientation * m_previousOrientation.Inverse());
    return S_OK;
}

HRESULT QoSUIScenarioWindowPedestal::CallDirector() {
    KryVuzViewer* const pUsedViewer = GetVuzViewer();
    if (!m_hMotionDevice)
        return E_UNEXPECTED;
    if (!QO_CHECK(_pSUIInteractionContext) || !QO_CHECK(pUsedViewer))
        return E_UNEXPECTED;
    Kry3DViewpoint* const mainViewpoint = pUsedViewer->GetMain3DViewpoint();
    Kry3DViewpointEditor* const viewPointEditor = pUsedViewer->Get3DViewpointEditor();
    if (!QO_CHECK(mainViewpoint) || !QO_CHECK(viewPointEditor))
        return E_UNEXPECTED;
    const QoUnknownPtr<QoSUIPhysicalEnvironment> hPhysicalEnv = _pSUIInteractionContext->PhysicalEnvironment();
    if (!QO_CHECK(hPhysicalEnv) || !QO_CHECK_AS(hPhysicalEnv->Screen(0), "hTabletScreen"))
        return E_UNEXPECTED;

    // The quotient is the turn from the previous orientation to the current one. Nothing here
    // marks it as used, so a second call without UpdateSUIModel in between would apply it again.
    viewPointEditor->RotateAroundRotationCenter(
        KryMathQuaternion::RotMatrixToQuaternion(m_currentOrientation.GetMatrix()) /
        KryMathQuaternion::RotMatrixToQuaternion(m_previousOrientation.GetMatrix()));
    // Comes after the turn, so that the view is set upright from where the tablet now points.
    ApplyGravity(*pUsedViewer);
    pUsedViewer->Redraw();
    return S_OK;
}

void QoSUIScenarioWindowPedestal::ApplyGravity(KryVuzViewer& ioViewer) {
    const KryMathVector gravity = InPicture(m_gravity);
    // Gravity that is too weak leaves m_isGravityApplied alone, so the first uprighting waits for
    // a usable reading.
    if (!(gravity.SquareNorm() > kWeakestSquaredGravity))
        return;
    Kry3DViewpointEditor& editor = *ioViewer.Get3DViewpointEditor();
    if (!m_isGravityApplied) {
        // The first time, gravity is applied to a copy and the viewer glides to it, so the view
        // does not jump. Later calls correct the viewpoint directly, and only while the lock is
        // on.
        const auto upright = qoMake<Kry3DViewpoint>(*ioViewer.GetMain3DViewpoint());
        editor.ApplyPhysicalGravity(gravity, upright.Get());
        ioViewer.AnimateViewpoint(*upright, kUprightingDuration);
        m_isGravityApplied = true;
    } else if (m_gravityLock) {
        editor.ApplyPhysicalGravity(gravity);
    }
}
