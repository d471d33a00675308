#include "scenarios/mocap/QoSUIScenarioMoCap.h"

#include "core/QoISUIScenarioTie.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoVRPNRemoteServiceRequest.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/devcore/render/QoTrihedralRenderRep.h"
#include "platform/devcore/render/QoVisuEventDispatcher.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMotionCapture.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/input/KryKeybdEvent.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"

#include <algorithm>
#include <cstdlib>

namespace {

using SkeletonMap = QoSUIBuilder::SkeletonMap;
using ReprMap = KryBexHashMap<KryUnicodeString, QoUnknownPtr<QoTrihedralRenderRep>>;

constexpr unsigned int kPauseKey = 'P';
constexpr double kTrihedralSize = 100.0;

struct Joint {
    const char* name;
    const char* parent; ///< null for the root
    QoAtomicID sensor;
};

/// Every parent comes before its children.
constexpr Joint kJoints[] = {
    {"Pelvis", nullptr, 0},           {"UpperLeg_L", "Pelvis", 1},      {"LowerLeg_L", "UpperLeg_L", 2},
    {"Foot_L", "LowerLeg_L", 3},      {"Toe_L", "Foot_L", 4},           {"UpperLeg_R", "Pelvis", 5},
    {"LowerLeg_R", "UpperLeg_R", 6},  {"Foot_R", "LowerLeg_R", 7},      {"Toe_R", "Foot_R", 8},
    {"Spine1", "Pelvis", 9},          {"Spine2", "Spine1", 10},         {"Spine3", "Spine2", 11},
    {"Spine4", "Spine3", 12},         {"Neck", "Spine4", 21},           {"Head", "Neck", 22},
    {"Shoulder_L", "Spine4", 13},     {"UpperArm_L", "Shoulder_L", 14}, {"LowerArm_L", "UpperArm_L", 15},
    {"Hand_L", "LowerArm_L", 16},     {"Shoulder_R", "Spine4", 17},     {"UpperArm_R", "Shoulder_R", 18},
    {"LowerArm_R", "UpperArm_R", 19}, {"Hand_R", "LowerArm_R", 20},
};

const QoVRPNRemoteServiceRequest& ServiceRequest() {
    static const QoVRPNRemoteServiceRequest request = [] {
        QoVRPNRemoteServiceRequest configured{.service = "User0"};
        if (const char* const host = KryGetEnv("QO_MOCAP_VRPN_HOST"))
            configured.host = host;
        if (const char* const port = KryGetEnv("QO_MOCAP_VRPN_PORT"))
            configured.port = static_cast<int>(std::strtol(port, nullptr, 10));
        return configured;
    }();
    return request;
}

bool IsDebugging() {
    static const bool isDebugging = KryGetEnv("QO_MOCAP_DEBUG") != nullptr;
    return isDebugging;
}

QoAtomicID __GetVRPNId(const KryUnicodeString& iName) {
    const Joint* const joint = std::ranges::find_if(kJoints, [&](const Joint& iJoint) { return iName == iJoint.name; });
    return QO_CHECK_AS(joint != std::end(kJoints), "pVrpnId") ? joint->sensor : 0;
}

/// How far an update of the skeleton went.
enum class SkeletonUpdate {
    Done,
    TrackerLost, ///< a joint's tracker gave no pose, which the device watch tells the user of
    Failed,
};

/// The user hears once that a joint's tracker is lost, and once that it is back, rather than of every frame.
void NoteTracker(QoSUIDeviceWatch& ioWatch, const QoIDeviceHandle& iDevice, const Joint& iJoint, bool iHasPose) {
    const auto* const device = qoCast<QoDeviceHandle>(&iDevice);
    if (!device)
        return;
    const KryUnicodeString joint = KryUnicodeString("\"") + iJoint.name + "\"";
    ioWatch.NoteTracker(*device, "its sensor " + KryUnicodeString::BuildFromNum(iJoint.sensor) + ", the joint " + joint,
                        "the skeleton from the joint " + joint + " on", iHasPose);
}

SkeletonUpdate __UpdateSkeletonSUIElement(const SkeletonMap& iSkeleton, const QoIDeviceHandle& iDevice,
                                          QoSUIDeviceWatch& ioWatch, const Joint& iJoint) {
    QoSUIPositionedElement* const* const ppSkelElt = iSkeleton.Get(iJoint.name);
    if (!QO_CHECK(ppSkelElt) || !QO_CHECK_AS(*ppSkelElt, "pSkelElt"))
        return SkeletonUpdate::Failed;
    KryMathTransformation pose;
    const bool hasPose = SUCCEEDED(iDevice.GetTrackerPose(iJoint.sensor, pose));
    NoteTracker(ioWatch, iDevice, iJoint, hasPose);
    if (!hasPose)
        return SkeletonUpdate::TrackerLost;
    if (iJoint.parent) {
        QoSUIPositionedElement* const* const ppParentSkelElt = iSkeleton.Get(iJoint.parent);
        if (!QO_CHECK(ppParentSkelElt) || !QO_CHECK_AS(*ppParentSkelElt, "pParentSkelElt"))
            return SkeletonUpdate::Failed;
        pose = (*ppParentSkelElt)->GetPhysicalGlobalMatrix().Inverse() * pose;
    }
    (*ppSkelElt)->SetPhysicalLocalMatrix(pose);
    return SkeletonUpdate::Done;
}

/// The joints after one that fails keep their poses.
SkeletonUpdate __UpdateSUISkeleton(const SkeletonMap& iSkeleton, const QoIDeviceHandle_var& iDevice,
                                   QoSUIDeviceWatch* ioWatch) {
    if (!QO_CHECK(iDevice) || !QO_CHECK(ioWatch))
        return SkeletonUpdate::Failed;
    for (const Joint& joint : kJoints) {
        const SkeletonUpdate update = __UpdateSkeletonSUIElement(iSkeleton, *iDevice, *ioWatch, joint);
        if (update == SkeletonUpdate::Failed) {
            const std::string call = std::string("SUCCEEDED(__UpdateSkeletonSUIElement(\"") + joint.name + "\", \"" +
                                     (joint.parent ? joint.parent : "") + "\"))";
            QO_REPORT(call.c_str());
        }
        if (update != SkeletonUpdate::Done)
            return update;
    }
    return SkeletonUpdate::Done;
}

HRESULT __InitSkeletonRepr(const QoUnknownPtr<QoRenderTarget>& iRenderTarget, ReprMap& oReprs,
                           const SkeletonMap& iSkeleton) {
    if (!QO_CHECK(iRenderTarget.Get()))
        return E_FAIL;
    for (const auto& [name, joint] : iSkeleton)
        oReprs.Set(name, QoTrihedralRenderRep::Create(iRenderTarget, QoRenderMode::Shaded, kTrihedralSize));
    return S_OK;
}

HRESULT __UpdateSkeletonRepr(const ReprMap& iReprs, const SkeletonMap& iSkeleton) {
    for (const auto& [name, pElt] : iSkeleton) {
        const QoUnknownPtr<QoTrihedralRenderRep>* const ppBox = iReprs.Get(name);
        if (!QO_CHECK(ppBox) || !QO_CHECK_AS(*ppBox, "pBox.Get()") || !QO_CHECK(pElt))
            return E_FAIL;
        (*ppBox)->Pose(pElt->GetVirtualGlobalMatrix());
    }
    return S_OK;
}

void __DeleteSkeletonMapValues(SkeletonMap& ioSkeleton) {
    for (const auto& [name, joint] : ioSkeleton)
        joint->Release();
    ioSkeleton.RemoveAll();
}

/// Takes the viewer's keyboard and device events, and acts on none.
class SilentListener final : public QoIVisuEventListener {
    int KeyboardAction(KryKeybdEvent*) override { return KryVisuEventListener2Adapter::kHandled; }
    int DeviceAction(KryNotification*) override { return KryVisuEventListener2Adapter::kHandled; }
};

template <class Impl>
using QoISUIScenarioMotionCaptureTie = QoISUIScenarioTie<Impl, QoISUIScenarioMotionCapture>;

} // namespace

QO_BIND_TIE(QoISUIScenarioMotionCapture, QoSUIScenarioMoCap);

QoSUIScenarioMoCap::~QoSUIScenarioMoCap() {
    if (m_isActive)
        Deactivate();
}

HRESULT QoSUIScenarioMoCap::Activate(KryVuzViewer* iViewer) {
    if (!QO_CHECK(iViewer) || !QO_CHECK(iViewer->HasWindow()))
        return E_INVALIDARG;
    if (m_isActive)
        return qoActivateAgain(*this, _pVuzViewer, iViewer);
    SetVuzViewer(iViewer);
    StartScheduler();
    CreateSUIModel();
    InitializeDevices();

    m_keyboardListener = qoMake<QoVisuEventDispatcher>(iViewer, qoMake<SilentListener>());
    iViewer->AddEventListener(m_keyboardListener.Get(), KryVuzViewer::ListenerPosition::Keyboard);
    m_renderTarget = QoRenderTargetBundle::Create();
    m_renderTarget->CreateTarget(iViewer->GetMain3DViewpoint());
    m_isActive = 1;
    return S_OK;
}

HRESULT QoSUIScenarioMoCap::Deactivate() {
    if (!QO_CHECK(_pVuzViewer))
        return E_UNEXPECTED;
    if (!m_isActive)
        return S_OK;
    m_isActive = 0;
    m_renderTarget.Reset();
    m_keyboardListener.Reset();
    m_SkeletonRepr.RemoveAll();
    UninitializeDevices();
    DeleteSUIModel();
    StopScheduler();
    SetVuzViewer(nullptr);
    return S_OK;
}

HRESULT QoSUIScenarioMoCap::CreateSUIModel() {
    if (!QO_CHECK(!_pSUIInteractionContext))
        return E_FAIL;
    _pSUIInteractionContext = qoMake<QoSUIInteractionContext>();
    m_User = qoMake<QoSUIUser>();
    HRESULT hrUser = _pSUIInteractionContext->AddUser(m_User.Get());
    if (QO_CHECK_AS(SUCCEEDED(hrUser), "Unable to add the user")) {
        hrUser = QoSUIBuilder().BuildUserSkeleton(m_User.Get(), &m_SkeletonMap);
        QO_CHECK_AS(SUCCEEDED(hrUser), "Unable to create a sui user skeleton");
    }
    return QO_CHECK(SUCCEEDED(hrUser)) ? S_OK : E_FAIL;
}

void QoSUIScenarioMoCap::DeleteSUIModel() {
    __DeleteSkeletonMapValues(m_SkeletonMap);
    m_User.Reset();
    _pSUIInteractionContext.Reset();
}

HRESULT QoSUIScenarioMoCap::InitializeDevices() {
    QO_CHECK(NULL_var==m_MoCapDevice);
    QoDeviceDefinition definition;
    for (const auto& [name, joint] : m_SkeletonMap)
        definition.AddTracker(__GetVRPNId(name));
    const QoUnknownPtr<QoDeviceHandle> device = QoDeviceHandle::CreateDeviceHandle(definition, ServiceRequest());
    m_MoCapDevice = device;
    if (!QO_CHECK(m_MoCapDevice))
        return E_FAIL;
    m_deviceWatch = QoSUIDeviceWatch::Create({device});
    return S_OK;
}

void QoSUIScenarioMoCap::UninitializeDevices() {
    m_deviceWatch.Reset();
    m_MoCapDevice.Reset();
}

HRESULT QoSUIScenarioMoCap::UpdateSUIModel() {
    if (m_isPaused)
        return S_OK;
    const SkeletonUpdate update = __UpdateSUISkeleton(m_SkeletonMap, m_MoCapDevice, m_deviceWatch.Get());
    if (update == SkeletonUpdate::TrackerLost)
        return E_FAIL;
    if (!QO_CHECK_AS(update == SkeletonUpdate::Done, "SUCCEEDED(__UpdateSUISkeleton(m_SkeletonMap, m_MoCapDevice))") ||
        !QO_CHECK(m_User))
        return E_FAIL;
    m_User->DispatchSUIEntityUpdated();
    return S_OK;
}

HRESULT QoSUIScenarioMoCap::CallDirector() {
    if (m_isActive)
        QO_ASSERT(m_renderTarget.Get());
    if (!IsDebugging())
        return S_OK;
    if (m_SkeletonRepr.Size() == 0 &&
        !QO_CHECK(SUCCEEDED(__InitSkeletonRepr(m_renderTarget, m_SkeletonRepr, m_SkeletonMap))))
        return E_FAIL;
    if (!QO_CHECK(SUCCEEDED(__UpdateSkeletonRepr(m_SkeletonRepr, m_SkeletonMap))))
        return E_FAIL;
    if (_pVuzViewer)
        _pVuzViewer->Redraw();
    return S_OK;
}

unsigned int QoSUIScenarioMoCap::KeyboardAction(KryKeybdEvent* i_pEvent) {
    if (QO_CHECK(i_pEvent) && i_pEvent->GetType() == KryKeybdEvent::Type::Release && i_pEvent->GetKey() == kPauseKey)
        m_isPaused = !m_isPaused;
    return KryVisuEventListener2Adapter::kHandled;
}
