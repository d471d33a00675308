#include "platform/mathcore/KryMathInputError.h"
#include "platform/mathcore/KryMathPlane.h"
#include "support/Geometry.h"

TEST(MathVector, MeasuresAnglesUnsignedOrAboutAReference) {
    const KryMathVector diagonal(3, 3, 0);
    EXPECT_DOUBLE_EQ(diagonal.GetAngleTo(kAxisX), KryPI / 4);
    EXPECT_DOUBLE_EQ(diagonal.GetAngleTo(kAxisX, kAxisZ), -KryPI / 4);
    EXPECT_DOUBLE_EQ(diagonal.GetAngleTo(kAxisX, -kAxisZ), KryPI / 4);
    EXPECT_DOUBLE_EQ(diagonal.GetAngleTo(-diagonal, kAxisZ), KryPI);
    EXPECT_DOUBLE_EQ(kAxisX.GetAngleTo({1, 1e-10, 0}), 1e-10);
}

TEST(MathVector, ZeroHasNoDirectionAndNoAngle) {
    EXPECT_EQ(KryMathVector().Normalized(), KryMathVector());
    EXPECT_EQ(KryMathVector().GetAngleTo({-1, -1, -1}), 0.0);
    EXPECT_THROW(KryMathLine({}, {}), KryMathInputError);
    EXPECT_THROW(KryMathPlane({}, {}), KryMathInputError);
    EXPECT_THROW(KryMathTransformation::Rotation(1.0, KryMathVector()), KryMathInputError);
}

TEST(MathVector, IsParallelToItsOppositeAtAnyLength) {
    EXPECT_TRUE(KryMathVector(1, 2, 3).IsParallel({-2000, -4000, -6000}));
    EXPECT_FALSE(KryMathVector(1e-6, 0, 0).IsParallel({0, 1e-6, 0}));
}

TEST(MathVector, SplitsAlongAndAcrossAnAxisOfAnyLength) {
    KryMathVector along;
    KryMathVector across;
    KryMathVector(1, 2, 3).OrthoComponents({0, 0, -5}, along, across);
    EXPECT_TRUE(IsNear(along, {0, 0, 3}));
    EXPECT_TRUE(IsNear(across, {1, 2, 0}));
}

TEST(MathVector, SinglePrecisionValuesJoinInArithmetic) {
    const KryMathPointf origin(1, 2, 3);
    EXPECT_TRUE(IsNear(origin + KryMathDirectionf(0, 0, -4) * 10.0, {1, 2, -7}));
    EXPECT_TRUE(IsNear(PoseAt(1, 0, 0) * origin, {2, 2, 3}));
}

TEST(MathLine, IsParameterisedByDistance) {
    const KryMathLine line({1, 0, 0}, {0, 0, 50});
    EXPECT_TRUE(IsNear(line.EvalPoint(2), {1, 0, 2}));
    EXPECT_DOUBLE_EQ(line.ParameterOf({4, 4, -7}), -7);
    EXPECT_DOUBLE_EQ(line.DistanceTo({4, 4, -7}), 5);
}

TEST(MathPlane, MeetsALineOnceNeverOrEverywhere) {
    const KryMathPlane floor({0, 0, 10}, {0, 0, 3});
    double parameter = 0.0;
    EXPECT_EQ(floor.Intersect({{0, 0, 14}, {3, 0, 4}}, parameter), KryMathPlane::OnePoint);
    EXPECT_DOUBLE_EQ(parameter, -5);
    EXPECT_EQ(floor.Intersect({{0, 0, 14}, kAxisX}, parameter), KryMathPlane::NoIntersection);
    EXPECT_EQ(floor.Intersect({{0, 0, 10}, kAxisX}, parameter), KryMathPlane::LineInPlane);
    EXPECT_DOUBLE_EQ(floor.SignedDistanceTo({1, 2, 4}), -6);
    EXPECT_TRUE(IsNear(floor.Project({1, 2, 4}), {1, 2, 10}));
}

TEST(MathPlane, HasARightHandedFrameForAnyNormal) {
    for (const KryMathVector& normal : {kAxisX, -kAxisY, kAxisZ, KryMathVector(1, -2, 3)}) {
        const KryMathPlane plane({}, normal);
        EXPECT_TRUE(IsNear(plane.GetFirstDirection().Cross(plane.GetSecondDirection()), normal.Normalized()));
    }
}
