#pragma once

#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

class QoISUIScenario;

/// Creates the behaviours of an application's own commands. Every component that is bound to this interface and can be
/// created by its name is asked about the interactions of each scenario that is composed.
///
/// A manager that is a data extension is created once per process; any other once per scenario.
class QoIApplicativeCommandManager : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIApplicativeCommandManager, KryBaseUnknown)

public:
    /// Called only for a name that it manages. May answer null.
    virtual QoISUIBehaviour_var CreateCommand(const KryUnicodeString& iName, QoISUIScenario* ipScenario) = 0;
    virtual bool IsCommandManaged(const KryUnicodeString& iName) = 0;
};

using QoIApplicativeCommandManager_var = KryVar<QoIApplicativeCommandManager>;
