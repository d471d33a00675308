/*
 * Gives behaviours their two outward links: a tie that answers QoISUIBehaviour by forwarding to
 * the object, and a handler list through which DispatchEvent reaches what AddEventHandler has
 * registered.
 */
#include "core/QoSUIBehaviour.h"

#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/objkit/KryModeler.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

namespace {

template <class Impl>
class QoISUIBehaviourTie : public KryTie<Impl, QoISUIBehaviour> {
    // The overrides are private in the tie, but calls arrive through the interface's virtual
    // methods, where that does not matter.
    KryUnicodeString GetName() const override { return this->Target().GetName(); }
    HRESULT Activate() override { return this->Target().Activate(); }
    HRESULT Deactivate() override { return this->Target().Deactivate(); }
    bool IsActivated() const override { return this->Target().IsActivated(); }
    void Step(double iDeltaTime) override { this->Target().Step(iDeltaTime); }
};

} // namespace

QO_BIND_TIE(QoISUIBehaviour, QoSUIBehaviour);

QoSUIBehaviour::QoSUIBehaviour() = default;

QoSUIBehaviour::~QoSUIBehaviour() = default;

int QoSUIBehaviour::AddEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_eventHandlers.AddHandler(iEvent, iHandler, kDefaultHandlerOption);
}

int QoSUIBehaviour::RemoveEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_eventHandlers.RemoveHandler(iEvent, iHandler);
}

void QoSUIBehaviour::DispatchEvent(KryBexEventArgs* iEventArgs) {
    if (!QO_CHECK(iEventArgs))
        return;
    const KryBexSingleEventPathBuilder builder(m_eventHandlers);
    // The method returns nothing, so a failed dispatch shows up in the check alone.
    QO_CHECK(builder.Dispatch(GetImpl(), iEventArgs));
}
