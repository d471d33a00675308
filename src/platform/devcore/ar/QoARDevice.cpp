/*
 * Opens the image source of an AR device and answers marker queries from the plugged
 * QoSimulatedMarkerTracker. The tracker is looked up anew for each query, so it may come or go
 * while the device is open. Pattern, pose, quality and calibration text pass through
 * RelevantFinding, which drops a finding that does not suit the current mode; the focal length
 * does not.
 */
#include "platform/devcore/ar/QoARDevice.h"

#include "platform/devcore/ar/QoImageDevice.h"
#include "platform/objkit/KryModeler.h"

QO_BIND_BOA(QoIARDevice, QoARDevice);

QoIARDevice_var QoARDevice::CreateARDevice(const QoARDeviceConfiguration& iConfiguration) {
    // The image source is opened first, so that a failed opening is not counted by the tracker. A
    // missing tracker does not keep the device from opening.
    const QoIImageDevice_var imageDevice = QoImageDevice::CreateImageDevice(iConfiguration);
    if (!imageDevice)
        return NULL_var;
    if (QoSimulatedMarkerTracker* const tracker = QoSimulatedMarkerTracker::Plugged())
        ++tracker->m_openingCount;
    return qoAdopt(new QoARDevice(iConfiguration, imageDevice));
}

QoARDevice::Finding QoARDevice::RelevantFinding() const {
    const QoSimulatedMarkerTracker* const tracker = QoSimulatedMarkerTracker::Plugged();
    const auto wanted = m_configuration.IsCalibrationMode() ? Finding::Pattern::Calibration : Finding::Pattern::Marker;
    return tracker && tracker->CurrentFinding().pattern == wanted ? tracker->CurrentFinding() : Finding();
}

bool QoARDevice::IsPatternDetected() const {
    return RelevantFinding().pattern != Finding::Pattern::None;
}

HRESULT QoARDevice::GetMarkerPose(KryMathTransformation& oCameraFromMarker) const {
    // In calibration mode no marker finding gets through, so this fails and leaves
    // oCameraFromMarker as it was.
    const Finding finding = RelevantFinding();
    if (finding.pattern != Finding::Pattern::Marker)
        return E_FAIL;
    oCameraFromMarker = finding.cameraFromMarker;
    return S_OK;
}

double QoARDevice::GetFocalLength() const {
    const QoSimulatedMarkerTracker* const tracker = QoSimulatedMarkerTracker::Plugged();
    return tracker ? tracker->FocalLength() : 0.0;
}
