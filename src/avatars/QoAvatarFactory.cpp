/*
 * Turns a tracking device and the mappings of its trackers into an avatar render model. Create is
 * the general way in: it picks the device, reads which element each tracker drives, sorts those
 * into head, right hand and left hand, and passes them to CreateOpenVR, CreateOpenXR or
 * CreateVRPN. These can also be called directly when device and names are known; CreateHololens
 * has to be, because Create does not choose it. Each makes an engine, binds the named elements to
 * it and wraps it in a model. No state is kept between calls, and a failed argument or engine
 * check ends in a null answer.
 */
#include "avatars/QoAvatarFactory.h"

#include "avatars/engines/QoAvatarEngineHololens.h"
#include "avatars/engines/QoAvatarEngineOpenVR.h"
#include "avatars/engines/QoAvatarEngineOpenXR.h"
#include "avatars/engines/QoAvatarEngineVRPN.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIElementLookup.h"
#include "core/entities/QoSUIHand.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"

namespace QoAvatarFactory {

namespace {

// The Create functions for OpenVR, OpenXR and VRPN fill this by position, so the order of the
// fields must stay that of their flags: all are bool, and a swap would compile unnoticed. Without
// withRep the other four have no effect.
struct Drawing {
    bool withRep = false;
    bool showControllers = false;
    bool genericTrackers = false;
    bool analogFeedback = false;
    bool animatedComponents = false;
};

/// What a role stands for.
struct Target {
    // Empty while no tracker has taken the role. The name decides this, not the id, for 0 can also
    // be a real tracker's id.
    KryUnicodeString name;
    QoAtomicID tracker = 0;
};

// Create unpacks this by position as head, right, left, so reordering the fields would exchange
// the roles without an error.
struct Targets {
    Target head;
    Target rightHand;
    Target leftHand;
};

// Goes by the order of the list, so of two headsets of one kind the earlier is taken. Asked for
// QoDeviceHandle itself, it gives the first entry that the cast accepts.
template <class Handle>
QoUnknownPtr<Handle> FirstOfKind(const QoDeviceHandles& iDevices) {
    for (const auto& device : iDevices) {
        if (auto handle = qoCast<Handle>(device))
            return handle;
    }
    return {};
}

// It is not enough to be a hand: the parent must be a user, and that user's hand on the given side
// must be this very object.
bool IsUsersHand(const QoSUIPositionedElement* iElement, unsigned int iSide) {
    const auto* const hand = qoCast<QoSUIHand>(iElement);
    const auto user = hand ? qoCast<QoSUIUser>(hand->Parent()) : nullptr;
    return user && user->Hand(iSide) == hand;
}

/// A headset's own trackers have their roles whatever they are mapped to; otherwise the kind of element decides.
/// Of several trackers for one role, the last in name order wins.
Targets AssignRoles(const std::map<KryUnicodeString, KryUnicodeString>& iTrackTargets, const QoDeviceHandle& iDevice,
                    bool iHasHeadset, QoSUIInteractionContext& iIC) {
    Targets targets;
    for (const auto& [componentName, elementName] : iTrackTargets) {
        // A bad mapping costs only itself: an empty target is reported and skipped, a component
        // that the device does not know is skipped without a report, and the rest still count.
        if (!QO_CHECK_AS(!elementName.IsEmpty(), "Configuration error"))
            continue;
        const QoAtomicID tracker = iDevice.GetComponentID(QoAtomicType::TRACKER, componentName);
        if (tracker == QoAtomicID_INVALID)
            continue;

        const auto element = QoSUIConfigHelpers::FindPositionedElement(elementName, &iIC);
        // Without a headset the ids are just the device's own numbers, so they are blanked for the
        // comparisons below; otherwise a VRPN tracker whose number happened to equal kHead would
        // become the head whatever it is mapped to.
        const QoAtomicID headsetTracker = iHasHeadset ? tracker : QoAtomicID_INVALID;
        // The tests run head, right, left and stop at the first hit, so a tracker fills one role
        // at most. An element that is a head is settled before the hand ids are compared.
        if (headsetTracker == QoHeadsetIDs::kHead || qoCast<QoSUIHead>(element))
            targets.head = {elementName, tracker};
        else if (headsetTracker == QoHeadsetIDs::kRight.tracker || IsUsersHand(element.Get(), QoSUISide::Right))
            targets.rightHand = {elementName, tracker};
        else if (headsetTracker == QoHeadsetIDs::kLeft.tracker || IsUsersHand(element.Get(), QoSUISide::Left))
            targets.leftHand = {elementName, tracker};
    }
    // With no usable mapping all names stay empty; Create goes on even so, and no element is bound
    // to the engine.
    return targets;
}

bool CheckArguments(const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                    const QoUnknownPtr<QoRenderTarget>& iRenderTarget) {
    return QO_CHECK(iDevice.Get()) && QO_CHECK(iIC.Get()) && QO_CHECK(iRenderTarget.Get());
}

// Chooses between two overloads of QoAvatarRenderModel::Create. Without withRep only the engine
// goes in, so the render target is unused, although the callers insist on one.
QoUnknownPtr<QoAvatarRenderModel> MakeModel(const QoUnknownPtr<QoAvatarEngine>& iEngine,
                                            const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                            const Drawing& iDrawing) {
    if (!iDrawing.withRep)
        return QoAvatarRenderModel::Create(iEngine);
    return QoAvatarRenderModel::Create(iRenderTarget, QoRenderMode::Shaded, iEngine, iDrawing.showControllers,
                                       iDrawing.genericTrackers, iDrawing.analogFeedback, iDrawing.animatedComponents);
}

/// @param iNoEngine what is reported when the engine refuses the device
template <class Engine, class Handle>
QoUnknownPtr<QoAvatarRenderModel>
MakeHeadsetModel(const QoUnknownPtr<Handle>& iDevice, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                 const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const Drawing& iDrawing,
                 const KryUnicodeString& iHead, const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand,
                 const char* iNoEngine) {
    if (!CheckArguments(iDevice, iIC, iRenderTarget))
        return {};
    const QoUnknownPtr<QoAvatarEngineDevice> engine = Engine::Create(iDevice, iIC);
    if (!QO_CHECK_AS(engine, iNoEngine))
        return {};
    if (!iHead.IsEmpty())
        engine->SetHeadSUI(iHead);
    if (!iRightHand.IsEmpty())
        engine->SetHandSUI(QoAvatar::HandRight, iRightHand);
    if (!iLeftHand.IsEmpty())
        engine->SetHandSUI(QoAvatar::HandLeft, iLeftHand);
    return MakeModel(engine, iRenderTarget, iDrawing);
}

} // namespace

QoUnknownPtr<QoAvatarRenderModel> Create(QoUnknownPtr<QoSUIInteractionContext> iIC,
                                         QoUnknownPtr<QoRenderTarget> iRenderTarget, const QoDeviceHandles& iDevices,
                                         QoUnknownPtr<QoSUIDeviceMappings> iMappings, bool iWithRep,
                                         bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                         bool iAnimatedComponents) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    if (!QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};

    const auto openVR = FirstOfKind<QoOpenVRHandle>(iDevices);
    const auto openXR = FirstOfKind<QoOpenXRHandle>(iDevices);
    const auto deviceHandle = FirstOfKind<QoDeviceHandle>(iDevices);
    if (!QO_CHECK(deviceHandle.Get()))
        return {};

    // The cast gives both arms of the conditional a common type. With neither headset present
    // openXR.Get() is null, and so is this pointer.
    const QoDeviceHandle* const headset = openVR ? static_cast<QoDeviceHandle*>(openVR.Get()) : openXR.Get();
    const auto trackTargets = TrackTargetsOfDevice(iMappings, headset ? headset->GetAlias() : deviceHandle->GetAlias());
    // The ids are those of the first device, also when the headset is a later one.
    const auto [head, right, left] = AssignRoles(trackTargets, *deviceHandle, headset != nullptr, *iIC);

    if (openVR) {
        return CreateOpenVR(openVR, iIC, iRenderTarget, iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback,
                            iAnimatedComponents, head.name, right.name, left.name);
    }
    if (openXR) {
        return CreateOpenXR(openXR, iIC, iRenderTarget, iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback,
                            iAnimatedComponents, head.name, right.name, left.name);
    }
    // A role without a mapping arrives here with an empty name and tracker 0; CreateVRPN looks at
    // the name first and so never binds that 0.
    return CreateVRPN(deviceHandle, iIC, iRenderTarget, iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback,
                      iAnimatedComponents, head.name, right.name, left.name, head.tracker, right.tracker, left.tracker);
}

QoUnknownPtr<QoAvatarRenderModel> CreateOpenVR(QoUnknownPtr<QoOpenVRHandle> iDevice,
                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                               bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                               bool iAnimatedComponents, const KryUnicodeString& iHead,
                                               const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand) {
    const Drawing drawing{iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback, iAnimatedComponents};
    // The literal is what gets reported if no engine is made. The shared template knows its
    // pointer only as engine, so the text tells the kinds of headset apart.
    return MakeHeadsetModel<QoAvatarEngineOpenVR>(iDevice, iIC, iRenderTarget, drawing, iHead, iRightHand, iLeftHand,
                                                  "openVRModel.Get()");
}

QoUnknownPtr<QoAvatarRenderModel> CreateOpenXR(QoUnknownPtr<QoOpenXRHandle> iDevice,
                                               QoUnknownPtr<QoSUIInteractionContext> iIC,
                                               QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                               bool iShowControllers, bool iGenericTrackers, bool iAnalogFeedback,
                                               bool iAnimatedComponents, const KryUnicodeString& iHead,
                                               const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand) {
    const Drawing drawing{iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback, iAnimatedComponents};
    return MakeHeadsetModel<QoAvatarEngineOpenXR>(iDevice, iIC, iRenderTarget, drawing, iHead, iRightHand, iLeftHand,
                                                  "openXRModel.Get()");
}

QoUnknownPtr<QoAvatarRenderModel>
CreateVRPN(QoUnknownPtr<QoDeviceHandle> iDevice, QoUnknownPtr<QoSUIInteractionContext> iIC,
           QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep, bool iShowControllers, bool iGenericTrackers,
           bool iAnalogFeedback, bool iAnimatedComponents, const KryUnicodeString& iHead,
           const KryUnicodeString& iRightHand, const KryUnicodeString& iLeftHand, QoAtomicID iHeadTracker,
           QoAtomicID iRightHandTracker, QoAtomicID iLeftHandTracker) {
    // The order matters: the alias is read through iDevice, so the null checks must come first.
    if (!CheckArguments(iDevice, iIC, iRenderTarget) ||
        !QO_CHECK_AS(iDevice->GetAlias() == kVRPNAlias, R"(alias == "VRPNDevice_Alias")"))
        return {};
    const auto VRPNModel = QoAvatarEngineVRPN::Create(iDevice, iIC);
    if (!QO_CHECK(VRPNModel.Get()))
        return {};
    if (!iHead.IsEmpty())
        VRPNModel->SetHeadSUI(iHead, iHeadTracker);
    if (!iRightHand.IsEmpty())
        VRPNModel->SetHandSUI(QoAvatar::HandRight, iRightHand, iRightHandTracker);
    if (!iLeftHand.IsEmpty())
        VRPNModel->SetHandSUI(QoAvatar::HandLeft, iLeftHand, iLeftHandTracker);
    return MakeModel(VRPNModel, iRenderTarget,
                     {iWithRep, iShowControllers, iGenericTrackers, iAnalogFeedback, iAnimatedComponents});
}

QoUnknownPtr<QoAvatarRenderModel> CreateHololens(QoUnknownPtr<QoHololensHandle> iDevice,
                                                 QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                 QoUnknownPtr<QoRenderTarget> iRenderTarget, bool iWithRep,
                                                 const KryUnicodeString& iHead, const KryUnicodeString& iRightHand,
                                                 const KryUnicodeString& iLeftHand) {
    // The caller has no say over these flags: controllers and generic trackers are on, while
    // analog feedback and animated components keep their default of false. With iWithRep false
    // none of this matters, for MakeModel then drops them.
    const Drawing drawing{.withRep = iWithRep, .showControllers = true, .genericTrackers = true};
    return MakeHeadsetModel<QoAvatarEngineHololens>(iDevice, iIC, iRenderTarget, drawing, iHead, iRightHand, iLeftHand,
                                                    "hololensModel.Get()");
}

std::map<KryUnicodeString, KryUnicodeString> TrackTargetsOfDevice(QoUnknownPtr<QoSUIDeviceMappings> iMappings,
                                                                  const KryUnicodeString& iDeviceAlias) {
    if (!QO_CHECK(iMappings.Get()) || !QO_CHECK(iDeviceAlias.GetLengthInChar()))
        return {};
    std::map<KryUnicodeString, KryUnicodeString> targets;
    for (const TrackerMapping& mapping : QoSUIBehaviourHelpers::GetTrackerMappingsOfDevice(iMappings, iDeviceAlias)) {
        // The key is the component part of the tracker's name, the form in which AssignRoles
        // passes it to GetComponentID. emplace does not overwrite, so if one component is mapped
        // to A and then to B, A stays; assigning through operator[] would keep B.
        if (mapping.type == kTrackMappingType)
            targets.emplace(QoSUIBehaviourHelpers::SplitComponentName(mapping.tracker).second, mapping.target);
    }
    return targets;
}

} // namespace QoAvatarFactory
