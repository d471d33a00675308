#include "platform/ifacekit/QoISUIManager.h"

#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/objkit/KryModeler.h"

namespace {

/// Kept for good: the manager is asked for in every frame, and by destructors that run at exit.
QoISingletonFactory* ManagerFactory() {
    static QoISingletonFactory* factory = nullptr;
    if (!factory)
        factory = KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory").Detach();
    return factory;
}

} // namespace

QoISUIManager* QoISUIManager::GetManager() {
    void* manager = nullptr;
    if (QoISingletonFactory* const factory = ManagerFactory())
        factory->GetSingleton(QoISingletonFactory::kSUIManagerId, &manager);
    return static_cast<QoISUIManager*>(manager);
}

QoISUIScenario_var QoISUIManager::GetScenario(unsigned int iIndex) const {
    QoISUIScenario_var scenario;
    GetScenario(iIndex, scenario.Out());
    return scenario;
}
