/*
 * Maps a singleton id to the manager or the error handler and hands it out as an untyped interface
 * pointer. The tie forwards the platform's call to the factory, which checks the arguments and
 * result.
 */
#include "core/QoSUIManagerFactory.h"

#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/objkit/KryModeler.h"

namespace {

template <class Impl>
class QoISingletonFactoryTie : public KryTie<Impl, QoISingletonFactory> {
    HRESULT GetSingleton(unsigned int iId, void** oSingleton) override {
        return this->Target().GetSingleton(iId, oSingleton);
    }
};

void* SingletonOf(unsigned int iId) {
    switch (iId) {
    case QoISingletonFactory::kSUIManagerId:
        // The cast comes before the conversion to void*, because the receiver can only cast back
        // to the interface, whose address may differ from the object's.
        return static_cast<QoISUIManager*>(QoSUIManager::GetInstance());
    case QoISingletonFactory::kSUIErrorManagerId:
        return static_cast<QoISUIErrorManager*>(QoSUIErrorHandler::GetInstance());
    default:
        return nullptr;
    }
}

} // namespace

QO_BIND_TIE(QoISingletonFactory, QoSUIManagerFactory);
QO_REGISTER_CREATOR("QoSUIManagerFactory", QoSUIManagerFactory);

HRESULT QoSUIManagerFactory::GetSingleton(unsigned int iId, void** oSingleton) {
    if (!oSingleton)
        return E_INVALIDARG;
    *oSingleton = SingletonOf(iId);
    // An unknown id and an absent instance look alike: null is stored and E_FAIL returned.
    return *oSingleton ? S_OK : E_FAIL;
}
