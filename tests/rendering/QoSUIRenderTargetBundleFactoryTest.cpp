/*
 * Builds bundles from a test viewer and a test room and checks what their toggles do to the
 * viewer's windows, viewpoints and displays. The path is the same throughout: screens and flags
 * are set first, Build turns them into a bundle, Activate switches the viewer over, Update steps
 * the toggles and Deactivate puts the earlier state back. Problems are reported as checks, which
 * the cases collect or expect by their text.
 */
#include "rendering/QoSUIRenderTargetBundleFactory.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironment.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "support/Checks.h"
#include "support/TestRoom.h"
#include "support/Viewer.h"

namespace {

using SensorMode = VisSensorUpdateInfo::Mode;
using DrawMode = KryGraphicWindow::VirtualWindowDrawMode;

class BundleFactory : public testing::Test {
protected:
    QoUnknownPtr<QoSUIScreen> AddWall(unsigned iDesktopX = 0) const {
        // The wall measures 3000 by 2000 and shows 1500 by 1000 pixels, which gives half a pixel
        // per unit of length and square pixels.
        const auto wall = room.AddWall("Wall", 3000, 2000, {});
        wall->SetDisplayResolution(1500, 1000);
        wall->SetDisplayPosition(iDesktopX, 0);
        return wall;
    }

    // Screens and factory flags have to be set before this call, since the bundle is built and
    // activated here. The one Update is what fills in the displays.
    void Start() {
        bundle = factory->Build();
        bundle->Activate();
        bundle->Update();
    }

    // Usable only in multipipe mode: outside it the window has no multipipe data, and this would
    // dereference null.
    const VisMultipipeData& Pipes() const { return *viewer.Window().GetMultipipeData(); }
    const std::vector<VisDisplayProperties>& Displays() const { return Pipes().GetConfiguration().GetDisplays(); }
    KryGraphicWindow& FirstDisplay() const { return *viewer.Window().GetSubWindow(0); }

    TestViewer viewer;
    TestRoom room;
    // Members are initialised in the order of their declaration, so viewer and room must stay
    // above the factory, which is created from both.
    QoUnknownPtr<QoSUIRenderTargetBundleFactory> factory =
        QoSUIRenderTargetBundleFactory::Create(viewer.Get(), room.ic);
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle;
};

TEST_F(BundleFactory, GivesEachWallADisplayInScreenOrder) {
    AddWall(0);
    AddWall(1500)->SetMainScreen(1);
    AddWall(3000);
    // Set before the start, so that each display also gets a slave of this second viewpoint beside
    // that of the main one.
    const auto second = qoMake<Kry3DViewpoint>();
    viewer->SetV3DViewpoint(second.Get());
    Start();
    bundle->Update();

    const std::vector<QoVRDisplay> displays = bundle->VRDisplays();
    ASSERT_EQ(displays.size(), 3U);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(Displays()[index].GetScreenRect(), (VisRect{1500 * index, 0, 1500, 1000}));
        EXPECT_EQ(Displays()[index].IsRefWall(), index == 1);
        EXPECT_EQ(Pipes().GetDisplayIndex(displays[index].GraphicWindow().Get()), index);
        EXPECT_EQ(displays[index].GraphicWindow()->GetViewport(), (VisViewport{1500, 1000, 0.5F, 1.0F}));
        EXPECT_TRUE(displays[index].GraphicWindow()->IsDisplayPrepared());
        EXPECT_EQ(displays[index].Viewpoint(), &viewer.DisplayViewpoint(index));
        EXPECT_EQ(displays[index].SecondViewpoint(), Pipes().GetSlaveViewpoint(second.Get(), index));
    }
}

TEST_F(BundleFactory, PutsTheViewerBackAsItFoundIt) {
    AddWall();
    viewer.Viewpoint().SetProjectionType(KryProjectionType::Parallel);
    Start();
    bundle->Update();
    // Holds a reference of its own, because the modes of this window are read again after
    // Deactivate, when the viewer's window has no multipipe data left.
    const QoUnknownPtr<KryGraphicWindow> display(&FirstDisplay());

    // One list serves both states: each line compares a condition with iOn, so a setting that
    // Deactivate fails to put back shows up in the second call.
    const auto expectImmersive = [&](bool iOn) {
        SCOPED_TRACE(iOn ? "active" : "inactive");
        EXPECT_EQ(viewer.Viewpoint().GetProjectionType() == KryProjectionType::Perspective, iOn);
        EXPECT_EQ(viewer->IsMultipipeMode(), iOn);
        EXPECT_EQ(viewer.Window().GetMultipipeData() != nullptr, iOn);
        EXPECT_EQ(viewer->IsImmersiveDisplay(), iOn);
        EXPECT_EQ(viewer->IsInVirtualRealityMode(), iOn);
        EXPECT_EQ(viewer->IsAxisShown(), !iOn);
        EXPECT_EQ(KryGetAllZBufferElementMode(), iOn);
        EXPECT_EQ(viewer.Window().GetLetter()->IsAlgoActive(VisAlgo::AllZBufferElements), iOn);
        EXPECT_EQ(viewer.Window().GetOverloadCount(), iOn ? 1 : 0);
        EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode() == DrawMode::Off, iOn);
        EXPECT_EQ(viewer->GetCallbackCount(KryVuzViewer::VIEWER_BACKGROUND_CHANGED), iOn ? 1 : 0);
        EXPECT_EQ(bundle->VRDisplays().size(), iOn ? 1U : 0U);
        for (const KryGraphicWindow* const window : {&viewer.Window(), display.Get()}) {
            EXPECT_EQ(window->GetHighlightRenderingMode() == VisHighlightMode::Outline, iOn);
            EXPECT_EQ(window->GetPreHighlightRenderingMode() == VisHighlightMode::Outline, iOn);
        }
    };
    expectImmersive(true);
    bundle->Deactivate();
    expectImmersive(false);
}

TEST_F(BundleFactory, ReportsRatherThanStopsWhenSteppedAfterItsViewerHasClosed) {
    AddWall();
    Start();
    viewer.Destroy();
    // Capturing starts after the viewer is gone, so the texts come from the Update alone. It has
    // to return after reporting that the main viewpoint is missing.
    const CapturedChecks checks;
    bundle->Update();
    EXPECT_THAT(checks.Texts(), testing::Contains("pMain3DViewpoint"));
}

TEST_F(BundleFactory, HandsItsFlagsToTheToggles) {
    AddWall();
    factory->MirrorWindow(true);
    factory->Highlight(false);
    factory->OpenXR(true);
    factory->MasterRendering(true);
    factory->AsynchronousRendering(true);
    KrySetPreHighlightMode(VisHighlightMode::Color);
    Start();

    const VisImmersiveData& immersive = *viewer.Window().GetImmersiveData();
    EXPECT_TRUE(immersive.GetHMDMirroringActivation());
    EXPECT_TRUE(immersive.GetOpenXRActivation());
    EXPECT_TRUE(immersive.GetPreHighlightActivation());
    EXPECT_FALSE(FirstDisplay().GetHighlightRenderingMode());
    EXPECT_FALSE(FirstDisplay().GetPreHighlightRenderingMode());
    // The mirror flag keeps the desktop window drawing; without it the draw mode is Off while the
    // bundle is active.
    EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode(), DrawMode::On);
    EXPECT_EQ(viewer.Window().GetLetter()->GetSensorUpdateInfo().mode, SensorMode::Asynchronous);
    bundle->Deactivate();
    EXPECT_EQ(viewer.Window().GetLetter()->GetSensorUpdateInfo().mode, SensorMode::Synchronous);
}

TEST_F(BundleFactory, LocksTheGroundOnceThereIsOneAndFollowsItsChanges) {
    AddWall();
    factory->GroundLock(true);
    Start();
    // With no ground to lock onto, the display gets no overload yet; it appears with the first
    // Update after a ground has been set.
    EXPECT_EQ(FirstDisplay().GetOverloadCount(), 0);

    const auto setGround = [&](KryVisPlaneEnvData iGround) {
        const auto environment = KryVisInfiniteEnvironment::Create();
        environment->SetPlane(std::move(iGround));
        viewer.Window().SetInfiniteEnvironment(environment.Get());
    };
    setGround({.shown = true, .placement = {{{0, 0, -5}, 100}}});
    bundle->Update();
    EXPECT_EQ(FirstDisplay().GetOverloadCount(), 1);
    // No Update follows this change, yet the locked ground must already show the new origin and
    // radius.
    setGround({.shown = true, .placement = {{{0, 0, -9}, 200}}});
    // Without a scene this last ground has no place of its own, so the lock holds.
    setGround({.shown = true});
    EXPECT_EQ(FirstDisplay().GetOverloadCount(), 1);
    EXPECT_EQ(FirstDisplay().ComputeResultGroundProperties()->origin.z, -9.0);
    EXPECT_EQ(FirstDisplay().ComputeResultGroundProperties()->radius, 200.0);
}

TEST_F(BundleFactory, DoublesTheWidthOfASideBySideHeadsetThatHasNoPhysicalSizeYet) {
    AddWall();
    const auto screen = room.AddHeadsetScreen();
    screen->SetStereoscopyMode(e_QO_Stereoscopy_Passive_SideBySide);
    screen->SetPhysicalSize(0, 0);
    screen->SetDisplayResolution(1440, 1600);
    screen->SetRenderTargetSize({2000, 2200});
    screen->SetRenderTargetFlag(1);
    screen->SetUseOffscreenFrameBuffer(1);
    Start();

    ASSERT_EQ(Displays().size(), 1U);
    // The headset takes precedence over the wall. Two eyes side by side make 2 * 1440 = 2880
    // pixels, and the render target grows likewise from 2000 to 4000. Without a physical size both
    // scale factors stay at 1.
    EXPECT_EQ(Displays()[0].GetViewport(), (VisViewport{2880, 1600, 1.0F, 1.0F}));
    EXPECT_TRUE(Displays()[0].UsesOffscreenFrameBuffer());
    EXPECT_EQ(Pipes().GetRenderSize(), (VisMultipipeData::Size{4000, 2200}));
    EXPECT_TRUE(Pipes().GetRenderTargetFlag());
    EXPECT_FALSE(Pipes().GetCompositorMode());
    EXPECT_EQ(FirstDisplay().GetOverloadCount(), 0);
}

TEST_F(BundleFactory, GivesASeeThroughCompositorHeadsetNoShadowsAndABlackBackground) {
    const auto screen = room.AddHeadsetScreen();
    screen->SetStereoscopyMode(e_QO_Stereoscopy_Passive_SideBySide_Compositor);
    screen->SetStereoOption(1);
    screen->SetPhysicalSize(400, 100);
    screen->SetDisplayResolution(100, 50);
    viewer.Window().GetLetter()->SetShadowsInfo({true});
    Start();

    EXPECT_TRUE(Pipes().GetCompositorMode());
    // The width is not doubled here. Vertically 50 pixels on 100 units give 0.5. The screen is 4
    // times as wide as high but has only twice as many pixels across, so a pixel is 2 times as
    // wide as high.
    EXPECT_EQ(Displays()[0].GetViewport(), (VisViewport{100, 50, 0.5F, 2.0F}));
    EXPECT_EQ(FirstDisplay().GetOverloadCount(), 1);
    EXPECT_FALSE(viewer.Window().GetLetter()->GetShadowsInfo().enabled);
    bundle->Deactivate();
    EXPECT_TRUE(viewer.Window().GetLetter()->GetShadowsInfo().enabled);
}

TEST_F(BundleFactory, FallsBackToTheWallsThenToNoTogglesForActiveStereoWithoutPupillaryDistance) {
    const auto wall = AddWall(77);
    // Active stereo needs a pupillary distance above zero, so the headset is reported and passed
    // over. The desktop position of 77 shows that the display comes from the wall.
    room.AddHeadsetScreen()->SetStereoscopyMode(e_QO_Stereoscopy_Active);
    room.cyclops->SetPupillaryDistance(0.0);
    {
        const ExpectedChecks checks{"pupillaryDist>0."};
        Start();
        EXPECT_EQ(Displays().at(0).GetScreenRect().x, 77);
        bundle->Deactivate();
    }

    // Now the wall fails for the same reason: one check for each of the two attempts, then one for
    // the toggle that neither could supply. The bundle still activates, but changes nothing in the
    // viewer's mode.
    wall->SetStereoscopyMode(e_QO_Stereoscopy_Active);
    const ExpectedChecks checks{"pupillaryDist>0.", "pupillaryDist>0.", "mpToggle.Get()"};
    Start();
    EXPECT_FALSE(viewer->IsInVirtualRealityMode());
    EXPECT_TRUE(bundle->VRDisplays().empty());
}

TEST_F(BundleFactory, CopiesTheRenderingStyleOnlyWhileItDiffersFromThatAtActivation) {
    AddWall();
    viewer.Viewpoint().SetRenderingStyle(1);
    Start();
    // Style 2 differs from the 1 found at activation and is copied. Going back to 1 matches that
    // starting value, so nothing is copied and the display stays at 2.
    for (const int style : {2, 1}) {
        viewer.Viewpoint().SetRenderingStyle(style);
        bundle->Update();
        EXPECT_EQ(viewer.DisplayViewpoint(0).GetRenderingStyle(), 2);
    }
}

TEST_F(BundleFactory, WaitsForTheViewerToBuildItsDisplayWindows) {
    AddWall();
    bundle = factory->Build();
    bundle->Activate();
    // Takes the display windows away between activation and the first step. Update must then do
    // without them and catch up once they are back, rather than give up for good.
    viewer->SetMultipipeMode(false);
    bundle->Update();
    EXPECT_TRUE(bundle->VRDisplays().empty());
    EXPECT_FALSE(viewer.Window().GetHighlightRenderingMode());

    viewer->SetMultipipeMode(true);
    bundle->Update();
    EXPECT_EQ(bundle->VRDisplays().size(), 1U);
    EXPECT_TRUE(FirstDisplay().GetHighlightRenderingMode());
}

TEST_F(BundleFactory, BuildsABundleThatIsFreedWithItsTogglesWithoutEverBeingActivated) {
    // Only the clipping toggle holds on to the wall once the room is gone.
    const QoWeakPtr<QoSUIScreen> wall = AddWall();
    bundle = factory->Build();
    const QoWeakPtr<QoSUIRenderTargetBundle> weakBundle = bundle;
    factory.Reset();
    // Replacing the room drops its own hold on the wall, leaving the one within the bundle. A
    // cycle between bundle and toggles would keep both weak pointers set at the end.
    room = TestRoom();
    EXPECT_TRUE(wall);

    bundle.Reset();
    EXPECT_FALSE(weakBundle);
    EXPECT_FALSE(wall);
}

TEST_F(BundleFactory, BuildsNothingWithoutViewerOrContext) {
    const ExpectedChecks checks{"iViewer", "iIC.Get()", "viewer.Get()"};
    EXPECT_FALSE(QoSUIRenderTargetBundleFactory::Create(nullptr, room.ic));
    EXPECT_FALSE(QoSUIRenderTargetBundleFactory::Create(viewer.Get(), nullptr));
    // The factory outlives the viewer here, so Build has to notice that it is gone.
    viewer.Destroy();
    EXPECT_FALSE(factory->Build());
}

} // namespace
