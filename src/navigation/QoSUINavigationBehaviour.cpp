/*
 * Keeps one behaviour for each usable navigation mode and runs the current one. The factories fill
 * the map with generic behaviours and, when an avatar is given, a teleport, then choose the mode
 * to start in. The current mode's name is the key that activation, stepping and deactivation use
 * to find the behaviour, and it is also passed on to the interaction context. Modes change through
 * a call by name or through the release of the switch button, and both ways end in the same
 * method.
 */
#include "navigation/QoSUINavigationBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIController.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "navigation/QoSUIGenericNavigationBehaviour.h"
#include "navigation/teleport/QoSUITeleportBehaviour.h"
#include "navmodel/QoSUINavigationMode.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "platform/objkit/KryModeler.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/uitools/KryBexEventHandler.h"

namespace {

constexpr unsigned long long kOverlayMs = 2000;

// Forwards the interface to the implementation and turns its bool result into an HRESULT, so an
// unknown mode name reaches the caller as E_FAIL.
template <class Impl>
class QoISUINavigationBehaviourTie : public KryTie<Impl, QoISUINavigationBehaviour> {
    HRESULT SetCurrentNavigationMode(const KryUnicodeString& iNavModeName) override {
        return this->Target().SetCurrentNavigationMode(iNavModeName) ? S_OK : E_FAIL;
    }
    KryUnicodeString GetCurrentNavigationMode() const override { return this->Target().GetCurrentNavigationMode(); }
    void SetNavigationSpeed(const double& iSpeed, const KryUnicodeString& iNavModeName) override {
        this->Target().SetNavigationSpeed(iSpeed, iNavModeName);
    }
};

} // namespace

QO_BIND_TIE(QoISUINavigationBehaviour, QoSUINavigationBehaviour);

QoUnknownPtr<QoSUINavigationBehaviour> QoSUINavigationBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoSUINavigationModes& iNavModes,
    const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    const auto navBehaviour = CreateWithGenericModes(iIC, iNavModes, iDevices, iMappings);
    if (!navBehaviour)
        return {};

    navBehaviour->m_avatar = iAvatar;
    const auto [name, teleport] =
        QoSUITeleportBehaviour::CreateFromNavigationModes(iAvatar, iIC, iRenderTarget, iDevices, iMappings, iNavModes);
    // An empty name or a null behaviour means that there is no teleport; the generic modes then go
    // on alone. As the teleport is added last, it becomes the initial current mode only when there
    // are no generic ones.
    if (!name.IsEmpty() && teleport)
        navBehaviour->AddNavBehaviour(name, teleport, OverlayName(name, iNavModes));
    return navBehaviour->StartInDefaultMode(iNavModes) ? navBehaviour : nullptr;
}

QoUnknownPtr<QoSUINavigationBehaviour>
QoSUINavigationBehaviour::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                 const QoSUINavigationModes& iNavModes, const QoDeviceHandles& iDevices,
                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    const auto navBehaviour = CreateWithGenericModes(iIC, iNavModes, iDevices, iMappings);
    // Without an avatar there is no teleport, and ShowOverlay has nothing to draw on.
    return navBehaviour && navBehaviour->StartInDefaultMode(iNavModes) ? navBehaviour : nullptr;
}

QoUnknownPtr<QoSUINavigationBehaviour>
QoSUINavigationBehaviour::CreateWithGenericModes(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                 const QoSUINavigationModes& iNavModes, const QoDeviceHandles& iDevices,
                                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iNavModes.size()) || !QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};
    QoUnknownPtr<QoSUINavigationBehaviour> navBehaviour = CreateEmpty(iIC, iDevices, iMappings);
    if (!QO_CHECK(navBehaviour.Get()))
        return {};

    // An empty result is no failure at this point, since the caller may still add a teleport.
    // StartInDefaultMode makes the final decision and rejects an empty map.
    const auto generics = QoSUIGenericNavigationBehaviour::CreateBehaviours(iIC, iNavModes, iDevices, iMappings);
    for (const auto& [name, generic] : generics) {
        if (QO_CHECK_AS(!name.IsEmpty() && generic, "Generic navigation error"))
            navBehaviour->AddNavBehaviour(name, generic, OverlayName(name, iNavModes));
    }
    return navBehaviour;
}

QoUnknownPtr<QoSUINavigationBehaviour>
QoSUINavigationBehaviour::CreateEmpty(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoDeviceHandles& iDevices,
                                      const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};
    return qoAdopt(new QoSUINavigationBehaviour(iIC, FindSwitchButtons(iDevices, iMappings)));
}

QoSUINavigationBehaviour::SwitchButtons
QoSUINavigationBehaviour::FindSwitchButtons(const QoDeviceHandles& iDevices,
                                            const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    SwitchButtons buttons;
    if (!QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return buttons;
    for (const ButtonMapping& mapping : iMappings->GetButtonMappings()) {
        const bool isNext = mapping.type == kSwitchMappingType;
        // Button mappings of other types belong to transforms or other behaviours and are passed
        // over.
        if (!isNext && mapping.type != kSwitchPrevMappingType)
            continue;
        const auto button = QoSUIBehaviourHelpers::FindDeviceComponent(iDevices, QoAtomicType::BUTTON, mapping.button);
        // A button that is not found leaves its slot as it was, and navigation works without it.
        // When two mappings have the same type, the later one found wins.
        if (QO_CHECK_AS(button, "Unable to initialize navigation switch"))
            (isNext ? buttons.next : buttons.previous) = button;
    }
    return buttons;
}

KryUnicodeString QoSUINavigationBehaviour::DefaultNavigationMode(const QoSUINavigationModes& iNavModes) {
    if (!QO_CHECK(iNavModes.size()))
        return {};
    // Takes the first mode marked as default in the order of the map, else the first mode of all.
    // With "Fly" and "Walk", "Walk" is returned if only it is marked, and "Fly" if neither is.
    for (const auto& [name, mode] : iNavModes) {
        if (mode && mode->IsDefault())
            return name;
    }
    return iNavModes.begin()->first;
}

KryUnicodeString QoSUINavigationBehaviour::OverlayName(const KryUnicodeString& iNavModeName,
                                                       const QoSUINavigationModes& iNavModes) {
    if (!QO_CHECK(iNavModeName!="") || !QO_CHECK(iNavModes.size()))
        return {};
    const auto found = iNavModes.find(iNavModeName);
    if (found == iNavModes.end())
        return {};
    const QoUnknownPtr<QoSUINavigationMode>& navMode = found->second;
    // An empty name stands for "no overlay", and AddNavBehaviour then stores none for the mode.
    return QO_CHECK(navMode.Get()) && navMode->IsOverlay() ? navMode->GetName() : KryUnicodeString();
}

QoSUINavigationBehaviour::QoSUINavigationBehaviour(QoUnknownPtr<QoSUIInteractionContext> iIC, SwitchButtons iButtons)
    : m_IC(std::move(iIC)), m_buttonNext(std::move(iButtons.next)), m_buttonPrev(std::move(iButtons.previous)) {
    // Reads m_IC, as iIC has been moved from by now. Without a user both controller entities stay
    // unset, which the methods below allow for.
    if (const QoUnknownPtr<QoSUIUser> user = m_IC->User()) {
        m_left.entity = user->Controller(QoSUISide::Left);
        m_right.entity = user->Controller(QoSUISide::Right);
    }
}

QoSUINavigationBehaviour::~QoSUINavigationBehaviour() = default;

bool QoSUINavigationBehaviour::StartInDefaultMode(const QoSUINavigationModes& iNavModes) {
    if (m_navBehaviours.empty())
        return false;
    // The default mode may have no behaviour, for instance when none of its mappings found a
    // device. The call then changes nothing, and the mode that AddNavBehaviour made current
    // remains.
    if (const KryUnicodeString defaultMode = DefaultNavigationMode(iNavModes); !defaultMode.IsEmpty())
        SetCurrentNavigationMode(defaultMode);
    return true;
}

HRESULT QoSUINavigationBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;

    // Starts whichever mode was recorded last, including one chosen by name while this behaviour
    // was inactive.
    if (const auto behaviour = NavBehaviour(m_currentNavId))
        behaviour->Activate();
    m_buttonNextCB = ListenTo(m_buttonNext);
    m_buttonPrevCB = ListenTo(m_buttonPrev);
    m_IC->NavigationMode(m_currentNavId);
    EnableNavigatingControllers();
    m_activated = true;
    return S_OK;
}

HRESULT QoSUINavigationBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;

    if (HasBothControllers()) {
        m_left.entity->SetNavigationEnabled(false);
        m_right.entity->SetNavigationEnabled(false);
    }
    // A headset without overlays shows the mode's name on the right hand instead.
    if (const auto avatar = m_avatar.Lock())
        avatar->ResetInfo(QoAvatar::HandRight);
    // Only the context forgets the mode. m_currentNavId keeps it, both for the lookup below and so
    // that the next Activate resumes in the same mode.
    m_IC->NavigationMode("");
    m_buttonNextCB.Reset();
    m_buttonPrevCB.Reset();
    if (const auto behaviour = NavBehaviour(m_currentNavId))
        behaviour->Deactivate();
    m_activated = false;
    return S_OK;
}

void QoSUINavigationBehaviour::Step(double iDeltaTime) {
    if (!m_activated)
        return;
    KRY_PROFILE_SCOPE("QoSUINavigationBehaviour::Step");
    if (const auto behaviour = NavBehaviour(m_currentNavId)) {
        // Repeated in each frame before the behaviour moves, so a controller that was switched off
        // elsewhere comes back as long as its navigates flag is set.
        EnableNavigatingControllers();
        behaviour->Step(iDeltaTime);
    }
}

bool QoSUINavigationBehaviour::SetCurrentNavigationMode(const KryUnicodeString& iNavModeName) {
    if (!QO_CHECK(iNavModeName!=""))
        return false;
    // Looked up before anything is stopped, so an unknown name leaves the running mode as it is.
    const QoUnknownPtr<QoSUIBehaviour> next = NavBehaviour(iNavModeName);
    if (!next)
        return false;
    // While inactive only the name is recorded; Activate starts the behaviour later.
    if (!m_activated) {
        RecordCurrentMode(iNavModeName);
        return true;
    }

    // This needs no null test: the first behaviour added becomes current, and later changes go
    // through the lookup above.
    const QoUnknownPtr<QoSUIBehaviour> current = NavBehaviour(m_currentNavId);
    // Choosing the mode that already runs succeeds without a restart.
    if (current == next)
        return true;
    // The old mode stops before the new one starts, so the two never listen to the devices
    // together.
    current->Deactivate();
    next->Activate();
    // Has to come before ShowOverlay, which finds its text through m_currentNavId.
    RecordCurrentMode(iNavModeName);
    // Whatever suspended the old mode is not to block the new one.
    m_IC->SuspendNavigation(false);
    ShowOverlay();
    return true;
}

void QoSUINavigationBehaviour::RecordCurrentMode(const KryUnicodeString& iNavModeName) {
    // Keeps the name held here and the one in the context equal; changing just one of them would
    // make the context announce the wrong mode.
    m_currentNavId = iNavModeName;
    m_IC->NavigationMode(m_currentNavId);
}

void QoSUINavigationBehaviour::ShowOverlay() const {
    const auto avatar = m_avatar.Lock();
    // Only modes that OverlayName gave a name have an entry, and the others change without a
    // message.
    const auto overlay = m_overlayNames.find(m_currentNavId);
    if (avatar && overlay != m_overlayNames.end())
        avatar->Overlay(overlay->second, kOverlayMs);
}

QoUnknownPtr<QoSUIBehaviour> QoSUINavigationBehaviour::NavBehaviour(const KryUnicodeString& iNavModeName) const {
    const auto found = m_navBehaviours.find(iNavModeName);
    return found != m_navBehaviours.end() ? found->second : nullptr;
}

bool QoSUINavigationBehaviour::AddNavBehaviour(const KryUnicodeString& iNavModeName,
                                               const QoUnknownPtr<QoSUIBehaviour>& iNavBehaviour,
                                               const KryUnicodeString& iOverlayName) {
    if (!QO_CHECK(iNavModeName!="") || !QO_CHECK(iNavBehaviour.Get()))
        return false;
    if (!QO_CHECK(iNavBehaviour != NavBehaviour(iNavModeName)))
        return false;

    // Never replaces an entry: the first behaviour stored under a name stays.
    m_navBehaviours.try_emplace(iNavModeName, iNavBehaviour);
    if (!iOverlayName.IsEmpty())
        m_overlayNames.try_emplace(iNavModeName, iOverlayName);
    // Makes the first mode current, so that m_currentNavId names a stored behaviour as soon as
    // there is one.
    if (m_navBehaviours.size() == 1)
        m_currentNavId = iNavModeName;
    return true;
}

void QoSUINavigationBehaviour::ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iIndex) {
    // Affects the current mode alone. A generic behaviour switches the single component, whereas a
    // teleport is started or stopped as a whole and ignores the type and the id.
    const QoUnknownPtr<QoSUIBehaviour> behaviour = NavBehaviour(m_currentNavId);
    if (const auto generic = qoCast<QoSUIGenericNavigationBehaviour>(behaviour))
        generic->ToggleComponent(iOn, iType, iIndex);
    else if (const auto teleport = qoCast<QoSUITeleportBehaviour>(behaviour))
        iOn ? teleport->Activate() : teleport->Deactivate();
}

void QoSUINavigationBehaviour::ToggleTransformKind(QoNavigationTransformKind iKind, bool iOn) {
    // Goes to every generic mode and not just the current one, so modes that are entered later
    // have been told as well.
    for (const auto& [name, behaviour] : m_navBehaviours) {
        if (const auto generic = qoCast<QoSUIGenericNavigationBehaviour>(behaviour))
            generic->ToggleTransforms(iKind, iOn);
    }
}

void QoSUINavigationBehaviour::SetControllerNavigation(bool iLeft, bool iEnabled) {
    Controller& controller = iLeft ? m_left : m_right;
    // The flag is stored even without a controller entity. It also keeps Step from undoing a
    // switch-off, since EnableNavigatingControllers passes over a controller whose flag is false.
    controller.navigates = iEnabled;
    if (controller.entity)
        controller.entity->SetNavigationEnabled(iEnabled);
}

void QoSUINavigationBehaviour::SetNavigationSpeed(double iSpeed, const KryUnicodeString& iNavModeName) {
    for (const auto& [name, behaviour] : m_navBehaviours) {
        const auto generic = qoCast<QoSUIGenericNavigationBehaviour>(behaviour);
        // An empty name addresses all generic modes, while "Fly" reaches only the mode of that
        // name. A teleport has no speed here and is left out by the cast.
        if (generic && (iNavModeName.IsEmpty() || iNavModeName == name))
            generic->SetSpeed(iSpeed);
    }
}

void QoSUINavigationBehaviour::EnableNavigatingControllers() const {
    if (!HasBothControllers())
        return;
    // Only ever switches on; switching off is left to SetControllerNavigation and Deactivate.
    for (const Controller* controller : {&m_left, &m_right}) {
        if (controller->navigates)
            controller->entity->SetNavigationEnabled(true);
    }
}

KryBexSubscription QoSUINavigationBehaviour::ListenTo(const QoDeviceComponent& iButton) {
    if (!iButton)
        return {};
    // The subscription is to the device, not to one button, so its other buttons arrive at the
    // handler too and have to be filtered by id there.
    return {iButton.device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
            qoMethodHandler(this, &QoSUINavigationBehaviour::OnNavigationButton)};
}

// The devices of both switch buttons report here, but only the next button's id is heeded: modes never go backwards.
void QoSUINavigationBehaviour::OnNavigationButton(KryBaseUnknown* /*iSender*/, KryBexEventArgs* iArgs) {
    const auto* const pArgs = dynamic_cast<const QoButtonEvtArgs*>(iArgs);
    QO_ASSERT(pArgs);
    if (!QO_CHECK(!!m_buttonNext) || pArgs->GetID() != m_buttonNext.id || !m_activated)
        return;

    // The mode changes on release, and only after a press was seen: pressed then released switches
    // once, while a release on its own does nothing.
    if (m_switchPressed && !pArgs->IsPressed() && !m_navBehaviours.empty())
        SwitchToNextMode();
    // A new mode starts out listening to every stick, also to one whose navigation is turned off.
    if (HasBothControllers()) {
        m_left.entity->RefreshNavigationEnabled();
        m_right.entity->RefreshNavigationEnabled();
    }
    // Stored last, because the test above needs the state from the previous event.
    m_switchPressed = pArgs->IsPressed();
}

void QoSUINavigationBehaviour::SwitchToNextMode() {
    // Finds the first name after the current one and wraps round at the end: with "Examine", "Fly"
    // and "Walk", "Fly" leads to "Walk" and "Walk" to "Examine". A single mode leads back to
    // itself, which changes nothing. The map must not be empty, as the caller has checked.
    const auto next = m_navBehaviours.upper_bound(m_currentNavId);
    SetCurrentNavigationMode((next != m_navBehaviours.end() ? next : m_navBehaviours.begin())->first);
}
