#include "platform/devcore/ar/QoSimulatedCamera.h"

namespace {

std::vector<const QoSimulatedCamera*>& Cameras() {
    // Never destroyed, so that it outlasts every camera and every image device.
    static auto& cameras = *new std::vector<const QoSimulatedCamera*>;
    return cameras;
}

} // namespace

const std::vector<const QoSimulatedCamera*>& QoSimulatedCamera::Plugged() {
    return Cameras();
}

QoSimulatedCamera::QoSimulatedCamera(KryUnicodeString iName, Orientation iOrientation)
    : m_name(std::move(iName)), m_orientation(iOrientation) {
    Cameras().push_back(this);
}

QoSimulatedCamera::~QoSimulatedCamera() {
    std::erase(Cameras(), this);
}
