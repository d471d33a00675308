#include "platform/ifacekit/QoIRepServices.h"

#include "platform/objkit/KryModeler.h"

QoIRepServices* QoIRepServices::GetInstance() {
    // Never released: widgets that die at exit still hand their bags back.
    static QoIRepServices* instance = nullptr;
    if (!instance)
        instance = KryInstantiateComponent<QoIRepServices>("QoERepServices").Detach();
    return instance;
}
