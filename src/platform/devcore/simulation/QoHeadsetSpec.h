#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/headsets/QoHMDProperties.h"
#include "platform/objkit/QoOpt.h"

#include <map>

/// What a simulated headset says about itself. The query for a record that is left empty fails.
struct QoHeadsetSpec {
    /// An opaque headset behind a compositor: 2160 x 1200 pixels at the desktop's origin, eyes 64 mm apart that each
    /// see 90 degrees both ways, automatic clipping.
    static QoHeadsetSpec Opaque(const KryUnicodeString& iTrackingSystem = "lighthouse");

    /// The same display and eyes, but see-through and time-warped.
    static QoHeadsetSpec SeeThrough(const KryUnicodeString& iTrackingSystem = "holographic");

    QoOpt<QoHMDSystemProperties> system;
    QoOpt<QoHMDRenderingProperties> rendering;
    QoOpt<QoHMDRenderTarget> renderTarget;
    QoOpt<QoHMDPhysicalProperties> physical;
    QoOpt<QoDisplayGeometry> display;

    /// The tracking systems of those trackers that do not belong to the headset's own.
    std::map<QoAtomicID, KryUnicodeString> foreignTrackers;
};
