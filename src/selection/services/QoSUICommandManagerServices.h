#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoIApplicativeCommandManager.h"
#include "platform/syskit/KryUnicodeString.h"

#include <string>
#include <vector>

/// Has the command managers of all loaded libraries create the behaviours of a scenario's interactions. Host thread
/// only.
class PELORN_EXPORT QoSUICommandManagerServices {
public:
    QoSUICommandManagerServices() = delete;

    /// Appends the behaviours manager by manager, and for each in the order of the names. A name that nobody manages
    /// and a manager that cannot be created are passed over; the result is always S_OK.
    /// @param iNames as a configuration gives them
    static HRESULT CreateInteractions(const KryListValKryUnicodeString& iNames,
                                      std::vector<QoISUIBehaviour_var>& ioBehaviours, QoISUIScenario* ipScenario);

private:
    static void CreateCommands(const std::string& iManagerName, const KryListValKryUnicodeString& iNames,
                               std::vector<QoISUIBehaviour_var>& ioBehaviours, QoISUIScenario* ipScenario);
    static void CreateCommand(QoIApplicativeCommandManager& ioManager, const KryListValKryUnicodeString& iNames,
                              std::vector<QoISUIBehaviour_var>& ioBehaviours, QoISUIScenario* ipScenario);
    /// The position, from 1, of the first cached manager that is an extension of that component; 0 for none.
    static int LocateManager(const std::string& iManagerName);
    /// The class of the behaviour that a configuration means by a name. Most names stand for themselves.
    static KryUnicodeString CommandClassTable(const KryUnicodeString& iName);
};
