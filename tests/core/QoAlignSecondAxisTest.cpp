/*
 * Checks that qoAlignSecondAxis brings the second column of a pose onto a given up vector and
 * keeps origin and scale. Tilted poses are judged by properties of the turn rather than by fixed
 * matrices. Level and upside-down poses get a test of their own, because there the cross product
 * of the second column and the up vanishes and names no axis to turn about.
 */
#include "core/QoAlignSecondAxis.h"
#include "platform/mathcore/KryMathConstants.h"
#include "support/Geometry.h"

namespace {

using Transformation = KryMathTransformation;

} // namespace

TEST(AlignSecondAxis, TurnsATiltedPoseInPlaceAboutTheAxisAcrossItsSecondAxisAndTheUp) {
    // The rows include scales of 3 and 0.5, an up vector of length 4, and a roll of KryPI - 0.01,
    // just short of upside down.
    const struct {
        Transformation pose;
        KryMathVector up;
    } cases[] = {
        {PoseAt(5, 6, 7) * Transformation::Rotation(0.4, kAxisX), kAxisY},
        {PoseAt(-300, 1700, 20) * Transformation::Rotation(2.5, {1, 2, 3}) * Transformation::Scaling(3), {0, 0, 4}},
        {Transformation::Rotation(0.7, kAxisZ) * UprightRoom() * Transformation::Rotation(-0.5, kAxisX), kAxisZ},
        {PoseAt(1, 2, 3) * Transformation::Rotation(KryPI - 0.01, kAxisZ) * Transformation::Scaling(0.5), kAxisY},
    };
    for (const auto& [pose, up] : cases) {
        const Transformation levelled = qoAlignSecondAxis(pose, up);
        const KryMathVector acrossUp = pose.GetColumn(1).Cross(up);
        // Isolates the turn that was applied in front of the pose; a vector along the axis of that
        // turn must come out of it unchanged.
        const Transformation turn = levelled * pose.Inverse();

        EXPECT_TRUE(IsNear(levelled.GetColumn(1).Normalized(), up.Normalized())) << pose;
        EXPECT_TRUE(IsNear(turn * acrossUp, acrossUp, 1e-6 * acrossUp.Norm())) << pose;
        EXPECT_NEAR(levelled.GetScale(), pose.GetScale(), 1e-9) << pose;
        EXPECT_EQ(levelled.GetVector(), pose.GetVector()) << pose;
    }
}

TEST(AlignSecondAxis, LeavesALevelPoseAndTurnsAnUpsideDownOneOverAboutItsFirstAxis) {
    const Transformation level = PoseAt(5, 6, 7) * Transformation::Rotation(1.2, kAxisZ) * UprightRoom();
    // Exact equality: a pose that is already level comes back untouched, even for an up vector of
    // length 2.
    EXPECT_EQ(qoAlignSecondAxis(level, {0, 0, 2}), level);

    const Transformation upsideDown = level * Transformation::Rotation(KryPI, kAxisZ);
    const Transformation turnedOver = qoAlignSecondAxis(upsideDown, kAxisZ);
    EXPECT_TRUE(IsNear(turnedOver.GetColumn(0), upsideDown.GetColumn(0)));
    EXPECT_TRUE(IsNear(turnedOver.GetColumn(1), kAxisZ));
    EXPECT_TRUE(IsNear(turnedOver.GetColumn(2), -upsideDown.GetColumn(2)));
    EXPECT_EQ(turnedOver.GetVector(), upsideDown.GetVector());
}
