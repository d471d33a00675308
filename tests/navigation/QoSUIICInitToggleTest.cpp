/*
 * Checks where the toggle puts the interaction context when it is activated in its different
 * modes. The fixture sets up a camera, a model box and a context with its own scale, ground height
 * and matrix, and PlacementIn returns the matrix that one activation leaves. Most expected
 * matrices are products of a position, a level or tilted orientation and the inverse of the
 * context's scale.
 */
#include "navigation/QoSUIICInitToggle.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/environment/QoSUI3DAmbianceToggle.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestMain.h"
#include "support/TestRoom.h"
#include "support/UpdateCounter.h"
#include "support/Viewer.h"

namespace {

using Mode = QoSUIICInitToggle::Mode;
using Transformation = KryMathTransformation;

/// The desktop camera stands at (10, 20, 3000), heading along -X and looking down a little.
class InitialPlacement : public testing::Test {
protected:
    InitialPlacement() {
        // The camera looks along minus the third column of its orientation, with the second as up,
        // so both come from tilted.
        viewer->GetMain3DViewpoint()->Set({10, 20, 3000}, -tilted.GetColumn(2), tilted.GetColumn(1));
        AddBox(*viewer->GetMain3DViewpoint()->GetBag(), {-1000, -1000, -70}, {1000, 1000, 500});
        room.ic->InteractionContextScale(2.0);
        room.ic->GroundHeight(40);
        room.ic->SetMatrix(start);
    }

    QoUnknownPtr<QoSUIICInitToggle> Make(Mode iMode) const { return QoSUIICInitToggle::Create(bundle, room.ic, iMode); }

    // Goes back to start first, because KeepPlacement builds on the matrix it finds. The toggle
    // itself is a temporary and gone before the matrix is read.
    Transformation PlacementIn(Mode iMode) const {
        room.ic->SetMatrix(start);
        EXPECT_EQ(Make(iMode)->Activate(), S_OK);
        return room.ic->GetMatrix();
    }

    /// The model is of the size that calls for the big showroom.
    QoUnknownPtr<QoSUI3DAmbianceToggle> EnterAmbiance() const {
        const auto ambiance = QoSUI3DAmbianceToggle::Create(bundle, room.ic);
        EXPECT_EQ(ambiance->Activate(), S_OK);
        return ambiance;
    }

    const Transformation start = PoseAt(1, 2, -600) * UprightRoom();
    const Transformation level = Transformation::Rotation(KryPI / 2, kAxisZ) * UprightRoom();
    const Transformation tilted = level * Transformation::Rotation(-0.4, kAxisX);
    // A context scale of 2.0 shows up as a factor of 0.5 in the matrix.
    const Transformation half = Transformation::Scaling(0.5);

    TestRoom room;
    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle =
        QoSUIRenderTargetBundle::Create(viewer.Get(), QoSUIRenderTargetBundleKind::Multipipe);
};

} // namespace

TEST_F(InitialPlacement, EachModeChoosesItsTiltAndHeightAndAppliesTheScaleSilently) {
    const UpdateCounter updates(room.ic);
    const UpdateCounter jumps(room.ic, QoSUIInteractionContext::QoSUIInteractionContextJumped());
    EXPECT_TRUE(IsNear(PlacementIn(Mode::KeepPlacement), start * half));
    // The context lies 850 below the camera, which is 1700 in the room at scale 2.0, so that the
    // head ends up at the camera's 3000.
    EXPECT_TRUE(IsNear(PlacementIn(Mode::Camera), PoseAt(10, 20, 2150) * tilted * half));
    // The lowest point of the box is at -70, and GroundHeight uses the context's 40 in its place;
    // both drop the camera's tilt.
    EXPECT_TRUE(IsNear(PlacementIn(Mode::ModelFloor), PoseAt(10, 20, -70) * level * half));
    EXPECT_TRUE(IsNear(PlacementIn(Mode::GroundHeight), PoseAt(10, 20, 40) * level * half));
    EXPECT_TRUE(IsNear(PlacementIn(Mode::UprightCamera), PoseAt(10, 20, 2150) * level * half));
    EXPECT_TRUE(IsNear(room.head->GetVirtualGlobalPose(), {10, 20, 3000}));
    EXPECT_EQ(updates.Count() + jumps.Count(), 0);
}

// The start matrix lies at -600, so the offset is 600 / 2.0 = 300 and the height 3000 - 300 =
// 2700.
TEST_F(InitialPlacement, WithAHeadsetTheContextsOwnHeightIsTheEyeOffset) {
    room.AddHeadsetScreen();
    EXPECT_TRUE(IsNear(PlacementIn(Mode::UprightCamera), PoseAt(10, 20, 2700) * level * half));
}

TEST_F(InitialPlacement, AnAmbianceOverridesTheModeAndManualPlacementOverridesBoth) {
    const auto ambiance = EnterAmbiance();
    // There is no half here: the ambiance's pose is taken without the context's scale.
    EXPECT_TRUE(IsNear(PlacementIn(Mode::GroundHeight),
                       PoseAt(-3748, -3748, 0) * Transformation::Rotation(-KryPI / 4, kAxisZ) * UprightRoom()));

    SetTestEnvironment("QO_MANUAL_INIT_V", "");
    EXPECT_TRUE(IsNear(PlacementIn(Mode::GroundHeight), start * half));
}

TEST_F(InitialPlacement, KeepsThePlacementWhenTheAmbianceDidNotLoad) {
    SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
    const CapturedChecks missingFiles;
    const auto ambiance = EnterAmbiance();
    EXPECT_TRUE(IsNear(PlacementIn(Mode::AmbianceStartingPose), start * half));
    room.ic->InteractionContextScale(1.0);
    // With scale 1.0 nothing may change at all, hence the exact comparison.
    EXPECT_EQ(PlacementIn(Mode::AmbianceStartingPose), start);
}

TEST_F(InitialPlacement, PlacesOncePerActivationWithTheScaleOfItsCreation) {
    const auto toggle = Make(Mode::KeepPlacement);
    // Comes too late to matter: the toggle keeps the 2.0 it was created with.
    room.ic->InteractionContextScale(10.0);
    EXPECT_EQ(toggle->Activate(), S_OK);
    EXPECT_EQ(toggle->Activate(), E_FAIL);
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), start * half));
    EXPECT_EQ(toggle->Deactivate(), S_OK);
    EXPECT_EQ(toggle->Activate(), S_OK);
    // Deactivating does not undo the placement, so the second activation scales it again, to 0.25
    // in all.
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), start * half * half));
}

TEST_F(InitialPlacement, PlacesNothingInAnUnknownModeOrWithoutItsParts) {
    const auto unknown = Make(Mode{6});
    EXPECT_EQ(unknown->Activate(), E_FAIL);
    EXPECT_FALSE(unknown->IsActivated());

    const ExpectedChecks checks{"iRenderTarget.Get()", "iIC.Get()", "userHead.Get()", "vuzViewer",
                                "m_pMain3Dviewpoint"};
    EXPECT_FALSE(QoSUIICInitToggle::Create(nullptr, room.ic, Mode::Camera));
    EXPECT_FALSE(QoSUIICInitToggle::Create(bundle, nullptr, Mode::Camera));
    EXPECT_FALSE(QoSUIICInitToggle::Create(bundle, qoMake<QoSUIInteractionContext>(), Mode::Camera));
    // Created while the viewer still exists, so the loss shows only at activation, which returns
    // S_OK but leaves the toggle inactive and the context unmoved.
    const auto orphan = Make(Mode::Camera);
    viewer.Destroy();
    EXPECT_FALSE(Make(Mode::Camera));
    EXPECT_EQ(orphan->Activate(), S_OK);
    EXPECT_FALSE(orphan->IsActivated());
    EXPECT_EQ(room.ic->GetMatrix(), start);
}
