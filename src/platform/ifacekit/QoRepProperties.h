#pragma once

#include "platform/ifacekit/QoRepAttachModeData.h"

class KryVuzViewer;

/// Whether a user-interface rep is drawn in a view mode of its own, whatever the viewer's.
struct QoRepViewModeData {
    bool filtered = false;
    int viewMode = 0;
    KryVuzViewer* viewer = nullptr; ///< is told to honour the filters of reps; may be null
};

/// What a user-interface bag is created with.
struct QoRepProperties {
    QoRepAttachModeData attachData{};
    QoRepViewModeData viewModeData{};
    bool uncut = false;       ///< section planes spare it
    bool boundingBox = false; ///< it counts in the bounds of the scene
};
