#pragma once

#include "platform/devcore/headsets/QoHMDOverlay.h"
#include "platform/devcore/headsets/QoHeadsetHandle.h"

/// A headset, with its controllers and generic trackers, on the OpenVR runtime.
class QoOpenVRHandle final : public QoHeadsetHandle {
    KRY_DECLARE_CLASS(QoOpenVRHandle, QoHeadsetHandle)

public:
    using QoHeadsetHandle::QoHeadsetHandle;

    /// The name of the tracking system that follows this tracker.
    KryUnicodeString TrackedObjectSystemName(QoAtomicID iTracker) const;

    /// @{
    /// Darkens the display, or brings it back, over so many milliseconds.
    void FadeDisplay(double iDuration);
    void UnfadeDisplay(double iDuration);
    /// @}

    /// An opaque overlay that is not visible yet; its id is 0 when the file is no picture.
    QoHMDOverlay CreateOverlay(const KryUnicodeString& iFile);
    /// @{
    /// An overlay that the headset does not have is ignored.
    void UpdateOverlays(const QoHMDOverlay& iOverlay);
    void DeleteOverlay(const QoHMDOverlay& iOverlay);
    /// @}
};
