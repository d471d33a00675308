#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// Hands out the process-wide objects of a library by number.
class QoISingletonFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISingletonFactory, KryBaseUnknown)

public:
    static constexpr unsigned int kSUIManagerId = 4;       ///< a QoISUIManager
    static constexpr unsigned int kSUIErrorManagerId = 12; ///< a QoISUIErrorManager

    /// Stores the object without an added reference, or null on failure.
    virtual HRESULT GetSingleton(unsigned int iId, void** oSingleton) = 0;
};

using QoISingletonFactory_var = KryVar<QoISingletonFactory>;
