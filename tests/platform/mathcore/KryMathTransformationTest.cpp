/*
 * Checks the transformation, matrix, axis and quaternion arithmetic against results worked out by
 * hand or rebuilt from elementary turns, moves and scalings. Most comparisons allow a tolerance,
 * while exact equality serves where coefficients are merely copied or a failed call must leave its
 * output untouched. One skew pose is shared by many of the tests, so that a swapped row, column or
 * factor shows in the result.
 */
#include "platform/mathcore/Kry4x4Matrix.h"
#include "platform/mathcore/KryMathAxis.h"
#include "platform/mathcore/KryMathQuaternion.h"
#include "platform/mathcore/QoMathHelpers.h"
#include "support/Geometry.h"

#include <algorithm>
#include <limits>

namespace {

using Transformation = KryMathTransformation;

// The axis {1, 2, 3} is not of unit length, so Rotation has to normalise it for this to be a rigid
// pose.
Transformation SkewPose() {
    return PoseAt(10, -20, 30) * Transformation::Rotation(0.7, {1, 2, 3});
}

Transformation RebuiltFromEulerAngles(Transformation iPose) {
    double angles[3];
    iPose.GetEulerAngles(angles);
    iPose.ComputeMatrixFromEulerAngles(angles);
    return iPose;
}

} // namespace

TEST(MathTransformation, AppliesItsRightFactorFirstAndMovesOnlyPoints) {
    // The turn acts first: {1, 0, 0} becomes {0, 1, 0} and is then moved to {10, 1, 0}; the other
    // order would give {0, 11, 0}.
    const Transformation pose = PoseAt(10, 0, 0) * Transformation::Rotation(KryPI / 2, kAxisZ);
    EXPECT_TRUE(IsNear(pose * KryMathPoint(1, 0, 0), {10, 1, 0}));
    EXPECT_TRUE(IsNear(pose * kAxisX, kAxisY));
}

TEST(MathTransformation, TurnsAndScalesAboutACentre) {
    const KryMathPoint center(5, 0, 0);
    EXPECT_TRUE(
        IsNear(Transformation::Rotation(KryPI / 2, KryMathLine(center, {0, 0, 9})) * KryMathPoint(6, 0, 1), {5, 1, 1}));
    EXPECT_TRUE(IsNear(Transformation::Scaling(3, center) * KryMathPoint(6, 1, 0), {8, 3, 0}));
}

TEST(MathTransformation, TimesItsInverseIsTheIdentityAtAnyScale) {
    for (const double scale : {1e-6, 2.5, -3.0, 1e4}) {
        const Transformation pose = SkewPose() * Transformation::Scaling(scale);
        // The ratio makes the tolerance relative, and for -3.0 it is 1 only if the scale keeps its
        // sign.
        EXPECT_NEAR(pose.GetScale() / scale, 1.0, 1e-12);
        EXPECT_TRUE(IsNear(pose * pose.Inverse(), Transformation())) << scale;
    }
    const Transformation sheared = Transformation::Frame({1, 2, 3}, {2, 0, 0}, {1, 1, 0}, {0, 3, 5});
    EXPECT_TRUE(IsNear(sheared.Inverse() * sheared, Transformation()));
}

TEST(MathTransformation, CannotInvertOrStraightenAFlatOrBrokenMatrix) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The third column is zero, the sum of the other two, or holds a NaN. In the last case the
    // determinant is NaN too, for which a test such as det == 0 is false.
    for (const KryMathVector& third : {KryMathVector(), KryMathVector(1, 1, 0), KryMathVector(0, 0, nan)}) {
        const Transformation flat = Transformation::Frame({}, kAxisX, kAxisY, third);
        Transformation inverse = PoseAt(1, 2, 3);
        EXPECT_EQ(flat.ComputeInverse(inverse), E_FAIL);
        EXPECT_EQ(inverse, PoseAt(1, 2, 3));
        EXPECT_FALSE(KryMath3x3Matrix(flat.GetMatrix()).MakeIsometry());
        EXPECT_FALSE(flat.IsIsometry());
        EXPECT_EQ(flat.IsFinite(), third.IsFinite());
    }
}

TEST(MathTransformation, CannotInvertAMatrixWhoseInverseIsNotFinite) {
    // For 1e-307 the reciprocal still fits a double, but the inverse's translation, -800 / 1e-307,
    // is about -8e309 and overflows; for 1e-320 the reciprocal itself does.
    for (const double height : {1e-307, 1e-320}) {
        const Transformation vanishing = Transformation::Frame({0, 0, 800}, kAxisX, kAxisY, {0, 0, height});
        Transformation inverse = PoseAt(1, 2, 3);
        EXPECT_EQ(vanishing.ComputeInverse(inverse), E_FAIL) << height;
        EXPECT_EQ(inverse, PoseAt(1, 2, 3));
    }
}

TEST(MathTransformation, FindsTheNearestIsometry) {
    // The stretch is symmetric with positive eigenvalues (200 * 3 - 1 > 0), so the nearest
    // isometry is SkewPose itself. Straightening the columns one after another would instead keep
    // the tilt of {200, 1, 0}.
    const Transformation stretched = SkewPose() * Transformation::Frame({}, {200, 1, 0}, {1, 3, 0}, {0, 0, 0.01});
    EXPECT_FALSE(stretched.IsIsometry());
    EXPECT_TRUE(IsNear(stretched.WithoutScale(), SkewPose()));
}

TEST(MathTransformation, TellsRotationsFromMirrorsAndScalings) {
    double angle = 0.0;
    EXPECT_TRUE(Transformation::Rotation(-2.5, {1, 2, 3}).IsRotation(angle));
    EXPECT_NEAR(angle, 2.5, 1e-12);
    EXPECT_TRUE(Transformation::Scaling(-1).IsIsometry());
    EXPECT_FALSE(Transformation::Scaling(-1).IsRotation(angle));
    EXPECT_FALSE(Transformation::Scaling(1.001).IsRotation(angle));
}

TEST(MathTransformation, ListsItsCoefficientsByColumn) {
    const double twelve[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The full matrix adds the bottom row 0, 0, 0, 1, so a 0 follows each direction and a 1
    // follows the origin.
    const double sixteen[] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1};
    Transformation pose;
    ASSERT_EQ(pose.SetCoefficients(twelve, 12), S_OK);
    EXPECT_EQ(pose, Transformation::Frame({10, 11, 12}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}));
    EXPECT_EQ(Kry4x4Matrix(pose), Kry4x4Matrix(sixteen));
    EXPECT_EQ(Kry4x4Matrix(sixteen).ToTransformation(), pose);
    EXPECT_TRUE(IsNear((Kry4x4Matrix(pose) * Kry4x4Matrix(SkewPose())).ToTransformation(), pose * SkewPose()));

    double written[12];
    ASSERT_EQ(pose.GetCoefficients(written, 12), S_OK);
    EXPECT_TRUE(std::ranges::equal(written, twelve));
    EXPECT_EQ(pose.GetCoefficients(written, 9), E_INVALIDARG);
    EXPECT_EQ(pose.SetCoefficients(nullptr, 12), E_INVALIDARG);
}

TEST(MathTransformation, CarriesOneAxisSystemOntoAnother) {
    const KryMathAxis axis{{1, 2, 3}, kAxisY, kAxisZ, kAxisX};
    // The system's X runs along kAxisY, so 5 along X lands 5 further in Y from the origin {1, 2,
    // 3}, at {1, 7, 3}.
    EXPECT_TRUE(IsNear(Transformation().SetFromOIJKToAxis(axis) * KryMathPoint(5, 0, 0), {1, 7, 3}));
    EXPECT_TRUE(IsNear(Transformation().SetFromAxisToOIJK(axis) * KryMathPoint(1, 7, 3), {5, 0, 0}));
}

TEST(EulerAngles, TurnAboutZThenXThenYAndKeepPlaceAndScale) {
    // The middle angle lies within a quarter turn either way, where the three angles are unique,
    // so they can be compared number by number.
    const double angles[] = {2.0, -0.4, -2.8};
    Transformation pose = SkewPose() * Transformation::Scaling(4);
    pose.ComputeMatrixFromEulerAngles(angles);
    EXPECT_TRUE(IsNear(pose, PoseAt(10, -20, 30) * Transformation::Rotation(2.0, kAxisZ) *
                                 Transformation::Rotation(-0.4, kAxisX) * Transformation::Rotation(-2.8, kAxisY) *
                                 Transformation::Scaling(4)));
    double found[3];
    pose.GetEulerAngles(found);
    EXPECT_TRUE(IsNear(KryMathVector(found[0], found[1], found[2]), {2.0, -0.4, -2.8}));
}

TEST(EulerAngles, KeepTheHeadingOfAnUprightOrNearlyUprightRoom) {
    for (const double heading : {0.0, 0.6, -2.0, KryPI}) {
        const Transformation room = Transformation::Rotation(heading, kAxisZ) * UprightRoom();
        // At an X turn of exactly a quarter, the Z and Y turns share one axis and only their sum
        // counts: 0.6 and 0 give the same pose as 0.4 and 0.2. Close to it the split is
        // ill-conditioned, so the rebuilt pose is compared, not the angles.
        for (const double tilt : {0.0, 1e-12, 1e-7, -1e-6, 1e-3, KryPI}) {
            const Transformation tilted = room * Transformation::Rotation(tilt, {1, 0, 2});
            EXPECT_TRUE(IsNear(RebuiltFromEulerAngles(tilted), tilted)) << heading << ' ' << tilt;
        }
        // Exactly upright, the whole sum goes to the heading and the last angle is 0.
        double angles[3];
        room.GetEulerAngles(angles);
        EXPECT_TRUE(IsNear(KryMathVector(angles[0], angles[1], angles[2]), {heading, KryPI / 2, 0}));
    }
}

TEST(YawPitchRoll, TurnsAboutZThenYThenX) {
    const double values[] = {1, 2, 3, 0.1, 0.2, 0.3};
    EXPECT_TRUE(IsNear(FromYPRToKryMath(values), PoseAt(1, 2, 3) * Transformation::Rotation(0.1, kAxisZ) *
                                                     Transformation::Rotation(0.2, kAxisY) *
                                                     Transformation::Rotation(0.3, kAxisX)));
}

TEST(MathQuaternion, DividesIntoTheTurnBetweenTwoOrientations) {
    const KryMath3x3Matrix before = SkewPose().GetMatrix();
    const KryMath3x3Matrix turn = KryMath3x3Matrix::Rotation(-3.0, kAxisY);
    // Dividing cancels the shared right factor and leaves the turn, whose -3.0 about Y comes back
    // as 3.0 about -Y.
    const KryMathQuaternion found =
        KryMathQuaternion::RotMatrixToQuaternion(turn * before) / KryMathQuaternion::RotMatrixToQuaternion(before);
    EXPECT_NEAR(found.GetAngle(), 3.0, 1e-12);
    EXPECT_TRUE(IsNear(found.GetAxis(), -kAxisY));
    EXPECT_TRUE(IsNear(Transformation(found.ToRotMatrix()), Transformation(turn)));
}

TEST(MathHelpers, InterpolationTakesTheShorterArcAndKeepsTheScale) {
    const auto pose = [](double iX, double iHeading) {
        return PoseAt(iX, 0, 0) * Transformation::Rotation(iHeading, kAxisZ) * Transformation::Scaling(5);
    };
    // The headings lie 0.4 apart across KryPI, so a quarter of the way is 0.1 further, at KryPI -
    // 0.1, while X goes from 0 to 2. The long way round would be about 5.9.
    EXPECT_TRUE(
        IsNear(QoMathHelpers::qoInterpolate(pose(0, KryPI - 0.2), pose(8, 0.2 - KryPI), 0.25), pose(2, KryPI - 0.1)));
    // Equal poses leave no arc, and so no axis to turn about.
    EXPECT_TRUE(IsNear(QoMathHelpers::qoInterpolate(pose(1, 1), pose(1, 1), 0.5), pose(1, 1)));
}

TEST(MathHelpers, ComparisonSeesBothMovesAndTurns) {
    EXPECT_EQ(QoMathHelpers::qoCompareTransfos(SkewPose(), SkewPose()), 0.0);
    EXPECT_DOUBLE_EQ(QoMathHelpers::qoCompareTransfos(PoseAt(3, 4, 0), {}), 5.0);
    // The tips of X and Z each move by a chord of 2 * sin(KryPI / 6) = 1 and Y stays, which adds
    // up to 2.0.
    EXPECT_NEAR(QoMathHelpers::qoCompareTransfos(Transformation::Rotation(KryPI / 3, kAxisY), {}), 2.0, 1e-12);
}
