/*
 * Adds tracker naming, display fading and picture overlays to the common headset handle. The
 * overlay list lives in the hardware and callers hold copies, so a changed copy has no effect
 * until it goes through UpdateOverlays, which finds its entry by id.
 */
#include "platform/devcore/headsets/QoOpenVRHandle.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/pixkit/KryTexturePixelImage.h"

#include <algorithm>

// An id that is not listed as foreign, even an unknown one, gets the headset's own system name.
KryUnicodeString QoOpenVRHandle::TrackedObjectSystemName(QoAtomicID iTracker) const {
    const auto& foreignTrackers = Hardware().Headset().foreignTrackers;
    const auto found = foreignTrackers.find(iTracker);
    return found == foreignTrackers.end() ? GetHMDSystemProperties().trackingSystemName : found->second;
}

void QoOpenVRHandle::FadeDisplay(double iDuration) {
    Hardware().Fade({.toDark = true, .duration = iDuration});
}

void QoOpenVRHandle::UnfadeDisplay(double iDuration) {
    Hardware().Fade({.toDark = false, .duration = iDuration});
}

QoHMDOverlay QoOpenVRHandle::CreateOverlay(const KryUnicodeString& iFile) {
    // Shared by all handles of the process and raised before use, so the first overlay gets 1 and
    // 0 stays free to mean failure.
    static std::uint64_t lastID = 0;
    if (!KryTexturePixelImage::GetImage(iFile))
        return {};
    return Hardware().Overlays().emplace_back(QoHMDOverlay{.id = ++lastID, .file = iFile});
}

void QoOpenVRHandle::UpdateOverlays(const QoHMDOverlay& iOverlay) {
    auto& overlays = Hardware().Overlays();
    if (const auto known = std::ranges::find(overlays, iOverlay.id, &QoHMDOverlay::id); known != overlays.end())
        *known = iOverlay;
}

void QoOpenVRHandle::DeleteOverlay(const QoHMDOverlay& iOverlay) {
    std::erase_if(Hardware().Overlays(), [&](const QoHMDOverlay& iKnown) { return iKnown.id == iOverlay.id; });
}
