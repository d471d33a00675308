#pragma once

#include "platform/objkit/Result.h"
#include "platform/visbase/VisDisplayInfo.h"

class KryVuzViewer;

using QoMonitorDRECT = VisRect;

/// The monitors of the desktop, and the place of a viewer's application window on it.
class QoScreenServices {
public:
    /// The primary monitor comes first.
    static std::vector<VisMonitor> EnumMonitors() { return VisDisplayInfo::GetMonitors(); }
    /// Empty for an unknown name.
    static QoOpt<QoMonitorDRECT> GetMonitorVirtualGeometry(const KryUnicodeString& iName);

    /// Empty for a viewer without a window.
    static QoOpt<QoMonitorDRECT> GetTopLevelFrameRect(const KryVuzViewer* iViewer);
    /// E_FAIL for a viewer without a window.
    static HRESULT SetTopLevelFrameRect(const QoMonitorDRECT& iFrame, KryVuzViewer* ioViewer);
};
