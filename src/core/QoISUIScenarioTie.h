/*
 * Passes calls made on the scenario interface to the implementing object, one call each, with the
 * results unchanged. The adapter keeps no state of its own and makes no checks, so what a call
 * does in a given state is up to the scenario. An interface derived from QoISUIScenario can take
 * the place of the default, and the overrides here still fit, because it inherits the same virtual
 * methods.
 */
#pragma once

#include "core/QoSUIScenario.h"
#include "platform/objkit/KryModeler.h"

/// Forwards QoISUIScenario to a scenario. The forwarding template of each kind of scenario derives from it.
template <class Impl, class Interface = QoISUIScenario>
class QoISUIScenarioTie : public KryTie<Impl, Interface> {
public:
    // Methods that are const here can still call non-const ones of the scenario, because
    // Scenario() is const but answers a plain reference.
    KryUnicodeString GetName() const override { return Scenario().GetName(); }
    HRESULT Activate(KryVuzViewer* iViewer) override { return Scenario().Activate(iViewer); }
    HRESULT Deactivate() override { return Scenario().Deactivate(); }
    unsigned int IsActive() const override { return Scenario().IsActive(); }
    HRESULT Validate() override { return Scenario().Validate(); }
    KryVuzViewer* GetVuzViewer() const override { return Scenario().GetVuzViewer(); }
    // This form and the next share a name and differ in how the answer comes back: here as the
    // return value, there through oContext with an HRESULT.
    QoISUIInteractionContext_var GetInteractionContext() const override { return Scenario().GetInteractionContext(); }

    HRESULT GetInteractionContext(QoISUIInteractionContext*& oContext) const override {
        return Scenario().GetInteractionContext(oContext);
    }

    unsigned int GetDeviceCount() const override { return Scenario().GetDeviceCount(); }
    QoIDeviceHandle_var GetDevice(unsigned int iIndex) const override { return Scenario().GetDevice(iIndex); }
    void GetListDevices(KryListPtrQoIDeviceHandle& oDevices) const override { Scenario().GetListDevices(oDevices); }

    void GetDeviceMappings(QoISUIDeviceMappings_var& oMappings) const override {
        Scenario().GetDeviceMappings(oMappings);
    }

    void GetApplicativeCommandsBehaviours(KryListPtrQoISUIBehaviour& oBehaviours) const override {
        Scenario().GetApplicativeCommandsBehaviours(oBehaviours);
    }

    // The output comes first and the class name second, the order that the scenario's own method
    // takes.
    void GetApplicativeCommandsBehaviour(QoISUIBehaviour_var& oBehaviour,
                                         const KryUnicodeString& iClassName) const override {
        Scenario().GetApplicativeCommandsBehaviour(oBehaviour, iClassName);
    }

    void GetListInteractions(KryListPtrQoISUIInteraction& oInteractions) const override {
        Scenario().GetListInteractions(oInteractions);
    }

    // The tie keeps no list of handlers, so adding and removing both act on the scenario's.
    int AddScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) override {
        return Scenario().AddScenarioEventHandler(iEvent, iHandler);
    }

    int RemoveScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) override {
        return Scenario().RemoveScenarioEventHandler(iEvent, iHandler);
    }

private:
    /// The base class, so that a kind may hide any of these names.
    QoSUIScenario& Scenario() const { return this->Target(); }
};
