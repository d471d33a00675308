#include "platform/ifacekit/QoIHMDServices.h"

#include "platform/objkit/KryModeler.h"

QoIHMDServices* QoIHMDServices::GetInstance() {
    // Never released, so that it can be asked for while the process exits.
    static QoIHMDServices* instance = nullptr;
    if (!instance)
        instance = KryInstantiateComponent<QoIHMDServices>("QoEHMDServices").Detach();
    return instance;
}
