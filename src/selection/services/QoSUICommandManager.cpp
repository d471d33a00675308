/*
 * Answers yes for exactly one class name and hands back a null behaviour for it, which
 * QoSUICommandManagerServices::CreateCommand then drops instead of appending.
 */
#include "selection/services/QoSUICommandManager.h"

#include "platform/objkit/KryModeler.h"

QO_BIND_EXTENSION(QoIApplicativeCommandManager, QoESUICommandManager, "QoSUICommandManager");
QO_REGISTER_CREATOR("QoSUICommandManager", QoSUICommandManager);

QoISUIBehaviour_var QoESUICommandManager::CreateCommand(const KryUnicodeString&, QoISUIScenario* ipScenario) {
    QO_CHECK(ipScenario);
    return {};
}

bool QoESUICommandManager::IsCommandManaged(const KryUnicodeString& iName) {
    return iName == "QoSUISelectionBehaviour";
}
