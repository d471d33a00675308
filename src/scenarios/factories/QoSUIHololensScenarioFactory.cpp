/*
 * Opens a remote holographic headset and composes a scenario around it. Build first opens the
 * device, then makes the model of the user and room, then the render bundle, and last the
 * behaviours, because each stage takes what the earlier ones made. Device, model and bundle travel
 * together as Parts, and the elements of the model are found again by the names given to them at
 * creation. If the headset, the bundle or a required behaviour is missing, the result is null and
 * no partial scenario gets out.
 */
#include "scenarios/factories/QoSUIHololensScenarioFactory.h"

#include "avatars/QoAvatarFactory.h"
#include "avatars/QoSUITrackingBehaviour.h"
#include "configuration/QoSUISettings.h"
#include "configuration/presets/QoSUIPresetModels.h"
#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIElementLookup.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "navigation/devices/QoSUIAirGrabVirtualDevice.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/holoremote/QoHoloEnvVar.h"
#include "platform/objkit/KryModeler.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/QoSUIRenderTargetBundleFactory.h"
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"
#include "rendering/holographic/QoSUIHoloAutoFocusBehaviour.h"
#include "rendering/holographic/QoSUIHoloVisuBehaviour.h"
#include "scenarios/QoSUIDebugBehaviours.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/holo/QoSUIScenarioHolo.h"

QO_BIND_BOA(QoISUIHololensScenarioFactory, QoSUIHololensScenarioFactory);

namespace {

// These three names are given to the elements of the model, then used by CreateTracking to look
// them up and by the avatar factory. Both sides must use the same constants, or the lookup would
// search for a name that no element carries.
constexpr const char* kHeadName = "Head";
constexpr const char* kRightHandName = "RightHand";
constexpr const char* kLeftHandName = "LeftHand";
// In milliseconds. Serves both as the lowest period accepted from the environment and as the one
// used when the environment gives none.
constexpr unsigned int kShortestSamplingPeriod = 1;
constexpr QoTicks kAutoFocusPeriod = 33;

// Only the presence of the variable counts, not its value: setting it to 0 turns the zoom on as
// well. It is read once, so a later change in the running process has no effect.
const bool kAirGrabZooms = KryGetEnv("QO_AIRGRAB_ENABLE_ZOOM") != nullptr;

/// What the behaviours of one scenario work on.
struct Parts {
    // The order of the fields matters: Build fills the struct by position and CreateBehaviours
    // unpacks it by position.
    QoUnknownPtr<QoHololensHandle> holo;
    QoUnknownPtr<QoSUIInteractionContext> ic;
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle;
};

/// A user with a headset and bare hands, in an empty room that stands upright at the scene's origin.
QoUnknownPtr<QoSUIInteractionContext> qoCreateHololensInteractionContext() {
    using QoSUIPresets::CreateNamed;

    const auto cyclops = qoMake<QoSUICyclops>();
    cyclops->SetPupillaryDistance(QoSUICyclops::kDefaultPupillaryDistance);
    cyclops->SetEyes(qoMake<QoSUIEye>().Get(), qoMake<QoSUIEye>().Get());

    const auto head = CreateNamed<QoSUIHead>(kHeadName);
    head->SetCyclops(cyclops.Get());
    head->AddScreen(CreateNamed<QoSUIScreen>("SideBySideScreen").Get());

    const auto user = CreateNamed<QoSUIUser>("User");
    user->SetHead(head.Get());
    user->SetHands(CreateNamed<QoSUIHand>(kLeftHandName).Get(), CreateNamed<QoSUIHand>(kRightHandName).Get());

    auto context = CreateNamed<QoSUIInteractionContext>("InteractionContext");
    // KryPI / 2 is 90 degrees, a quarter turn that brings the room's Y axis onto the line of the
    // scene's Z axis. There is no translation, which leaves the room at the origin.
    context->SetMatrix(KryMathTransformation::Rotation(KryPI / 2.0, kAxisX));
    context->AddUser(user.Get());
    context->SetPhysicalEnvironment(qoMake<QoSUIPhysicalEnvironment>().Get());
    return context;
}

QoUnknownPtr<QoSUIRenderTargetBundle> CreateRenderBundle(KryVuzViewer* iViewer,
                                                         const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const auto factory = QoSUIRenderTargetBundleFactory::Create(iViewer, iIC);
    if (!QO_CHECK(factory))
        return {};
    // These options are set before the call to Build below, which makes the bundle from them.
    factory->GroundLock(false);
    factory->MasterRendering(false);
    factory->MirrorWindow(false);
    factory->Highlight(false);
    factory->Prehighlight(false);
    return factory->Build();
}

QoUnknownPtr<QoSUIBehaviour> CreateTracking(const Parts& iParts) {
    // Pairs one tracker of the headset with the model element it drives. The element is looked up
    // by name, so the context must already hold its user, head and hands. The lambda captures by
    // reference and must not outlive this call.
    const auto bind = [&](QoAtomicID iTracker, const char* iElementName) {
        return QoSUITrackingBehaviour::Spec{{iParts.holo, QoAtomicType::TRACKER, iTracker},
                                            QoSUIConfigHelpers::FindPositionedElement(iElementName, iParts.ic.Get())};
    };
    return QoSUITrackingBehaviour::Create({bind(QoHeadsetIDs::kHead, kHeadName),
                                           bind(QoHeadsetIDs::kRight.tracker, kRightHandName),
                                           bind(QoHeadsetIDs::kLeft.tracker, kLeftHandName)});
}

// Makes one drag gesture per arm, then the virtual device that joins them, then the behaviour that
// steers with it. Each stage needs the one before, so the first failure returns null, which
// CreateBehaviours turns into an empty list.
QoUnknownPtr<QoSUIBehaviour> CreateAirGrab(const Parts& iParts, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    const auto pointerLeft = QoGestureFactory::Gesture3DPoseDrag::FromArm(iParts.holo, QoHandId::Left);
    if (!QO_CHECK(pointerLeft))
        return {};
    const auto pointerRight = QoGestureFactory::Gesture3DPoseDrag::FromArm(iParts.holo, QoHandId::Right);
    if (!QO_CHECK(pointerRight))
        return {};
    const auto airGrabVirtualDevice = QoSUIAirGrabVirtualDevice::Create(pointerLeft, pointerRight, nullptr, nullptr,
                                                                        iParts.holo, iParts.bundle, iAvatar, iParts.ic);
    if (!QO_CHECK(airGrabVirtualDevice))
        return {};
    const auto b = QoSUIAirGrabBehaviour::Create(airGrabVirtualDevice, iParts.ic, iParts.bundle);
    if (!QO_CHECK(b))
        return {};

    b->Grab1Mode(QoAirGrab::Grab1::TranslateAndTurn);
    b->Grab2RotationMode(QoAirGrab::Rotation::AboutHandsAxis);
    // Without the variable the zoom mode is not touched and stays as the behaviour was created.
    if (kAirGrabZooms)
        b->Grab2ZoomMode(QoAirGrab::Zoom::ByHandDistance);
    return b;
}

QoSUIBehaviours qoCreateHololensDebugBehaviours(const Parts& iParts, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    return qoCreateDebugBehaviours(qoDebugBehaviourNames(), iParts.ic, iParts.bundle, iAvatar, {iParts.holo});
}

/// In stepping order; empty when any of them cannot be made.
QoSUIBehaviours CreateBehaviours(const Parts& iParts, bool iShowAvatar, bool iAirGrab) {
    const auto& [holo, ic, bundle] = iParts;
    QoSUIBehaviours behaviours;
    // Appends even a null pointer and then reports it as false. The callers below answer false by
    // returning an empty list, so the list holding that null is dropped.
    const auto append = [&behaviours](QoUnknownPtr<QoSUIBehaviour> iBehaviour) {
        return behaviours.emplace_back(std::move(iBehaviour)) != nullptr;
    };

    // Tracking goes in first, so it is stepped before the behaviours that work with the head and
    // hands.
    if (!append(CreateTracking(iParts)))
        return {};
    // Made even when iShowAvatar is false, because the render model, the air grab and the debug
    // behaviours all take it. The flag is handed to the avatar factory instead.
    const auto avatar =
        QoAvatarFactory::CreateHololens(holo, ic, bundle, iShowAvatar, kHeadName, kRightHandName, kLeftHandName);
    if (!append(QoSUIRenderModelBehaviour::Create(avatar, ic, nullptr, nullptr, NULL_var, NULL_var)) ||
        !append(QoSUIHoloVisuBehaviour::Create(holo, ic, bundle)) ||
        !append(QoSUIHoloAutoFocusBehaviour::Create(holo, bundle, ic, kAutoFocusPeriod)))
        return {};
    // Left out without harm when it was not asked for. When it was asked for and cannot be made,
    // the whole list is given up.
    if (iAirGrab && !append(CreateAirGrab(iParts, avatar)))
        return {};

    // Debug behaviours come last and are optional: when there are none, the list is still
    // complete.
    std::ranges::move(qoCreateHololensDebugBehaviours(iParts, avatar), std::back_inserter(behaviours));
    return behaviours;
}

} // namespace

QoUnknownPtr<QoSUIHololensScenarioFactory> QoSUIHololensScenarioFactory::Create() {
    return qoAdopt(new QoSUIHololensScenarioFactory);
}

void QoSUIHololensScenarioFactory::Viewer(KryVuzViewer* iViewer) {
    m_viewer = qoRetain(iViewer);
}

void QoSUIHololensScenarioFactory::AddExternalBehaviour(QoSUIExternalBehaviourFactory* iBehaviourFactory) {
    m_externalBehaviourFactories.Add(iBehaviourFactory);
}

QoISUIScenario_var QoSUIHololensScenarioFactory::BuildScenario() const {
    return Build();
}

QoUnknownPtr<QoSUIScenario> QoSUIHololensScenarioFactory::Build() const {
    using QoSUIModelHelpers::qoConfigureSUIScreensForHMD;

    if (!m_viewer)
        return {};
    // Opened before anything else is made, since the model's screens, the tracking and the
    // gestures all need the handle. Without a headset nothing has been built yet, and the reason
    // is recorded for the user.
    const QoUnknownPtr<QoHololensHandle> holoHandle = OpenHeadset();
    if (!holoHandle) {
        RecordMissingHeadset();
        return {};
    }

    const QoUnknownPtr<QoSUIInteractionContext> ic = qoCreateHololensInteractionContext();
    // Fits the screens of the model to the opened headset. It comes before the render bundle,
    // which is created from the same context.
    QO_CHECK(qoConfigureSUIScreensForHMD(ic, holoHandle));

    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = CreateRenderBundle(m_viewer.Get(), ic);
    if (!bundle)
        return {};
    const QoSUIBehaviours behaviours = CreateBehaviours({holoHandle, ic, bundle}, m_avatar, m_airGrab);
    // An empty list can only mean failure here, because a successful one holds at least tracking,
    // render model, visualisation and auto focus.
    if (behaviours.empty())
        return {};

    const auto scenario = qoAdopt(new QoSUIScenarioHolo);
    scenario->Devices({holoHandle});
    scenario->RemotingAddress(Address());
    scenario->InteractionContext(ic);
    scenario->RenderBundle(bundle);
    scenario->Behaviours(behaviours);
    // Created only after the scenario's own parts have succeeded, so a build that fails earlier
    // makes no external behaviours.
    scenario->ExternalBehaviours(m_externalBehaviourFactories.CreateBehaviours());
    return scenario;
}

// Resolved anew at each call and not stored. An address set through RemoteAddress wins; setting an
// empty one goes back to the engine's.
KryUnicodeString QoSUIHololensScenarioFactory::Address() const {
    return m_remoteAddress.IsEmpty() ? KryUnicodeString(QoHoloEnvVar::RemoteAddress()) : m_remoteAddress;
}

// OpenHeadset returns null for two reasons, and the address tells them apart: empty means no
// attempt was made, otherwise the attempt failed. With the address "lab" the text reads: at "lab"
// did not answer. Does nothing when there is no error handler.
void QoSUIHololensScenarioFactory::RecordMissingHeadset() const {
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    if (!handler)
        return;
    const KryUnicodeString address = Address();
    const KryUnicodeString fate = address.IsEmpty() ? "was not looked for: RemoteAddress gave no address, and the "
                                                      "remoting engine has none"
                                                    : "at \"" + address + "\" did not answer";
    handler->RecordError(QoSUIErrorKey::kHololensMissing, KryErrorType::Critical, 0, 1, fate);
}

QoUnknownPtr<QoHololensHandle> QoSUIHololensScenarioFactory::OpenHeadset() const {
    const KryUnicodeString address = Address();
    if (address.IsEmpty())
        return {};
    // The count from the environment is used when there is one, so 8 samples every 8 milliseconds.
    // When the lookup yields nothing, the period is 1.
    const unsigned int period =
        qoFindEnvironmentCount(QoHoloEnvVar::kSamplingPeriod, kShortestSamplingPeriod,
                               "a whole number of milliseconds between samples, 1 or more, such as 8",
                               "the headset is sampled every millisecond")
            .value_or(kShortestSamplingPeriod);
    return QoHololensHandle::Create(address, period);
}

// Detach releases the factory from the smart pointer, which would otherwise let go of it on
// return. The caller takes over that reference.
QoISUIHololensScenarioFactory* QoSUIHololensScenarioFactory_Create() {
    return QoSUIHololensScenarioFactory::Create().Detach();
}
