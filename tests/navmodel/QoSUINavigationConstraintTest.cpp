/*
 * Places a room in the scene, applies one navigation constraint and compares the corrected matrix
 * with the expected one. The limits clamp a position, an angle, a scale or an offset, and the
 * alignment turns the room until its axis is within a range of angles from a scene axis. Applying
 * a constraint also updates the head, which a counter records. Refused input changes neither the
 * matrix nor that count.
 */
#include "navmodel/QoSUIAlignWithConstraint.h"
#include "navmodel/QoSUILimitOrientationConstraint.h"
#include "navmodel/QoSUILimitPositionConstraint.h"
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"
#include "support/UpdateCounter.h"

namespace {

using Transformation = KryMathTransformation;

class NavigationConstraint : public testing::Test {
protected:
    template <class Limit>
    static QoUnknownPtr<Limit> MakeLimit(double iMin, double iMax) {
        auto limit = qoMake<Limit>("Limit");
        limit->SetMinValue(iMin);
        limit->SetMaxValue(iMax);
        return limit;
    }

    // Keeps the angle between the room's Y axis and the scene's Z axis in the range. The axes have
    // lengths 3 and 5 on purpose, because just their directions may count.
    static QoUnknownPtr<QoSUIAlignWithConstraint> MakeUprightWithin(double iMin, double iMax) {
        auto align = qoMake<QoSUIAlignWithConstraint>("Align");
        align->SetAxis({0, 3, 0});
        align->SetReferenceAxis({0, 0, 5});
        align->SetMinAngle(iMin);
        align->SetMaxAngle(iMax);
        return align;
    }

    Transformation Corrected(const QoUnknownPtr<QoSUINavigationConstraint>& iConstraint,
                             const Transformation& iPlacement) const {
        // Setting the matrix does not itself count as a head update, so the counters see what
        // Apply does and nothing else.
        room.ic->SetMatrix(iPlacement);
        iConstraint->Apply(room.ic);
        return room.ic->GetMatrix();
    }

    TestRoom room;
    UpdateCounter headUpdates{room.head};
};

} // namespace

TEST_F(NavigationConstraint, PositionLimitClampsOneSceneCoordinateBeyondTheTolerance) {
    // An excess of 5e-7 is within the tolerance and stays, to the last digit. In the last case the
    // limits are crossed, and the maximum wins: 0 becomes 10, not 50.
    const struct {
        double min, max, from, to;
    } cases[] = {{0, 100, -5, 0}, {0, 100, 150, 100}, {0, 100, 100 + 5e-7, 100 + 5e-7}, {50, 10, 0, 10}};
    for (const auto& [min, max, from, to] : cases) {
        const auto limit = MakeLimit<QoSUILimitPositionConstraint>(min, max);
        limit->SetCoordinate(QoSUILimitPositionConstraint::Coordinate::Z);
        EXPECT_EQ(Corrected(limit, PoseAt(-300, 400, from) * UprightRoom()), PoseAt(-300, 400, to) * UprightRoom());
    }
}

TEST_F(NavigationConstraint, OrientationLimitClampsOneAngleAndKeepsPlaceAndScale) {
    const auto placement = [](double iHeading, double iTilt) {
        return PoseAt(1, 2, 3) * Transformation::Rotation(iHeading, kAxisZ) * Transformation::Rotation(iTilt, kAxisX) *
               Transformation::Scaling(3);
    };
    const auto limit = MakeLimit<QoSUILimitOrientationConstraint>(-0.5, 1.0);
    EXPECT_TRUE(IsNear(Corrected(limit, placement(2.0, KryPI / 2)), placement(1.0, KryPI / 2)));
    EXPECT_TRUE(IsNear(Corrected(limit, placement(0.7, KryPI / 2)), placement(0.7, KryPI / 2)));
    limit->SetEulerAngle(QoSUILimitOrientationConstraint::EulerAngle::Second);
    // Now the second angle is limited, so the heading of 2.0 may stay beyond the maximum of 1.0
    // while the tilt goes from -0.9 to -0.5.
    EXPECT_TRUE(IsNear(Corrected(limit, placement(2.0, -0.9)), placement(2.0, -0.5)));
}

TEST_F(NavigationConstraint, ScaleLimitBoundsTheMagnificationAboutItsCentre) {
    const auto scaledAboutHead = [](double iScale) {
        return PoseAt(7, 8, 9) * UprightRoom() * Transformation::Scaling(iScale, {0, 1700, 0});
    };
    const auto limit = MakeLimit<QoSUILimitScaleConstraint>(0.5, 4.0);
    limit->SetCenter({0, 1700, 0});
    // The magnification is the inverse of the room's scale. A room at 4 shows the scene at 0.25,
    // under the minimum of 0.5, and so shrinks to 2; below, a room at 0.1 means 10, is held to 4
    // and grows to 0.25.
    EXPECT_TRUE(IsNear(Corrected(limit, scaledAboutHead(4)), scaledAboutHead(2)));

    limit->SetCenter({});
    limit->SetCenterElement(room.head.Get());
    EXPECT_TRUE(IsNear(Corrected(limit, scaledAboutHead(0.1)), scaledAboutHead(0.25)));

    // With a maximum of 0 the room keeps its 0.1, to the last digit.
    limit->SetMaxValue(0.0);
    EXPECT_EQ(Corrected(limit, scaledAboutHead(0.1)), scaledAboutHead(0.1));
}

TEST_F(NavigationConstraint, OffsetLimitCountsSceneDistanceFromItsCalibrationAtAnyScale) {
    const auto atHeight = [](double iX, double iHeight) {
        return PoseAt(iX, 4, iHeight) * UprightRoom() * Transformation::Scaling(2);
    };
    const auto limit = MakeLimit<QoSUILimitPositionOffsetConstraint>(-10, 200);
    limit->SetCoordinate(QoSUILimitPositionOffsetConstraint::Coordinate::Y);
    room.ic->SetMatrix(atHeight(0, 1000));
    limit->Calibrate(room.ic);

    // 250 above the calibrated 1000 is cut to 200. Halved by the room's scale it would be 125 and
    // pass, so the distance is counted in the scene. The shift of 500 in X is left alone.
    EXPECT_TRUE(IsNear(Corrected(limit, atHeight(500, 1250)), atHeight(500, 1200)));
    EXPECT_TRUE(IsNear(Corrected(limit, atHeight(500, 950)), atHeight(500, 990)));
    EXPECT_TRUE(IsNear(Corrected(limit, atHeight(500, 1020)), atHeight(500, 1020)));
}

TEST_F(NavigationConstraint, AlignmentCorrectsATiltInPlaceWhateverTheHeading) {
    for (const double heading : {0.0, 1.0, KryPI}) {
        const auto tilted = [heading](double iTilt) {
            return PoseAt(1, 2, 3) * Transformation::Rotation(heading, kAxisZ) * UprightRoom() *
                   Transformation::Rotation(iTilt, kAxisX) * Transformation::Scaling(2);
        };
        EXPECT_TRUE(IsNear(Corrected(MakeUprightWithin(0, 0), tilted(0.3)), tilted(0))) << heading;
        // A tilt under the minimum grows on its own side, so -0.1 becomes -0.2 and not 0.2.
        EXPECT_TRUE(IsNear(Corrected(MakeUprightWithin(0.2, 0.4), tilted(-0.1)), tilted(-0.2))) << heading;
        EXPECT_EQ(Corrected(MakeUprightWithin(0.2, 0.4), tilted(0.3)), tilted(0.3));
    }
}

TEST_F(NavigationConstraint, AlignmentLeavesParallelAxesAlone) {
    // The angle is 0 and thus under the minimum of 0.2, but parallel axes give no direction to
    // tilt in, so the room stays as it is.
    EXPECT_EQ(Corrected(MakeUprightWithin(0.2, 0.4), UprightRoom()), UprightRoom());
}

TEST_F(NavigationConstraint, EachTellsTheModelOncePerCallAndRefusesANullContext) {
    const QoUnknownPtr<QoSUINavigationConstraint> constraints[] = {
        MakeLimit<QoSUILimitPositionConstraint>(-1, 1), MakeLimit<QoSUILimitOrientationConstraint>(-1, 1),
        MakeLimit<QoSUILimitScaleConstraint>(-1, 1), MakeLimit<QoSUILimitPositionOffsetConstraint>(-1, 1),
        MakeUprightWithin(0, KryPI)};
    for (const auto& constraint : constraints) {
        SCOPED_TRACE(constraint->IsA());
        const ExpectedChecks checks{"iIC.Get()"};
        const UpdateCounter updates(room.head);
        constraint->Apply(nullptr);
        EXPECT_TRUE(IsNear(Corrected(constraint, {}), {}));
        // The null context adds no update. The identity already meets these limits, so the one
        // update comes even without a correction.
        EXPECT_EQ(updates.Count(), 1);
    }
}

TEST_F(NavigationConstraint, ABadIndexOrACrossedOffsetRangeIsReportedAndChangesNothing) {
    // The range from 1 to 1 would move the identity's 0 to 1, so an unchanged matrix shows that
    // the bad index was refused.
    const auto position = MakeLimit<QoSUILimitPositionConstraint>(1, 1);
    position->SetCoordinate(QoSUILimitPositionConstraint::Coordinate{3});
    const auto orientation = MakeLimit<QoSUILimitOrientationConstraint>(1, 1);
    orientation->SetEulerAngle(QoSUILimitOrientationConstraint::EulerAngle{-1});
    const auto offset = MakeLimit<QoSUILimitPositionOffsetConstraint>(1, 1);
    offset->SetCoordinate(QoSUILimitPositionOffsetConstraint::Coordinate{3});

    const ExpectedChecks checks{"Internal error", "Internal error", "Internal error", "m_maxValue >= m_minValue"};
    EXPECT_EQ(Corrected(position, {}), Transformation());
    EXPECT_EQ(Corrected(orientation, {}), Transformation());
    EXPECT_EQ(Corrected(offset, {}), Transformation());
    // A crossed range is refused here, whereas the plain position limit settles on its maximum.
    EXPECT_EQ(Corrected(MakeLimit<QoSUILimitPositionOffsetConstraint>(2, 1), {}), Transformation());
    EXPECT_EQ(headUpdates.Count(), 0);
}
