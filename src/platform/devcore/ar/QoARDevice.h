#pragma once

#include "platform/devcore/ar/QoARDeviceConfiguration.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/ifacekit/QoIARDevice.h"

/// An open marker tracker with its image device. It reports what the QoSimulatedMarkerTracker finds, provided that is
/// the pattern which the settings' calibration mode calls for at that moment.
class QoARDevice final : public QoIARDevice {
    KRY_DECLARE_CLASS(QoARDevice, QoIARDevice)

public:
    /// Null when the image source cannot be opened.
    static QoIARDevice_var CreateARDevice(const QoARDeviceConfiguration& iConfiguration);

    QoIImageDevice_var GetImageDevice() const override { return m_imageDevice; }
    bool IsPatternDetected() const override;
    HRESULT GetMarkerPose(KryMathTransformation& oCameraFromMarker) const override;
    double GetTrackingQuality() const override { return RelevantFinding().quality; }
    double GetFocalLength() const override;
    KryUnicodeString GetCalibrationParameters() const override { return RelevantFinding().calibration; }

private:
    using Finding = QoSimulatedMarkerTracker::Finding;

    QoARDevice(QoARDeviceConfiguration iConfiguration, QoIImageDevice_var iImageDevice)
        : m_configuration(std::move(iConfiguration)), m_imageDevice(std::move(iImageDevice)) {}

    Finding RelevantFinding() const;

    QoARDeviceConfiguration m_configuration;
    QoIImageDevice_var m_imageDevice;
};
