/*
 * Stores an entity's name and delivers events to the handlers registered on it. The handler store
 * is created by the first AddHandler, and until then raising an event costs one null test. The
 * entity-updated event gathers the time and the scene pose before it takes the general route
 * through DispatchSUIEvent.
 */
#include "core/entities/QoSUIEntity.h"

#include "core/entities/QoSUIElementTies.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

QO_BIND_TIE(QoISUIEntity, QoSUIEntity);

namespace {

// An interaction context is asked before a positioned element, so its own matrix wins if an entity
// answers both. An entity that is neither gets a default-constructed transformation.
KryMathTransformation PoseInScene(QoSUIEntity* iEntity) {
    if (const QoISUIInteractionContext_var context = iEntity)
        return context->GetMatrix();
    if (const QoISUIPositionedElement_var element = iEntity)
        return element->GetVirtualGlobalMatrix();
    return {};
}

} // namespace

QoSUIEntity::QoSUIEntity() = default;

QoSUIEntity::~QoSUIEntity() = default;

KryUnicodeString QoSUIEntity::GetName() const {
    return m_name;
}

HRESULT QoSUIEntity::GetName(KryUnicodeString& oName) const {
    oName = m_name;
    return S_OK;
}

HRESULT QoSUIEntity::SetName(const KryUnicodeString& iName) {
    m_name = iName;
    return S_OK;
}

int QoSUIEntity::AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) {
    if (!m_handlers)
        m_handlers = std::make_unique<KryBexEventHandlersSupport>();
    return m_handlers->AddHandler(iEvent, iHandler, iOption);
}

// Without a store there is nothing to remove, which counts as failure. The store stays after its
// last handler has gone, so updates are then still built and dispatched.
int QoSUIEntity::RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_handlers ? m_handlers->RemoveHandler(iEvent, iHandler) : 0;
}

int QoSUIEntity::Dispatch(KryBexEventArgs* iArgs) {
    if (!iArgs)
        return 0;
    // Having no listener counts as success.
    return m_handlers ? KryBexSingleEventPathBuilder(*m_handlers).Dispatch(this, iArgs) : 1;
}

void QoSUIEntity::DispatchSUIEntityUpdated() {
    // Every motion comes here for every element of the model, and most have no listener.
    if (!m_handlers)
        return;
    DispatchSUIEvent(qoMake<QoSUIEntityEvtArgs>(QoSUIEvents::SUIEntityUpdated(), QoGetSystemTime(), PoseInScene(this)));
}

void QoSUIEntity::DispatchSUIEvent(const QoUnknownPtr<QoSUIEvtArgs>& iEventArgs) {
    // Tested again because callers can come here directly, without DispatchSUIEntityUpdated.
    if (!m_handlers)
        return;
    const KryBexSingleEventPathBuilder builder(*m_handlers);
    QO_CHECK(builder.Dispatch(GetImpl(), iEventArgs.Get()));
}
