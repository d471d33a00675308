#pragma once

#include "core/Export.h"

/// The bounds between which a limit keeps its value. A minimum above the maximum is accepted.
class PELORN_EXPORT QoSUILimitRange {
public:
    double GetMinValue() const { return m_minValue; }
    void SetMinValue(double iValue) { m_minValue = iValue; }

    double GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(double iValue) { m_maxValue = iValue; }

protected:
    ~QoSUILimitRange() = default;

    /// @{
    /// By more than the default relative tolerance.
    bool IsBelowRange(double iValue) const;
    bool IsAboveRange(double iValue) const;
    /// @}

    /// When the bounds cross, the maximum wins.
    double Clamp(double iValue) const;

    /// Whether iIndex picks one of three coordinates or angles; reports an internal error otherwise.
    static bool CheckIndex(int iIndex);

    double m_minValue = 0.0;
    double m_maxValue = 0.0;
};
