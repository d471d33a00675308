#pragma once

#include "platform/devcore/ar/QoImageDeviceConfiguration.h"

/// What an AR device reads in a settings block: its image source, and the camera's calibration.
///
/// A calibration is a text of 13 numbers with blanks between them. The first four are pixels: the width and the height
/// of the frame, then the horizontal and the vertical focal length. Nothing here interprets the others.
class QoARDeviceConfiguration final : public QoImageDeviceConfiguration {
public:
    static constexpr int kCalibrationParameterCount = 13;

    /// Empty when the text holds anything but finite numbers.
    static KryListVal<double> ParseCalibrationParameters(const KryUnicodeString& iText);

    KryListVal<double> GetCameraCalibrationParameters() const;

    /// @{
    /// Both are 0 without a whole calibration.
    void GetCalibratedFrameDimensions(double& oWidth, double& oHeight) const;
    void GetFocalLength(double& oHorizontal, double& oVertical) const;
    /// @}

    bool IsCalibrationMode() const;
};
