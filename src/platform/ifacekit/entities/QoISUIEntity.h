#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

class KryBexEvent;
class KryBexEventArgs;
class KryBexEventHandler;

/// An object of the model of the room and its users: it has a name and raises events.
///
/// In this interface and those derived from it, an out pointer must be null and an out count 0 on entry, or the answer
/// is E_INVALIDARG. An out pointer receives an added reference; the overload without one gives a null handle on
/// failure.
class QoISUIEntity : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIEntity, KryBaseUnknown)

public:
    virtual KryUnicodeString GetName() const = 0;
    virtual HRESULT GetName(KryUnicodeString& oName) const = 0;

    /// @{
    /// These answer non-zero on success.
    virtual int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) = 0;
    virtual int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) = 0;
    virtual int Dispatch(KryBexEventArgs* iArgs) = 0;
    /// @}
};

using QoISUIEntity_var = KryVar<QoISUIEntity>;
