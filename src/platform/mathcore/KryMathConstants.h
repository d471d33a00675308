#pragma once

inline constexpr double KryPI = 3.14159265358979323846;
inline constexpr double KryDegreeToRadian = KryPI / 180.0;
inline constexpr double KryRadianToDegree = 180.0 / KryPI;
