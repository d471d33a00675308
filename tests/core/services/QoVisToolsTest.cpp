/*
 * Checks that a mesh is loaded from the installation directory with the requested pick mode, and
 * that a model's bounds are measured in its parent's coordinates.
 */
#include "core/services/QoVisTools.h"

#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {

TEST(VisTools, LoadAMeshOfTheInstallationWithItsPickMode) {
    WriteTestFile("resources/graphic/wvrs/Crate.wvr", "wvr 1\nbox 0 0 0 1 1 1\n");
    SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
    // Only flag 1 turns picking off; 0 and 2 leave the mesh pickable.
    for (const int flag : {0, 1, 2}) {
        const KryRepOwner<Kry3DRep> rep(QoVisTools::CreateRepresentation("Crate.wvr", flag));
        ASSERT_TRUE(rep.Get());
        EXPECT_EQ(rep->IsPickable(), flag != 1);
    }
    EXPECT_EQ(QoVisTools::CreateRepresentation("Barrel.wvr", 0), nullptr);
}

TEST(VisTools, MeasureTheFootprintOfAModelButNotItsHeight) {
    const auto model = KryMakeRep<Kry3DBagRep>();
    // The bag moves the box to x 100..104, y 0..2 and z -3..7, which gives the centre (102, 1, 2).
    // The extent is 4 and ignores the larger height of 10.
    AddBox(*AddBag(*model, PoseAt(100, 0, -3)), {0, 0, 0}, {4, 2, 10});
    KryMathPoint sphereCenter;
    KryMathPoint boxCenter;
    double extent = 0;
    double lowestZ = 0;

    QoVisTools::GetModelBoundings(model.Get(), sphereCenter, 0, boxCenter, extent, lowestZ);
    const ExpectedChecks checks{"ipRep"};
    // The null model must leave the results of the first call untouched, which is why they are
    // compared only afterwards.
    QoVisTools::GetModelBoundings(nullptr, sphereCenter, 0, boxCenter, extent, lowestZ);

    EXPECT_TRUE(IsNear(sphereCenter, KryMathPoint(102, 1, 2)));
    EXPECT_TRUE(IsNear(boxCenter, KryMathPoint(102, 1, 2)));
    EXPECT_DOUBLE_EQ(extent, 4);
    EXPECT_DOUBLE_EQ(lowestZ, -3);
}

} // namespace
