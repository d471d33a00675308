/*
 * Keeps the list of registered scenarios, steps the active ones and finds the scenario that a
 * viewer, model or device belongs to. Every way of registering ends in StoreScenario, which takes
 * a reference and attaches a change handler; unregistering undoes both. RunTask makes two passes
 * over the list, models first and directors second. Changes that the handlers report go through
 * OnScenarioChanged to the manager's own listeners. Registration order matters, since it decides
 * the stepping order and settles ties in the searches.
 */
#include "core/QoSUIManager.h"

#include "core/QoSUICaveScenarioKey.h"
#include "core/QoSUIFactory.h"
#include "core/QoSUIScenario.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "core/QoSUISingleton.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/streamkit/QoDictionary.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

/// The one kind of scenario whose changes reach the manager's listeners.
constexpr const char* kRelayedScenarioClass = "QoSUIScenarioMultipipe";

// Null until SetFileConfigurationCreator is called; until then a scenario can be registered with
// an empty file name but not with a real one.
QoSUIManager::FileConfigurationCreator gFileConfigurationCreator = nullptr;

// The reference taken here ends with the local, so the answer is a borrowed pointer, meant for
// comparing. It is null for a scenario that hands out no context.
const QoSUIInteractionContext* ModelOf(const QoSUIScenario& iScenario) {
    QoUnknownPtr<QoSUIInteractionContext> context;
    iScenario.GetInteractionContext(context.Out());
    return context.Get();
}

// The HRESULT is not looked at: a behaviour that stays null means that the scenario does not offer
// the class.
bool Offers(const QoSUIScenario& iScenario, const char* iBehaviourClass) {
    QoISUIBehaviour_var behaviour;
    iScenario.GetApplicativeCommandsBehaviour(behaviour, iBehaviourClass);
    return behaviour != NULL_var;
}

// Compares by identity. The caller passes a device that is not null, so an empty slot cannot count
// as a match.
bool Reads(const QoSUIScenario& iScenario, const QoIDeviceHandle* iDevice) {
    for (unsigned int index = 0; index < iScenario.GetDeviceCount(); ++index) {
        if (iScenario.GetDevice(index).Get() == iDevice)
            return true;
    }
    return false;
}

} // namespace

QoSUIManager* QoSUIManager::GetInstance() {
    return QoSUISingleton<QoSUIManager>::GetInstance(QoSUISingletonRank::Manager);
}

QoSUIManager::QoSUIManager() = default;

// The handlers are bound to this manager. Destroying the list alone would leave them attached to
// scenarios that others keep alive, so they are removed explicitly first.
QoSUIManager::~QoSUIManager() {
    UnregisterAllScenario();
    QoSUISingleton<QoSUIManager>::Forget();
}

QoSUIManager::FileConfigurationCreator QoSUIManager::SetFileConfigurationCreator(FileConfigurationCreator iCreator) {
    return std::exchange(gFileConfigurationCreator, iCreator);
}

// Only scenarios built on QoSUIScenario can be registered, as the frames call methods of that
// class; another implementation of the interface gets E_FAIL.
HRESULT QoSUIManager::RegisterScenario(QoISUIScenario_var iScenario) {
    if (!QO_CHECK(iScenario))
        return E_FAIL;
    auto* const scenario = qoCast<QoSUIScenario>(iScenario.Get());
    if (!QO_CHECK(scenario))
        return E_FAIL;
    return StoreScenario(scenario);
}

// The HRESULT is dropped here, so a null answer is the caller's only sign of failure.
QoISUIScenario_var QoSUIManager::RegisterScenario(const GUID& iIID, const KryUnicodeString& iFileName) {
    QoISUIScenario_var scenario;
    RegisterScenario(iIID, iFileName, scenario.Out());
    return scenario;
}

// An empty name gives a configuration made in code. A name such as "room.xml" goes into the
// settings under FILENAME, and the registered creator makes the configuration from them.
HRESULT QoSUIManager::RegisterScenario(const GUID& iIID, const KryUnicodeString& iFileName,
                                       QoISUIScenario*& oScenario) {
    if (iFileName.IsEmpty())
        return RegisterScenario(iIID, QoSUIScenarioConfiguration::Create(), oScenario);
    if (!QO_CHECK(gFileConfigurationCreator))
        return E_FAIL;
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, iFileName);
    return RegisterScenario(iIID, gFileConfigurationCreator(settings), oScenario);
}

HRESULT QoSUIManager::RegisterScenario(const GUID& iIID, const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration,
                                       QoISUIScenario*& oScenario) {
    QoUnknownPtr<QoSUIScenario> scenario;
    const HRESULT created = QoSUIFactory::CreateScenario(iIID, iConfiguration, scenario.Out());
    if (FAILED(created) || !scenario)
        return created;
    const HRESULT stored = StoreScenario(scenario.Get());
    // The list has its own reference by now and the local one ends with this call, so the caller
    // needs one more. Looking up iIID gives the very interface that was asked for, not just the
    // scenario's general one.
    if (auto* const interface = dynamic_cast<QoISUIScenario*>(scenario->FindInterface(iIID)))
        oScenario = qoRetain(interface).Detach();
    return stored;
}

HRESULT QoSUIManager::StoreScenario(QoSUIScenario* iScenario) {
    if (!iScenario)
        return E_INVALIDARG;
    // A second entry would step the scenario twice a frame and relay its changes twice. S_FALSE
    // still passes SUCCEEDED, so a caller that cares must compare the value.
    if (FindRegistration(iScenario) != m_registrations.end())
        return S_FALSE;
    const auto handler = qoMethodHandler(this, &QoSUIManager::OnScenarioChanged);
    // The handler is kept because StopListening must pass the same object to detach it.
    m_registrations.push_back({qoRetain(iScenario), handler});
    iScenario->AddScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(), handler.Get());
    // One that runs already, as after it was unregistered while running, needs its frames from now on.
    if (iScenario->IsActive())
        iScenario->JoinTheFrames();
    return S_OK;
}

HRESULT QoSUIManager::UnregisterScenario(QoISUIScenario_var& ihSUIScenario) {
    if (!QO_CHECK(ihSUIScenario))
        return E_INVALIDARG;
    const auto* const pScenario = qoCast<QoSUIScenario>(ihSUIScenario.Get());
    if (!QO_CHECK(pScenario))
        return E_UNEXPECTED;
    const auto registration = FindRegistration(pScenario);
    if (registration == m_registrations.end())
        return E_FAIL;
    StopListening(*registration);
    // The erase drops the list's reference and invalidates the iterator, so the scenario is held
    // separately for the calls that follow.
    const QoUnknownPtr<QoSUIScenario> scenario = registration->scenario;
    m_registrations.erase(registration);
    // The frames step it no more, and its viewer, which they drew, paces them no more.
    if (scenario->IsActive())
        scenario->LeaveTheFrames();
    return S_OK;
}

// All handlers are detached before any scenario is released, so nothing that happens during the
// release is relayed from them. E_UNEXPECTED means that a scenario was registered again while the
// old ones were being released.
HRESULT QoSUIManager::UnregisterAllScenario() {
    for (const Registration& registration : m_registrations)
        StopListening(registration);
    // The list is empty before the first scenario dies, since a destructor may ask the manager for its scenarios.
    std::exchange(m_registrations, {}).clear();
    return m_registrations.empty() ? S_OK : E_UNEXPECTED;
}

// The id plays no part: all listeners share one list under one event, and OnScenarioChanged
// decides what reaches them.
void QoSUIManager::AddScenarioListener(const GUID&, KryBexEventHandler* iHandler) {
    m_listeners.AddHandler(QoScenarioEvents::QoScenarioChanged(), iHandler, kDefaultHandlerOption);
}

void QoSUIManager::RemoveScenarioListener(const GUID&, KryBexEventHandler* iHandler) {
    m_listeners.RemoveHandler(QoScenarioEvents::QoScenarioChanged(), iHandler);
}

bool QoSUIManager::IsScenarioRegistered(const GUID& iIID) {
    return FindScenarioByIID(iIID) != NULL_var;
}

// The count must be zero on entry: a variable that still holds 3 gets E_INVALIDARG and stays 3.
HRESULT QoSUIManager::GetScenarioCount(unsigned int& oCount) const {
    if (oCount != 0)
        return E_INVALIDARG;
    oCount = GetScenarioCount();
    return S_OK;
}

unsigned int QoSUIManager::GetScenarioCount() const {
    return static_cast<unsigned int>(m_registrations.size());
}

HRESULT QoSUIManager::GetScenario(unsigned int iIndex, QoISUIScenario*& oScenario) const {
    if (oScenario || iIndex >= m_registrations.size())
        return E_INVALIDARG;
    return m_registrations[iIndex].scenario->QueryInterface(oScenario);
}

// When several scenarios answer the id, the one registered earliest is returned.
QoISUIScenario_var QoSUIManager::FindScenarioByIID(const GUID& iIID) {
    for (const Registration& registration : m_registrations) {
        if (registration.scenario->Supports(iIID))
            return registration.scenario;
    }
    return NULL_var;
}

// The model pass finishes before the director pass starts, so a director runs after the models of
// the other active scenarios were updated. The result of the model pass is ignored and does not
// hold back the directors.
HRESULT QoSUIManager::RunTask() {
    KRY_PROFILE_SCOPE("QoSUIManager::RunTask");
    UpdateScenariiModel();
    return UpdateScenariiDirector();
}

HRESULT QoSUIManager::UpdateScenariiModel() {
    KRY_PROFILE_SCOPE("QoSUIManager::UpdateScenariiModel");
    return CallActiveScenarios(&QoSUIScenario::UpdateSUIModel);
}

HRESULT QoSUIManager::UpdateScenariiDirector() {
    KRY_PROFILE_SCOPE("QoSUIManager::UpdateScenariiDirector");
    return CallActiveScenarios(&QoSUIScenario::CallDirector);
}

HRESULT QoSUIManager::CallActiveScenarios(HRESULT (QoSUIScenario::*iOperation)()) {
    // A call may register or unregister scenarios, even the one that is running: hence the index and the reference.
    HRESULT result = S_OK;
    // The count is fixed at the start, so a scenario registered during a pass waits for the next
    // one. Registered during the model pass, it is first called in the director pass of the same
    // frame. A list that shrinks below the index ends the pass with E_UNEXPECTED.
    const std::size_t count = m_registrations.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index >= m_registrations.size())
            return E_UNEXPECTED;
        const QoUnknownPtr<QoSUIScenario> scenario = m_registrations[index].scenario;
        // A failure does not stop the pass, and the next active scenario's result overwrites it.
        // With none active the answer is S_OK.
        if (scenario->IsActive())
            result = std::invoke(iOperation, *scenario);
    }
    return result;
}

bool QoSUIManager::IsStored(const QoSUIScenario* iScenario) const {
    return std::ranges::any_of(m_registrations,
                               [&](const Registration& iRegistration) { return iRegistration.scenario == iScenario; });
}

// The pointers are borrowed: they take no reference, so use them before anything can unregister or
// release a scenario.
std::vector<QoSUIScenario*> QoSUIManager::OtherActiveScenarios(const QoSUIScenario* iScenario) const {
    std::vector<QoSUIScenario*> others;
    for (const Registration& registration : m_registrations) {
        if (registration.scenario != iScenario && registration.scenario->IsActive())
            others.push_back(registration.scenario.Get());
    }
    return others;
}

// With A and B registered and B and C running, the answer is A, B, C: the IsStored test keeps B
// from appearing twice.
std::vector<QoSUIScenario*> QoSUIManager::PossibleHolders() const {
    std::vector<QoSUIScenario*> possible;
    for (const Registration& registration : m_registrations)
        possible.push_back(registration.scenario.Get());
    // A colleague's headset, stepped by its host in its site's scope, holds its viewer, model and devices as well.
    for (QoSUIScenario* const running : QoSUIScenario::Running()) {
        if (!IsStored(running))
            possible.push_back(running);
    }
    return possible;
}

// Narrows the candidates in steps: who holds the thing, which of those are of the kind, which of
// those are active, and last which offers the behaviour. Each step keeps the order of
// PossibleHolders, so taking the front prefers registered scenarios.
QoSUIScenario* QoSUIManager::FindScenarioHolding(const QoSUIHeldThing& iThing, QoSUIUnheldOrder iUnheld,
                                                 const GUID* iKind, const char* iOffering) const {
    const std::vector<QoSUIScenario*> possible = PossibleHolders();
    const auto holding = [&possible](const auto& iHolds) {
        std::vector<QoSUIScenario*> selected;
        std::ranges::copy_if(possible, std::back_inserter(selected),
                             [&](const QoSUIScenario* iScenario) { return iHolds(*iScenario); });
        return selected;
    };
    const auto isOfKind = [iKind](const QoSUIScenario& iScenario) { return !iKind || iScenario.Supports(*iKind); };

    std::vector<QoSUIScenario*> holders;
    // A model decides alone: the viewer and device are not consulted, and if no scenario holds it
    // the list stays empty and the answer is null.
    if (iThing.model) {
        holders = holding([&](const QoSUIScenario& iScenario) { return ModelOf(iScenario) == iThing.model; });
    } else {
        if (iThing.viewer)
            holders =
                holding([&](const QoSUIScenario& iScenario) { return iScenario.GetVuzViewer() == iThing.viewer; });
        // The device counts only when no viewer was given or no scenario holds it.
        if (holders.empty() && iThing.device)
            holders = holding([&](const QoSUIScenario& iScenario) { return Reads(iScenario, iThing.device); });
        if (holders.empty()) {
            // What no scenario holds is the registered ones' business alone, in the order that the caller names.
            std::vector<QoSUIScenario*> ofKind;
            for (const Registration& registration : m_registrations) {
                if (isOfKind(*registration.scenario))
                    ofKind.push_back(registration.scenario.Get());
            }
            if (ofKind.empty())
                return nullptr;
            // Activity is not considered here. With A, B and C registered, and only A and C of the
            // kind, FirstRegistered gives A and LastRegistered gives C.
            return iUnheld == QoSUIUnheldOrder::FirstRegistered ? ofKind.front() : ofKind.back();
        }
    }
    // A holder of another kind still holds the thing, which then belongs to no scenario of the kind asked for.
    std::erase_if(holders, [&](const QoSUIScenario* iScenario) { return !isOfKind(*iScenario); });
    std::vector<QoSUIScenario*> running = holders;
    std::erase_if(running, [](const QoSUIScenario* iScenario) { return !iScenario->IsActive(); });
    // A single active holder wins without being asked for the behaviour. If two are active, M
    // before H, and only H offers it, H is returned; if neither does, the choice falls to M.
    if (iOffering && running.size() > 1) {
        const auto offering = std::ranges::find_if(
            running, [&](const QoSUIScenario* iScenario) { return Offers(*iScenario, iOffering); });
        if (offering != running.end())
            return *offering;
    }
    if (!running.empty())
        return running.front();
    // No holder is active, so the first inactive one answers.
    return holders.empty() ? nullptr : holders.front();
}

// The iterator is valid only until the list next changes.
std::vector<QoSUIManager::Registration>::iterator QoSUIManager::FindRegistration(const QoSUIScenario* iScenario) {
    return std::ranges::find_if(m_registrations,
                                [&](const Registration& iRegistration) { return iRegistration.scenario == iScenario; });
}

void QoSUIManager::StopListening(const Registration& iRegistration) {
    iRegistration.scenario->RemoveScenarioEventHandler(QoScenarioEvents::QoScenarioChanged(),
                                                       iRegistration.changeHandler.Get());
}

// The sender is ignored; the origin named in the arguments decides. Changes without an origin, or
// from another class of scenario, end here without an error, and the rest are dispatched to the
// handlers in m_listeners.
void QoSUIManager::OnScenarioChanged(KryBaseUnknown*, KryBexEventArgs* iArgs) {
    if (!QO_CHECK(iArgs))
        return;
    KryBaseUnknown* const origin = iArgs->GetOrigin();
    if (!origin || !origin->IsAKindOf(kRelayedScenarioClass))
        return;
    const KryBexSingleEventPathBuilder builder(m_listeners);
    QO_CHECK(builder.Dispatch(origin, iArgs));
}
