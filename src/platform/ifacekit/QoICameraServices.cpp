#include "platform/ifacekit/QoICameraServices.h"

namespace {

QoWeakPtr<QoICameraServices>& TheInstance() {
    // Never destroyed: behaviours that die at exit still ask for it.
    static auto* const instance = new QoWeakPtr<QoICameraServices>;
    return *instance;
}

} // namespace

QoUnknownPtr<QoICameraServices> QoICameraServices::GetInstance() {
    return TheInstance().Lock();
}

void QoICameraServices::SetInstance(QoICameraServices* iServices) {
    TheInstance() = iServices;
}
