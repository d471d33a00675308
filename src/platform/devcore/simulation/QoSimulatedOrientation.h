#pragma once

#include <cstdint>

/// A tablet's screen orientation. While one lives, the library "Orientkit" offers its three functions by name.
class QoSimulatedOrientation {
public:
    /// @param iOrientation 1 landscape, 2 landscape flipped, 3 portrait, 4 portrait flipped
    explicit QoSimulatedOrientation(std::uint32_t iOrientation = 1);
    QoSimulatedOrientation(const QoSimulatedOrientation&) = delete;
    ~QoSimulatedOrientation();

    bool IsLocked() const { return m_isLocked; }

private:
    std::uint32_t m_orientation;
    bool m_isLocked = false;
};
