#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

/// Lets a host choose a scenario's navigation mode and its speed.
class QoISUINavigationBehaviour : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUINavigationBehaviour, KryBaseUnknown)

public:
    /// E_FAIL, with no change, when no mode of that name can be run.
    virtual HRESULT SetCurrentNavigationMode(const KryUnicodeString& iNavModeName) = 0;
    virtual KryUnicodeString GetCurrentNavigationMode() const = 0;
    /// @param iNavModeName empty for every mode
    virtual void SetNavigationSpeed(const double& iSpeed, const KryUnicodeString& iNavModeName) = 0;
};

using QoISUINavigationBehaviour_var = KryVar<QoISUINavigationBehaviour>;
