#pragma once

/// Whether the host is recording the user's actions, or playing such a record back.
class QoRecordServices {
public:
    enum class Mode { Live, Capture, Replay };

    static bool IsCapture();
    static bool IsReplay();

    /// For the host. Live at start.
    static void SetMode(Mode iMode);
};
