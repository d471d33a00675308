#pragma once

#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/ifacekit/QoISUIDeviceMappings.h"
#include "platform/ifacekit/QoISUIInteraction.h"

class KryBexEvent;
class KryBexEventHandler;
class KryVuzViewer;
class QoIDeviceHandle;
class QoISUIInteractionContext;

using QoIDeviceHandle_var = KryVar<QoIDeviceHandle>;
using KryListPtrQoIDeviceHandle = KryListPtr<QoIDeviceHandle>;
using QoISUIInteractionContext_var = KryVar<QoISUIInteractionContext>;

/// Drives one display set-up in one viewer. The interface of each kind of scenario derives from this one.
class QoISUIScenario : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIScenario, KryBaseUnknown)

public:
    virtual KryUnicodeString GetName() const = 0;
    virtual HRESULT Activate(KryVuzViewer* iViewer) = 0;
    virtual HRESULT Deactivate() = 0;
    virtual unsigned int IsActive() const = 0;
    virtual HRESULT Validate() = 0;
    virtual KryVuzViewer* GetVuzViewer() const = 0;

    virtual QoISUIInteractionContext_var GetInteractionContext() const = 0;
    /// @param oContext null on entry; receives an added reference
    virtual HRESULT GetInteractionContext(QoISUIInteractionContext*& oContext) const = 0;

    virtual unsigned int GetDeviceCount() const = 0;
    /// Counts from 0; null past the end.
    virtual QoIDeviceHandle_var GetDevice(unsigned int iIndex) const = 0;
    /// Appends the devices, each with a reference that the caller releases.
    virtual void GetListDevices(KryListPtrQoIDeviceHandle& oDevices) const = 0;
    virtual void GetDeviceMappings(QoISUIDeviceMappings_var& oMappings) const = 0;

    /// Appends the behaviours that an application may switch, without references: the scenario holds them.
    virtual void GetApplicativeCommandsBehaviours(KryListPtrQoISUIBehaviour& oBehaviours) const = 0;
    /// Assigns the last such behaviour of that class, and leaves the handle alone when there is none.
    virtual void GetApplicativeCommandsBehaviour(QoISUIBehaviour_var& oBehaviour,
                                                 const KryUnicodeString& iClassName) const = 0;
    /// Appends the interactions, each with a reference that the caller releases.
    virtual void GetListInteractions(KryListPtrQoISUIInteraction& oInteractions) const = 0;

    virtual int AddScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) = 0;
    virtual int RemoveScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) = 0;
};

using QoISUIScenario_var = KryVar<QoISUIScenario>;
