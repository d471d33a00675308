/*
 * Turns the interaction names of a configuration into behaviours by offering them to the
 * registered command managers. CreateInteractions walks the components that support the manager
 * interface, CreateCommands finds or instantiates the manager of one, and CreateCommand translates
 * the names and collects what that manager creates. The managers are shared by all calls through
 * one process-wide list that has no lock.
 */
#include "selection/services/QoSUICommandManagerServices.h"

#include "platform/objkit/KryModeler.h"
#include "platform/syskit/KryList.h"

#include <array>

namespace {

struct CommandClass {
    const char* name;
    const char* className;
};

constexpr auto kCommandClasses = std::to_array<CommandClass>({
    {"DMUSection", "QoSUISectionBehaviour"},
    {"DMUMeasure", "QoSUIMeasureBehaviour"},
    {"Select", "QoSUISelectionBehaviour"},
});

using ManagerCache = KryListVal<QoIApplicativeCommandManager_var>;

/// Never destroyed: by then the libraries that the managers come from may be gone.
ManagerCache& TheManagerCache() {
    static auto* const cache = new ManagerCache;
    return *cache;
}

/// An extension is an object apart from its component and, unlike a forwarding adapter, of a class of its own.
bool IsExtensionOf(const QoIApplicativeCommandManager& iManager, const std::string& iComponentName) {
    const KryBaseUnknown* const component = iManager.GetImpl();
    return component != &iManager && &iManager.GetMetaObject() != &QoIApplicativeCommandManager::MetaObject() &&
           component->IsA() == iComponentName;
}

} // namespace

HRESULT QoSUICommandManagerServices::CreateInteractions(const KryListValKryUnicodeString& iNames,
                                                        std::vector<QoISUIBehaviour_var>& ioBehaviours,
                                                        QoISUIScenario* ipScenario) {
    for (const std::string& managerName : KryModeler::ListOfSupportedClass(QoIApplicativeCommandManager::kIID))
        CreateCommands(managerName, iNames, ioBehaviours, ipScenario);
    return S_OK;
}

void QoSUICommandManagerServices::CreateCommands(const std::string& iManagerName,
                                                 const KryListValKryUnicodeString& iNames,
                                                 std::vector<QoISUIBehaviour_var>& ioBehaviours,
                                                 QoISUIScenario* ipScenario) {
    // Positions count from 1, so a 0 from LocateManager is false here and means that the manager
    // is not in the cache yet.
    if (const int position = LocateManager(iManagerName)) {
        CreateCommand(*TheManagerCache()[position], iNames, ioBehaviours, ipScenario);
    } else if (const auto manager = KryInstantiateComponent<QoIApplicativeCommandManager>(iManagerName)) {
        CreateCommand(*manager, iNames, ioBehaviours, ipScenario);
        // Only a manager that could be instantiated is cached, so for one that could not the next
        // call tries again.
        TheManagerCache().Append(manager);
    }
}

void QoSUICommandManagerServices::CreateCommand(QoIApplicativeCommandManager& ioManager,
                                                const KryListValKryUnicodeString& iNames,
                                                std::vector<QoISUIBehaviour_var>& ioBehaviours,
                                                QoISUIScenario* ipScenario) {
    // Nothing records which names have been served, so a name that is listed twice, or claimed by
    // two managers, can yield several behaviours.
    for (const KryUnicodeString& name : iNames) {
        // Managers are asked by class name: "Select" is offered as "QoSUISelectionBehaviour",
        // while a name outside the table is offered unchanged.
        const KryUnicodeString command = CommandClassTable(name);
        if (!ioManager.IsCommandManaged(command))
            continue;
        // A manager may claim a command and still return null, as QoESUICommandManager does, and
        // then nothing is appended.
        if (QoISUIBehaviour_var behaviour = ioManager.CreateCommand(command, ipScenario))
            ioBehaviours.push_back(std::move(behaviour));
    }
}

int QoSUICommandManagerServices::LocateManager(const std::string& iManagerName) {
    const ManagerCache& cache = TheManagerCache();
    for (int position = 1; position <= cache.Size(); ++position) {
        if (IsExtensionOf(*cache[position], iManagerName))
            return position;
    }
    return 0;
}

KryUnicodeString QoSUICommandManagerServices::CommandClassTable(const KryUnicodeString& iName) {
    for (const CommandClass& entry : kCommandClasses) {
        if (iName == entry.name)
            return entry.className;
    }
    return iName;
}
