/*
 * Answers questions about the simulated desktop from one list of monitors, which SetMonitors() and
 * ResetMonitors() replace as a whole.
 */
#include "platform/visbase/VisDisplayInfo.h"

#include <algorithm>

namespace {

constexpr VisRect kDefaultMonitorRect{0, 0, 1920, 1080};

std::vector<VisMonitor> DefaultMonitors() {
    return {{"Primary", kDefaultMonitorRect}};
}

std::vector<VisMonitor>& Monitors() {
    // Never destroyed: scenarios that are torn down at exit still leave full screen.
    static auto& monitors = *new std::vector(DefaultMonitors());
    return monitors;
}

// The overlap of two stretches on one axis. 0 to 1920 and 1800 to 2600 share 1920 - 1800 = 120;
// stretches that lie apart give a negative difference, which becomes 0.
double SharedLength(double iFirstStart, double iFirstLength, double iSecondStart, double iSecondLength) {
    const double end = std::min(iFirstStart + iFirstLength, iSecondStart + iSecondLength);
    return std::max(0.0, end - std::max(iFirstStart, iSecondStart));
}

double SharedArea(const VisRect& iFirst, const VisRect& iSecond) {
    return SharedLength(iFirst.x, iFirst.width, iSecond.x, iSecond.width) *
           SharedLength(iFirst.y, iFirst.height, iSecond.y, iSecond.height);
}

} // namespace

int VisDisplayInfo::GetDisplayCount() {
    return static_cast<int>(Monitors().size());
}

VisRect VisDisplayInfo::GetDisplayPositionAndResolution(int iIndex) {
    return iIndex >= 0 && iIndex < GetDisplayCount() ? Monitors()[iIndex].rect : VisRect();
}

QoOpt<VisMonitor> VisDisplayInfo::MonitorFromWindow(const VisRect& iWindow) {
    // Without monitors max_element would return the end iterator, which must not be dereferenced.
    if (Monitors().empty())
        return {};
    // The first of equal areas wins, so a window that lies off every monitor, with 0 for each,
    // gets the primary one.
    return *std::ranges::max_element(Monitors(), {},
                                     [&](const VisMonitor& iMonitor) { return SharedArea(iMonitor.rect, iWindow); });
}

const std::vector<VisMonitor>& VisDisplayInfo::GetMonitors() {
    return Monitors();
}

void VisDisplayInfo::SetMonitors(std::vector<VisMonitor> iMonitors) {
    Monitors() = std::move(iMonitors);
}

void VisDisplayInfo::ResetMonitors() {
    Monitors() = DefaultMonitors();
}
