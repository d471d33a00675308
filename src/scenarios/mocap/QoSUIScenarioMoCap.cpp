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
#include "scenarios/QoSUIDeviceOpening.h"
#include "scenarios/QoSUIDeviceWatch.h"
#include "scenarios/QoSUIViewerChecks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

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

QoSUIBuiltInDevice SuitDevice(const QoDeviceDefinition& iDefinition) {
    const QoVRPNRemoteServiceRequest& address = ServiceRequest();
    return {.name = "The VRPN device of the suit (" + qoDescribeAddress(address) +
                    ", which QO_MOCAP_VRPN_HOST and QO_MOCAP_VRPN_PORT set)",
            .moved = "the body of the user",
            .open = [iDefinition, address] { return QoDeviceHandle::CreateDeviceHandle(iDefinition, address); }};
}

bool IsDebugging() {
    static const bool isDebugging = KryGetEnv("QO_MOCAP_DEBUG") != nullptr;
    return isDebugging;
}

QoAtomicID __GetVRPNId(const KryUnicodeString& iName) {
    const Joint* const joint = std::ranges::find_if(kJoints, [&](const Joint& iJoint) { return iName == iJoint.name; });
    return QO_CHECK_AS(joint != std::end(kJoints), "pVrpnId") ? joint->sensor : 0;
}

/// How one joint, or the whole skeleton, came through a frame's update.
enum class SkeletonUpdate {
    Followed, ///< the joint followed its tracker; of the skeleton, at least one joint did
    Held,     ///< the joint's tracker gave no pose, so it stayed where it was in the room; of the skeleton, every joint
    Failed,
};

/// What the user hears of while the suit gives no pose for any joint, in place of a word for each of them. Its words
/// also tell that some joint follows the suit again, after which each joint still without a pose is told of.
const KryUnicodeString kEverySensor = "its sensors";
const KryUnicodeString kWholeSkeleton = "the whole skeleton";

/// Whether the joint's tracker has a pose that the skeleton may take, as the device watch tells it for every set-up.
bool HasPose(const QoIDeviceHandle& iDevice, const Joint& iJoint, KryMathTransformation& oPose) {
    if (FAILED(iDevice.GetTrackerPose(iJoint.sensor, oPose)))
        return false;
    const auto* const device = qoCast<QoDeviceHandle>(&iDevice);
    return !device || QoSUIDeviceWatch::HasPose(*device, iJoint.sensor);
}

/// The user hears once that a joint's tracker is lost, and once that it is back, rather than of every frame.
void NoteTracker(QoSUIDeviceWatch& ioWatch, const QoIDeviceHandle& iDevice, const Joint& iJoint, bool iHasPose) {
    const auto* const device = qoCast<QoDeviceHandle>(&iDevice);
    if (!device)
        return;
    const KryUnicodeString joint = KryUnicodeString("\"") + iJoint.name + "\"";
    // The other joints follow their own trackers meanwhile.
    ioWatch.NoteTracker(*device, "its sensor " + KryUnicodeString::BuildFromNum(iJoint.sensor) + ", the joint " + joint,
                        "that joint", iHasPose);
}

/// @param iHeldPose where the joint was in the room before this frame, which it keeps while its tracker gives no pose
SkeletonUpdate __UpdateSkeletonSUIElement(const SkeletonMap& iSkeleton, const Joint& iJoint, bool iHasPose,
                                          const KryMathTransformation& iTrackerPose,
                                          const KryMathTransformation& iHeldPose) {
    QoSUIPositionedElement* const* const ppSkelElt = iSkeleton.Get(iJoint.name);
    if (!QO_CHECK(ppSkelElt) || !QO_CHECK_AS(*ppSkelElt, "pSkelElt"))
        return SkeletonUpdate::Failed;
    KryMathTransformation pose = iHasPose ? iTrackerPose : iHeldPose;
    if (iJoint.parent) {
        QoSUIPositionedElement* const* const ppParentSkelElt = iSkeleton.Get(iJoint.parent);
        if (!QO_CHECK(ppParentSkelElt) || !QO_CHECK_AS(*ppParentSkelElt, "pParentSkelElt"))
            return SkeletonUpdate::Failed;
        pose = (*ppParentSkelElt)->GetPhysicalGlobalMatrix().Inverse() * pose;
    }
    (*ppSkelElt)->SetPhysicalLocalMatrix(pose);
    return iHasPose ? SkeletonUpdate::Followed : SkeletonUpdate::Held;
}

/// Each joint follows its own tracker, whichever others give no pose; a joint without one stays where it was in the
/// room. A failure, of the model rather than of the suit, ends the update there.
SkeletonUpdate __UpdateSUISkeleton(const SkeletonMap& iSkeleton, const QoIDeviceHandle_var& iDevice,
                                   QoSUIDeviceWatch* ioWatch) {
    if (!QO_CHECK(iDevice) || !QO_CHECK(ioWatch))
        return SkeletonUpdate::Failed;
    // Read before any joint moves, since a joint's pose in the room follows its parent's.
    std::array<KryMathTransformation, std::size(kJoints)> trackerPoses;
    std::array<KryMathTransformation, std::size(kJoints)> heldPoses;
    std::array<bool, std::size(kJoints)> hasPose{};
    for (std::size_t index = 0; index < std::size(kJoints); ++index) {
        hasPose[index] = HasPose(*iDevice, kJoints[index], trackerPoses[index]);
        if (QoSUIPositionedElement* const* const joint = iSkeleton.Get(kJoints[index].name); joint && *joint)
            heldPoses[index] = (*joint)->GetPhysicalGlobalMatrix();
    }

    const bool isAnyTracked = std::ranges::find(hasPose, true) != hasPose.end();
    if (const auto* const device = qoCast<QoDeviceHandle>(iDevice.Get()))
        ioWatch->NoteTracker(*device, kEverySensor, kWholeSkeleton, isAnyTracked);
    for (std::size_t index = 0; isAnyTracked && index < std::size(kJoints); ++index)
        NoteTracker(*ioWatch, *iDevice, kJoints[index], hasPose[index]);

    for (std::size_t index = 0; index < std::size(kJoints); ++index) {
        const Joint& joint = kJoints[index];
        if (__UpdateSkeletonSUIElement(iSkeleton, joint, hasPose[index], trackerPoses[index], heldPoses[index]) ==
            SkeletonUpdate::Failed) {
            const std::string call = std::string("SUCCEEDED(__UpdateSkeletonSUIElement(\"") + joint.name + "\", \"" +
                                     (joint.parent ? joint.parent : "") + "\"))";
            QO_REPORT(call.c_str());
            return SkeletonUpdate::Failed;
        }
    }
    return isAnyTracked ? SkeletonUpdate::Followed : SkeletonUpdate::Held;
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
    // A suit that does not answer yet is told of, and followed as soon as it does.
    m_deviceWatch = QoSUIDeviceWatch::Create({});
    m_deviceWatch->Open(SuitDevice(definition),
                        [this](const QoUnknownPtr<QoDeviceHandle>& iDevice) { m_MoCapDevice = iDevice; });
    return m_MoCapDevice ? S_OK : E_FAIL;
}

void QoSUIScenarioMoCap::UninitializeDevices() {
    m_deviceWatch.Reset();
    m_MoCapDevice.Reset();
}

HRESULT QoSUIScenarioMoCap::UpdateSUIModel() {
    if (m_isPaused)
        return S_OK;
    // The device watch has told the user of a suit that does not answer yet.
    if (!m_MoCapDevice)
        return E_FAIL;
    const SkeletonUpdate update = __UpdateSUISkeleton(m_SkeletonMap, m_MoCapDevice, m_deviceWatch.Get());
    // No joint moved: the device watch tells why.
    if (update == SkeletonUpdate::Held)
        return E_FAIL;
    if (!QO_CHECK_AS(update == SkeletonUpdate::Followed,
                     "SUCCEEDED(__UpdateSUISkeleton(m_SkeletonMap, m_MoCapDevice))") ||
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
