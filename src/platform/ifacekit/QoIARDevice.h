#pragma once

#include "platform/ifacekit/QoIImageDevice.h"

class KryMathTransformation;

/// Looks for a pattern in the images of its image device: the marker or, during a calibration, the calibration pattern.
class QoIARDevice : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIARDevice, KryBaseUnknown)

public:
    virtual QoIImageDevice_var GetImageDevice() const = 0;

    /// Whether the pattern is in the current image.
    virtual bool IsPatternDetected() const = 0;
    /// In metres, with the camera's X to the right, Y down and Z forward. E_FAIL, with the pose untouched, while the
    /// marker is not seen.
    virtual HRESULT GetMarkerPose(KryMathTransformation& oCameraFromMarker) const = 0;
    /// How well the marker is seen, 0 when not at all. During a calibration it is 0 until that has converged, and then
    /// the RMS error.
    virtual double GetTrackingQuality() const = 0;

    /// In pixels; 0 when the device does not know it.
    virtual double GetFocalLength() const = 0;
    /// The text of the calibration that has converged (see QoARDeviceConfiguration); empty until then.
    virtual KryUnicodeString GetCalibrationParameters() const = 0;
};

using QoIARDevice_var = KryVar<QoIARDevice>;
