/*
 * Checks that a model is stood in a surrounding room and handed back afterwards, once through a
 * render target bundle with an interaction context and once directly in a viewer's scene. Both
 * fixtures share a viewer, a camera and a box that lies away from the origin, so that a missing or
 * doubled transform shows in the numbers. The model has to be in the scene before activation,
 * because its size decides the room. Results are then read from the context, the bundle or the
 * scene graph, and deactivation has to clear them again.
 */
#include "rendering/environment/QoSUI3DAmbianceToggle.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironment.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/environment/QoSUI3DAmbianceMasterToggle.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestMain.h"

namespace {

/// A desktop viewer that looks down on its scene along +Y.
class AmbianceScene : public testing::Test {
protected:
    // Members are initialised before this body runs, so the viewer already exists. The horizontal
    // part of the sight direction is +Y, the heading that the expected poses start from.
    AmbianceScene() { Camera().Set({0, -1000, 1000}, {0, 1, -1}, {0, 1, 1}); }

    Kry3DViewpoint& Camera() const { return *viewer->GetMain3DViewpoint(); }
    Kry3DBagRep& Scene() const { return *Camera().GetBag(); }
    const KryVisInfiniteEnvironment* Background() const { return viewer->GetSupport()->GetInfiniteEnvironment(); }

    /// Replaces the scene by a box of that width along X, 100 deep and high, whose bottom is centred on kFoot.
    Kry3DRep* SetModel(double iWidth) {
        // For a width of 400 the corners are (800, 1950, 30) and (1200, 2050, 130).
        model = MakeBox(kFoot - KryMathVector(iWidth / 2, 50, 0), kFoot + KryMathVector(iWidth / 2, 50, 100));
        Scene().AddChild(model.Get());
        return model.Get();
    }

    // Points the installation path at the test's own directory, after which rooms that need
    // installed files no longer load.
    static void RemoveInstallation() { SetTestEnvironment("KryInstallPath", TestDirectory().c_str()); }

    static constexpr KryMathPoint kFoot{1000, 2000, 30};

    // Declared ahead of model and in the base of both fixtures, so it is built before and
    // destroyed after what they create from it.
    KryViewerOwner viewer = KryVuz3DViewer::Create(800, 600);
    KryRepOwner<Kry3DRep> model;
};

class Ambiance : public AmbianceScene {
protected:
    QoUnknownPtr<QoSUI3DAmbianceToggle> Create() const { return QoSUI3DAmbianceToggle::Create(bundle, ic); }

    // The model goes in before Create, which already refuses one that is too large.
    QoUnknownPtr<QoSUI3DAmbianceToggle> ActivateFor(double iWidth) {
        SetModel(iWidth);
        auto toggle = Create();
        EXPECT_EQ(toggle->Activate(), S_OK);
        return toggle;
    }

    QoUnknownPtr<QoSUIRenderTargetBundle> bundle =
        QoSUIRenderTargetBundle::Create(viewer.get(), QoSUIRenderTargetBundleKind::Multipipe);
    QoUnknownPtr<QoSUIInteractionContext> ic = qoMake<QoSUIInteractionContext>();
};

TEST_F(Ambiance, StandsAScaledModelOnTheTurntableAsTheDesktopShowsIt) {
    ic->ModelScale(2);
    const auto toggle = ActivateFor(400);
    // Activation is not counted: repeating it while active fails, as does the second Deactivate
    // below.
    EXPECT_EQ(toggle->Activate(), E_FAIL);

    EXPECT_EQ(ic->TurntableHeight(), 710);
    EXPECT_TRUE(IsNear(ic->AmbianceStartingPose().first, {1250, 0, 0}));
    EXPECT_EQ(ic->Model(), bundle->ModelRootRep());
    ASSERT_TRUE(ic->Ambiance() && ic->Turntable() && Background());
    EXPECT_EQ(ic->Ambiance(), bundle->AmbianceRep());
    EXPECT_TRUE(ic->Ambiance()->IsPickable());
    EXPECT_EQ(ic->Turntable()->ComputeBoundingBox().GetMax().z, 710);
    // The foot of the model lands on the centre of the turntable's top. Y, the desktop's heading,
    // turns to -X and gets length 2 from the model scale.
    EXPECT_TRUE(IsNear(bundle->ModelPose() * kFoot, {0, 0, 710}));
    EXPECT_TRUE(IsNear(bundle->ModelPose() * kAxisY, {-2, 0, 0})) << "the desktop's heading is the visitor's";
    EXPECT_TRUE(IsNear(bundle->ModelPose() * kAxisZ, {0, 0, 2}));
    // The box is 100 high and drawn at scale 2, so its centre is 100 above the turntable: 710 +
    // 100 = 810.
    EXPECT_TRUE(IsNear(bundle->ModelRootRep()->GetBoundingElement().GetCenter(), {0, 0, 810}));

    EXPECT_EQ(toggle->Deactivate(), S_OK);
    EXPECT_EQ(toggle->Deactivate(), E_FAIL);
    EXPECT_FALSE(ic->Ambiance() || ic->Turntable() || bundle->AmbianceRep() || Background());
    EXPECT_EQ(ic->TurntableHeight(), 0);
    EXPECT_TRUE(IsNear(ic->AmbianceStartingPose().second, {}));
    EXPECT_TRUE(IsNear(bundle->ModelPose(), {}));
}

TEST_F(Ambiance, TakesTheSmallestRoomThatHoldsTheModelWithAllItsImages) {
    const KryMathVector diagonal = KryMathVector(1, 1, 0).Normalized();
    const struct {
        double width;
        KryMathPoint start;
        KryMathVector direction;
        bool hasTurntable;
        // 0 stands for a room without lights, because the comparison below puts it in for an empty
        // list.
        float lightIntensity;
    } cases[] = {
        {300, {780, 0, 0}, -kAxisX, true, 0.31F},
        {300.5, {1250, 0, 0}, -kAxisX, true, 0.31F},
        {5000, {-3748, -3748, 0}, diagonal, true, 6.0F},
        {80000, {-45000, -57000, 5668.6}, diagonal, false, 0.0F},
    };
    for (const auto& room : cases) {
        SCOPED_TRACE(room.width);
        const auto toggle = ActivateFor(room.width);
        EXPECT_TRUE(IsNear(ic->AmbianceStartingPose().first, room.start));
        EXPECT_TRUE(IsNear(ic->AmbianceStartingPose().second, room.direction));
        EXPECT_EQ(ic->Turntable() != nullptr, room.hasTurntable);

        ASSERT_TRUE(Background());
        const KryVisInfiniteEnvironmentExtendedData& data = Background()->GetData();
        EXPECT_EQ(data.lights.empty() ? 0.0F : data.lights[0].intensity, room.lightIntensity);
        EXPECT_TRUE(data.plane.shown);
        EXPECT_EQ(data.plane.shader.has_value(), room.hasTurntable);
        const KryVisShader& sky = std::get<KryVisShaderBackgroundEnvData>(data.backgrounds.at(0)).shader;
        EXPECT_FALSE(std::get<KryUnicodeString>(sky.parameters.at("s_SkyMap")).IsEmpty());
        // The lighting is a variant. If it holds neither of the two kinds, std::get in the else
        // branch throws and the test fails as well.
        if (const auto* const maps = std::get_if<KryVisMappedSkyLighting>(&data.skyLighting))
            EXPECT_TRUE(maps->diffuseMap.Contains("Diffuse") && maps->specularMap.Contains("Specular"));
        else
            EXPECT_TRUE(std::get<KryVisProceduralSkyLighting>(data.skyLighting).reflectionMap.Contains("hangar_refl"));
        toggle->Deactivate();
    }
}

TEST_F(Ambiance, IsRefusedWithoutItsCollaboratorsOrForAModelThatNoRoomHolds) {
    // Half of 80001 would fit, yet Create refuses, so it measures the model without the scale. The
    // scale counts at activation.
    SetModel(80001);
    ic->ModelScale(0.5);
    EXPECT_FALSE(Create());

    // Opened after the refusal for size, so it covers just the two null arguments.
    const ExpectedChecks checks{"iRenderTarget.Get()", "iIC.Get()"};
    EXPECT_FALSE(QoSUI3DAmbianceToggle::Create(nullptr, ic));
    EXPECT_FALSE(QoSUI3DAmbianceToggle::Create(bundle, nullptr));
}

TEST_F(Ambiance, TiltsZOntoTheGroundAxis) {
    ic->GroundAxis(kAxisY);
    const auto toggle = ActivateFor(400);

    // Z is tilted onto Y and then shares the turn that takes Y to -X. The foot still lands on the
    // turntable's centre.
    EXPECT_TRUE(IsNear(bundle->ModelPose() * kAxisZ, -kAxisX));
    EXPECT_TRUE(IsNear(bundle->ModelPose() * kFoot, {0, 0, 710}));
}

TEST_F(Ambiance, IsActiveButEmptyWithTheLastPoseWhenNoRoomLoads) {
    const auto toggle = ActivateFor(400);
    const KryMathTransformation lastPose = bundle->ModelPose();
    // Has to deactivate first, since a second Activate in a row fails. Deactivation resets the
    // bundle's pose to identity, so finding lastPose again shows that the toggle itself remembers
    // it.
    const auto expectUnloaded = [&] {
        toggle->Deactivate();
        EXPECT_EQ(toggle->Activate(), S_OK);
        EXPECT_TRUE(toggle->IsActivated());
        EXPECT_FALSE(ic->Ambiance() || ic->Turntable() || Background());
        EXPECT_TRUE(IsNear(ic->AmbianceStartingPose().first, {}));
        EXPECT_TRUE(IsNear(bundle->ModelPose(), lastPose));
    };

    // At this scale the box is 400000 wide, more than the rooms hold. The scale returns to 1
    // afterwards, so that the second failure comes from the missing installation alone.
    ic->ModelScale(1000);
    expectUnloaded();
    ic->ModelScale(1);
    RemoveInstallation();
    expectUnloaded();
}

TEST_F(Ambiance, ShowsOnlyABareTurntableOnRequest) {
    SetTestEnvironment("QO_NO_NATURAL_AMBIANCE", "");
    const auto showroom = ActivateFor(400);
    ASSERT_TRUE(ic->Turntable());
    EXPECT_TRUE(ShownUnder(*ic->Ambiance()->GetChild(0)).empty());
    EXPECT_EQ(ic->Turntable()->ComputeBoundingBox().GetSize().x, 5000);
    showroom->Deactivate();

    // The bare ambiance needs no installed files: it still appears, though a model 6000 wide gets
    // no turntable.
    RemoveInstallation();
    const auto hangar = ActivateFor(6000);
    EXPECT_TRUE(ic->Ambiance() && !ic->Turntable());
}

TEST_F(Ambiance, OutlivesItsViewer) {
    const auto toggle = ActivateFor(400);
    viewer.reset();
    EXPECT_EQ(toggle->Deactivate(), S_OK);

    // With the viewer gone, Activate reports a failed check but still returns S_OK.
    const ExpectedChecks checks{"vuzViewer"};
    EXPECT_EQ(toggle->Activate(), S_OK);
}

class MasterAmbiance : public AmbianceScene {
protected:
    QoUnknownPtr<QoSUI3DAmbianceMasterToggle> toggle =
        qoMake<QoSUI3DAmbianceMasterToggle>(viewer.get(), &Camera(), kAxisZ);
};

TEST_F(MasterAmbiance, GroupsTheModelsOnTheTurntableAndGivesThemBack) {
    Kry3DRep* const box = SetModel(400);
    // Attaching is a separate step that is refused until the toggle is active.
    EXPECT_EQ(toggle->AttachToMainBagRep(), E_FAIL);
    ASSERT_EQ(toggle->Activate(), S_OK);
    EXPECT_EQ(toggle->Activate(), E_FAIL);
    ASSERT_EQ(toggle->AttachToMainBagRep(), S_OK);

    EXPECT_EQ(Scene().GetChildren(), (std::vector<Kry3DRep*>{toggle->ModelGroupRep(), toggle->AmbianceBagRep()}));
    EXPECT_EQ(toggle->ModelGroupRep()->GetChild(0), box);
    EXPECT_TRUE(IsNear(toggle->ModelGroupRep()->GetPose() * kFoot, {0, 0, 710}));
    EXPECT_TRUE(toggle->TurntableRep() && Background());
    EXPECT_EQ(toggle->AmbianceLength(), 710);

    // Added on the turntable's top while the models are grouped. Deactivate carries it back by the
    // inverse of the group's pose, from (0, 0, 710) to the foot at (1000, 2000, 30).
    Kry3DBagRep* const latecomer = AddBag(Scene(), PoseAt(0, 0, 710));
    EXPECT_EQ(toggle->Deactivate(), S_OK);
    EXPECT_EQ(toggle->Deactivate(), E_FAIL);
    // The latecomer stayed in the scene and so comes first; the box is put back behind it.
    EXPECT_EQ(Scene().GetChildren(), (std::vector<Kry3DRep*>{latecomer, box}));
    EXPECT_TRUE(IsNear(latecomer->GetPose().GetOrigin(), kFoot));
    EXPECT_FALSE(toggle->ModelGroupRep() || toggle->AmbianceBagRep() || toggle->TurntableRep() || Background());
    // The eye ends 710 above where the fixture put it: 1000 + 710 = 1710.
    EXPECT_TRUE(IsNear(Camera().GetEyePosition(), {0, -1000, 1710}));
}

TEST_F(MasterAmbiance, LeavesTheModelsToTheSceneWhenItIsReleasedWhileActive) {
    Kry3DRep* const box = AddCube(Scene(), {}, 100);
    toggle->Activate();
    toggle->AttachToMainBagRep();

    // Drops the toggle without Deactivate, so its destruction has to return the box to the scene.
    toggle.Reset();

    EXPECT_EQ(Scene().GetChildren(), std::vector{box});
}

TEST_F(MasterAmbiance, MovesNothingAfterAFailedLoad) {
    SetModel(400);
    // A successful round comes first and leaves a group pose behind, which the failed round must
    // not apply to the latecomer.
    toggle->Activate();
    toggle->AttachToMainBagRep();
    toggle->Deactivate();

    RemoveInstallation();
    toggle->Activate();
    toggle->AttachToMainBagRep();
    Kry3DBagRep* const latecomer = AddBag(Scene());
    toggle->Deactivate();

    EXPECT_TRUE(IsNear(latecomer->GetPose(), {}));
}

TEST_F(MasterAmbiance, StaysInactiveWithoutAViewpoint) {
    toggle = qoMake<QoSUI3DAmbianceMasterToggle>(viewer.get(), nullptr, kAxisZ);

    const ExpectedChecks checks{"m_pMain3Dviewpoint"};
    // S_OK does not prove that the toggle is active; IsActivated has to be asked.
    EXPECT_EQ(toggle->Activate(), S_OK);
    EXPECT_FALSE(toggle->IsActivated());
}

} // namespace
