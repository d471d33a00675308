#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/syskit/KryUnicodeString.h"
#include "platform/visbase/VisViewport.h"

#include <vector>

struct VisMonitor {
    KryUnicodeString name;
    VisRect rect;
};

/// The monitors of the simulated desktop; the first is the primary one. At start there is one, of 1920 x 1080.
class VisDisplayInfo {
public:
    static int GetDisplayCount();
    /// @param iIndex counts from 0; an unknown one gives an empty rectangle
    static VisRect GetDisplayPositionAndResolution(int iIndex);

    /// The monitor that shows most of the window, or else the primary one; empty when there is no monitor.
    static QoOpt<VisMonitor> MonitorFromWindow(const VisRect& iWindow);

    static const std::vector<VisMonitor>& GetMonitors();
    static void SetMonitors(std::vector<VisMonitor> iMonitors);
    static void ResetMonitors();
};
