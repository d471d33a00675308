#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryList.h"
#include "platform/syskit/KryUnicodeString.h"

#include <vector>

class KryBexEvent;
class KryBexEventHandler;
class KryMathTransformation;

/// An open input device: its named components, their latest values, and the events of QoDeviceHandleEvents.
class QoIDeviceHandle : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIDeviceHandle, KryBaseUnknown)

public:
    /// What comes before the point in a qualified component name.
    virtual const KryUnicodeString& GetAlias() const = 0;

    /// QoAtomicID_INVALID for an unknown name.
    virtual QoAtomicID GetComponentID(QoAtomicType::Type iType, const KryUnicodeString& iName) const = 0;
    /// Empty for an unknown id.
    virtual KryUnicodeString GetComponentName(QoAtomicType::Type iType, QoAtomicID iID) const = 0;

    /// @{
    /// Replaces the list by the ids of that kind, in the order of the device's definition.
    virtual HRESULT GetButtonIDs(std::vector<QoAtomicID>& oIDs) const = 0;
    virtual HRESULT GetAnalogIDs(std::vector<QoAtomicID>& oIDs) const = 0;
    /// @}

    /// @{
    /// E_FAIL, with the output untouched, for an unknown component and for a tracker that is not tracked. A button is
    /// 1 while pressed; poses are in the room.
    virtual HRESULT GetButtonState(QoAtomicID iID, unsigned int& oState) const = 0;
    virtual HRESULT GetAnalogValue(QoAtomicID iID, double& oValue) const = 0;
    virtual HRESULT GetTrackerPose(QoAtomicID iID, KryMathTransformation& oPose) const = 0;
    /// @}

    /// @{
    /// The device holds the handler until it is removed. Non-zero on success.
    virtual int AddDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) = 0;
    virtual int RemoveDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) = 0;
    /// @}
};

using QoIDeviceHandle_var = KryVar<QoIDeviceHandle>;
using KryListPtrQoIDeviceHandle = KryListPtr<QoIDeviceHandle>;
