#pragma once

/// Lengths are millimetres, but some devices speak metres.
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kMetresPerMillimetre = 1.0 / kMillimetresPerMetre;
