/*
 * Checks the length, colour and picking of a pointer beam as it is stretched between points and
 * rebuilt.
 */
#include "rendering/representations/QoPointerRep.h"

#include "support/Scene.h"

namespace {

// Works for beams along -Z, since it reads the length from the box's lowest z. The assertion on
// the count guards the access to shown[0].
void ExpectBeam(const QoPointerRep& iPointer, double iLength, const KryColor& iColor) {
    const std::vector<Shown> shown = ShownUnder(iPointer);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(iPointer.Length(), iLength);
    EXPECT_NEAR(shown[0].worldBox.GetMin().z, -iLength, kGeometryTolerance);
    EXPECT_EQ(shown[0].color, iColor);
    EXPECT_FALSE(shown[0].lit);
}

TEST(PointerRep, StretchesAlongItsOwnDirectionUntilItIsRebuilt) {
    const KryColor normal{136, 189, 213, 255};
    const auto pointer = KryMakeRep<QoPointerRep>(KryMathVector(0, 0, -3), 5000.0F, 2.0F);
    EXPECT_TRUE(IsNear(pointer->Direction(), -kAxisZ));
    ExpectBeam(*pointer, 5000, normal);

    // The points are 50 apart and the factor is 2, so the length is 100. The beam still runs along
    // -Z, not towards the target.
    pointer->SetFromTo({10, 0, 0}, {40, 40, 0}, true, 2.0);
    ExpectBeam(*pointer, 100, {105, 172, 230, 255});
    pointer->Rebuild();
    ExpectBeam(*pointer, 5000, normal);

    pointer->SetFromTo({1, 2, 3}, {1, 2, 3}, false, 1.0);
    ExpectBeam(*pointer, 0, normal);
}

TEST(PointerRep, IsNeverPicked) {
    const auto pointer = KryMakeRep<QoPointerRep>(kAxisX, 100.0F, 2.0F);
    pointer->SetPickMode(KryRep::kPickable);

    // The ray crosses the beam half-way, at (50, 0, 0), so a pickable one would be hit.
    EXPECT_EQ(PickAlong(*pointer, {50, 0, 50}, -kAxisZ).GetPathCount(), 0);
}

} // namespace
