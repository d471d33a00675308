#include "platform/devcore/ar/QoSimulatedCamera.h"

namespace {

std::vector<const QoSimulatedCamera*>& Cameras() {
    static std::vector<const QoSimulatedCamera*> cameras;
    return cameras;
}

} // namespace

const std::vector<const QoSimulatedCamera*>& QoSimulatedCamera::Plugged() {
    return Cameras();
}

QoSimulatedCamera::QoSimulatedCamera(KryUnicodeString iName, bool iIsTopRowFirst)
    : m_name(std::move(iName)), m_isTopRowFirst(iIsTopRowFirst) {
    Cameras().push_back(this);
}

QoSimulatedCamera::~QoSimulatedCamera() {
    std::erase(Cameras(), this);
}
