/*
 * Prints vectors, points and poses and compares them within a tolerance, with both values in the
 * failure message. Each comparison comes down to the one for vectors, so the tolerance bounds a
 * straight-line distance and not each coordinate by itself.
 */
#pragma once

#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/mathcore/KryMathTransformation.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream& operator<<(std::ostream& oStream, const KryMathVector& iVector) {
    return oStream << '(' << iVector.x << ", " << iVector.y << ", " << iVector.z << ')';
}

inline std::ostream& operator<<(std::ostream& oStream, const KryMathPoint& iPoint) {
    return oStream << iPoint.AsVector();
}

inline std::ostream& operator<<(std::ostream& oStream, const KryMathTransformation& iPose) {
    return oStream << "{x " << iPose.GetColumn(0) << ", y " << iPose.GetColumn(1) << ", z " << iPose.GetColumn(2)
                   << ", at " << iPose.GetVector() << '}';
}

inline constexpr double kGeometryTolerance = 1e-6;

/// EXPECT_TRUE(IsNear(actual, {1, 2, 3})) prints both values when they differ. A NaN is near to nothing.
inline testing::AssertionResult IsNear(const KryMathVector& iActual, const KryMathVector& iExpected,
                                       double iTolerance = kGeometryTolerance) {
    const double distance = (iActual - iExpected).Norm();
    // Every comparison with NaN is false, so a NaN distance falls through to the failure. Testing
    // for a greater distance instead would let it pass.
    if (distance <= iTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << iActual << " is " << distance << " away from " << iExpected;
}

inline testing::AssertionResult IsNear(const KryMathPoint& iActual, const KryMathPoint& iExpected,
                                       double iTolerance = kGeometryTolerance) {
    return IsNear(iActual.AsVector(), iExpected.AsVector(), iTolerance);
}

inline testing::AssertionResult IsNear(const KryMathTransformation& iActual, const KryMathTransformation& iExpected,
                                       double iTolerance = kGeometryTolerance) {
    // One tolerance serves the position and the three axes alike. On a unit axis, 1e-6 allows a
    // tilt of about 1e-6 radians. After the first difference the rest is skipped, as the message
    // prints both poses whole.
    bool same = IsNear(iActual.GetVector(), iExpected.GetVector(), iTolerance);
    for (int column = 0; column < 3; ++column)
        same = same && IsNear(iActual.GetColumn(column), iExpected.GetColumn(column), iTolerance);
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n  actual " << iActual << "\nexpected " << iExpected;
}

/// The unturned pose at a place.
constexpr KryMathTransformation PoseAt(double iX, double iY, double iZ) {
    return KryMathTransformation::Translation({iX, iY, iZ});
}

/// Stands a Y-up room upright in a Z-up scene, looking along the scene's +Y.
constexpr KryMathTransformation UprightRoom() {
    // The room's X stays X, its Y becomes the scene's Z and its Z the scene's -Y, so (1, 2, 3) in
    // the room lands at (1, -3, 2).
    return KryMathTransformation::Frame({}, kAxisX, kAxisZ, -kAxisY);
}
