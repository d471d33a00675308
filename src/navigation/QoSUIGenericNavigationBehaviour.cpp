/*
 * Turns the device mappings and constraints of navigation modes into behaviours that move an
 * interaction context. Mappings are first resolved into records of a transform and a device
 * component, then each record becomes a runtime owned by the behaviour. Activation enables the
 * runtimes and calibrates the constraints, after which each step moves the context and then
 * constrains it. The activated flag guards this cycle: stepping does nothing outside it.
 */
#include "navigation/QoSUIGenericNavigationBehaviour.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "navmodel/QoSUIResetScale.h"
#include "platform/uitools/KryBexEventHandler.h"

#include <algorithm>

namespace {

using TransformSpecList = QoSUIGenericNavigationBehaviour::TransformSpecList;

// Ties a kind to the class name that ToggleTransforms tests the bound transforms against.
struct KindEntry {
    QoNavigationTransformKind kind;
    const char* className;
};

// A new kind needs a row here, since ToggleTransforms returns without effect for a kind it cannot
// find.
constexpr KindEntry qoNavigationTransformKinds[] = {
    {QoNavigationTransformKind::Translate, QoSUINavigationTranslate::ClassName()},
    {QoNavigationTransformKind::Rotate, QoSUINavigationRotate::ClassName()},
    {QoNavigationTransformKind::Examine, QoSUINavigationExamine::ClassName()},
    {QoNavigationTransformKind::ResetScale, QoSUIResetScale::ClassName()},
    {QoNavigationTransformKind::ResetHorizontal, QoSUIResetHorizontal::ClassName()},
};

// Shared precondition of both Build functions, which dereference the mode and the mappings right
// after it.
bool CanBind(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const QoDeviceHandles& iDevices,
             const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    return QO_CHECK(iNavMode.Get()) && QO_CHECK(iDevices.size()) && QO_CHECK(iMappings.Get());
}

/// @param iComponentName the field of a mapping that holds its qualified component name
template <class Mapping>
TransformSpecList Bind(const QoSUINavigationMode& iMode, const QoDeviceHandles& iDevices,
                       const KryListVal<Mapping>& iMappings, QoAtomicType::Type iType,
                       KryUnicodeString Mapping::*iComponentName) {
    // Each usable mapping adds its own record, so two buttons mapped to one transform give two
    // records, and later two runtimes.
    TransformSpecList specs;
    for (const Mapping& mapping : iMappings) {
        // The same mappings are offered to every mode, so one that names a transform this mode
        // lacks is skipped without a report.
        const QoUnknownPtr<QoSUINavigationTransform> transform = iMode.GetTransform(mapping.transform);
        if (!transform || !transform->IsANavigation())
            continue;
        if (const auto component = QoSUIBehaviourHelpers::FindDeviceComponent(iDevices, iType, mapping.*iComponentName))
            specs.push_back({transform, component});
    }
    return specs;
}

} // namespace

QoSUIGenericNavigationBehaviour::ByModeName QoSUIGenericNavigationBehaviour::CreateBehaviours(
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoSUINavigationModes& iNavModes,
    const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iNavModes.size()) || !QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};

    ByModeName behaviours;
    for (const auto& [key, mode] : iNavModes) {
        // A null mode is turned down here too, which is what allows the dereference of mode
        // further down.
        if (!IsNavigationMode(mode))
            continue;
        const TransformSpecList transforms = BuildTransformSpecs(mode, iDevices, iMappings);
        const ConstraintList constraints = BuildConstraintSpecs(mode);
        // A mode with constraints alone still gets a behaviour; one whose mappings found no
        // component and that has no constraints gets none. The key is the mode's own name, not the
        // key it had in iNavModes, and the first behaviour under a name is kept.
        if (!transforms.empty() || !constraints.empty())
            behaviours.try_emplace(mode->GetName(), Create(iIC, transforms, constraints));
    }
    return behaviours;
}

QoUnknownPtr<QoSUIGenericNavigationBehaviour>
QoSUIGenericNavigationBehaviour::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                        const TransformSpecList& iTransformSpecs,
                                        const ConstraintList& iConstraintSpecs) {
    if (!QO_CHECK(iIC.Get()))
        return {};
    // The result is not used: with both lists empty a behaviour is still created, and it moves
    // nothing.
    QO_CHECK(iTransformSpecs.size() || iConstraintSpecs.size());

    Runtimes runtimes;
    for (const QoNavTransformRuntime::TransformSpecs& specs : iTransformSpecs) {
        QoUnknownPtr<QoNavTransformRuntime> runtime = QoNavTransformRuntime::Create(specs);
        // A record whose runtime cannot be made is dropped and the others go on. The loops over
        // m_runtimes rely on this, for they dereference each entry without a test.
        if (QO_CHECK_AS(runtime, "Internal error"))
            runtimes.push_back(std::move(runtime));
    }
    return qoAdopt(new QoSUIGenericNavigationBehaviour(iIC, std::move(runtimes), iConstraintSpecs));
}

bool QoSUIGenericNavigationBehaviour::IsNavigationMode(const QoUnknownPtr<QoSUINavigationMode>& iNavMode) {
    return QO_CHECK(iNavMode.Get()) && std::ranges::any_of(iNavMode->GetTransforms(), [](const auto& iEntry) {
        return QO_CHECK_AS(iEntry.second, "Broken configuration") && iEntry.second->IsANavigation();
    });
}

TransformSpecList
QoSUIGenericNavigationBehaviour::BuildButtonSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                                  const QoDeviceHandles& iDevices,
                                                  const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!CanBind(iNavMode, iDevices, iMappings))
        return {};
    return Bind(*iNavMode, iDevices, iMappings->GetButtonMappings(), QoAtomicType::BUTTON, &ButtonMapping::button);
}

TransformSpecList
QoSUIGenericNavigationBehaviour::BuildAnalogSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                                  const QoDeviceHandles& iDevices,
                                                  const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!CanBind(iNavMode, iDevices, iMappings))
        return {};
    return Bind(*iNavMode, iDevices, iMappings->GetAnalogMappings(), QoAtomicType::ANALOG, &AnalogMapping::analog);
}

TransformSpecList
QoSUIGenericNavigationBehaviour::BuildTransformSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                                     const QoDeviceHandles& iDevices,
                                                     const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    TransformSpecList specs = BuildButtonSpecs(iNavMode, iDevices, iMappings);
    const TransformSpecList analogSpecs = BuildAnalogSpecs(iNavMode, iDevices, iMappings);
    // Create keeps this order in m_runtimes and Step follows it: two button records and one analog
    // record are stepped as button, button, analog.
    specs.insert(specs.end(), analogSpecs.begin(), analogSpecs.end());
    return specs;
}

QoSUIGenericNavigationBehaviour::ConstraintList
QoSUIGenericNavigationBehaviour::BuildConstraintSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode) {
    if (!QO_CHECK(iNavMode.Get()))
        return {};
    ConstraintList constraints;
    // The names are dropped, but the order in which the mode lists its constraints is the order in
    // which Step applies them.
    for (const auto& [name, constraint] : iNavMode->GetConstraints())
        constraints.push_back(constraint);
    return constraints;
}

QoSUIGenericNavigationBehaviour::QoSUIGenericNavigationBehaviour(QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                                 Runtimes iRuntimes, ConstraintList iConstraints)
    : m_IC(std::move(iIC)), m_runtimes(std::move(iRuntimes)), m_constraints(std::move(iConstraints)) {}

QoSUIGenericNavigationBehaviour::~QoSUIGenericNavigationBehaviour() {
    // Ends the subscription and disables the runtimes if the owner has not done so; on an inactive
    // behaviour the call returns at once.
    Deactivate();
}

HRESULT QoSUIGenericNavigationBehaviour::Activate() {
    if (m_activated || !QO_CHECK(m_IC.Get()))
        return E_FAIL;

    if (!m_constraints.empty()) {
        // Calibrates before the first Step can apply a constraint. The subscription then repeats
        // this after each jump of the context, and a behaviour without constraints needs neither.
        CalibrateConstraints();
        QO_CHECK_AS(!m_interactionContextCB, "!m_interactionContextCB.Get()");
        m_interactionContextCB =
            KryBexSubscription(m_IC, QoSUIInteractionContext::QoSUIInteractionContextJumped(),
                               qoMethodHandler(this, &QoSUIGenericNavigationBehaviour::OnInteractionContextJumped));
    }
    // A stick that is held as the mode starts drives it: after a change of mode, or a navigation switched off and on.
    for (const auto& runtime : m_runtimes) {
        // Reaches every runtime, so a component that ToggleComponent switched off earlier is
        // listened to again after activation.
        runtime->Enable(true);
        runtime->TakeUpHeldAxis();
    }
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIGenericNavigationBehaviour::Deactivate() {
    if (!m_activated || !QO_CHECK(m_IC.Get()))
        return E_FAIL;

    for (const auto& runtime : m_runtimes)
        runtime->Enable(false);
    if (!m_constraints.empty() && !QO_CHECK_AS(m_interactionContextCB, "m_interactionContextCB.Get()"))
        return E_FAIL;
    m_interactionContextCB.Reset();
    m_activated = false;
    return S_OK;
}

void QoSUIGenericNavigationBehaviour::Step(double iDeltaTime) {
    if (!m_activated || !QO_CHECK(m_IC.Get()))
        return;
    // All runtimes act on the same context one after another. The constraints come last so that
    // they work on the combined movement of the frame and not on that of a single transform.
    for (const auto& runtime : m_runtimes)
        runtime->Step(m_IC, iDeltaTime);
    for (const auto& constraint : m_constraints)
        constraint->Apply(m_IC);
}

void QoSUIGenericNavigationBehaviour::ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iID) {
    // Does not stop at the first match, because several mappings may bind the same component. The
    // type is compared along with the id, so switching a button leaves an analog axis with an
    // equal id alone.
    for (const auto& runtime : m_runtimes) {
        const QoDeviceComponent& component = runtime->GetDeviceComponent();
        if (component.type == iType && component.id == iID)
            runtime->Enable(iOn);
    }
}

void QoSUIGenericNavigationBehaviour::ToggleTransforms(QoNavigationTransformKind iKind, bool iOn) {
    // Searches the table by its kind field; a value cast from an integer outside the enumeration,
    // such as 9, ends at the return below.
    const KindEntry* const entry = std::ranges::find(qoNavigationTransformKinds, iKind, &KindEntry::kind);
    if (entry == std::end(qoNavigationTransformKinds))
        return;
    for (const auto& runtime : m_runtimes) {
        // Classes derived from the listed one match as well. Toggle is a separate switch from
        // Enable, which activation and ToggleComponent use.
        if (runtime->GetTransformMetaObject().IsAKindOf(entry->className))
            runtime->Toggle(iOn);
    }
}

void QoSUIGenericNavigationBehaviour::SetSpeed(double iSpeed) {
    for (const auto& runtime : m_runtimes)
        runtime->SetSpeed(iSpeed);
}

void QoSUIGenericNavigationBehaviour::CalibrateConstraints() {
    for (const auto& constraint : m_constraints)
        constraint->Calibrate(m_IC);
}

void QoSUIGenericNavigationBehaviour::OnInteractionContextJumped() {
    // The subscription is made in Activate and reset in Deactivate, so a jump is expected only
    // while the behaviour is active.
    if (QO_CHECK(m_activated))
        CalibrateConstraints();
}
