#pragma once

#include "platform/objkit/Result.h"

class KryVuzViewer;

/// Starts and stops the QoScheduler.
class QoLauncher {
public:
    /// Never null.
    static QoLauncher* GetInstance();

    /// @param iViewer the viewer that paces the frames, which must outlive the run; null for a timer
    /// @param iRestart whether a running scheduler changes over; otherwise it goes on as it was, and S_FALSE says so
    HRESULT StartScheduler(KryVuzViewer* iViewer, bool iRestart = false);

    /// S_FALSE when it was not running. A frame in progress runs to its end.
    HRESULT StopScheduler();

private:
    QoLauncher() = default;
};
