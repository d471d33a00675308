/*
 * Checks the behaviours that switch a viewer setting on and off, and the full-screen services
 * beneath one of them. The toggles share a contract, tested in one loop: entering the current
 * state fails, and so does activating after the viewer is destroyed. The other tests look at what
 * a toggle changes and what it gives back. Some restore the earlier setting on deactivation, while
 * the clipping and scale toggles leave their result in place for good.
 */
#include "platform/uitools/KryEventSubscriber.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "rendering/QoSUIScreenServices.h"
#include "rendering/toggles/QoSUIFullScreenToggle.h"
#include "rendering/toggles/QoSUIMasterRenderingToggle.h"
#include "rendering/toggles/QoSUIModelScaleToggle.h"
#include "rendering/toggles/QoSUIMultipipeToggle.h"
#include "rendering/toggles/QoSUIViewerRenderingToggle.h"
#include "rendering/toggles/QoSUIViewpointsClippingToggle.h"
#include "support/Checks.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/TestRoom.h"

#include <functional>

namespace {

class Toggles : public testing::Test {
protected:
    TestViewer viewer;
    TestRoom room;
    // Needs the room and the viewer, so this member and the next have to stay declared below them.
    QoUnknownPtr<QoSUIScreen> wall = room.AddWall("Wall", 3000, 2000, {});
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle =
        QoSUIRenderTargetBundle::Create(viewer.Get(), QoSUIRenderTargetBundleKind::Multipipe);
};

TEST_F(Toggles, RefuseToEnterTheStateThatTheyAreIn) {
    const QoUnknownPtr<QoSUIBehaviour> toggles[] = {
        QoSUIViewerRenderingToggle::Create(bundle, room.ic), QoSUIMultipipeToggle::Create(bundle, room.ic),
        QoSUIMasterRenderingToggle::Create(bundle, true),    QoSUIViewpointsClippingToggle::Create(bundle, room.ic),
        QoSUIModelScaleToggle::Create(bundle, room.ic),      qoMake<QoSUIFullScreenToggle>(viewer.Get(), "", 1)};
    // The toggles work on the same viewer, one after the other, and each is switched off again
    // before the next one starts.
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle->IsA());
        EXPECT_EQ(toggle->Deactivate(), E_FAIL);
        EXPECT_EQ(toggle->Activate(), S_OK);
        EXPECT_EQ(toggle->Activate(), E_FAIL);
        EXPECT_TRUE(toggle->IsActivated());
        EXPECT_EQ(toggle->Deactivate(), S_OK);
        EXPECT_FALSE(toggle->IsActivated());
    }
}

TEST_F(Toggles, FailOnceTheirViewerIsGone) {
    // The toggles are created while the viewer still exists and lose it afterwards. The text
    // beside each is the check it must report, caught separately per toggle.
    const std::pair<QoUnknownPtr<QoSUIBehaviour>, const char*> cases[] = {
        {QoSUIViewerRenderingToggle::Create(bundle, room.ic), "m_pVuzViewer"},
        {QoSUIMultipipeToggle::Create(bundle, room.ic), "vuzViewer"},
        {QoSUIMasterRenderingToggle::Create(bundle, true), "m_pVuzViewer"},
        {QoSUIViewpointsClippingToggle::Create(bundle, room.ic), "m_sceneVP"},
        {QoSUIModelScaleToggle::Create(bundle, room.ic), "pModelBagRep"},
        {qoMake<QoSUIFullScreenToggle>(viewer.Get(), "", 1), "m_pVuzViewer"}};
    viewer.Destroy();
    for (const auto& [toggle, text] : cases) {
        const ExpectedChecks checks{text};
        EXPECT_EQ(toggle->Activate(), E_FAIL) << toggle->IsA();
    }
}

TEST_F(Toggles, ViewerRenderingUndoesOnlyWhatItChanged) {
    // Axis, Z-buffer mode and shadows are set beforehand to the values they should have while the
    // toggle is active. Only the sensor update mode differs, so it alone may change and be changed
    // back.
    viewer->ShowAxis(false);
    KrySetAllZBufferElementMode(true);
    l_KrySupport& letter = *viewer.Window().GetLetter();
    letter.SetShadowsInfo({true});
    letter.SetSensorUpdateInfo({.mode = VisSensorUpdateInfo::Mode::Asynchronous});
    const auto toggle = QoSUIViewerRenderingToggle::Create(viewer.Get());

    toggle->Activate();
    EXPECT_TRUE(letter.GetShadowsInfo().enabled);
    EXPECT_EQ(letter.GetSensorUpdateInfo().mode, VisSensorUpdateInfo::Mode::Synchronous);
    toggle->Deactivate();
    EXPECT_EQ(letter.GetSensorUpdateInfo().mode, VisSensorUpdateInfo::Mode::Asynchronous);
    EXPECT_EQ(viewer.Viewpoint().GetProjectionType(), KryProjectionType::Perspective);
    EXPECT_FALSE(viewer->IsAxisShown());
    EXPECT_TRUE(KryGetAllZBufferElementMode());
}

TEST_F(Toggles, ViewerRenderingKeepsFixedPlanesAcrossBothChangesOfProjection) {
    Kry3DViewpoint& viewpoint = viewer.Viewpoint();
    viewpoint.SetProjectionType(KryProjectionType::Parallel);
    viewpoint.SetClippingMode(KryClippingMode::FixedFar);
    viewpoint.SetClippingValue(5, 50);
    const auto host = qoMake<KryEventSubscriber>();
    // This listener wipes the clipping whenever the viewpoint reports a change, as happens when
    // the projection is switched. The toggle therefore has to put the planes back after the
    // change, not before it.
    host->AddCallback(&viewpoint, KryViewpoint::VIEWPOINT_MODIFIED, [&](KryNotification*) {
        viewpoint.SetClippingMode(KryClippingMode::Automatic);
        viewpoint.SetClippingValue(0, 0);
    });

    const auto toggle = QoSUIViewerRenderingToggle::Create(viewer.Get());
    // Activating leaves the parallel projection and deactivating returns to it, so both directions
    // run through the listener.
    for (const auto change : {&QoSUIBehaviour::Activate, &QoSUIBehaviour::Deactivate}) {
        std::invoke(change, *toggle);
        EXPECT_EQ(viewpoint.GetClippingMode(), KryClippingMode::FixedFar);
        EXPECT_EQ(viewpoint.GetClippingValue(), (KryNearFar{5, 50}));
    }
}

TEST_F(Toggles, MasterRenderingFlipsOnItsKeyOnlyWhileActive) {
    const auto drawMode = [&] { return static_cast<int>(viewer.Window().GetVirtualWindowDrawMode()); };
    const auto send = [&](int iType, unsigned iKey, unsigned iModifiers) {
        viewer.Window().OnKeybdEvent(static_cast<KryKeybdEvent::Type>(iType), iKey, iModifiers);
        return drawMode();
    };
    const auto toggle = QoSUIMasterRenderingToggle::Create(bundle, false);
    EXPECT_EQ(drawMode(), 0);
    toggle->Activate();
    EXPECT_TRUE(viewer.Window().IsAlwaysDrawn());

    // Each of these three events differs in one argument from the one that works, (2, 0x4A, 5),
    // and must leave the draw mode alone.
    EXPECT_EQ(send(1, 0x4A, 5), 0);
    EXPECT_EQ(send(2, 0x4B, 5), 0);
    EXPECT_EQ(send(2, 0x4A, 4), 0);
    EXPECT_EQ(send(2, 0x4A, 5), 1);
    EXPECT_EQ(send(2, 0x4A, 5), 0);

    toggle->Deactivate();
    // The last key press had set the mode to 0, and deactivating brings it to 1. The same key then
    // has no effect, and no listener stays behind on the viewer.
    EXPECT_EQ(drawMode(), 1);
    EXPECT_EQ(send(2, 0x4A, 5), 1);
    EXPECT_EQ(viewer->GetEventListenerCount(), 0);
}

TEST_F(Toggles, ViewpointsClippingCopiesOnlyTheFixedPlanesToEveryScreenForGood) {
    using Clipping = QoSUIScreenClipping;
    const Clipping own{Clipping::Range, 1, 2, 3, 4};
    const auto headset = room.AddHeadsetScreen();
    viewer.Viewpoint().SetClippingValue(10, 900);
    // Both screens are reset first so that a result from the previous mode cannot pass for the new
    // one. The toggle is switched off before the comparison, which shows that the copy is not
    // undone.
    const auto expectCopied = [&](unsigned iMode, const Clipping& iExpected) {
        wall->SetClipping(own);
        headset->SetClipping(own);
        viewer.Viewpoint().SetClippingMode(static_cast<KryClippingMode>(iMode));
        const auto toggle = QoSUIViewpointsClippingToggle::Create(bundle, room.ic);
        toggle->Activate();
        toggle->Deactivate();
        EXPECT_EQ(wall->GetClipping(), iExpected) << iMode;
        EXPECT_EQ(headset->GetClipping(), iExpected) << iMode;
    };
    expectCopied(0, own);
    // Just the plane that the mode fixes is copied, and the other becomes 0: near 10 without the
    // 900, or far 900 without the 10.
    expectCopied(1, {Clipping::FixedNear, 10, 0});
    expectCopied(2, {Clipping::FixedFar, 0, 900});
    expectCopied(3, {Clipping::FixedNearAndFar, 10, 900});
    // The text is expected twice, as there are two screens. An unknown mode also replaces a
    // screen's own clipping with the default.
    const ExpectedChecks checks{"Unknown VP clipping mode", "Unknown VP clipping mode"};
    expectCopied(7, {});
}

TEST_F(Toggles, ModelScaleScalesAboutTheMiddleOfTheModelsBaseForGood) {
    // The two points are opposite corners, so the middle is (100, 0) and the base is at z = 10.
    // Scaled by 3 about that point, the corner (200, 100, 50) moves to (400, 300, 130) while the
    // base stays at its height.
    AddBox(viewer.Scene(), {0, -100, 10}, {200, 100, 50});
    room.ic->ModelScale(3.0);
    const auto toggle = QoSUIModelScaleToggle::Create(bundle, room.ic);
    toggle->Activate();
    toggle->Deactivate();
    EXPECT_TRUE(IsNear(bundle->ModelPose(), KryMathTransformation::Scaling(3.0, {100, 0, 10})));
}

// The monitor list is static and outlives a test, so the constructor sets it anew. The right
// monitor spans 1920 to 3200 in x and 0 to 1024 in y.
class FullScreen : public testing::Test {
protected:
    static constexpr VisRect kLeft{0, 0, 1920, 1080};
    static constexpr VisRect kRight{1920, 0, 1280, 1024};

    FullScreen() { VisDisplayInfo::SetMonitors({{"Left", kLeft}, {"Right", kRight}}); }

    TestViewer viewer;
};

TEST_F(FullScreen, CoversTheNamedMonitorAndMovesOnlyAFrameThatSticksOutOfIt) {
    // The first frame starts 20 left of the monitor. The second ends at 425 + 600 = 1025, one
    // below it. Both move to the monitor's corner and keep their size. The third ends exactly at
    // 3200 and 1024, which still counts as inside.
    const std::pair<VisRect, VisRect> cases[] = {{{1900, 50, 800, 600}, {1920, 0, 800, 600}},
                                                 {{2400, 425, 800, 600}, {1920, 0, 800, 600}},
                                                 {{2400, 424, 800, 600}, {2400, 424, 800, 600}}};
    for (const auto& [before, after] : cases) {
        viewer->SetTopLevelFrame(before);
        EXPECT_EQ(QoSUIScreenServices::EnterFullScreen(viewer.Get(), "Right", 2), S_OK);
        EXPECT_EQ(viewer->GetFullScreenMode(), 2);
        EXPECT_EQ(viewer->GetViewport().width, 1280.0F);
        EXPECT_EQ(viewer->GetTopLevelFrame(), after);

        EXPECT_EQ(QoSUIScreenServices::ExitFullScreen(viewer.Get()), S_OK);
        EXPECT_EQ(viewer.Window().GetFullScreenRect(), VisRect());
        // Leaving full screen gives the viewport the width of the frame again, not that of the
        // monitor.
        EXPECT_EQ(viewer->GetViewport().width, 800.0F);
    }
}

TEST_F(FullScreen, IsRefusedInTheWrongStateOrWithoutAViewer) {
    // Three texts for five refusals: a null viewer and the two wrong states are reported, whereas
    // an unknown monitor name and a destroyed viewer fail without a check.
    const ExpectedChecks checks{"iVuzViewer", "iVuzViewer->IsFullScreen()", "!iVuzViewer->IsFullScreen()"};
    EXPECT_EQ(QoSUIScreenServices::EnterFullScreen(nullptr, "", 1), E_FAIL);
    EXPECT_EQ(QoSUIScreenServices::EnterFullScreen(viewer.Get(), "Unknown", 1), E_FAIL);
    EXPECT_EQ(QoSUIScreenServices::ExitFullScreen(viewer.Get()), E_FAIL);
    viewer->SetFullScreen(1);
    EXPECT_EQ(QoSUIScreenServices::EnterFullScreen(viewer.Get(), "", 1), E_FAIL);

    // Holds a reference of its own, so that the pointer can still be passed on after the viewer is
    // destroyed.
    const QoUnknownPtr<KryVuzViewer> emptied(viewer.Get());
    viewer.Destroy();
    EXPECT_EQ(QoSUIScreenServices::ExitFullScreen(emptied.Get()), E_FAIL);
}

TEST_F(FullScreen, ToggleFallsBackToTheViewersOwnMonitor) {
    // The frame covers x from 1800 to 2600, of which 120 lie on the left monitor and 680 on the
    // right, so the right one counts as the viewer's own.
    viewer->SetTopLevelFrame({1800, 0, 800, 600});
    const auto toggle = qoMake<QoSUIFullScreenToggle>(viewer.Get(), "Unknown", 1);
    EXPECT_EQ(toggle->Activate(), S_OK);
    EXPECT_EQ(viewer.Window().GetFullScreenRect(), kRight);
    // In contrast to EnterFullScreen with a known name, the fallback leaves a frame that sticks
    // out where it is.
    EXPECT_EQ(viewer->GetTopLevelFrame().x, 1800);
    toggle->Deactivate();
    EXPECT_FALSE(viewer->IsFullScreen());
}

TEST_F(FullScreen, ToggleFailsAndStaysInactiveWhenTheViewerStaysWindowed) {
    // Mode 0 means windowed, so the viewer never enters full screen and the activation has to
    // report a failure.
    EXPECT_EQ(qoMake<QoSUIFullScreenToggle>(viewer.Get(), "Left", 0)->Activate(), E_FAIL);

    VisDisplayInfo::SetMonitors({});
    const auto toggle = qoMake<QoSUIFullScreenToggle>(viewer.Get(), "Left", 1);
    EXPECT_EQ(toggle->Activate(), E_FAIL);
    EXPECT_FALSE(toggle->IsActivated());
}

TEST_F(FullScreen, ToggleLeavesAloneWhatTheUserDid) {
    const auto toggle = qoMake<QoSUIFullScreenToggle>(viewer.Get(), "", 1);
    viewer->SetFullScreen(1);
    EXPECT_EQ(toggle->Activate(), S_OK);
    // The viewer was already in full screen, so the call succeeds, but the toggle does not count
    // it as its own doing.
    EXPECT_FALSE(toggle->IsActivated());

    viewer->SetFullScreen(0);
    toggle->Activate();
    viewer->SetFullScreen(0);
    EXPECT_EQ(toggle->Deactivate(), S_OK);
    // Here the user left full screen first. Deactivating succeeds with nothing to do, and the flag
    // stays as the activation set it, so it does not tell whether the viewer is in full screen.
    EXPECT_TRUE(toggle->IsActivated());
}

} // namespace
