/*
 * Builds the interaction behaviours of a scenario, and can cycle through such a list so that
 * starting one stops the others. A switch is set up in order: AddBehaviour fills the list,
 * Activate finds the mapped button and subscribes to it, and the first Step starts a behaviour,
 * since Activate itself starts none. From then on OnButtonUpdated turns each click into a call of
 * Advance, which moves m_current and has SwitchToCurrent make the change. The two static Create
 * methods that take a scenario are a separate path, and return plain behaviours for the caller to
 * run.
 */
#include "selection/commands/QoSUIInteractionSwitchBehaviour.h"

#include "core/QoSUIBehaviourEvents.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIInteractionMode.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/syskit/KryEnvironment.h"
#include "selection/services/QoSUICommandManagerServices.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"

namespace {

constexpr const char* kSwitchInteractionType = "SwitchInteractionMode";
constexpr const char* kAlwaysSwitchVariable = "QO_TST_Interaction_Switch_Behaviour";

using Behaviours = QoSUIInteractionSwitchBehaviour::Behaviours;

// For a button named Trigger, the recorded entry reads "Trigger(SwitchInteractionMode, )".
void RecordUnknownButton(const KryUnicodeString& iButton) {
    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    if (!QO_CHECK(pErrorHandler))
        return;
    constexpr const char* kElementPath = "DeviceMapping/ButtonMapping";
    pErrorHandler->RecordError(QoSUIErrorKey::kInvalidElement, KryErrorType::Critical, 2, 4, "button", kElementPath,
                               kElementPath, iButton + "(" + kSwitchInteractionType + ", )", iButton,
                               "device or button");
}

bool WantsSelection(const QoDeviceHandles& iDevices, const QoSUIInteractionModes& iInteractions) {
    return !iDevices.empty() && !iInteractions.empty() &&
           QoSUIBehaviourHelpers::FindInteractionByType(QoSUISelectionBehaviour::kInteractionType, iInteractions);
}

/// Null when there is nothing to choose between.
QoUnknownPtr<QoSUIInteractionSwitchBehaviour> CreateSwitchOver(const Behaviours& iBehaviours,
                                                               const QoDeviceHandles& iDevices,
                                                               const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    // A single behaviour has nothing to switch to. The environment variable lifts this limit, even
    // for an empty list.
    if (iBehaviours.size() < 2 && !KryGetEnv(kAlwaysSwitchVariable))
        return {};
    // Create returns null only without mappings, a case that CreateInteractionBehaviours has
    // already turned away, so the pointer is used unchecked.
    auto interactionSwitch = QoSUIInteractionSwitchBehaviour::Create(iDevices, iMappings);
    for (const QoISUIBehaviour_var& behaviour : iBehaviours)
        interactionSwitch->AddBehaviour(behaviour);
    return interactionSwitch;
}

Behaviours CreateInteractionBehaviours(const QoISUIScenario_var& iScenario,
                                       const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                       const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                       const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                       const QoDeviceHandles& iDevices,
                                       const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                       const QoSUIInteractionModes& iInteractions) {
    if (!QO_CHECK(iScenario) || !QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iMappings.Get()))
        return {};

    // An empty list may also mean that the command managers failed. That does not end the work:
    // the selection behaviour can still follow as the sole entry.
    Behaviours behaviours = QoSUIInteractionSwitchBehaviour::CreateCommandBehaviours(iScenario, iInteractions);
    if (WantsSelection(iDevices, iInteractions)) {
        const auto selectionBehaviour =
            QoSUISelectionBehaviour::Create(iIC, iRenderTarget, iDevices, iMappings, iInteractions);
        if (!QO_CHECK(selectionBehaviour.Get()))
            return {};
        if (iAvatar)
            selectionBehaviour->SetAvatar(iAvatar);
        behaviours.emplace_back(selectionBehaviour);
    }

    // Scenarios run these behaviours side by side, so the switch is not handed to them.
    CreateSwitchOver(behaviours, iDevices, iMappings);
    return behaviours;
}

} // namespace

QoUnknownPtr<QoSUIInteractionSwitchBehaviour>
QoSUIInteractionSwitchBehaviour::Create(QoDeviceHandles iDevices, QoUnknownPtr<QoSUIDeviceMappings> iMappings) {
    if (!QO_CHECK(iMappings.Get()))
        return {};
    return qoAdopt(new QoSUIInteractionSwitchBehaviour(std::move(iDevices), std::move(iMappings)));
}

Behaviours QoSUIInteractionSwitchBehaviour::Create(const QoISUIScenario_var& iScenario,
                                                   const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                   const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                   const QoDeviceHandles& iDevices,
                                                   const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                                   const QoSUIInteractionModes& iInteractions) {
    return CreateInteractionBehaviours(iScenario, iAvatar, iIC, iRenderTarget, iDevices, iMappings, iInteractions);
}

Behaviours QoSUIInteractionSwitchBehaviour::Create(const QoISUIScenario_var& iScenario,
                                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                   const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                   const QoDeviceHandles& iDevices,
                                                   const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                                   const QoSUIInteractionModes& iInteractions) {
    return CreateInteractionBehaviours(iScenario, nullptr, iIC, iRenderTarget, iDevices, iMappings, iInteractions);
}

Behaviours QoSUIInteractionSwitchBehaviour::CreateCommandBehaviours(const QoISUIScenario_var& iScenario,
                                                                    const QoSUIInteractionModes& iInteractions) {
    if (!QO_CHECK(iScenario))
        return {};
    KryListValKryUnicodeString names;
    for (const auto& interaction : iInteractions) {
        if (interaction)
            names.Append(interaction->GetName());
    }
    Behaviours behaviours;
    // On failure, behaviours that were already put in the list are dropped with it.
    if (FAILED(QoSUICommandManagerServices::CreateInteractions(names, behaviours, iScenario.Get())))
        return {};
    return behaviours;
}

QoSUIInteractionSwitchBehaviour::QoSUIInteractionSwitchBehaviour(QoDeviceHandles iDevices,
                                                                 QoUnknownPtr<QoSUIDeviceMappings> iMappings)
    : m_devices(std::move(iDevices)), m_mappings(std::move(iMappings)) {}

// Keeps null out of m_behaviours; Step, Advance and SwitchToCurrent rely on that and call the
// entries without a check.
void QoSUIInteractionSwitchBehaviour::AddBehaviour(const QoISUIBehaviour_var& iBehaviour) {
    if (QO_CHECK(iBehaviour))
        m_behaviours.push_back(iBehaviour);
}

HRESULT QoSUIInteractionSwitchBehaviour::Activate() {
    if (m_activated || !ResolveSwitchButton())
        return E_FAIL;
    // Without devices or a mapping for the switch there is no button: no subscription is made,
    // m_activated stays false and Step does nothing.
    if (m_button) {
        m_buttonHandler = KryBexSubscription(m_button.device, QoDeviceHandleEvents::QoDeviceButtonUpdated(),
                                             qoMethodHandler(this, &QoSUIInteractionSwitchBehaviour::OnButtonUpdated));
        m_activated = true;
    }
    if (!m_started)
        m_current = 0;
    return S_OK;
}

HRESULT QoSUIInteractionSwitchBehaviour::Deactivate() {
    // Without devices Activate succeeded without activating anything, and so does this.
    if (m_devices.empty())
        return S_OK;
    if (!m_activated)
        return E_FAIL;
    m_buttonHandler.Reset();
    m_activated = false;
    return S_OK;
}

void QoSUIInteractionSwitchBehaviour::Step(double) {
    if (!m_activated || m_started)
        return;
    if (!m_behaviours.empty()) {
        // Advance moves on before it activates, so it has to start from the last index to reach
        // the first: with three behaviours m_current is 2, and (2 + 1) % 3 gives 0. The test for
        // an empty list also keeps size() - 1 from wrapping round to a huge unsigned index.
        m_current = m_behaviours.size() - 1;
        Advance();
    }
    // Set even when the list was empty or no behaviour accepted, so the start is tried once; after
    // that it takes a click to activate one.
    m_started = true;
}

bool QoSUIInteractionSwitchBehaviour::ResolveSwitchButton() {
    if (m_devices.empty())
        return true;
    // Every mapping is tried, so that the log names each wrong button of the file at once.
    bool resolved = true;
    for (const ButtonMapping& mapping : m_mappings->GetButtonMappings()) {
        if (mapping.type != kSwitchInteractionType)
            continue;
        // Each mapping of the switch overwrites m_button, even with an empty result. If the first
        // is wrong and the second right, m_button is valid but the answer is still false, and
        // Activate refuses.
        m_button = QoSUIBehaviourHelpers::FindDeviceComponent(m_devices, QoAtomicType::BUTTON, mapping.button);
        if (!m_button) {
            RecordUnknownButton(mapping.button);
            resolved = false;
        }
    }
    return resolved;
}

void QoSUIInteractionSwitchBehaviour::OnButtonUpdated(KryBaseUnknown*, KryBexEventArgs* iArgs) {
    const auto* const pArgs = dynamic_cast<const QoButtonEvtArgs*>(iArgs);
    if (!QO_CHECK(pArgs) || pArgs->GetID() != m_button.id)
        return;
    // A click is a release that follows a press: press, hold and release give false, false, true.
    // m_wasPressed is updated before the return below, so it keeps up even when there is nothing
    // to switch.
    const bool isClick = m_wasPressed && !pArgs->IsPressed();
    m_wasPressed = pArgs->IsPressed();
    if (!isClick || m_behaviours.empty())
        return;
    Advance();
    // Raised after Advance, so it carries the behaviour that m_current now points to, even if that
    // is the same one as before.
    DispatchEvent(qoMake<QoInteractionSwitchEvtArgs>(m_behaviours[m_current]).Get());
}

// With three behaviours and m_current at 0, the tries are 1, 2 and then 0 again. The first try has
// already stopped 0, so the last one brings it back when the others refuse. If all refuse,
// m_current ends where it began. A single behaviour comes round to itself and keeps running.
void QoSUIInteractionSwitchBehaviour::Advance() {
    for (std::size_t attempt = 0; attempt < m_behaviours.size(); ++attempt) {
        m_current = (m_current + 1) % m_behaviours.size();
        SwitchToCurrent();
        // The state decides, not the result of Activate: a behaviour that answers S_OK yet stays
        // inactive is passed over.
        if (m_behaviours[m_current]->IsActivated())
            return;
    }
}

void QoSUIInteractionSwitchBehaviour::SwitchToCurrent() {
    const QoISUIBehaviour_var currBehaviour = m_behaviours[m_current];
    // The others are stopped before the current one starts. A behaviour that was added twice is
    // equal to its duplicate, so it is not stopped by it. A failed Deactivate does not hold up the
    // rest.
    for (const QoISUIBehaviour_var& behaviour : m_behaviours) {
        if (!behaviour->IsEqual(currBehaviour.Get()) && behaviour->IsActivated())
            QO_CHECK(SUCCEEDED(behaviour->Deactivate()));
    }
    if (!currBehaviour->IsActivated())
        QO_CHECK(SUCCEEDED(currBehaviour->Activate()));
}
