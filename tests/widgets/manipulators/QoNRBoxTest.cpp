/*
 * Checks the oriented box, which is given by a corner and three edge vectors or by a centre and
 * half a side. The tests compare, list corners, measure distances, scale and unite, with flat and
 * empty boxes among the cases. Several cases have edges that point along other axes, since results
 * have to follow the box's own directions.
 */
#include "widgets/manipulators/QoNRBox.h"

#include "support/Widgets.h"

#include <gmock/gmock.h>

namespace {

const QoNRBox kUnitCube = BoxAt({}, {1, 1, 1});

TEST(OrientedBox, EqualsWithinARelativeTolerance) {
    EXPECT_EQ(QoNRBox({1, 1, 1}, 0.5), BoxAt({0.5, 0.5, 0.5}, {1, 1, 1}));
    // The same shift of 0.0001 is small beside 1000 but not beside a box of size 1 at the origin.
    EXPECT_EQ(BoxAt({1000, 0, 0}, {1, 1, 1}), BoxAt({1000.0001, 0, 0}, {1, 1, 1}));
    EXPECT_NE(kUnitCube, BoxAt({0.0001, 0, 0}, {1, 1, 1}));
    EXPECT_NE(kUnitCube, BoxAt({}, {1, 1, 1.0001}));
}

TEST(OrientedBox, AppendsItsCornersFaceByFace) {
    // The point already in the list has to stay in front, since corners are appended.
    KryListValKryMathPoint corners{{9, 9, 9}};
    BoxAt({}, {1, 2, 3}).Corners(corners);
    const KryListValKryMathPoint expected{{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0},
                                          {0, 0, 3}, {1, 0, 3}, {1, 2, 3}, {0, 2, 3}};
    EXPECT_EQ(corners, expected);
}

TEST(OrientedBox, MeasuresPointsAlsoWhenItHasNoVolume) {
    // A square in the plane y = 0, then a line along x, then a box from x = 8 to 10 and y = 0 to 4
    // whose second edge points backwards.
    const QoNRBox flat({}, {0, 0, 2}, {}, {2, 0, 0});
    const QoNRBox segment({}, {}, {2, 0, 0}, {});
    const QoNRBox turned({10, 0, 0}, {0, 4, 0}, {-2, 0, 0}, {0, 0, 1});
    const struct {
        QoNRBox box;
        KryMathPoint point;
        double distance;
    } cases[] = {
        {kUnitCube, {1, 1, 1}, 0},
        {kUnitCube, {0.5, 0.5, -1e-9}, 1e-9},
        {kUnitCube, {3, 0.5, 0.5}, 2},
        {kUnitCube, {2, 2, 0.5}, std::sqrt(2.0)},
        {turned, {9, 3, 0.5}, 0},
        {turned, {11, 3, 0.5}, 1},
        {flat, {1, 0, 1}, 0},
        {flat, {1, -3, 1}, 3},
        {segment, {1, 3, 4}, 5},
        {QoNRBox(), {}, 0},
        {QoNRBox({1, 0, 0}, 0.0), {1, 3, 4}, 5},
    };
    for (const auto& [box, point, distance] : cases) {
        SCOPED_TRACE(testing::Message() << box << " and " << point);
        EXPECT_NEAR(box.Distance(point), distance, 1e-12);
        // Points on the surface are contained, but there is no tolerance: 1e-9 outside is outside.
        EXPECT_EQ(box.Contains(point), distance == 0 ? 1 : 0);
    }
}

TEST(OrientedBox, ScalesAboutItsCentre) {
    QoNRBox box = kUnitCube;
    // The centre stays at 0.5, so a width of 2 starts at -0.5 and a depth of 4 at -1.5.
    box.Scale(2, 1, 4);
    EXPECT_EQ(box, BoxAt({-0.5, 0, -1.5}, {2, 1, 4}));
}

// The receiver keeps the directions of its edges. In the turned case its second edge points along
// -x, so the corner moves to x = 3 and that edge grows to 4 in order to reach back to -1.
TEST(OrientedBox, GrowsAlongItsOwnEdgesToHoldAnother) {
    const QoNRBox away = BoxAt({2, 2, 2}, {1, 1, 1});
    const struct {
        const char* what;
        QoNRBox box, other, expected;
    } cases[] = {
        {"ahead", kUnitCube, BoxAt({2, 0, 0}, {1, 1, 1}), BoxAt({}, {3, 1, 1})},
        {"behind", kUnitCube, BoxAt({-1, -1, -1}, {1, 1, 1}), BoxAt({-1, -1, -1}, {2, 2, 2})},
        {"inside", kUnitCube, QoNRBox({0.5, 0.5, 0.5}, 0.25), kUnitCube},
        {"a flat receiver is replaced", BoxAt({}, {5, 5, 0}), away, away},
        {"an empty argument is a point", away, QoNRBox(), BoxAt({}, {3, 3, 3})},
        {"turned", QoNRBox({}, kAxisY, -kAxisX, kAxisZ), away, QoNRBox({3, 0, 0}, {0, 3, 0}, {-4, 0, 0}, {0, 0, 3})},
    };
    // Copies each case, because Union changes the box it is called on.
    for (auto [what, box, other, expected] : cases) {
        EXPECT_EQ(box.Union(other), S_OK);
        EXPECT_EQ(box, expected) << what;
    }
}

} // namespace
