/*
 * Sends poses and button states to a 3D pointer and measures the beam it draws in the viewer's
 * scene. Each event is followed by an update of the representation, and the tests then look up the
 * tube among the shown primitives to read its centres and mesh. They cover where the beam ends,
 * how it bends during a press, how it scales, and what happens when the viewer is gone.
 */
#include "selection/stylus/QoSUI3DPointer.h"

#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoStylusRepresentation.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/StylusCodes.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFloatTolerance = 1e-2;

/// The stylus stands at the origin, tilted so that it points along +Y.
class Pointer3D : public testing::Test {
protected:
    void Send(const KryMathTransformation& iPose, unsigned int iMiddle = 0) {
        EXPECT_EQ(pointer->SendStylusEvent({.P_POSE = iPose, .P_MIDDLE = iMiddle}), S_OK);
        EXPECT_EQ(pointer->UpdateRepresentation(), S_OK);
    }

    // Gives the first tube shown, or null when there is none, and checks on the way that it is
    // red.
    QoUnknownPtr<const Kry3DCurvedPipeGP> Tube() const {
        for (const Shown& shown : ShownUnder(viewer.Scene())) {
            if (const auto* const tube = dynamic_cast<const Kry3DCurvedPipeGP*>(shown.primitive.Get())) {
                EXPECT_EQ(shown.color, (KryColor{255, 0, 0}));
                return qoRetain(tube);
            }
        }
        return {};
    }

    // The mesh has 10 vertices to a ring, so ring 25 starts at 250 and vertex 253 is measured
    // against its centre.
    static double Radius(const Kry3DCurvedPipeGP& iTube, std::size_t iRing) {
        return iTube.GetCenters()[iRing].DistanceTo(iTube.GetMesh().vertices[iRing * 10 + 3]);
    }

    const KryMathTransformation tilted = UprightRoom();
    TestViewer viewer;
    std::unique_ptr<QoSUI3DPointer> pointer = std::make_unique<QoSUI3DPointer>(viewer.Get());
};

TEST_F(Pointer3D, SendsWhatTheMiddleButtonDoes) {
    StylusCodes codes(viewer.Window());
    // Any value but 0 counts as pressed, so 7 after 1 is a move and not a new press. The steps
    // give 3, 5, 5, 4 and 2, and the left and right buttons, held throughout, change nothing.
    for (const unsigned int middle : {1, 7, 1, 0, 0})
        pointer->SendStylusEvent({.P_LEFT = 1, .P_MIDDLE = middle, .P_RIGHT = 1});
    EXPECT_EQ(codes.Take(), (std::vector{3, 5, 5, 4, 2}));
}

TEST_F(Pointer3D, EndsTheBeamOnThePickedPointAndBendsItWhilePressed) {
    AddBox(viewer.Scene(), {-100, 700, -100}, {100, 800, 100});
    Send(tilted);
    // The second event is picked with the stylus's own shapes already in the scene, and they must
    // not stop the beam short of the box at y 700.
    Send(tilted);
    auto tube = Tube();
    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->GetCenters().size(), 50U);
    EXPECT_EQ(tube->GetSideCount(), 10);
    EXPECT_TRUE(IsNear(tube->GetCenters().back(), {0, 700, 0}, kFloatTolerance)) << "not on the stylus's own cubes";

    Send(tilted, 1);
    // The press holds the point picked at x 0, so moving the stylus to x 400 bends the beam: it
    // still leaves along +Y but ends at (0, 700, 0).
    Send(PoseAt(400, 0, 0) * tilted, 1);
    tube = Tube();
    const std::vector<KryMathPoint>& centers = tube->GetCenters();
    EXPECT_TRUE(IsNear(centers.front(), {400, 0, 0}));
    EXPECT_TRUE(IsNear((centers[1] - centers[0]).Normalized(), kAxisY, 0.05));
    EXPECT_TRUE(IsNear(centers.back(), {0, 700, 0}, kFloatTolerance));

    // The first event releases and the second is a plain move. The box reaches only to x 100, so
    // the beam now misses it and runs its full 3000.
    Send(PoseAt(400, 0, 0) * tilted);
    Send(PoseAt(400, 0, 0) * tilted);
    EXPECT_TRUE(IsNear(Tube()->GetCenters().back(), {400, 3000, 0}, kFloatTolerance));
}

TEST_F(Pointer3D, ScalesWithThePoseAndLeavesNothingBehind) {
    // A scale of 2 doubles the unpicked length from 3000 to 6000.
    Send(tilted * KryMathTransformation::Scaling(2.0));
    const auto tube = Tube();
    EXPECT_TRUE(viewer->IsRedrawPending());
    EXPECT_TRUE(IsNear(tube->GetCenters().back(), {0, 6000, 0}, kFloatTolerance));
    EXPECT_NEAR(Radius(*tube, 0), 2.0, 1e-4);
    // Ring 25 is 177.5 from the one before, so u is 0.197.
    EXPECT_NEAR(Radius(*tube, 25), 1.1368, 1e-3);

    const KryBoundingBox cubes = viewer.Scene().ComputeBoundingBox();
    // A centre at y 85 shows that the beam is left out of the scene's bounding box, which would
    // otherwise reach to 6000.
    EXPECT_TRUE(IsNear(cubes.GetEnclosingSphere().GetCenter(), {0, 85, 0}, kFloatTolerance));
    pointer.reset();
    EXPECT_EQ(viewer.Scene().GetChildCount(), 0);
}

TEST_F(Pointer3D, RefusesToWorkWithoutAViewerOrASize) {
    Send(tilted);
    // The two Create calls with a zero size account for the first two checks; the others come
    // after the viewer is destroyed, the pointer's destruction included.
    const ExpectedChecks checks{"0<iDiameter", "0<iLength",   "_VuzViewer",
                                "_VuzViewer",  "m_VuzViewer", "SUCCEEDED(DestroyBeamRepresentation())"};
    EXPECT_FALSE(QoStylusRepresentation::Create(viewer.Get(), {}, 0.0F, 80.0F));
    EXPECT_FALSE(QoStylusRepresentation::Create(viewer.Get(), {}, 10.0F, 0.0F));

    viewer.Destroy();
    EXPECT_EQ(pointer->SendStylusEvent({}), E_FAIL);
    EXPECT_EQ(pointer->UpdateRepresentation(), E_FAIL);
    pointer.reset();
}

TEST_F(Pointer3D, FindsTheGivenPathsWhileTheStylusDoesNotPickItself) {
    AddBox(viewer.Scene(), {-100, 700, -100}, {100, 800, 100});
    VisStylusDevice& stylus = *viewer->GetStylusDevice();
    stylus.DisablePicking();
    // This ray comes down from y 1000 and meets the far face at (50, 800, 0), a point the stylus's
    // own pick along +Y cannot give, so the beam's end tells which was used.
    stylus.SetPickPathList(PickAlong(viewer.Scene(), {50, 1000, 0}, -kAxisY));
    Send(tilted);
    EXPECT_TRUE(IsNear(Tube()->GetCenters().back(), {50, 800, 0}, kFloatTolerance));

    stylus.EnablePicking();
    Send(tilted);
    EXPECT_TRUE(IsNear(Tube()->GetCenters().back(), {0, 700, 0}, kFloatTolerance));
    // Leaving has to clear the point found by the event before it.
    viewer.Window().HandleStylusEvent(tilted, QO_LEAVE);
    EXPECT_FALSE(stylus.GetViewerEvent()->GetPointUnder());
}

} // namespace
