/*
 * Drives a complete viewer with a recording renderer and checks what comes out: the views, cameras
 * and objects drawn, and their order among the window events. Tests set up the scene through
 * TestViewer, call Draw or RunFrame, and read renderer.Views(), which holds the views of the
 * latest draw alone. Others send mouse, stylus and key input, or push and pop environments and
 * highlight modes. Several destroy the viewer or drop objects in the middle of a call, to check
 * that it copes with that. The projection algorithms live in a repository shared by the whole
 * process, so registrations have to go with their viewer.
 */
#include "support/Viewer.h"

#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvGroundOverload.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironment.h"
#include "platform/uitools/KryEventSubscriber.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "platform/visbase/VisStylusDevice.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"
#include "support/Scene.h"

#include <atomic>
#include <thread>

namespace {

using Log = std::vector<std::string>;

class FixedAlgo final : public QoVPMatrixAlgo {
public:
    QoVPMatrixResult Compute(const QoVPMatrixRequest& iRequest) override {
        // Keeps the latest request, so that a test can see what the viewer asked for.
        request = iRequest;
        return result;
    }

    QoVPMatrixRequest request;
    // Not valid unless a test fills it in, and the viewer then falls back on its own camera.
    QoVPMatrixResult result;
};

class LoggingListener final : public KryVisuEventListener2Adapter {
public:
    LoggingListener(std::string iName, Log& ioLog) : m_name(std::move(iName)), m_log(ioLog) {}

    int OnMouseEvent(KryNotification* iEvent) override {
        m_log.push_back(iEvent->IsA());
        return kHandled;
    }

    int KeyboardAction(KryKeybdEvent*) override {
        m_log.push_back(m_name);
        if (onKey)
            onKey();
        // Does not stop the others: in the listener test, "late" is called although "early" has
        // already returned this.
        return kHandled;
    }

    std::function<void()> onKey;

private:
    std::string m_name;
    Log& m_log;
};

class Viewer : public testing::Test {
protected:
    void On(KryCallbackSource& ioSource, KryCallbackEvent iEvent, const std::function<void()>& iAction) {
        // The action is captured by value, as the caller's lambda is usually a temporary that is
        // gone before the event comes.
        subscriber->AddCallback(&ioSource, iEvent, [iAction](KryNotification*) { iAction(); });
    }

    // Declared before viewer so that it outlives it. The subscriber comes last and is destroyed
    // first, which ends its callbacks before the log and the viewer go.
    Log log;
    TestViewer viewer;
    QoUnknownPtr<KryEventSubscriber> subscriber = qoMake<KryEventSubscriber>();
};

TEST_F(Viewer, AnnouncesItsEndWhileWholeWhoeverStillHoldsIt) {
    const QoUnknownPtr<KryVuzViewer> held(viewer.Get());
    const QoWeakPtr<KryVuzViewer> weak(held);
    const KryRepWeakRef model = AddCube(viewer.Scene(), {}, 10);
    viewer.EnterMultipipe(2);
    // Window, model and weak references must all still be good while this event is sent. They are
    // cleared after it, even though held keeps the object itself alive.
    On(*held, KryVuzViewer::VIEWER_DESTROYED,
       [&] { log.push_back(weak && held->HasWindow() && model ? "whole" : "gone"); });

    viewer.Destroy();
    EXPECT_EQ(log, Log{"whole"});
    EXPECT_FALSE(weak);
    EXPECT_FALSE(model);
    EXPECT_EQ(held->GetMain3DViewpoint(), nullptr);
    // A viewer that was destroyed but is still held accepts the call and counts no draw.
    held->Draw();
    EXPECT_EQ(held->GetDrawCount(), 0);
}

TEST_F(Viewer, DrawsEachDisplayInOrderBetweenTheTimeWarpEventsThenSwaps) {
    const Kry3DRep* const model = AddCube(viewer.Scene(), {}, 10);
    viewer.EnterMultipipe(2);
    // Put into the second display's own bag, so it may show up in view 1 but not in view 0.
    const Kry3DRep* const onSecondOnly = AddCube(*viewer.DisplayViewpoint(1).GetBag(), {}, 10);
    // Logs how many views were rendered by the time of each event: 0 at the beginning of the time
    // warp, 2 after both displays, and 3 at the swap, when the virtual window is drawn too.
    for (const KryCallbackEvent event :
         {KryGraphicWindow::GRAPHICWINDOW_BEGINTIMEWARP, KryGraphicWindow::GRAPHICWINDOW_ENDTIMEWARP,
          KryGraphicWindow::GRAPHICWINDOW_SWAP})
        On(viewer.Window(), event, [this] { log.push_back(std::to_string(viewer.renderer.Views().size())); });

    viewer->Draw();
    EXPECT_EQ(log, (Log{"0", "2", "3"}));
    EXPECT_EQ(viewer.renderer.Views()[0].reps, std::vector<const KryRep*>{model});
    EXPECT_EQ(viewer.renderer.Views()[1].reps, (std::vector<const KryRep*>{model, onSecondOnly}));
    EXPECT_EQ(viewer.renderer.Views()[2].display, VisView::kVirtualWindow);

    viewer.Window().SetVirtualWindowDrawMode(KryGraphicWindow::VirtualWindowDrawMode::Off);
    viewer->Draw();
    EXPECT_EQ(viewer.renderer.Views().size(), 2U);

    // Back to a single view, which shows the common scene without the displays.
    viewer->SetMultipipeMode(false);
    viewer->Draw();
    ASSERT_EQ(viewer.renderer.Views().size(), 1U);
    EXPECT_TRUE(viewer.renderer.View(0).Shows(model));
}

TEST_F(Viewer, SurvivesBeingDestroyedInTheMiddleOfADraw) {
    viewer.EnterMultipipe(2);
    // The first display's swap comes before the second display is drawn, so one recorded view
    // means that the draw stopped there instead of going on with a destroyed viewer.
    On(*viewer.Window().GetSubWindow(0), KryGraphicWindow::GRAPHICWINDOW_SWAP, [this] { viewer.Destroy(); });
    viewer->Draw();
    EXPECT_EQ(viewer.renderer.Views().size(), 1U);
}

TEST_F(Viewer, TakesAnEyeFromItsAlgorithmOrElseFromItsStereoViewpoint) {
    // Centre and radius are set by hand to recognisable values: the algorithm's request must carry
    // the 3 as centerZ and the 40 as radius.
    AddCube(viewer.Scene(), {}, 10)->SetBoundingElement({{1, 2, 3}, 40});
    const auto right = qoMake<Kry3DViewpoint>(viewer.Viewpoint());
    right->SetEyePosition({30, -1000, 0});
    viewer.Viewpoint().SetStereoViewpoint(qoMake<Kry3DViewpoint>(), right);
    viewer->SetStereoMode(VisStereoMode::Active, 60.0F);

    const auto algo = std::make_shared<FixedAlgo>();
    // The matrix gives the eye's axes and then its position (7, 8, 9). The scene point (7, 9, 9)
    // is (0, 1, 0) away from it, which lies along the eye's first axis, and so becomes (1, 0, 0)
    // as seen from the eye. The two depth planes are both 5.
    algo->result = {true, {-1, 2, -3, 4, 5, 5}, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1}};
    QoVPAlgoRepository& repository = *QoVPAlgoRepository::Instance();
    repository.RegisterMatrixAlgo(viewer.Window().GetLetter(), QoVPRole::Left, algo);
    // Its result is not valid, so the right eye must come from the stereo viewpoint at x = 30.
    repository.RegisterMatrixAlgo(viewer.Window().GetLetter(), QoVPRole::Right, std::make_shared<FixedAlgo>());
    viewer->Draw();

    ASSERT_EQ(viewer.renderer.Views().size(), 2U);
    const RecordedView& left = viewer.renderer.View(0, QoVPRole::Left);
    // Planes that coincide are given depth.
    EXPECT_EQ(left.frustum, (VisFrustum{-1, 2, -3, 4, 5, 10}));
    EXPECT_TRUE(IsNear(left.eyeFromScene * KryMathPoint(7, 9, 9), {1, 0, 0}));
    EXPECT_EQ(algo->request.centerZ, 3.0F);
    EXPECT_EQ(algo->request.radius, 40.0F);
    EXPECT_TRUE(IsNear(viewer.renderer.View(0, QoVPRole::Right).eyePosition, {30, -1000, 0}));

    viewer.Destroy();
    // Destroying the viewer removes both algorithms. The repository is shared, so leftovers would
    // reach later tests.
    EXPECT_EQ(repository.GetMatrixAlgoCount(), 0);
}

TEST_F(Viewer, HandsTheRendererNoNumberThatIsNotFinite) {
    const auto algo = std::make_shared<FixedAlgo>();
    // Declared valid, but its position holds a NaN, so the viewer has to look at the numbers and
    // not just at the flag.
    algo->result = {true, {-1, 1, -1, 1, 5, 10}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, NAN, 0, 0, 1}};
    QoVPAlgoRepository::Instance()->RegisterMatrixAlgo(viewer.Window().GetLetter(), QoVPRole::Main, algo);
    viewer->Draw();
    // The camera stands in for an algorithm whose eye is nowhere.
    EXPECT_TRUE(IsNear(viewer.renderer.View(0, QoVPRole::Main).eyePosition, {0, -1000, 0}));

    viewer.Viewpoint().SetEyePosition({NAN, 0, 0});
    viewer->Draw();
    // Now the camera is not finite either and nothing is left to fall back on, so the view is
    // omitted altogether.
    EXPECT_TRUE(viewer.renderer.Views().empty());
    viewer.Destroy();
}

TEST_F(Viewer, MakesBothEyesMeetAtTheTargetWithoutStereoViewpoints) {
    viewer->SetStereoMode(VisStereoMode::Active, 60.0F);
    viewer->Draw();
    // A separation of 60 puts the eyes 30 to either side of the camera at (0, -1000, 0).
    for (const auto& [eye, x] : {std::pair(QoVPRole::Left, -30.0), std::pair(QoVPRole::Right, 30.0)}) {
        const RecordedView& view = viewer.renderer.View(0, eye);
        EXPECT_TRUE(IsNear(view.eyePosition, {x, -1000, 0}));
        // The target lands on the origin for both eyes, so its two images coincide.
        EXPECT_LT(view.ToClip({0, 0, 0}).DistanceTo({}), 1e-6);
    }
}

TEST_F(Viewer, DrawsOnceAtTheEndOfAFrameInWhichThatWasAskedFor) {
    // Nothing has asked for a draw yet, so this frame must not produce one.
    viewer->RunFrame(16);
    viewer->Redraw();
    viewer->Redraw();
    EXPECT_EQ(viewer->GetDrawCount(), 0);
    viewer->RunFrame(16);
    // The two requests were met together by the frame before, so the count stays at 1.
    viewer->RunFrame(16);
    EXPECT_EQ(viewer->GetDrawCount(), 1);
}

TEST_F(Viewer, MergesMouseMotionsAndPicksUnderThePointer) {
    const Kry3DRep* const cube = AddCube(viewer.Scene(), {}, 100);
    const auto listener = qoMake<LoggingListener>("", log);
    viewer->AddEventListener(listener.Get(), KryVuzViewer::ListenerPosition::Mouse);

    viewer.Mouse().MoveTo({10, 10});
    viewer.Mouse().MoveTo({400, 300});
    // Motions are only noted until the next frame, which then reports the last position once.
    EXPECT_EQ(viewer.Mouse().GetViewerEvent(), nullptr);
    viewer->RunFrame(16);
    const KryPickPath path = *viewer.Mouse().GetViewerEvent()->GetPickPathUnder();
    EXPECT_TRUE(path.Contains(cube));
    // The camera looks from y = -1000, so the near face of a cube of size 100 is hit at y = -50.
    EXPECT_TRUE(IsNear(path.GetGlobalIntersectionPoint(), {0, -50, 0}));

    viewer.Mouse().MoveTo({0, 0});
    // A press does not wait for the frame. It first sends the pending motion, so that listeners
    // see the pointer arrive before the button goes down, and the pick is made at the new
    // position, which misses the cube.
    viewer.Mouse().Press();
    EXPECT_EQ(log, (Log{"KryMotionEvent", "KryMotionEvent", "KryPressEvent"}));
    EXPECT_EQ(viewer.Mouse().GetViewerEvent()->GetPickPathUnder()->Size(), 0);
}

TEST_F(Viewer, PicksAlongTheStylusOnlyForTheCodesThatAskForIt) {
    const Kry3DRep* const cube = AddCube(viewer.Scene(), {0, 0, -500}, 100);
    // Sends one stylus event and tells whether the path held afterwards has the cube in it, be it
    // newly picked or left from an earlier event.
    const auto isOnCubeAfter = [&](const KryMathTransformation& iPose, VisStylusButtonStatus iCode) {
        viewer.Window().HandleStylusEvent(iPose, iCode);
        return viewer->GetStylusDevice()->GetViewerEvent()->GetPickPathUnder()->Contains(cube);
    };
    const KryMathTransformation beside = PoseAt(200, 0, 0);
    EXPECT_FALSE(isOnCubeAfter({}, QO_MOVE_WITHOUTPICK));
    EXPECT_TRUE(isOnCubeAfter({}, QO_MOVE));
    // The stylus is already beside the cube, but this code does not pick, so the earlier hit stays
    // until the next QO_MOVE.
    EXPECT_TRUE(isOnCubeAfter(beside, QO_MOVE_WITHOUTPICK));
    EXPECT_FALSE(isOnCubeAfter(beside, QO_MOVE));

    // From x = 200 this direction leads to (0, 0, -500), the place of the cube.
    viewer->GetStylusDevice()->SetStylusPickingDirection({-200, 0, -500});
    EXPECT_TRUE(isOnCubeAfter(beside, QO_PRESS));
    // Leaving clears the path, although the stylus still points at the cube.
    EXPECT_FALSE(isOnCubeAfter(beside, QO_LEAVE));
}

TEST_F(Viewer, CallsListenersByPositionAndSkipsThoseThatLeftMeanwhile) {
    const auto late = qoMake<LoggingListener>("late", log);
    const auto removed = qoMake<LoggingListener>("removed", log);
    auto released = qoMake<LoggingListener>("released", log);
    const auto early = qoMake<LoggingListener>("early", log);
    for (LoggingListener* const listener : {removed.Get(), released.Get(), late.Get()})
        viewer->AddEventListener(listener, KryVuzViewer::ListenerPosition::Mouse);
    // Added last but called first: the position counts before the order of adding.
    viewer->AddEventListener(early.Get(), KryVuzViewer::ListenerPosition::Keyboard);
    early->onKey = [&] {
        // The test still holds this listener, so it falls silent only because it was taken off the
        // list. The other one dies, as the viewer keeps no reference to its listeners.
        viewer->RemoveEventListener(removed.Get());
        released.Reset();
    };

    viewer.Window().OnKeybdEvent(KryKeybdEvent::Type::Press, 'A', 0);
    EXPECT_EQ(log, (Log{"early", "late"}));
}

TEST_F(Viewer, AppliesOverloadsToItsDisplaysAndPopsTheLastForNull) {
    const auto environment = KryVisInfiniteEnvironment::Create();
    environment->SetPlane({.shown = true});
    On(*viewer.Get(), KryVuzViewer::VIEWER_BACKGROUND_CHANGED, [this] { log.push_back("changed"); });
    viewer.Window().SetInfiniteEnvironment(environment.Get());
    EXPECT_EQ(log.size(), 1U);
    viewer.EnterMultipipe(1);
    const KryGraphicWindow& display = *viewer.Window().GetSubWindow(0);

    for (const double radius : {1.0, 2.0}) {
        const auto ground = KryVisInfiniteEnvGroundOverload::Create();
        ground->SetMode(KryVisInfiniteEnvGroundOverload::Mode::Fixed);
        ground->SetRadius(radius);
        // The local reference ends with each turn of the loop, so the viewer has to keep the
        // overload itself.
        viewer->PushOverloadInfiniteEnvironment(ground.Get());
    }
    EXPECT_EQ(display.ComputeResultGroundProperties()->radius, 2.0);
    viewer->PopOverloadInfiniteEnvironment(nullptr);
    EXPECT_EQ(display.ComputeResultGroundProperties()->radius, 1.0);
    viewer->PopOverloadInfiniteEnvironment(nullptr);
    // Both overloads are already out, and one more pop on the empty stack must do no harm.
    viewer->PopOverloadInfiniteEnvironment(nullptr);

    // Takes precedence over the window's own environment and hides its plane until it is popped.
    viewer->PushInfiniteEnvironment("None");
    EXPECT_FALSE(display.ComputeResultEnvironment().plane.shown);
    viewer->PopInfiniteEnvironment();
    EXPECT_TRUE(display.ComputeResultEnvironment().plane.shown);
}

TEST_F(Viewer, TakesOutThePushedEntryThatIsNamedAndTheLastOtherwise) {
    const unsigned int none = viewer->PushInfiniteEnvironment("None");
    const unsigned int studio = viewer->PushInfiniteEnvironment("Studio");
    viewer->PushInfiniteEnvironment("None");
    EXPECT_NE(none, 0U);
    EXPECT_NE(none, studio);
    On(*viewer.Get(), KryVuzViewer::VIEWER_BACKGROUND_CHANGED, [this] { log.push_back("changed"); });
    // Takes the entry out from the middle of the stack. Doing so again finds nothing, leaves the
    // other entries alone and announces nothing.
    viewer->PopInfiniteEnvironment(studio);
    viewer->PopInfiniteEnvironment(studio);
    EXPECT_EQ(log.size(), 1U) << "only a change is announced";
    viewer->PopInfiniteEnvironment();
    EXPECT_EQ(viewer->GetPushedInfiniteEnvironment(), "None");
    viewer->PopInfiniteEnvironment(none);
    EXPECT_TRUE(viewer->GetPushedInfiniteEnvironment().IsEmpty());
    viewer->PopInfiniteEnvironment();
    // Three pops took something out: by handle, the last one, and by handle again. The repeated
    // pop and the one on the empty stack do not count.
    EXPECT_EQ(log.size(), 3U);

    // The highlight stacks of a window behave alike.
    KryGraphicWindow& window = viewer.Window();
    const unsigned int outline = window.PushHighlightRenderingMode(VisHighlightMode::Outline);
    window.PushHighlightRenderingMode(VisHighlightMode::Color);
    const unsigned int preOutline = window.PushPreHighlightRenderingMode(VisHighlightMode::Outline);
    window.PushPreHighlightRenderingMode(VisHighlightMode::Color);
    // Removes the lower entry and leaves Color in force on top. Had the handle been ignored, Color
    // would have gone and Outline would show below.
    window.PopHighlightRenderingMode(outline);
    window.PopPreHighlightRenderingMode(preOutline);
    EXPECT_EQ(window.GetHighlightRenderingMode(), VisHighlightMode::Color);
    EXPECT_EQ(window.GetPreHighlightRenderingMode(), VisHighlightMode::Color);
    window.PopHighlightRenderingMode();
    window.PopPreHighlightRenderingMode();
    EXPECT_FALSE(window.GetHighlightRenderingMode());
    EXPECT_FALSE(window.GetPreHighlightRenderingMode());
}

TEST_F(Viewer, ShowsABundlesRepsInEachOfItsTargetsUntilItIsReleased) {
    viewer.EnterMultipipe(3);
    const auto box = MakeBox({-1, -1, -1}, {1, 1, 1});
    auto bundle = QoRenderTargetBundle::Create();
    bundle->AddRep(box.Get());
    EXPECT_NE(bundle->CreateTarget(&viewer.DisplayViewpoint(0)), QoRenderTargetBundle::kNoTarget);
    // Targets are on displays 0 and 2 only, so display 1 must not show the box.
    bundle->CreateTarget(&viewer.DisplayViewpoint(2));

    viewer->Draw();
    for (int display = 0; display < 3; ++display)
        EXPECT_EQ(viewer.renderer.View(display).Shows(box.Get()), display != 1);
    // The line runs along z through the middle of the box and meets its upper face at z = 1.
    EXPECT_TRUE(IsNear(bundle->Pick({{0, 0, 10}, kAxisZ})->origin, {0, 0, 1}));

    // Releasing the bundle must take the box out of both targets and the targets out of the
    // displays.
    bundle.Reset();
    EXPECT_EQ(box->GetNbParents(), 0);
    EXPECT_EQ(viewer.DisplayViewpoint(0).GetBag()->GetChildCount(), 1);
}

TEST(AlgoRepositoryThreads, KeepsAnAlgorithmAliveForTheRendererThatFoundIt) {
    const l_KrySupport support;
    QoVPAlgoRepository& repository = *QoVPAlgoRepository::Instance();
    // Declared before the thread, whose destructor asks it to stop and joins it, so the thread
    // cannot outlive the counter.
    std::atomic<int> computed = 0;
    const std::jthread renderer([&](const std::stop_token& iStop) {
        while (!iStop.stop_requested()) {
            // The pointer found shares ownership, so Compute can finish even if the other thread
            // unregisters the algorithm meanwhile. The default result is not valid, so each find
            // adds 1 and the loop below comes to its end.
            if (const auto algo = repository.FindMatrixAlgo(&support, QoVPRole::Main))
                computed += algo->Compute({}).valid ? 0 : 1;
        }
    });
    while (computed < 100) {
        repository.RegisterMatrixAlgo(&support, QoVPRole::Main, std::make_shared<FixedAlgo>());
        std::this_thread::yield();
        repository.UnregisterAll(&support);
    }
    // The other thread is still running, but it only looks up, so nothing can be registered again
    // by now.
    EXPECT_EQ(repository.FindMatrixAlgo(&support, QoVPRole::Main), nullptr);
}

} // namespace
