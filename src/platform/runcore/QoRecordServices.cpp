/*
 * Keeps one process-wide mode, so capture and replay are never both true; Live answers false to
 * both.
 */
#include "platform/runcore/QoRecordServices.h"

namespace {

QoRecordServices::Mode gMode = QoRecordServices::Mode::Live;

} // namespace

bool QoRecordServices::IsCapture() {
    return gMode == Mode::Capture;
}

bool QoRecordServices::IsReplay() {
    return gMode == Mode::Replay;
}

void QoRecordServices::SetMode(Mode iMode) {
    gMode = iMode;
}
