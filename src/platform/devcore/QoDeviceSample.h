#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

#include <algorithm>
#include <array>
#include <cmath>

/// One reading of one channel of a device.
struct QoDeviceSample {
    QoAtomicType::Type type = QoAtomicType::INVALID;
    QoAtomicID channel = QoAtomicID_INVALID;
    double value = 0.0;                ///< of an analog; of a button, 1 while pressed
    QoOpt<KryMathTransformation> pose; ///< of a tracker, in the room; empty when tracking is lost

    static QoDeviceSample Button(QoAtomicID iChannel, bool iPressed) {
        return {QoAtomicType::BUTTON, iChannel, iPressed ? 1.0 : 0.0, {}};
    }
    static QoDeviceSample Analog(QoAtomicID iChannel, double iValue) {
        return {QoAtomicType::ANALOG, iChannel, iValue, {}};
    }
    static QoDeviceSample Tracker(QoAtomicID iChannel, const KryMathTransformation& iPose) {
        return {QoAtomicType::TRACKER, iChannel, 0.0, iPose};
    }
    static QoDeviceSample TrackerLost(QoAtomicID iChannel) { return {QoAtomicType::TRACKER, iChannel, 0.0, {}}; }

    /// The largest magnitude that a device reports: of an analog, of a pose's position along each axis of the room in
    /// millimetres, and of each coefficient of its axes. A thousand kilometres keeps every view in single precision.
    static constexpr double kLargest = 1e9;

    /// Whether a device reports it: its value and its pose, if any, are finite and within kLargest.
    bool IsReportable() const {
        const auto isWithinReach = [](double iNumber) { return std::abs(iNumber) <= kLargest; };
        if (!isWithinReach(value))
            return false;
        if (!pose)
            return true;
        std::array<double, KryMathTransformation::kAffineCoefficientCount> coefficients{};
        pose->GetCoefficients(coefficients.data(), KryMathTransformation::kAffineCoefficientCount);
        return std::ranges::all_of(coefficients, isWithinReach);
    }
};
