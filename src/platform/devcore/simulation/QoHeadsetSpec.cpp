/*
 * Fills in the records of two ready-made headsets. The see-through one starts as a copy of the
 * opaque one and replaces only the display kind and the rendering record, so a change to the
 * display size or the eyes reaches both.
 */
#include "platform/devcore/simulation/QoHeadsetSpec.h"

namespace {

constexpr std::uint32_t kDisplayWidth = 2160;
constexpr std::uint32_t kDisplayHeight = 1200;
constexpr double kPupillaryDistance = 64.0;
// Read as tangents of half angles, 1 is 45 degrees to each side, which makes 90 degrees both ways.
constexpr QoHMDFieldOfView kRightAngles{1.0F, 1.0F, 1.0F, 1.0F};
constexpr QoHMDClipping kHologramRange{QO_CLIPPING_MINIMUM_NEAR_FAR, 100.0F, 20000.0F};

} // namespace

QoHeadsetSpec QoHeadsetSpec::Opaque(const KryUnicodeString& iTrackingSystem) {
    QoHeadsetSpec spec;
    spec.system = QoHMDSystemProperties{QoHMDDisplayKind::Opaque, "Simulated headset", iTrackingSystem};
    spec.rendering = QoHMDRenderingProperties{QO_SIDEBYSIDE_COMPOSITOR, {}};
    spec.renderTarget = QoHMDRenderTarget{kDisplayWidth, kDisplayHeight};
    spec.physical = QoHMDPhysicalProperties{kPupillaryDistance, kRightAngles, kRightAngles, {}, {}, false};
    spec.display = QoDisplayGeometry{0, 0, kDisplayWidth, kDisplayHeight};
    return spec;
}

QoHeadsetSpec QoHeadsetSpec::SeeThrough(const KryUnicodeString& iTrackingSystem) {
    QoHeadsetSpec spec = Opaque(iTrackingSystem);
    // Opaque has just set this record, so it can be dereferenced without a check.
    spec.system->displayKind = QoHMDDisplayKind::SeeThrough;
    spec.rendering = QoHMDRenderingProperties{QO_SIDEBYSIDE_TIMEWARP_COMPOSITOR, kHologramRange};
    return spec;
}
