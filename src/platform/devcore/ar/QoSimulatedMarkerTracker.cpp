#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"

#include "platform/objkit/Check.h"

namespace {

QoSimulatedMarkerTracker* pluggedTracker = nullptr;

} // namespace

QoSimulatedMarkerTracker* QoSimulatedMarkerTracker::Plugged() {
    return pluggedTracker;
}

QoSimulatedMarkerTracker::QoSimulatedMarkerTracker() {
    QO_ASSERT(!pluggedTracker);
    pluggedTracker = this;
}

QoSimulatedMarkerTracker::~QoSimulatedMarkerTracker() {
    pluggedTracker = nullptr;
}

void QoSimulatedMarkerTracker::SeeMarker(const KryMathTransformation& iCameraFromMarker, double iQuality) {
    if (iCameraFromMarker.IsFinite())
        m_finding = {.pattern = Finding::Pattern::Marker, .cameraFromMarker = iCameraFromMarker, .quality = iQuality};
}

void QoSimulatedMarkerTracker::SeeCalibrationPattern() {
    m_finding = {.pattern = Finding::Pattern::Calibration};
}

void QoSimulatedMarkerTracker::ConvergeOn(const KryUnicodeString& iParameters, double iRmsError) {
    m_finding = {.pattern = Finding::Pattern::Calibration, .quality = iRmsError, .calibration = iParameters};
}
