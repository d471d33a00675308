/*
 * Publishes three captureless lambdas by name; as plain function pointers they carry no object, so
 * they reach the living instance through gTablet, which is set before they are registered.
 */
#include "platform/devcore/simulation/QoSimulatedOrientation.h"

#include "platform/objkit/KryModeler.h"

namespace {

QoSimulatedOrientation* gTablet = nullptr;

void Offer(std::uint32_t (*iGet)(), KryModeler::Function iLock, KryModeler::Function iUnlock) {
    KryModeler::RegisterFunction("Orientkit", "QoDlgDeviceOrientation_GetOrientation",
                                 reinterpret_cast<KryModeler::Function>(iGet));
    KryModeler::RegisterFunction("Orientkit", "QoDlgDeviceOrientation_LockOrientation", iLock);
    KryModeler::RegisterFunction("Orientkit", "QoDlgDeviceOrientation_UnlockOrientation", iUnlock);
}

} // namespace

QoSimulatedOrientation::QoSimulatedOrientation(std::uint32_t iOrientation) : m_orientation(iOrientation) {
    QO_ASSERT(!gTablet);
    gTablet = this;
    Offer([] { return gTablet->m_orientation; }, [] { gTablet->m_isLocked = true; },
          [] { gTablet->m_isLocked = false; });
}

QoSimulatedOrientation::~QoSimulatedOrientation() {
    // The names are given null before gTablet is cleared, because the lambdas registered until now
    // dereference it.
    Offer(nullptr, nullptr, nullptr);
    gTablet = nullptr;
}
