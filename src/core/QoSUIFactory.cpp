/*
 * Turns interface ids into new objects. Entities come from a table fixed at compile time, which
 * CreateEntity scans. Scenarios come from two function pointers that RegisterScenarioCreators
 * swaps in, so neither CreateScenario makes anything until it has been given them.
 */
#include "core/QoSUIFactory.h"

#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIEye.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIMarker.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "core/entities/QoSUISkeleton.h"
#include "core/entities/QoSUIUser.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

struct EntityKind {
    GUID iid;
    QoSUIEntity* (*create)();
};

// A lambda without captures converts to a plain function pointer, which lets the table be
// constant. The nothrow new turns a failed allocation into null, which CreateEntity reports as
// E_FAIL, just like an unknown id.
template <class Entity, class Interface = typename Entity::SlotInterface>
constexpr EntityKind kKind{Interface::kIID, []() -> QoSUIEntity* { return new (std::nothrow) Entity; }};

// An entity class without an entry here cannot be made through CreateEntity.
constexpr std::array kEntityKinds{
    kKind<QoSUIInteractionContext, QoISUIInteractionContext>,
    kKind<QoSUIPhysicalEnvironment>,
    kKind<QoSUIUser>,
    kKind<QoSUIHead>,
    kKind<QoSUICyclops>,
    kKind<QoSUIEye>,
    kKind<QoSUIHand>,
    kKind<QoSUIPelvis>,
    kKind<QoSUISpine>,
    kKind<QoSUIUpperSpine>,
    kKind<QoSUINeck>,
    kKind<QoSUIShoulder>,
    kKind<QoSUIUpperArm>,
    kKind<QoSUILowerArm>,
    kKind<QoSUIUpperLeg>,
    kKind<QoSUILowerLeg>,
    kKind<QoSUIFoot>,
    kKind<QoSUIToe>,
    kKind<QoSUIScreen>,
    kKind<QoSUIMarker>,
};

// Built on first use, so registering works even from another source file's static initialiser,
// whatever the order.
QoSUIFactory::ScenarioCreators& RegisteredCreators() {
    static QoSUIFactory::ScenarioCreators creators;
    return creators;
}

} // namespace

HRESULT QoSUIFactory::CreateEntity(const GUID& iIID, QoSUIEntity*& oEntity) {
    if (oEntity)
        return E_INVALIDARG;
    if (const auto* const kind = std::ranges::find(kEntityKinds, iIID, &EntityKind::iid); kind != kEntityKinds.end())
        oEntity = kind->create();
    return oEntity ? S_OK : E_FAIL;
}

HRESULT QoSUIFactory::CreateScenario(const GUID& iIID, QoSUIScenario*& oScenario) {
    if (oScenario)
        return E_INVALIDARG;
    // Detach hands the smart pointer's reference to the caller; without it the temporary would
    // release that reference at the end of the statement.
    if (const auto create = RegisteredCreators().withoutConfiguration)
        oScenario = create(iIID).Detach();
    return oScenario ? S_OK : E_FAIL;
}

HRESULT QoSUIFactory::CreateScenario(const GUID& iIID, const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration,
                                     QoSUIScenario*& oScenario) {
    if (oScenario)
        return E_INVALIDARG;
    if (const auto create = RegisteredCreators().withConfiguration)
        oScenario = create(iIID, iConfiguration).Detach();
    return oScenario ? S_OK : E_FAIL;
}

// Both pointers change together: one left null in the new pair switches that overload of
// CreateScenario off.
QoSUIFactory::ScenarioCreators QoSUIFactory::RegisterScenarioCreators(ScenarioCreators iCreators) {
    return std::exchange(RegisteredCreators(), iCreators);
}
