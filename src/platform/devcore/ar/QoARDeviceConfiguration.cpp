/*
 * Turns the calibration text of a settings block into numbers and picks the frame size and focal
 * lengths out of them by position. Nothing is cached: the settings are read again at each call.
 * The count of numbers is checked in ParameterAt and not in the parser, so
 * GetCameraCalibrationParameters can return a list of another length.
 */
#include "platform/devcore/ar/QoARDeviceConfiguration.h"

#include "platform/devcore/ar/QoARDeviceSettings.h"
#include "platform/runcore/QoSysTools.h"

#include <charconv>
#include <cmath>

namespace {

// Starts at 1 because the lists are indexed from 1.
enum ParameterPosition { kFrameWidth = 1, kFrameHeight, kHorizontalFocalLength, kVerticalFocalLength };

QoOpt<double> ParseNumber(const std::string& iText) {
    double number = 0.0;
    const char* const end = iText.data() + iText.size();
    const auto [stop, error] = std::from_chars(iText.data(), end, number);
    // The whole piece must be a number: "640px" stops before the end and is refused. from_chars
    // accepts "inf" and "nan", hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return {};
    return number;
}

double ParameterAt(const KryListVal<double>& iParameters, ParameterPosition iPosition) {
    // With 12 numbers, say, none of them is used and the answer is 0.
    return iParameters.Size() == QoARDeviceConfiguration::kCalibrationParameterCount ? iParameters[iPosition] : 0.0;
}

} // namespace

KryListVal<double> QoARDeviceConfiguration::ParseCalibrationParameters(const KryUnicodeString& iText) {
    KryListOfKryUnicodeString pieces;
    QoSysTools::SplitString(iText.Strip(KryUnicodeString::StripMode::Both), pieces, " ");
    KryListVal<double> numbers;
    for (const KryUnicodeString& piece : pieces) {
        const QoOpt<double> number = ParseNumber(piece.Utf8());
        // One bad piece discards the numbers already read; skipping it would shift the later ones
        // to wrong positions.
        if (!number)
            return {};
        numbers.Append(*number);
    }
    return numbers;
}

KryListVal<double> QoARDeviceConfiguration::GetCameraCalibrationParameters() const {
    return ParseCalibrationParameters(QoARDeviceSettings::kCameraCalibrationParameters.Read(m_settings).value_or(""));
}

void QoARDeviceConfiguration::GetCalibratedFrameDimensions(double& oWidth, double& oHeight) const {
    const KryListVal<double> parameters = GetCameraCalibrationParameters();
    oWidth = ParameterAt(parameters, kFrameWidth);
    oHeight = ParameterAt(parameters, kFrameHeight);
}

void QoARDeviceConfiguration::GetFocalLength(double& oHorizontal, double& oVertical) const {
    const KryListVal<double> parameters = GetCameraCalibrationParameters();
    oHorizontal = ParameterAt(parameters, kHorizontalFocalLength);
    oVertical = ParameterAt(parameters, kVerticalFocalLength);
}

bool QoARDeviceConfiguration::IsCalibrationMode() const {
    // A negative value also counts as on, and a missing property as off.
    return QoARDeviceSettings::kCameraCalibrationMode.Read(m_settings).value_or(0) != 0;
}
