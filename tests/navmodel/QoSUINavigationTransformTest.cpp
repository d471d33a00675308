/*
 * Feeds inputs to navigation transforms and checks how they move the room in the scene. A step
 * multiplies speed, input and elapsed ticks, changes the context's matrix accordingly and updates
 * the head. Translation counts its speed per tick, rotation and scaling per 1000 ticks. The two
 * resets act differently: they wait until a pressed input falls back to zero.
 */
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationNone.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "navmodel/QoSUIResetScale.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"
#include "support/UpdateCounter.h"

namespace {

using Transformation = KryMathTransformation;

class NavigationTransform : public testing::Test {
protected:
    NavigationTransform() { room.ic->SetMatrix(start); }

    /// A transform of speed 1 that turns about, or moves along, the scene's Z axis.
    template <class Transform>
    static QoUnknownPtr<Transform> Make() {
        auto transform = qoMake<Transform>("Transform");
        transform->SetSpeed(1.0);
        // Transforms without an axis skip this. The length of 7 must not make the others faster,
        // as just the direction counts.
        if constexpr (requires { transform->SetAxis(kAxisZ); })
            transform->SetAxis({0, 0, 7});
        return transform;
    }

    void Drive(const QoUnknownPtr<QoSUINavigationTransform>& iTransform, double iInput, double iTicks = 16) const {
        iTransform->SetSpeedFactor(iInput);
        iTransform->Step(room.ic, iTicks);
    }

    Transformation Placement() const { return room.ic->GetMatrix(); }
    KryMathPoint HeadInScene() const { return room.head->GetVirtualGlobalPose(); }

    TestRoom room;
    // Shifted and doubled, so that a mix-up of room and scene coordinates, or of the order of
    // multiplication, shows in the result.
    const Transformation start = PoseAt(100, 0, 0) * UprightRoom() * Transformation::Scaling(2);
    UpdateCounter headUpdates{room.head};
};

} // namespace

TEST_F(NavigationTransform, TranslatesPerTickAlongASceneAxisOrAnElementsAxis) {
    const auto move = Make<QoSUINavigationTranslate>();
    move->SetSpeed(2.0);
    Drive(move, 0.5);
    // 2.0 * 0.5 * 16 ticks = 16, measured in the scene; the room's scale of 2 does not stretch it.
    EXPECT_TRUE(IsNear(Placement(), PoseAt(0, 0, 16) * start));
    EXPECT_EQ(headUpdates.Count(), 1);

    move->SetAxisElement(room.head.Get());
    Drive(move, -1.0);
    // The axis is now the head's own Z, which points along -Y in the scene. The input of -1
    // therefore moves the room by +32 in Y.
    EXPECT_TRUE(IsNear(Placement(), PoseAt(0, 32, 16) * start));
}

TEST_F(NavigationTransform, RotatesPerSecondAboutAScenePointOrAnElement) {
    const auto turn = Make<QoSUINavigationRotate>();
    turn->SetCenter({5, 0, 0});
    Drive(turn, 1.0);
    // 16 ticks at speed 1 give 0.016 radians. The rotation stands left of the start pose, so its
    // centre is a point of the scene.
    EXPECT_TRUE(IsNear(Placement(), Transformation::Rotation(0.016, kAxisZ, {5, 0, 0}) * start));

    room.ic->SetMatrix(start);
    turn->SetAxis(kAxisX);
    turn->SetAxisElement(room.user.Get());
    turn->SetCenterElement(room.head.Get());
    Drive(turn, -0.5, 1000);
    // Here the rotation stands on the right and so acts in the room. The centre's X of 5 is still
    // set, but has no effect on a turn about X.
    EXPECT_TRUE(IsNear(Placement(), start * Transformation::Rotation(-0.5, kAxisX, {0, 1700, 0})));
}

TEST_F(NavigationTransform, ScalesPerSecondAboutARoomPointOrAnElement) {
    const auto zoom = Make<QoSUINavigationScale>();
    zoom->SetCenter({0, 5, 0});
    Drive(zoom, -1.0);
    EXPECT_TRUE(IsNear(Placement(), start * Transformation::Scaling(0.984, {0, 5, 0})));

    room.ic->SetMatrix(start);
    zoom->SetCenterElement(room.head.Get());
    Drive(zoom, 1.0, 500);
    // The centre of (0, 5, 0) counts from the head, at 1700, which gives 1705. Half a second at
    // full input makes the factor 1 + 0.5.
    EXPECT_TRUE(IsNear(Placement(), start * Transformation::Scaling(1.5, {0, 1705, 0})));
}

TEST_F(NavigationTransform, ALongFrameNeitherCollapsesNorMirrorsTheRoom) {
    // The factors would be 1 - 1 = 0, which flattens the room to a point, and 1 - 3 = -2, which
    // mirrors it. Both steps are dropped whole, without a head update.
    Drive(Make<QoSUINavigationScale>(), -1.0, 1000);
    Drive(Make<QoSUINavigationScale>(), -1.0, 3000);
    EXPECT_EQ(Placement(), start);
    EXPECT_EQ(headUpdates.Count(), 0);
}

TEST_F(NavigationTransform, RestsInTheDeadZoneWhileDisabledAndWhileSuspended) {
    const QoUnknownPtr<QoSUINavigationTransform> transforms[] = {
        Make<QoSUINavigationTranslate>(), Make<QoSUINavigationRotate>(), Make<QoSUINavigationScale>()};
    for (const auto& transform : transforms) {
        SCOPED_TRACE(transform->IsA());
        room.ic->SetMatrix(start);
        Drive(transform, 0.01);
        Drive(transform, -0.01);
        transform->Toggle(false);
        Drive(transform, 1.0);
        // Enabled again first, so that the suspension alone has to hold the transform back.
        transform->Toggle(true);
        room.ic->SuspendNavigation(true);
        Drive(transform, 1.0);
        EXPECT_EQ(Placement(), start);

        room.ic->SuspendNavigation(false);
        // Just beyond the dead zone, this shows that the transform was able to move all along.
        Drive(transform, -0.0101);
        EXPECT_NE(Placement(), start);
    }
}

TEST_F(NavigationTransform, NeverMovesAlongOrAboutAZeroAxis) {
    const auto move = Make<QoSUINavigationTranslate>();
    move->SetAxis({});
    Drive(move, 1.0);
    // Created without Make, which would have given it an axis.
    Drive(qoMake<QoSUINavigationRotate>("WithoutAxis"), 1.0);
    EXPECT_EQ(headUpdates.Count(), 0);
}

TEST_F(NavigationTransform, RefusesBadInputAndKeepsWhatItHad) {
    const char* const kRange = "-1.0 <= iSpeedFactor && iSpeedFactor <= 1.0";
    const ExpectedChecks checks{kRange, kRange, "iAxis.Norm() > KryGetDefaultTolerance().EpsilonForRelativeTest()",
                                "iIC.Get()"};
    const auto turn = Make<QoSUINavigationRotate>();
    // The end of the range is accepted. The two values after it are refused, NaN because it fails
    // every comparison, and -1.0 stays.
    turn->SetSpeedFactor(-1.0);
    turn->SetSpeedFactor(1.5);
    turn->SetSpeedFactor(std::nan(""));
    turn->SetAxis({});
    turn->Step(nullptr, 16);
    turn->AddAttribute("texture", "First.png");
    // The first value of an attribute wins, and one that was not set reads as empty.
    turn->AddAttribute("texture", "Second.png");

    EXPECT_EQ(turn->GetSpeedFactor(), -1.0);
    EXPECT_EQ(turn->GetAxis(), kAxisZ);
    EXPECT_EQ(turn->GetAttribute("texture"), "First.png");
    EXPECT_EQ(turn->GetAttribute("state"), "");
}

TEST_F(NavigationTransform, ResetHorizontalLevelsTheRoomOnReleaseAndKeepsItsHeading) {
    const Transformation level = PoseAt(1, 2, 3) * Transformation::Rotation(2.0, kAxisZ) * UprightRoom();
    const auto reset = Make<QoSUIResetHorizontal>();
    for (const KryMathVector& tiltAxis : {kAxisX, kAxisZ}) {
        for (const double tilt : {0.0, 0.3, -0.3}) {
            const Transformation tilted = level * Transformation::Rotation(tilt, tiltAxis) * Transformation::Scaling(2);
            room.ic->SetMatrix(tilted);
            // An input of 0 before the press is no release, and holding the input does nothing
            // yet.
            for (const double input : {0.0, 1.0, 1.0})
                Drive(reset, input);
            EXPECT_EQ(Placement(), tilted);
            Drive(reset, 0.0);
            // The expected pose has no scaling, so the release also takes the room from scale 2
            // back to 1.
            EXPECT_TRUE(IsNear(Placement(), level)) << tilt << " about " << tiltAxis;
        }
    }
    // One update for each release, over two axes and three tilts; the tilt of 0 counts as well.
    EXPECT_EQ(headUpdates.Count(), 6);
}

TEST_F(NavigationTransform, ResetScaleSuspendsWhileHeldAndRestoresScaleOneAboutItsCentre) {
    const auto reset = Make<QoSUIResetScale>();
    reset->SetCenterElement(room.head.Get());
    // Taken before the reset: the head's place in the scene has to stay the same while the room
    // shrinks around it from 2 to 1.
    const KryMathPoint head = HeadInScene();
    Drive(reset, 0.0);
    EXPECT_FALSE(room.ic->IsNavigationSuspended());
    Drive(reset, 1.0);
    Drive(reset, 1.0);
    EXPECT_TRUE(room.ic->IsNavigationSuspended());
    EXPECT_EQ(Placement(), start);

    Drive(reset, 0.0);
    EXPECT_FALSE(room.ic->IsNavigationSuspended());
    EXPECT_NEAR(room.ic->GetScale(), 1.0, 1e-12);
    EXPECT_TRUE(IsNear(HeadInScene(), head));
    EXPECT_EQ(headUpdates.Count(), 1);
}

TEST_F(NavigationTransform, OnlyThoseThatMoveTheContextCountAsNavigation) {
    // The resets count as navigation because they change the context's matrix. The teleport is
    // reported by its own query instead.
    const struct {
        QoUnknownPtr<QoSUINavigationTransform> transform;
        bool isNavigation;
        bool isTeleport;
    } cases[] = {{Make<QoSUINavigationTranslate>(), true, false}, {Make<QoSUINavigationRotate>(), true, false},
                 {Make<QoSUINavigationScale>(), true, false},     {Make<QoSUIResetScale>(), true, false},
                 {Make<QoSUIResetHorizontal>(), true, false},     {Make<QoSUINavigationTeleport>(), false, true},
                 {Make<QoSUINavigationExamine>(), false, false},  {Make<QoSUINavigationNone>(), false, false}};
    for (const auto& [transform, isNavigation, isTeleport] : cases) {
        EXPECT_EQ(transform->IsANavigation(), isNavigation) << transform->IsA();
        EXPECT_EQ(transform->IsATeleport(), isTeleport) << transform->IsA();
    }
}
