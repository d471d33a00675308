#pragma once

/// The differences below which two geometric values count as the same.
class KryTolerance {
public:
    constexpr KryTolerance(double iAbsolute, double iRelative) : m_absolute(iAbsolute), m_relative(iRelative) {}

    /// For lengths, in millimetres.
    constexpr double EpsilonForAbsoluteTest() const { return m_absolute; }
    /// For ratios, angles and the components of unit vectors.
    constexpr double EpsilonForRelativeTest() const { return m_relative; }

private:
    double m_absolute;
    double m_relative;
};

constexpr KryTolerance KryGetDefaultTolerance() {
    return {1e-3, 1e-6};
}
