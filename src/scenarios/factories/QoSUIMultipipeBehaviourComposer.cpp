/*
 * Turns the features, parameters and devices of a multipipe scenario into its two lists of
 * behaviours, the internal ones and the external ones. Compose runs a short-lived composer whose
 * steps append to these lists in a fixed order. The avatar is made early because later steps take
 * it, and may stay null when the feature is off. Along the way, steps also register behaviours by
 * command type in m_commands, which the commands menu receives at the very end. A required step
 * that fails empties the whole result, while a step that does not apply counts as a success.
 */
#include "scenarios/factories/QoSUIMultipipeBehaviourComposer.h"

#include "avatars/QoAvatarFactory.h"
#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSelectBehaviour.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "avatars/QoSUITrackingBehaviour.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "navigation/cameras/QoProductExploreBehaviour.h"
#include "navigation/cameras/QoSUICameraNavigationBehaviour.h"
#include "navigation/examine/QoSUIExamineWithHandsBehaviour.h"
#include "navigation/headset/QoHeadsetNavigationFactories.h"
#include "navigation/headset/QoNavigationNextBehaviour.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "platform/ifacekit/QoIApplicativeCommandManager.h"
#include "platform/objkit/KryModeler.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KrySysSettingRepository.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/auditorium/QoSUIAuditoriumBehaviour.h"
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"
#include "rendering/stereo/QoSUICompositorBehaviour.h"
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"
#include "scenarios/QoSUIDebugBehaviours.h"
#include "scenarios/multipipe/QoHeadsetLookup.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"
#include "selection/commands/QoSUIInteractionSwitchBehaviour.h"
#include "selection/examine/QoSUISelectExamineBehaviour.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"

namespace {

constexpr int kSnapRotationMode = 1;

/// Applies what the user has chosen in the host's options. What is not set there keeps its default.
void ApplyUserSettings(QoNavigationNextBehaviour& ioNavigation) {
    // Each setter below runs only when its attribute was read, so the zeros that initialise the
    // locals are never applied as settings.
    const KrySysSettingRepository settings("NavigationNext");
    if (float speed = 0.0F; settings.ReadAttr("MaxNavSpeed", speed))
        ioNavigation.SetMaxNavSpeed(speed);
    if (float angle = 0.0F; settings.ReadAttr("RotStepAngle", angle))
        ioNavigation.SetRotationAngle(angle);
    if (float speed = 0.0F; settings.ReadAttr("RotSpeed", speed))
        ioNavigation.SetRotationSpeed(speed);
    // Only the stored value 1 selects rotation in steps. Any other stored number, such as 0 or 2,
    // gives continuous rotation.
    if (int mode = 0; settings.ReadAttr("RotMode", mode))
        ioNavigation.SetContinuousRotation(mode != kSnapRotationMode);
}

// A device that cannot answer the query counts as not needing the compositor, so the scenario is
// composed without one.
bool NeedsCompositor(const QoDeviceHandle& iHMD) {
    const QoResult query = iHMD.InvokeFn(QoDeviceKey::HMDRenderingProperties);
    return query && query.Get<QoHMDRenderingProperties>().stereoMode == QO_SIDEBYSIDE_COMPOSITOR;
}

} // namespace

// All or nothing: when a required step fails, both lists come back empty, even if earlier steps
// had already added behaviours. On success the lists are moved out, since the composer ends with
// this call.
std::pair<QoSUIBehaviours, QoSUIExternalBehaviours> QoSUIMultipipeBehaviourComposer::Compose(const Parts& iParts) {
    QoSUIMultipipeBehaviourComposer composer(iParts);
    if (!composer.AddAll())
        return {};
    return {std::move(composer.m_behaviours), std::move(composer.m_externalBehaviours)};
}

// The && chains stop at the first failure, and their order is also the order in which behaviours
// enter the list. Moving a step therefore changes the list, and may run it before the avatar or
// the commands it relies on exist.
bool QoSUIMultipipeBehaviourComposer::AddAll() {
    AddTracking();
    const bool hasUser = CreateAvatar() && AddNavigation() && AddNavigationNext();
    const bool hasViews = hasUser && AddViewpoints() && AddCompositor() && AddRenderModel();
    const bool hasTools = hasViews && AddCollaboration() && AddCameraNavigation() && AddSelectExamine() &&
                          AddExamineWithHands() && AddDeviceEvents();
    if (!hasTools)
        return false;
    // These four steps return nothing, so what they cannot make is left out without failing the
    // composition. They still have to run before the menu, because AddCapture may register a
    // command.
    AddHumanAvatar();
    AddInteractions();
    AddDebugBehaviours();
    AddCapture();
    // The menu stays last: it is given m_commands, and a command registered after that point would
    // come too late for it.
    return AddProductExplore() && AddCommandsMenu();
}

void QoSUIMultipipeBehaviourComposer::AddTracking() {
    if (!m_parts.mappings)
        return;
    // A missing tracking behaviour is tolerated here, so it is tested directly and does not go
    // through the check in Add.
    if (const auto tracking = QoSUITrackingBehaviour::Create(m_parts.ic, m_parts.devices, m_parts.mappings))
        Add(tracking);
}

bool QoSUIMultipipeBehaviourComposer::CreateAvatar() {
    // True means that composing may go on, not that an avatar exists. Later steps have to test
    // m_avatar themselves where they need one.
    if (!m_parts.features.avatar)
        return true;
    const QoSUIScenarioMultipipeParams& params = m_parts.params;
    m_avatar = QoAvatarFactory::Create(m_parts.ic, m_parts.bundle, m_parts.devices, m_parts.mappings, params.avatar,
                                       params.displayControllers, params.displayGenericTrackers,
                                       params.displayAnalogFeedback, params.animatedComponents);
    if (!QO_CHECK_AS(m_avatar, "avatar.Get()"))
        return false;
    if (params.avatarOverlays)
        m_avatar->EnableOverlays();
    return true;
}

bool QoSUIMultipipeBehaviourComposer::AddNavigation() {
    const QoSUINavigationModes& modes = m_parts.navigationModes;
    if (!m_parts.features.navigation || modes.empty() || m_parts.devices.empty())
        return true;
    // The form with an avatar also takes the render bundle; without an avatar, navigation works
    // from the context, modes, devices and mappings alone.
    const QoUnknownPtr<QoSUIBehaviour> navigation =
        m_avatar ? QoSUINavigationBehaviour::Create(m_avatar, m_parts.bundle, m_parts.ic, modes, m_parts.devices,
                                                    m_parts.mappings)
                 : QoSUINavigationBehaviour::Create(m_parts.ic, modes, m_parts.devices, m_parts.mappings);
    // When the next navigation is not allowed, its command type leads to this behaviour instead,
    // which is then registered under two types. AddNavigationNext registers the same type under
    // the opposite condition, so the two never compete for it.
    if (!QoSUIScenarioMultipipe::IsNavigationNextAllowed())
        m_commands.emplace(CommandType::NavigationNext, navigation);
    return AddCommand(CommandType::Navigation, navigation);
}

bool QoSUIMultipipeBehaviourComposer::AddNavigationNext() {
    if (!m_parts.features.navigation || !m_avatar)
        return true;
    // There is no avatar without a device.
    const QoUnknownPtr<QoDeviceHandle>& device = m_parts.devices.front();
    const auto airGrabNav = qoCreateAirGrabNavigation(device, m_parts.ic, m_parts.bundle, m_avatar);
    if (!QO_CHECK(airGrabNav))
        return false;
    // Takes the air grab behaviour created just above, which is why that one is made first
    // although it is added to the list last.
    const auto next = QoNavigationNextBehaviour::Create(m_parts.ic, m_parts.bundle, device, m_avatar, airGrabNav);
    // Add rejects null, so the settings can be applied through the pointer afterwards.
    if (!Add(next))
        return false;
    ApplyUserSettings(*next);
    // Both behaviours are part of the scenario either way. This condition only decides whether the
    // commands menu gets to know them.
    if (QoSUIScenarioMultipipe::IsNavigationNextAllowed()) {
        m_commands.emplace(CommandType::AirGrab, airGrabNav);
        m_commands.emplace(CommandType::NavigationNext, next);
    }
    return Add(airGrabNav);
}

// Exactly one of the two behaviours is added: the auditorium one takes the place of the ordinary
// viewpoint update.
bool QoSUIMultipipeBehaviourComposer::AddViewpoints() {
    if (m_parts.features.auditorium) {
        return Add(QoSUIAuditoriumBehaviour::Create(m_parts.ic, m_parts.bundle, m_parts.devices, m_parts.mappings,
                                                    m_parts.params.scaleMode, /*iAdaptViewpoint=*/false));
    }
    return Add(QoSUIViewpointsUpdateBehaviour::Create(m_parts.ic, m_parts.bundle, m_parts.devices, m_parts.mappings));
}

bool QoSUIMultipipeBehaviourComposer::AddCompositor() {
    const QoUnknownPtr<QoDeviceHandle> hmd = qoFindHMDDevice(m_parts.devices);
    // Having no headset, or one with another stereo mode, is a normal case and not a failure.
    if (!hmd || !NeedsCompositor(*hmd))
        return true;
    return Add(QoSUICompositorBehaviour::Create(m_parts.ic, m_parts.bundle));
}

bool QoSUIMultipipeBehaviourComposer::AddRenderModel() {
    if (!m_avatar || !m_parts.mappings || m_parts.devices.empty())
        return true;
    // Without the parameter the render model gets an empty set of modes, even though the scenario
    // itself may have some.
    const QoSUINavigationModes modes =
        m_parts.params.renderModelNavigationModes ? m_parts.navigationModes : QoSUINavigationModes();
    return Add(QoSUIRenderModelBehaviour::Create(m_avatar, m_parts.ic, m_parts.devices, m_parts.mappings,
                                                 m_parts.bundle, modes));
}

bool QoSUIMultipipeBehaviourComposer::AddCollaboration() {
    // Needs the feature, the user's parameter and at least one device. If any is absent, the step
    // is skipped as a success.
    if (!m_parts.features.collaboration || !m_parts.params.vrCollaboration || m_parts.devices.empty())
        return true;
    const auto remoteAvatarContainer = QoRemoteAvatarContainer::Create(m_parts.bundle);
    if (!QO_CHECK(remoteAvatarContainer.Get()))
        return false;
    return Add(
        QoAvatarSelectBehaviour::Create(m_avatar, remoteAvatarContainer, m_parts.ic, m_parts.bundle, m_parts.devices));
}

bool QoSUIMultipipeBehaviourComposer::AddCameraNavigation() {
    const QoSUIScenarioMultipipeParams& params = m_parts.params;
    // The test is whether cameras were configured at all, not whether they are enabled: the
    // enabled flag is passed on, so a disabled camera navigation is still created and registered.
    // The environment variable switches the step off by being set, whatever its value.
    if (!params.cameraNavigationSet || KryGetEnv("QO_CAMERAS_DISABLE"))
        return true;
    return AddCommand(CommandType::Cameras, QoSUICameraNavigationBehaviour::Create(
                                                m_parts.viewer, m_parts.ic, params.cameraNames,
                                                params.cameraNavigationEnabled, m_parts.devices, m_parts.scenario));
}

bool QoSUIMultipipeBehaviourComposer::AddSelectExamine() {
    // Feature and parameter are not enough: the scenario's interactions must also contain one of
    // the select and examine type, otherwise there is nothing to drive and the step is skipped.
    if (!m_parts.features.selectExamine || !m_parts.params.selectExamine ||
        !QoSUIBehaviourHelpers::FindInteractionByType(QoSUISelectExamineBehaviour::kInteractionType,
                                                      m_parts.interactions))
        return true;
    return AddCommand(CommandType::Interaction,
                      QoSUISelectExamineBehaviour::Create(m_avatar, m_parts.ic, m_parts.bundle, m_parts.devices,
                                                          m_parts.mappings, m_parts.interactions));
}

bool QoSUIMultipipeBehaviourComposer::AddExamineWithHands() {
    if (!m_parts.features.examineWithHands)
        return true;
    return Add(QoSUIExamineWithHandsBehaviour::Create(m_avatar, m_parts.ic, m_parts.bundle, m_parts.navigationModes,
                                                      m_parts.devices, m_parts.mappings));
}

bool QoSUIMultipipeBehaviourComposer::AddDeviceEvents() {
    // With no devices the left side is already true, so the toggle is neither created nor missed.
    return m_parts.devices.empty() || Add(QoSUIDeviceEventsToggle::Create(m_parts.ic, m_parts.bundle, m_parts.devices));
}

void QoSUIMultipipeBehaviourComposer::AddHumanAvatar() {
    const QoSUIScenarioMultipipeParams& params = m_parts.params;
    if (!params.humanAvatar)
        return;
    // The host command's name carries both the body and the height. For a woman of height 1.75 it
    // is HumanAvatarW1.75, and %g drops trailing zeros, so 1.80 gives HumanAvatarW1.8.
    const KryUnicodeString body = params.humanAvatarWoman ? "HumanAvatarW" : "HumanAvatarM";
    AddHostCommand("QoHumanAvatarManager", body + KryUnicodeString::BuildFromNum(params.humanAvatarHeight, "%g"));
}

void QoSUIMultipipeBehaviourComposer::AddInteractions() {
    if (!m_parts.features.interactionSwitch || !m_parts.mappings)
        return;
    const QoSUIExternalBehaviours interactions =
        m_avatar ? QoSUIInteractionSwitchBehaviour::Create(m_parts.scenario, m_avatar, m_parts.ic, m_parts.bundle,
                                                           m_parts.devices, m_parts.mappings, m_parts.interactions)
                 : QoSUIInteractionSwitchBehaviour::Create(m_parts.scenario, m_parts.ic, m_parts.bundle,
                                                           m_parts.devices, m_parts.mappings, m_parts.interactions);
    // Interactions join the external list and not m_behaviours, and they are not entered in
    // m_commands.
    qoAppendExternalBehaviours(interactions, m_externalBehaviours);
}

void QoSUIMultipipeBehaviourComposer::AddDebugBehaviours() {
    // The result of Add is not used, so a debug behaviour that could not be made is skipped and
    // the rest are still added.
    for (const auto& behaviour : qoCreateHMDDebugBehaviours(m_parts.ic, m_parts.bundle, m_avatar, m_parts.devices))
        Add(behaviour);
}

void QoSUIMultipipeBehaviourComposer::AddCapture() {
    if (!m_parts.params.giCapture)
        return;
    // AddHostCommand has already put the command in the external list. Here it is only registered
    // for the menu, and only when the host provided it.
    if (const QoISUIBehaviour_var capture = AddHostCommand("QoGICaptureManager", "QoGICaptureCmd"))
        m_commands.emplace(CommandType::Capture, capture);
}

bool QoSUIMultipipeBehaviourComposer::AddProductExplore() {
    // Gives way to select and examine: when that parameter is on, product explore is not added,
    // even if AddSelectExamine skipped its own step for another reason.
    if (!m_parts.params.productExplore || m_parts.params.selectExamine || KryGetEnv("QO_PRODUCT_EXPLORE_DISABLE"))
        return true;
    return AddCommand(CommandType::ProductExplore, QoProductExploreBehaviour::Create());
}

bool QoSUIMultipipeBehaviourComposer::AddCommandsMenu() {
    if (!m_parts.params.commandsMenu)
        return true;
    return Add(QoCommandsSwitchMenuBehaviour::Create(m_parts.viewer, m_parts.devices, m_parts.ic, m_commands));
}

// The gate to m_behaviours: null is refused and reported as false, so the list holds no null
// entries.
bool QoSUIMultipipeBehaviourComposer::Add(const QoUnknownPtr<QoSUIBehaviour>& iBehaviour) {
    if (!QO_CHECK_AS(iBehaviour, "b.Get()"))
        return false;
    m_behaviours.push_back(iBehaviour);
    return true;
}

// Registers before checking, so a null can enter m_commands for a moment. That does no harm as
// long as callers pass the false result on, because AddAll then stops before the menu is made.
bool QoSUIMultipipeBehaviourComposer::AddCommand(CommandType iType, const QoUnknownPtr<QoSUIBehaviour>& iBehaviour) {
    m_commands.emplace(iType, iBehaviour);
    return Add(iBehaviour);
}

// Returns null when the host has no such manager or the manager makes no such command, and then
// adds nothing. Callers treat that as an option the host does not offer, not as a failure of the
// scenario.
QoISUIBehaviour_var QoSUIMultipipeBehaviourComposer::AddHostCommand(const char* iManager,
                                                                    const KryUnicodeString& iCommand) {
    const auto manager = KryInstantiateComponent<QoIApplicativeCommandManager>(iManager);
    QoISUIBehaviour_var command = manager ? manager->CreateCommand(iCommand, m_parts.scenario.Get()) : NULL_var;
    if (command)
        m_externalBehaviours.push_back(command);
    return command;
}
