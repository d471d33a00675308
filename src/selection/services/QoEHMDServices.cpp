/*
 * Answers where a controller's controls lie, passes tracker poses on to listeners and gives the
 * controllers their meshes. A position query asks the running scenario first; failing that, it
 * takes the local pose from a built-in table and, if the scene pose is wanted, multiplies it by
 * the pose of the element that the controller's tracker drives. Tracker listeners share one
 * subscription to one device, made for the first listener and dropped with the last. Meshes given
 * to a scenario that is not yet active are stored, and handed over when it reports its activation.
 */
#include "selection/services/QoEHMDServices.h"

#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIController.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "platform/devcore/QoDeviceEnumServices.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/ifacekit/scenarios/QoScenarioEvents.h"
#include "platform/objkit/KryModeler.h"
#include "platform/objkit/QoOpt.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

#include <array>

QO_BIND_BOA(QoIHMDServices, QoEHMDServices);
QO_REGISTER_CREATOR("QoEHMDServices", QoEHMDServices);

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

// The ids of the two sides must differ, because ComponentPoseTable tells the side by the id alone:
// button 0 leads to the right controller's tracker, button 8 to the left one's.
constexpr QoAtomicID kRightSystemButton = 0;
constexpr QoAtomicID kLeftSystemButton = 8;

/// A control that lies at the same place on both controllers.
struct ControlPlace {
    // Compared together with the id, so that a button and an analog axis may bear the same number.
    QoAtomicType::Type type;
    QoAtomicID rightId;
    QoAtomicID leftId;
    // Rotation and translation form the control's pose in the controller's own frame, the same for
    // both hands.
    KryMathTransformation rotation;
    KryMathVector translation;
    float extent1;
    float extent2;
};

// Takes degrees, so that the table below stays readable, and converts them to radians: -90 becomes
// about -1.571.
KryMathTransformation Turn(const KryMathVector& iAxis, double iDegrees) {
    return KryMathTransformation::Rotation(iDegrees * KryDegreeToRadian, iAxis);
}

// Built at the first call and not at load time, so that it does not depend on the order in which
// the globals of other units are initialised. The rotations must stay above the table, which
// copies them.
const auto& ControlPlaces() {
    static const KryMathTransformation onTop = Turn(kAxisX, -84);
    static const KryMathTransformation beyondPad = Turn(kAxisX, -87);
    static const KryMathTransformation underneath = Turn(kAxisX, -40);
    // The rightmost turn acts first: -90 degrees about Y, then 20 about Z, 5 about X and 3 about
    // Y. Swapping factors gives another orientation.
    static const KryMathTransformation onSide =
        Turn(kAxisY, 3) * Turn(kAxisX, 5) * Turn(kAxisZ, 20) * Turn(kAxisY, -90);
    // The first row that fits wins. The pad's button and its two axes share one place and differ
    // in their extents: 10 by 10 for the button, 35 by 10 for X, 10 by 35 for Y.
    static const auto places = std::to_array<ControlPlace>({
        {QoAtomicType::BUTTON, kRightSystemButton, kLeftSystemButton, onTop, {0, 4, 88}, 5, 5},
        {QoAtomicType::BUTTON, kRight.menuButton, kLeft.menuButton, beyondPad, {0, 8, 20}, 5, 5},
        {QoAtomicType::BUTTON, kRight.gripButton, kLeft.gripButton, onSide, {-20, -16, 88}, 15, 5},
        {QoAtomicType::BUTTON, kRight.padButton, kLeft.padButton, onTop, {0, 6, 49}, 10, 10},
        {QoAtomicType::BUTTON, kRight.triggerButton, kLeft.triggerButton, underneath, {0, -30, 44}, 10, 10},
        {QoAtomicType::ANALOG, kRight.padX, kLeft.padX, onTop, {0, 6, 49}, 35, 10},
        {QoAtomicType::ANALOG, kRight.padY, kLeft.padY, onTop, {0, 6, 49}, 10, 35},
        {QoAtomicType::ANALOG, kRight.triggerValue, kLeft.triggerValue, underneath, {0, -30, 44}, 10, 10},
    });
    return places;
}

/// The headset or CAVE that reads the device; for a device that none reads, the first one registered.
QoISUIScenarioMultipipe_var FindMultipipeScenario(const QoIDeviceHandle* iDevice) {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    return manager ? manager->FindScenarioHolding({.device = iDevice}, QoSUIUnheldOrder::FirstRegistered,
                                                  &QoISUIScenarioMultipipe::kIID)
                   : nullptr;
}

/// The scenario of a call that names none: the one registered last.
QoUnknownPtr<QoSUIScenario> FindCurrentScenario() {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    return qoRetain(manager ? manager->FindScenarioHolding({}, QoSUIUnheldOrder::LastRegistered) : nullptr);
}

/// A running scenario knows the controllers that it draws better than the table does.
bool AskScenario(const QoISUIScenarioMultipipe_var& iScenario, QoAtomicType::Type iType, QoAtomicID iId,
                 KryMathTransformation& oLocal, KryMathTransformation& oWorld, float& oExtent1, float& oExtent2) {
    // False sends the callers to the table, be it for want of a scenario, because it is not
    // running, or because it does not know the component.
    return iScenario && iScenario->IsActive() &&
           iScenario->GetComponentPosition(iType, iId, oLocal, oWorld, oExtent1, oExtent2);
}

/// The target of the tracker's last mapping; empty when it has none.
KryUnicodeString FindTrackerTarget(const QoISUIScenario& iScenario, const QoIDeviceHandle& iDevice,
                                   QoAtomicID iTracker) {
    QoISUIDeviceMappings_var mappings;
    iScenario.GetDeviceMappings(mappings);
    if (!mappings)
        return {};
    // Mappings name a tracker by device alias and component name with a dot between: alias "A" and
    // component "B" are looked up as "A.B".
    const KryUnicodeString tracker =
        iDevice.GetAlias() + "." + iDevice.GetComponentName(QoAtomicType::TRACKER, iTracker);
    KryUnicodeString target;
    // There is no break on a match, since a later mapping overrides an earlier one: with targets
    // "X" and then "Y" for the same tracker, the answer is "Y".
    for (const TrackerMapping& mapping : mappings->GetTrackerMappings()) {
        if (mapping.tracker == tracker)
            target = mapping.target;
    }
    return target;
}

/// Finds the element that a tracker of the scenario's first device drives, and answers its pose in the scene.
QoOpt<KryMathTransformation> GetElementTransfo(const QoISUIScenarioMultipipe_var& iScenario, QoAtomicID iTracker,
                                               QoISUIPositionedElement_var& oElement) {
    if (!QO_CHECK(iScenario))
        return {};
    const QoIDeviceHandle_var device = iScenario->GetDevice(0);
    if (!QO_CHECK(device))
        return {};
    // The empty name must not be looked for: it is that of every unnamed element.
    const KryUnicodeString target = FindTrackerTarget(*iScenario, *device, iTracker);
    if (!QO_CHECK(!target.IsEmpty()))
        return {};
    const QoISUIInteractionContext_var context = iScenario->GetInteractionContext();
    const QoISUIPositionedElement_var element = context ? context->RecursiveFindChild(target) : NULL_var;
    if (!QO_CHECK(element))
        return {};
    // Written only when the whole search has succeeded, so that the caller's element stays as it
    // was on every failure above.
    oElement = element;
    return element->GetVirtualGlobalMatrix();
}

// Trackers count from 0 and component types from 1 here: tracker 0 is type 1. The listeners are
// stored by type, so this must agree with the types that AddTrackerListener is given.
QoDeviceComponentType ComponentTypeOf(QoAtomicID iTracker) {
    return static_cast<QoDeviceComponentType>(iTracker + 1);
}

/// Null, without a failed check, for a scenario that has no model yet.
QoUnknownPtr<QoSUIInteractionContext> ContextOf(const QoSUIScenario* iScenario) {
    QoUnknownPtr<QoSUIInteractionContext> context;
    if (iScenario)
        iScenario->GetInteractionContext(context.Out());
    return context;
}

QoUnknownPtr<QoSUIController> MakeController(unsigned char iSide, const KryUnicodeString& iName) {
    auto controller = qoMake<QoSUIController>(iSide);
    controller->SetName(iName);
    return controller;
}

} // namespace

// The names are added to what the list already holds, and the answer only tells whether it is
// empty at the end. The caller should therefore hand in an empty list.
bool QoEHMDServices::AreHMDsPresent(KryListValKryUnicodeString& ioNames) const {
    for (const QoDeviceDescription& headset : QoDeviceEnumServices::EnumzSightHMDs())
        ioNames.Append(headset.name);
    for (const QoDeviceDescription& headset : QoDeviceEnumServices::EnumOpenVRDevices())
        ioNames.Append(headset.name);
    return !ioNames.IsEmpty();
}

// Answers the component's pose in the scene, and a default transformation when it cannot be found.
// oElement is only filled when the table is used, as the scenario's own answer does not include
// it.
KryMathTransformation QoEHMDServices::GetComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                                           const unsigned int& iId, KryMathTransformation& oLocal,
                                                           QoISUIPositionedElement_var& oElement, float& oExtent1,
                                                           float& oExtent2) const {
    QoISUIManager* const pManager = QoISUIManager::GetManager();
    if (!QO_CHECK(pManager))
        return {};
    const QoISUIScenarioMultipipe_var scenario = FindMultipipeScenario(ipDeviceHandle);
    if (KryMathTransformation world; AskScenario(scenario, iType, iId, oLocal, world, oExtent1, oExtent2))
        return world;
    // Checked only now, because a running scenario can answer without a device.
    if (!QO_CHECK(ipDeviceHandle))
        return {};

    // This must come before the product below, which reads the oLocal that it fills. The tracker
    // it answers tells which hand's element to look for.
    const QoAtomicID tracker = ComponentPoseTable(iType, iId, oLocal, oExtent1, oExtent2);
    const QoOpt<KryMathTransformation> sceneFromController = GetElementTransfo(scenario, tracker, oElement);
    // The local pose acts first, then the controller's. For the pad button at (0, 6, 49) on an
    // unrotated controller at (100, 0, 0), the result lies at (100, 6, 49). Without an element,
    // oLocal and the extents keep what the table gave.
    return sceneFromController ? *sceneFromController * oLocal : KryMathTransformation();
}

// Does the same search as GetComponentPosition but stops at the local pose, so it needs neither a
// tracker mapping nor an element. The world pose that a scenario gives along with it is dropped.
void QoEHMDServices::GetPhysicalLocalComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                                       const unsigned int& iId, KryMathTransformation& oLocal,
                                                       float& oExtent1, float& oExtent2) const {
    QoISUIManager* const pManager = QoISUIManager::GetManager();
    if (!QO_CHECK(pManager))
        return;
    KryMathTransformation world;
    if (AskScenario(FindMultipipeScenario(ipDeviceHandle), iType, iId, oLocal, world, oExtent1, oExtent2))
        return;
    if (QO_CHECK(ipDeviceHandle))
        ComponentPoseTable(iType, iId, oLocal, oExtent1, oExtent2);
}

QoAtomicID QoEHMDServices::ComponentPoseTable(QoAtomicType::Type iType, QoAtomicID iId, KryMathTransformation& oLocal,
                                              float& oExtent1, float& oExtent2) {
    for (const ControlPlace& place : ControlPlaces()) {
        if (place.type != iType || (place.rightId != iId && place.leftId != iId))
            continue;
        // The rotation must be assigned first: it replaces the whole transformation, and would
        // wipe out a translation set before it.
        oLocal = place.rotation;
        oLocal.SetVector(place.translation);
        oExtent1 = place.extent1;
        oExtent2 = place.extent2;
        return place.rightId == iId ? kRight.tracker : kLeft.tracker;
    }
    return QoAtomicID_INVALID;
}

void QoEHMDServices::AddTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) {
    const QoUnknownPtr<QoSUIScenario> scenario = FindCurrentScenario();
    const QoIDeviceHandle_var device = scenario ? scenario->GetDevice(0) : NULL_var;
    // A listener that comes before there is a scenario with a device is not kept for later; the
    // caller has to add it again.
    if (!device)
        return;
    if (!m_trackerSubscription) {
        // A set-up registered later, beside this one, neither takes the device over nor places its poses.
        m_trackedScenario = scenario;
        m_trackerSubscription = KryBexSubscription(device.Get(), QoDeviceHandleEvents::QoDeviceTrackerUpdated(),
                                                   qoMethodHandler(this, &QoEHMDServices::OnTrackerUpdated));
    }
    // The first listener of a type creates its entry, and further ones share it.
    m_listeners[iType].AddHandler(QoSUIEvents::SUIEntityUpdated(), iListener, kDefaultHandlerOption);
}

void QoEHMDServices::RemoveTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) {
    if (const auto list = m_listeners.find(iType); list != m_listeners.end()) {
        list->second.RemoveHandler(QoSUIEvents::SUIEntityUpdated(), iListener);
        // Entries without handlers must go, because the test below takes an empty map to mean that
        // nobody listens any more. With listeners on two types, removing the first type's last one
        // leaves the subscription in place.
        if (list->second.GetHandlerCount(QoSUIEvents::SUIEntityUpdated()) == 0)
            m_listeners.erase(list);
    }
    if (!m_listeners.empty())
        return;
    // With both cleared, the next listener to be added chooses the scenario and its device afresh.
    m_trackerSubscription.Reset();
    m_trackedScenario.Reset();
}

void QoEHMDServices::OnTrackerUpdated(const QoTrackerEvtArgs& iArgs) {
    // The device reports all its trackers through one event, so updates for a type that nobody
    // listens to end here.
    const auto list = m_listeners.find(ComponentTypeOf(iArgs.GetID()));
    if (list == m_listeners.end())
        return;
    // The scenario is held weakly. Once it is gone, or while it has no context, updates are
    // dropped, since there is no scene to place the pose in.
    const auto context = ContextOf(m_trackedScenario.Get());
    if (!context)
        return;

    // The context's matrix takes the pose from the tracking space to the scene: if it only shifts
    // by (1000, 0, 0), a tracker at (0, 1500, 0) is reported at (1000, 1500, 0). The time stays
    // that of the device.
    const auto poseInWorldArgs = qoMake<QoSUIEntityEvtArgs>(QoSUIEvents::SUIEntityUpdated(), iArgs.GetTime(),
                                                            context->GetMatrix() * iArgs.GetPose());
    // The path consists of this type's handlers alone, so listeners of other trackers do not hear
    // the event.
    const KryBexSingleEventPathBuilder builder(list->second);
    QO_CHECK(builder.Dispatch(GetImpl(), poseInWorldArgs.Get()));
}

void QoEHMDServices::SetControllerMesh(const KryUnicodeString& iMeshPath, const QoDeviceSystemType& iSystem,
                                       const QoDeviceComponentType& iComponent) {
    const QoUnknownPtr<QoSUIScenario> scenario = FindCurrentScenario();
    if (!scenario)
        return;
    if (scenario->IsActive()) {
        SetControllersMesh(*scenario, iSystem, iComponent, iMeshPath);
        return;
    }
    // Tests false again once the awaited scenario has died, so that a new wait can start with the
    // current one. As long as it lives, it stays the one awaited.
    if (!m_awaitedScenario) {
        m_awaitedScenario = scenario;
        m_activationHandler = KryBexSubscription(scenario, QoScenarioEvents::QoScenarioChanged(),
                                                 qoMethodHandler(this, &QoEHMDServices::OnScenarioActivated));
    }
    // A second path for the same system and component replaces the first, so only the latest is
    // applied.
    m_pendingMeshes[{iSystem, iComponent}] = iMeshPath;
}

void QoEHMDServices::OnScenarioActivated(KryBaseUnknown* iSender, QoScenarioEvtArgs* iArgs) {
    auto* const scenario = qoCast<QoSUIScenario>(iSender);
    // The event also reports other changes, which must not end the wait.
    if (!scenario || iArgs->GetChange() != QoScenarioEvtArgs::Activated)
        return;
    // They are applied in the order of their keys, not of the calls: within one system, component
    // 1 comes before component 2 whichever was set first.
    for (const auto& [key, meshPath] : m_pendingMeshes)
        SetControllersMesh(*scenario, key.first, key.second, meshPath);
    // Has to be cleared, because SetControllerMesh only starts another wait when no scenario is
    // awaited.
    m_awaitedScenario.Reset();
    m_activationHandler.Reset();
}

void QoEHMDServices::SetControllersMesh(const QoSUIScenario& iScenario, QoDeviceSystemType iSystem,
                                        QoDeviceComponentType iComponent, const KryUnicodeString& iMeshPath) {
    const auto context = ContextOf(&iScenario);
    const auto user = context ? context->User() : nullptr;
    if (!user)
        return;
    // If either controller is missing, both are replaced by a new pair, even if the user already
    // had one of them.
    if (!user->Controller(user->DominantSide()) || !user->Controller(user->SecondarySide())) {
        user->SetControllers(MakeController(QoSUISide::Left, "LeftController").Get(),
                             MakeController(QoSUISide::Right, "RightController").Get());
    }

    // Looks the controller up at the time of the call, so that it also finds those just made
    // above.
    const auto giveMesh = [&](unsigned int iSide) {
        if (const auto controller = user->Controller(iSide))
            controller->SetComponentMesh(iMeshPath, static_cast<int>(iSystem));
    };
    // Each test excludes only the opposite hand, so that a component that names neither reaches
    // both. DominantController passes this test and fails the next one, so only the dominant side
    // gets the mesh.
    if (iComponent != QoDeviceComponentType::SecondaryController)
        giveMesh(user->DominantSide());
    if (iComponent != QoDeviceComponentType::DominantController)
        giveMesh(user->SecondarySide());
}
