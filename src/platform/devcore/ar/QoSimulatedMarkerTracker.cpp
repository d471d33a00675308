/*
 * Keeps a file-level pointer to the one living tracker, set in its constructor and cleared in its
 * destructor. Each report overwrites the whole finding, so no field of an earlier one lingers.
 */
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"

#include "platform/objkit/Check.h"

namespace {

QoSimulatedMarkerTracker* gPluggedTracker = nullptr;

} // namespace

QoSimulatedMarkerTracker* QoSimulatedMarkerTracker::Plugged() {
    return gPluggedTracker;
}

QoSimulatedMarkerTracker::QoSimulatedMarkerTracker() {
    QO_ASSERT(!gPluggedTracker);
    gPluggedTracker = this;
}

QoSimulatedMarkerTracker::~QoSimulatedMarkerTracker() {
    gPluggedTracker = nullptr;
}

void QoSimulatedMarkerTracker::SeeMarker(const KryMathTransformation& iCameraFromMarker, double iQuality) {
    // A rejected pose leaves the previous finding standing; it does not reset it to nothing.
    if (iCameraFromMarker.IsFinite())
        m_finding = {.pattern = Finding::Pattern::Marker, .cameraFromMarker = iCameraFromMarker, .quality = iQuality};
}

void QoSimulatedMarkerTracker::SeeCalibrationPattern() {
    m_finding = {.pattern = Finding::Pattern::Calibration};
}

void QoSimulatedMarkerTracker::ConvergeOn(const KryUnicodeString& iParameters, double iRmsError) {
    // The pose is left out, so it returns to its default.
    m_finding = {.pattern = Finding::Pattern::Calibration, .quality = iRmsError, .calibration = iParameters};
}
