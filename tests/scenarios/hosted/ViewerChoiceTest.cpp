/*
 * Runs headset, CAVE, wall, desktop wall, magic window and master set-ups in simulated viewers,
 * and checks which viewer accepts a set-up and what its start, pause or end does to the others. A
 * set-up is built by a factory or by the manager, registered, activated in a viewer and then
 * stepped by the host's frames; a colleague's is left unregistered and stepped by hand. The
 * fixtures build on one another: devices first, then helpers that start, end and probe, then menus
 * beside a CAVE. The tests read shared state, namely the one scheduler, the error manager's
 * reasons and the plugged-in devices, so a pass has to end its set-ups before the next one begins.
 */
#include "core/QoSUIScenario.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/ifacekit/QoIHMDServices.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/VisStylusDevice.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/HandMenus.h"
#include "support/SetUpFiles.h"
#include "support/StylusCodes.h"
#include "widgets/reps/QoRepDisplayer.h"

#include <algorithm>
#include <memory>

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

using Build = std::function<QoISUIScenario_var(KryVuzViewer*)>;

// One row of a loop over set-ups. The name goes into the trace, so a failure tells which set-up it
// came from; the builder gets the viewer that its factory is to be given.
struct Kind {
    const char* name;
    Build build;
};

// The same text is handed to ExpectedChecks and matched whole against the reason's diagnostic, so
// a change of wording in the scenario has to be made here too.
const std::string kMultipipeBuiltElsewhere =
    "QoSUIScenarioMultipipe was built for another viewer: activate it on the viewer that its factory was given, or "
    "build one with a factory of this viewer.";
const std::string kMultipipeBuiltForClosed =
    "QoSUIScenarioMultipipe was built for a viewer that has closed: build a new one with a factory of this viewer.";

// Takes the class name because multipipe and wall set-ups share the wording: "QoSUIScenarioWall"
// gives "QoSUIScenarioWall is active in another viewer: ...".
std::string ActiveElsewhere(const std::string& iClass) {
    return iClass + " is active in another viewer: deactivate it before activating it on this one.";
}

/// The reason that the error manager keeps of a refused viewer: the words of the message.
testing::Matcher<Reason> ViewerRefused(const std::string& iMessage) {
    // A plain value in Field is compared for equality, so key, request and diagnostic must each
    // match in full. The checks of ViewerTakenERR_0001 further down look for parts of the
    // diagnostic instead.
    return testing::AllOf(testing::Field(&Reason::key, "ViewerRefusedERR_0001"),
                          testing::Field(&Reason::request, "A set-up was not started in the viewer that it was given."),
                          testing::Field(&Reason::diagnostic, iMessage));
}

/// A host with a second viewer, the fixture's own, and the devices of every kind of set-up plugged in.
class ViewerChoice : public MultipipeHost {
protected:
    // The manager is given a local copy, so the caller's reference stays set. Tests rely on that
    // to ask an unregistered scenario whether it still runs, to activate it, or to register it
    // again.
    void Unregister(const QoISUIScenario_var& iScenario) {
        QoISUIScenario_var registered = iScenario;
        Manager().UnregisterScenario(registered);
    }

    // As members, the devices are plugged in before a test's body starts and stay so until it is
    // over. A set-up therefore starts with devices present that belong to other kinds of set-up.
    const CaveHardware cave;
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

// The same foreign viewer is refused three times in a pass, for three different reasons: the
// scenario was built for another viewer, it is active in another viewer, and the viewer it was
// built for has closed. In between, the scenario has to start where it belongs and survive the
// closing of its window.
TEST_F(ViewerChoice, AComposedScenarioStartsOnlyOnItsFactorysViewerSaysWhyInWordsAndOutlivesIt) {
    const Kind kinds[] = {
        {"headset",
         [](KryVuzViewer* iViewer) {
             // The factory's handle is a temporary that goes at the end of this statement, while
             // the scenario is returned and used long after.
             return QoISUIScenario_var(qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer))->BuildScenario());
         }},
        {"basic headset",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIBasicHmdScenarioFactory_Create(iViewer))->BuildScenario());
         }},
        {"CAVE",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(
                 qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, QoISUIScenarioMultipipe::Mode::Cave,
                                                                     ExampleFile("cave4.xml")))
                     ->BuildScenario());
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The list of reasons is compared whole at the end of the pass, so those of the previous
        // kind have to go first.
        ErrorManager().Reset();
        // Held by pointer so that the pass can close this viewer halfway through while the
        // scenario lives on.
        auto own = std::make_unique<TestViewer>();
        const QoISUIScenario_var built = kind.build(own->Get());
        ASSERT_TRUE(built);
        Manager().RegisterScenario(built);
        {
            // The braces end the expectation right after the refused call, so it does not extend
            // to the calls that follow.
            const ExpectedChecks checks{kMultipipeBuiltElsewhere};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        // A refusal must leave no trace: the scenario records no viewer, neither viewer has been
        // switched to multipipe, and the frames have not been started.
        EXPECT_FALSE(built->IsActive());
        EXPECT_FALSE(built->GetVuzViewer());
        EXPECT_FALSE(viewer->IsMultipipeMode() || (*own)->IsMultipipeMode());
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

        // The object that was just refused is activated again without being rebuilt: a refusal
        // does not spoil a scenario for the viewer it was built for.
        EXPECT_EQ(built->Activate(own->Get()), S_OK);
        (*own)->RunFrame(kFrame);
        {
            // The call is the one refused above, with the same foreign viewer, yet the reason
            // differs now that the scenario runs. Being active elsewhere has to be reported ahead
            // of having been built for another viewer.
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioMultipipe")};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_TRUE(built->IsActive());
        EXPECT_EQ(built->GetVuzViewer(), own->Get());

        // The user closes the scenario's window; the host's other viewer goes on.
        own.reset();
        // Nobody called Deactivate: closing the viewer has to end the scenario by itself. The
        // scenario is still registered, so the frames that follow also show that the host copes
        // with an ended one in its list.
        EXPECT_FALSE(built->IsActive());
        Run(2);

        // This scenario is neither registered nor activated before its viewer closes. It has to
        // notice the closing while idle, because the reason expected is the one for a closed
        // viewer and not the one for another viewer.
        own = std::make_unique<TestViewer>();
        const QoISUIScenario_var late = kind.build(own->Get());
        own.reset();
        {
            const ExpectedChecks checks{kMultipipeBuiltForClosed};
            EXPECT_EQ(late->Activate(viewer.Get()), E_INVALIDARG);
        }
        // ElementsAre wants exactly these three reasons in this order, so the start that succeeded
        // in between must not have added one.
        EXPECT_THAT(Reasons(), testing::ElementsAre(ViewerRefused(kMultipipeBuiltElsewhere),
                                                    ViewerRefused(ActiveElsewhere("QoSUIScenarioMultipipe")),
                                                    ViewerRefused(kMultipipeBuiltForClosed)));
        Run();
        Unregister(built);
    }
}

// Unlike a composed scenario, a wall is not bound to the viewer of its factory: it is built with
// one viewer and started in another. What remains forbidden is running in two at once.
TEST_F(ViewerChoice, AWallRunsInTheViewerThatItIsGivenButInOneAtATime) {
    const Kind kinds[] = {
        {"wall",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(
                 qoAdopt(QoSUIWallScenarioFactory_Create(iViewer, ExampleFile("wall.xml")))->BuildScenario());
         }},
        {"desktop wall",
         [](KryVuzViewer* iViewer) {
             return QoISUIScenario_var(qoAdopt(QoSUIDesktopWallScenarioFactory_Create(iViewer))->BuildScenario());
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TestViewer factorys;
        const QoISUIScenario_var wall = kind.build(factorys.Get());
        Manager().RegisterScenario(wall);
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        Run();
        {
            // Even the factory's own viewer is refused while the wall runs elsewhere. The desktop
            // wall is expected to report the same class name as the wall, so one message serves
            // both kinds.
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioWall")};
            EXPECT_EQ(wall->Activate(factorys.Get()), E_INVALIDARG);
        }
        // Activating a scenario again in the viewer where it already runs is not an error, and
        // must not disturb it.
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        // Full screen shows which viewer was really taken: the one passed to Activate, and not the
        // one that the factory got.
        EXPECT_TRUE(viewer->IsFullScreen());
        EXPECT_FALSE(factorys->IsFullScreen());

        EXPECT_EQ(wall->Deactivate(), S_OK);
        EXPECT_FALSE(viewer->IsFullScreen());
        Unregister(wall);
    }
}

/// The set-ups of a host, each built as the host builds it for the viewer that it is to run in.
struct Builders {
    // The signature is that of Build, so the function itself can be stored in the tables of the
    // tests or passed as a colleague's default builder.
    static QoISUIScenario_var Headset(KryVuzViewer* iViewer) {
        return qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer))->BuildScenario();
    }
    // The mode is a second parameter, so a test that needs a builder of one argument wraps this
    // one in a lambda that fixes the mode. The configuration file is the same in both modes.
    static QoISUIScenario_var Cave(KryVuzViewer* iViewer, QoISUIScenarioMultipipe::Mode iMode) {
        return qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, iMode, ExampleFile("cave4.xml")))
            ->BuildScenario();
    }
    // A default argument is not part of a function's type, so Wall cannot be stored as a builder
    // of one argument. That is why the tests wrap it in a lambda even when they keep the default
    // file.
    static QoISUIScenario_var Wall(KryVuzViewer* iViewer, const KryUnicodeString& iFile = ExampleFile("wall.xml")) {
        return qoAdopt(QoSUIWallScenarioFactory_Create(iViewer, iFile))->BuildScenario();
    }
    static QoISUIScenario_var DesktopWall(KryVuzViewer* iViewer) {
        const auto factory = qoAdopt(QoSUIDesktopWallScenarioFactory_Create(iViewer));
        // Options go through the factory and have to be set before BuildScenario. The gamepad test
        // measures how far this navigation moves the origin in a frame.
        factory->DefaultNavigation(QoISUIDesktopWallScenarioFactory::DesktopWallNavMode::Fly);
        return factory->BuildScenario();
    }
    // The manager makes this scenario and registers it at once, with no factory and no viewer.
    // StartIn registers it a second time, which has to count once: a pair that contains a magic
    // window is still expected to make two scenarios.
    static QoISUIScenario_var MagicWindow(KryVuzViewer* /*iViewer*/) {
        const QoISUIScenarioMagicWindow_var window =
            QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMagicWindow::kIID, "");
        const QoISUIMarker_var marker = window->CreateMarker("DefaultMarker");
        window->AddMarker(marker);
        window->SetVirtualWorldOrigin(marker);
        return window;
    }
    // Registered by the manager as soon as it is built, like the magic window, so what a test
    // varies with a master is the order of activation and not of registration.
    static QoISUIScenario_var Master(KryVuzViewer* /*iViewer*/) {
        return QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMaster::kIID, "");
    }
};

/// A host that runs a headset in the fixture's viewer, and other set-ups in a second viewer or in the same one.
class SideBySide : public ViewerChoice {
protected:
    // Gives the CAVE's tracker 0 a pose before a test builds its first set-up. HeadsetBesideACave
    // later moves this tracker as the head of the CAVE's user.
    SideBySide() { cave.tracking->SetTracker(0, PoseAt(0, 1700, 0)); }

    /// Registers the scenario and activates it in the viewer.
    static HRESULT StartIn(const QoISUIScenario_var& iScenario, KryVuzViewer* iViewer) {
        // The scenario stays registered even if the activation is refused or fails. Whoever calls
        // this has to unregister it in every case, through End or Unregister.
        Manager().RegisterScenario(iScenario);
        return iScenario->Activate(iViewer);
    }

    // Works for a scenario that runs and for one that has already stopped, because it was refused
    // or its viewer closed. Deactivate is expected to succeed just for the one that runs; both are
    // unregistered.
    void End(const QoISUIScenario_var& iScenario) {
        if (iScenario->IsActive()) {
            EXPECT_EQ(iScenario->Deactivate(), S_OK);
        }
        Unregister(iScenario);
    }

    /// Whether the headset that runs in the fixture's viewer sets its eyes where its head is moved, within a frame.
    testing::AssertionResult HeadsetFollowsItsHead() {
        // The head goes 100 further at each call, so an eye left over from an earlier call cannot
        // pass for the new one.
        m_stride += 100.0;
        headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -m_stride));
        const int draws = viewer->GetDrawCount();
        Run();
        // Checked ahead of the eye: without a draw in this frame, the eye's position would tell
        // nothing about the frame.
        if (viewer->GetDrawCount() == draws)
            return testing::AssertionFailure() << "the headset's viewer was not drawn";
        // Room axes become scene axes here: the tracker's height is the scene's Z, and its -Z is
        // the scene's +Y, counted from -4000. In the first call the tracker is at (0, 1700, -100),
        // so the left eye, 32 to the side of the head, is expected at (-32, -3900, 1700).
        const KryMathPoint leftEye{-32, -4000 + m_stride, 1700};
        return IsNear(Eye(0, QoVPRole::Left), leftEye, kMillimetre);
    }

    // A timer can also drive the scheduler, which then runs with no viewer. In that state this is
    // false for any open viewer, and so it is when the frames are stopped.
    static bool IsPacedBy(const TestViewer& iViewer) {
        return QoScheduler::GetInstance()->IsRunning() && QoScheduler::GetInstance()->GetViewer() == iViewer.Get();
    }

    const QoSimulatedMarkerTracker markers;

private:
    // Kept between calls so that the head goes on from where it was. It starts from zero in each
    // test, since GoogleTest makes a new fixture object for each.
    double m_stride = 0.0;
};

// Each story is told with the headset started before the other set-up and, where that makes sense,
// after it. The headset is probed before and after the other one's end, so a failure of the second
// probe alone points at that end.
TEST_F(SideBySide, AHeadsetFollowsItsHeadWhateverEndsInAnotherViewerAndBeforeOrAfterIt) {
    enum class Order { HeadsetFirst, OtherFirst };
    const struct {
        const char* story;
        std::function<QoISUIScenario_var(KryVuzViewer*)> build;
        // Null means that the set-up is expected to fail at its start, which leaves nothing to
        // end. The second viewer is passed by reference to its owner, so that a story can close
        // it.
        std::function<void(const QoISUIScenario_var&, std::unique_ptr<TestViewer>&)> end;
        // A set-up that fails to start is listed with the headset first alone, because the branch
        // for the other order expects its start to succeed.
        std::vector<Order> orders;
    } stories[] = {
        {"a wall that lacks a device fails to start",
         [](KryVuzViewer* iViewer) {
             // The edited copy names Tracker7 where the example names Tracker0. The file is read
             // well enough to build the wall, and the missing device shows when the wall is
             // activated.
             return Builders::Wall(iViewer, EditedExample("wall.xml", "Tracker0", "Tracker7"));
         },
         nullptr,
         {Order::HeadsetFirst}},
        {"a wall is deactivated",
         [](KryVuzViewer* iViewer) { return Builders::Wall(iViewer); },
         [](const QoISUIScenario_var& iOther, auto&) { EXPECT_EQ(iOther->Deactivate(), S_OK); },
         {Order::HeadsetFirst, Order::OtherFirst}},
        {"a magic window is ended",
         Builders::MagicWindow,
         [](const QoISUIScenario_var& iOther, auto&) { EXPECT_EQ(iOther->Deactivate(), S_OK); },
         {Order::HeadsetFirst, Order::OtherFirst}},
        {"the viewer of a CAVE is closed",
         [](KryVuzViewer* iViewer) { return Builders::Cave(iViewer, QoISUIScenarioMultipipe::Mode::Cave); },
         [](const QoISUIScenario_var&, std::unique_ptr<TestViewer>& ioViewer) { ioViewer.reset(); },
         {Order::HeadsetFirst, Order::OtherFirst}},
    };
    for (const auto& [story, build, end, orders] : stories) {
        for (const Order order : orders) {
            SCOPED_TRACE(testing::Message()
                         << story << (order == Order::HeadsetFirst ? ", headset first" : ", headset second"));
            auto second = std::make_unique<TestViewer>();
            const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
            const QoISUIScenario_var other = build(second->Get());
            ASSERT_TRUE(headsetScenario && other);
            if (order == Order::OtherFirst) {
                EXPECT_EQ(StartIn(other, second->Get()), S_OK);
            }
            EXPECT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
            if (order == Order::HeadsetFirst) {
                // A missing device gives E_FAIL, whereas an unsuitable viewer gives E_INVALIDARG
                // in the other tests: here the viewer is fine and the set-up itself cannot start.
                EXPECT_EQ(StartIn(other, second->Get()), end ? S_OK : E_FAIL);
            }
            Run(2);
            EXPECT_TRUE(HeadsetFollowsItsHead());

            if (end)
                end(other, second);
            // Holds for the three ways to get here: a start that failed, a call to Deactivate, and
            // a viewer that closed without one.
            EXPECT_FALSE(other->IsActive());
            EXPECT_TRUE(HeadsetFollowsItsHead());
            // Whichever set-up started first, the frames must now follow the headset's viewer. A
            // scheduler left on the other viewer, possibly closed by now, would no longer give the
            // headset its frames.
            EXPECT_TRUE(IsPacedBy(viewer));

            // Alone, the headset stops the frames when it ends.
            End(headsetScenario);
            // The other set-up is still registered at this point, but being inactive it must not
            // keep the frames going.
            EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
            Unregister(other);
        }
    }
}

// The reverse of the previous test: here the headset is the one that goes, by Deactivate or with
// its window, and a wall has to carry on.
TEST_F(SideBySide, WhatRunsInAnotherViewerGoesOnWhenTheHeadsetEndsOrItsViewerCloses) {
    for (const bool closesItsViewer : {false, true}) {
        SCOPED_TRACE(closesItsViewer ? "the headset's viewer closes" : "the headset ends");
        // The headset gets the extra viewer and the wall the fixture's. HeadsetFollowsItsHead
        // reads the fixture's viewer, so it does not apply here, and the wall is judged by its
        // draws.
        auto headsets = std::make_unique<TestViewer>();
        const QoISUIScenario_var headsetScenario = Builders::Headset(headsets->Get());
        const QoISUIScenario_var wall = Builders::Wall(viewer.Get());
        ASSERT_EQ(StartIn(headsetScenario, headsets->Get()), S_OK);
        ASSERT_EQ(StartIn(wall, viewer.Get()), S_OK);
        Run(2);

        if (closesItsViewer)
            headsets.reset();
        else
            EXPECT_EQ(headsetScenario->Deactivate(), S_OK);
        EXPECT_FALSE(headsetScenario->IsActive());
        EXPECT_TRUE(wall->IsActive());
        // The pacing has to be with the wall's viewer once the headset has gone, whichever way it
        // went.
        EXPECT_TRUE(IsPacedBy(viewer));
        const int draws = viewer->GetDrawCount();
        Run();
        EXPECT_GT(viewer->GetDrawCount(), draws) << "the wall is drawn every frame";

        End(wall);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
        Unregister(headsetScenario);
    }
}

/// A colleague's headset in a viewer and a site of its own, which the host steps itself and does not register.
class Colleague {
public:
    /// @param iViewer where the colleague's headset runs: one of the host's viewers, or by default its own
    /// @param iBuild builds the headset, by default with no options
    explicit Colleague(KryVuzViewer* iViewer = nullptr, const Build& iBuild = Builders::Headset) {
        // Without a viewer from the host, the headset runs in the colleague's own. The members,
        // that viewer and the site among them, are already constructed when this body runs.
        KryVuzViewer* const in = iViewer ? iViewer : viewer.Get();
        // Building and activating both happen with the colleague's site as the current session;
        // the methods below enter the same scope before they touch the scenario.
        const QoSessionServer::Scope atSite(m_site);
        m_scenario = qoCast<QoSUIScenario>(iBuild(in));
        // A builder that returns nothing and an activation that is refused both leave this false.
        // It is not asserted here, because one test expects the refusal.
        m_isActive = m_scenario && SUCCEEDED(m_scenario->Activate(in));
    }
    // Two copies would end and release the same scenario. Deleting the copy also leaves the class
    // without a move, so tests that hand a colleague around hold it by pointer.
    Colleague(const Colleague&) = delete;
    // Harmless after an explicit Leave: the scenario is null by then, and End skips it.
    ~Colleague() { Leave(); }

    // Tells how the start went, not what runs now: it stays true after End or Leave.
    bool IsActive() const { return m_isActive; }
    QoISUIScenario_var Scenario() const { return m_scenario; }
    /// Ends the colleague's headset, which the host keeps until the colleague leaves.
    void End() {
        // The scenario is stopped but its reference is kept, so a test can tell the effects of
        // ending it from those of destroying it.
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario)
            m_scenario->Deactivate();
    }
    void Leave() {
        End();
        // End has closed its own scope, so the site is entered again for the release. If this is
        // the last reference, the scenario is destroyed within the site's session; a caller that
        // holds a copy from Scenario puts that off.
        const QoSessionServer::Scope atSite(m_site);
        m_scenario.Reset();
    }
    /// One frame of the colleague's, as the host steps it; whether it drew the colleague's viewer.
    bool RunFrame() const {
        // The draws counted are those of the colleague's own viewer. The result therefore says
        // nothing of a headset that runs in one of the host's viewers, and Step ignores it there.
        const int draws = viewer->GetDrawCount();
        const QoSessionServer::Scope atSite(m_site);
        // An unregistered scenario gets no step from the host's manager, so both halves are called
        // by hand, the model first and then the director. The scenario must not be null here.
        m_scenario->UpdateSUIModel();
        m_scenario->CallDirector();
        return viewer->GetDrawCount() > draws;
    }
    KryMathPoint LeftEye() const { return viewer.renderer.View(0, QoVPRole::Left).eyePosition; }

    TestViewer viewer;

private:
    // Declared between the viewer and the scenario: members are destroyed in reverse order, so the
    // site outlives the scenario and the viewer outlives both.
    QoUnknownPtr<QoSessionServer> m_site = QoSessionServer::CreateSite("colleague", "Colleague");
    QoUnknownPtr<QoSUIScenario> m_scenario;
    bool m_isActive = false;
};

TEST_F(SideBySide, AColleagueWhoLeavesLeavesTheHostsHeadsetRunningAndOneWhoStaysRunsOnWhenTheHostsEnds) {
    // Created ahead of the colleagues and held to the end of the test, so that it outlives their
    // sites.
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    for (const bool colleagueFirst : {false, true}) {
        SCOPED_TRACE(colleagueFirst ? "the colleague first" : "the host first");
        // A colleague who comes first already runs a headset when the host's one starts; both then
        // read the same simulated device.
        auto colleague = colleagueFirst ? std::make_unique<Colleague>() : nullptr;
        const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
        ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        if (!colleague)
            colleague = std::make_unique<Colleague>();
        ASSERT_TRUE(colleague->IsActive());
        Run(2);
        EXPECT_TRUE(HeadsetFollowsItsHead());

        colleague->Leave();
        EXPECT_TRUE(HeadsetFollowsItsHead());
        EXPECT_TRUE(IsPacedBy(viewer));
        End(headsetScenario);
        // The colleague object still exists, but its scenario is gone, so no frames are needed any
        // more.
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }

    // The host's set-up ends, and the colleague's goes on as the host steps it.
    Colleague colleague;
    const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
    ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
    // Gives the head a known pose, from which the later move is measured.
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
    for (int frame = 0; frame < 2; ++frame) {
        Run();
        ASSERT_TRUE(colleague.RunFrame());
    }
    End(headsetScenario);
    // Taken after the host's headset has ended, so what follows is owed to the colleague's own
    // stepping.
    const KryMathPoint before = colleague.LeftEye();
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -250));
    Run();
    EXPECT_TRUE(colleague.RunFrame());
    // The head went from z = 0 to z = -250 with nothing else changed, so the eye must have moved
    // by 250. A distance is compared, and so the test need not know where the colleague's
    // viewpoint lies in the scene.
    EXPECT_NEAR(colleague.LeftEye().DistanceTo(before), 250.0, kMillimetre);
}

// A headset that starts elsewhere must not change how far the CAVE flies in a frame. If its start
// made the CAVE navigate twice in a frame, for example, the stride would double.
TEST_F(SideBySide, ACaveFliesOnWhileAHeadsetRegisteredBeforeItOrAColleaguesStartsInAnotherViewer) {
    constexpr QoAtomicID kStickY = 1;
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    TestViewer caves;
    const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
    // Registered but not activated yet, so the headset precedes the CAVE in the manager's list
    // while the CAVE is the first to run.
    Manager().RegisterScenario(headsetScenario);
    const QoISUIScenario_var caveScenario = Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Hmd);
    // A headset is plugged in, which the CAVE does not use: nothing is amiss, and nothing says so.
    ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
    cave.wand->SetAnalog(kStickY, 1.0);
    // Runs one frame and returns how far the origin of the CAVE's interaction context has moved in
    // it.
    const auto flownInAFrame = [&] {
        const KryMathPoint before = caveScenario->GetInteractionContext()->GetMatrix().GetOrigin();
        Run();
        return caveScenario->GetInteractionContext()->GetMatrix().GetOrigin().DistanceTo(before);
    };
    // One frame passes before the first measurement, so that the reference is taken in steady
    // flight.
    Run();
    const double stride = flownInAFrame();
    // Without this, a CAVE that does not move at all would pass the comparisons below, zero
    // against zero.
    ASSERT_GT(stride, 1.0);

    ASSERT_EQ(headsetScenario->Activate(viewer.Get()), S_OK);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_NEAR(flownInAFrame(), stride, 1e-6) << "frame " << frame;
    // The host's headset ends before the colleague's starts, so the two disturbances are examined
    // one at a time.
    End(headsetScenario);

    const Colleague colleague;
    ASSERT_TRUE(colleague.IsActive());
    for (int frame = 0; frame < 3; ++frame) {
        // Measured before the colleague's step in the same round. Round 0 thus shows the effect of
        // the colleague's start, and rounds 1 and 2 that of the steps taken in the rounds before.
        EXPECT_NEAR(flownInAFrame(), stride, 1e-6) << "frame " << frame << " of the colleague's";
        colleague.RunFrame();
    }
    End(caveScenario);
}

TEST_F(SideBySide, OfTwoSetUpsThatWouldTakeTheDisplaysOfOneViewerTheSecondIsRefusedInWords) {
    const auto cave = [](KryVuzViewer* iViewer) {
        return Builders::Cave(iViewer, QoISUIScenarioMultipipe::Mode::Cave);
    };
    const auto wall = [](KryVuzViewer* iViewer) { return Builders::Wall(iViewer); };
    const struct {
        const char* pair;
        std::function<QoISUIScenario_var(KryVuzViewer*)> first;
        std::function<QoISUIScenario_var(KryVuzViewer*)> second;
        // The articles tell the two roles apart: the diagnostic must contain "The " with the
        // refused name and "a " with the running one. For a CAVE, then a wall, these are "The wall
        // (QoSUIScenarioWall)" and "a headset or CAVE (QoSUIScenarioMultipipe)".
        const char* running; ///< as the reason names it
        const char* refused;
    } pairs[] = {
        {"two headsets", Builders::Headset, Builders::Headset, "headset or CAVE (QoSUIScenarioMultipipe)",
         "headset or CAVE (QoSUIScenarioMultipipe)"},
        {"two walls", wall, wall, "wall (QoSUIScenarioWall)", "wall (QoSUIScenarioWall)"},
        {"a CAVE, then a wall", cave, wall, "headset or CAVE (QoSUIScenarioMultipipe)", "wall (QoSUIScenarioWall)"},
        {"a wall, then a headset", wall, Builders::Headset, "wall (QoSUIScenarioWall)",
         "headset or CAVE (QoSUIScenarioMultipipe)"},
        {"a headset, then a magic window", Builders::Headset, Builders::MagicWindow,
         "headset or CAVE (QoSUIScenarioMultipipe)", "magic window (QoSUIScenarioMagicWindow)"},
    };
    for (const auto& [pair, buildFirst, buildSecond, running, refused] : pairs) {
        SCOPED_TRACE(pair);
        ErrorManager().Reset();
        const QoISUIScenario_var first = buildFirst(viewer.Get());
        // Both are built before either starts. Building for a viewer that will be taken is no
        // error; the refusal comes with the activation.
        const QoISUIScenario_var second = buildSecond(viewer.Get());
        ASSERT_EQ(StartIn(first, viewer.Get()), S_OK);
        Run();

        EXPECT_EQ(StartIn(second, viewer.Get()), E_INVALIDARG);
        EXPECT_FALSE(second->IsActive());
        // The refused scenario stays registered, which lets it be activated further down without
        // being registered again.
        EXPECT_EQ(Manager().GetScenarioCount(), 2U);
        EXPECT_THAT(Reasons(),
                    testing::ElementsAre(testing::AllOf(
                        testing::Field(&Reason::key, "ViewerTakenERR_0001"),
                        testing::Field(&Reason::diagnostic, testing::HasSubstr(std::string("The ") + refused)),
                        testing::Field(&Reason::diagnostic, testing::HasSubstr(std::string("a ") + running)))));
        EXPECT_TRUE(first->IsActive());
        // The set-up that holds the viewer may be activated there again: a viewer counts as taken
        // for others, not for the one that runs in it.
        EXPECT_EQ(first->Activate(viewer.Get()), S_OK);
        Run();
        EXPECT_TRUE(first->IsActive());

        // Once the viewer is free, the second starts there.
        End(first);
        EXPECT_EQ(second->Activate(viewer.Get()), S_OK);
        // The one error is the earlier refusal; the start that has now succeeded adds none.
        EXPECT_EQ(ErrorManager().GetErrorCount(), 1U);
        End(second);
    }
}

/// The host's headset, or a colleague's, with the options that the host gives it, beside the host's CAVE in a viewer
/// of its own; the headset's user works its menus.
class HeadsetBesideACave : public SideBySide {
protected:
    HeadsetBesideACave() {
        // The viewpoint stands at (0, -4000, 1700) and looks along +Y with Z up. The box is ahead
        // of it and to the right, and its near face lies at y = -500; WandPick aims at that face.
        caves.Viewpoint().Set({0.0, -4000.0, 1700.0}, kAxisY, kAxisZ);
        AddBox(caves.Scene(), {500.0, -500.0, 0.0}, {1500.0, 500.0, 1000.0});
    }

    // All the options are set on the factory before BuildScenario. The function has the signature
    // of Build, so that the host's headset and a colleague's can be made with the very same
    // options and compared.
    static QoISUIScenario_var HostsHeadset(KryVuzViewer* iViewer) {
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer));
        factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
        factory->CommandsMenu(true);
        factory->CameraNavigation(true, {});
        factory->ProductExplore(true);
        factory->AnimatedComponents(true);
        return factory->BuildScenario();
    }

    /// One of the host's frames, in which it steps its colleague's headset too.
    void Step() {
        // The host's frame comes first and the colleague's step after it. With no colleague, this
        // is just the host's frame.
        Run();
        if (colleague)
            colleague->RunFrame();
    }

    /// Long enough for a menu to act on a choice; the left controller reports in every frame, as a real one does.
    void Wait() {
        for (int frame = 0; frame < 10; ++frame) {
            headset->SetTracker(kLeft.tracker, roomFromLeft);
            Step();
        }
    }

    /// The middle of a text that the headset shows, in the controller's frame.
    QoOpt<KryMathTransformation> FindOnLeftController(const char* iText) const {
        // Searches what display 0 of the fixture's viewer shows. An empty result means that the
        // text is not shown, which the test also uses to check that a menu has closed.
        const auto sceneFromText = FindShownText(*viewer.DisplayViewpoint(0).GetBag(), iText);
        if (!sceneFromText)
            return {};
        // The names chain: sceneFromLeft is Room() * roomFromLeft, and its inverse times
        // sceneFromText leaves leftFromText. The result is right just when roomFromLeft is the
        // pose last sent to the headset, so a test that changes it calls Wait before it looks.
        return (Room() * roomFromLeft).Inverse() * *sceneFromText;
    }

    void Press(const char* iText) {
        const auto controllerFromText = FindOnLeftController(iText);
        // A failed ASSERT leaves Press but not the test that called it; the trace and the later
        // expectations show what came of it.
        ASSERT_TRUE(controllerFromText) << iText << " is not shown";
        // Takes the text's place back into the room and presses there with the right controller.
        // The callback steps frames during the gesture, a colleague's included.
        PressWithRightController(*headset, roomFromLeft * *controllerFromText, [this] { Step(); });
        Wait();
    }

    /// Where the headset's services say that the left menu button is, in the controller's frame.
    KryMathTransformation LeftMenuButton() const {
        // These variables are there to receive the service's output; what is used is the returned
        // pose in the scene. The query goes to device 0 of the fixture's scenario, so that has to
        // be set to the headset beforehand.
        KryMathTransformation controllerFromButton;
        QoISUIPositionedElement_var element;
        float width = 0.0F;
        float height = 0.0F;
        const KryMathTransformation sceneFromButton = QoIHMDServices::GetInstance()->GetComponentPosition(
            scenario->GetDevice(0).Get(), QoAtomicType::BUTTON, kLeft.menuButton, controllerFromButton, element, width,
            height);
        return (Room() * roomFromLeft).Inverse() * sceneFromButton;
    }

    /// Where the CAVE shows a cube that hangs on its user's head, on each of its walls.
    std::vector<KryMathPoint> CubeOnTheCavesHead(const QoISUIScenario_var& iCave) {
        constexpr int kWallCount = 4;
        // Hangs a bag on the head for the CAVE's viewer. Were the attachment to follow the wrong
        // set-up's head, the cube would turn up away from the pose set below.
        const auto displayer = qoMake<QoRepDisplayer>(QoRepAttachId::Head, caves.Get());
        const KryRepWeakRef cube = AddCube(*displayer->GetLocalBagRep(true), {}, 2);
        cave.tracking->SetTracker(0, PoseAt(300, 1600, 200));
        Step();
        std::vector<KryMathPoint> places;
        for (int wall = 0; wall < kWallCount; ++wall) {
            // A wall that does not show the cube adds no entry, so the size of the result tells
            // how many walls show it.
            const std::vector<Shown> shown = ShownUnder(*caves.DisplayViewpoint(wall).GetBag());
            const auto shownCube = std::ranges::find(shown, cube.Get(), &Shown::rep);
            if (shownCube != shown.end())
                places.push_back(iCave->GetInteractionContext()->GetMatrix().Inverse() *
                                 shownCube->worldBox.GetCenter());
        }
        return places;
    }

    /// What the CAVE's wand picks with its trigger pulled, aiming from the room's right along -Z.
    QoOpt<KryMathPoint> WandPick() {
        constexpr QoAtomicID kWandTracker = 1;
        constexpr QoAtomicID kTriggerAnalog = 2;
        constexpr QoAtomicID kTriggerButton = 0;
        // Starts listening to the window before the trigger is pulled, so that the press cannot be
        // missed.
        StylusCodes codes(caves.Window());
        cave.wand->SetAnalog(kTriggerAnalog, 0.5);
        // In the scene the wand is at (1000, -4000, 500): x stays, the height 500 becomes z, and
        // the room lies at y = -4000. Aiming along the room's -Z, which is the scene's +Y, it
        // meets the box's near face at (1000, -500, 500).
        cave.tracking->SetTracker(kWandTracker, PoseAt(1000, 500, 0));
        Step();
        // Press and release each get a frame of their own, so that both changes are seen.
        cave.wand->SetButton(kTriggerButton, true);
        Step();
        cave.wand->SetButton(kTriggerButton, false);
        Step();
        // With no press received, the viewer's last event would say nothing about this pull, so
        // nothing is returned.
        if (std::ranges::count(codes.Take(), static_cast<int>(QO_PRESS)) == 0)
            return {};
        return caves->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
    }

    // In place before a headset with camera navigation is built, since the fixture's members exist
    // before the test's body runs.
    const QoUnknownPtr<QoMemoryCameraServices> cameras = QoMemoryCameraServices::Install();
    TestViewer caves;
    // The turn matters as much as the place: a menu that followed the controller's position but
    // not its rotation would come out wrong in the controller's frame.
    KryMathTransformation roomFromLeft = PoseAt(-300, 1100, -400) * KryMathTransformation::Rotation(0.7, kAxisY);
    /// Runs the headset in the fixture's viewer instead of the host, when there is one.
    std::unique_ptr<Colleague> colleague;
};

TEST_F(HeadsetBesideACave, TheHeadsetsMenusFollowItsOwnLeftControllerAndTheCaveKeepsItsWidgetsAndPicks) {
    enum class Cave { None, First, Second };
    // The first row has to stay the host's headset alone: the places of its menu and button are
    // the reference for the rows after it.
    const struct {
        const char* story;
        Cave cave;
        bool isColleagues; ///< unregistered, and stepped by the host in the colleague's site's scope
    } stories[] = {
        {"a headset alone", Cave::None, false},
        {"the CAVE registered first", Cave::First, false},
        {"the CAVE registered second", Cave::Second, false},
        {"a colleague's headset alone", Cave::None, true},
        {"a colleague's headset, the CAVE registered first", Cave::First, true},
        {"a colleague's headset, the CAVE registered second", Cave::Second, true},
    };
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    QoOpt<KryMathTransformation> menuAlone;
    QoOpt<KryMathTransformation> buttonAlone;
    for (const auto& [story, caveOrder, isColleagues] : stories) {
        SCOPED_TRACE(story);
        // The previous pass moved the controller by 600, so it is put back for the places to be
        // comparable.
        roomFromLeft = PoseAt(-300, 1100, -400) * KryMathTransformation::Rotation(0.7, kAxisY);
        const QoISUIScenario_var caveScenario =
            caveOrder == Cave::None ? NULL_var : Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Hmd);
        if (caveOrder == Cave::First) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
        }
        QoISUIScenario_var headsetScenario;
        if (isColleagues) {
            colleague = std::make_unique<Colleague>(viewer.Get(), HostsHeadset);
            ASSERT_TRUE(colleague->IsActive());
            headsetScenario = colleague->Scenario();
        } else {
            headsetScenario = HostsHeadset(viewer.Get());
            ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        }
        // LeftMenuButton asks the services about this scenario.
        scenario = headsetScenario;
        if (caveOrder == Cave::Second) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
        }
        Wait();

        ClickOn(*headset, kRight.menuButton);
        Wait();
        const QoOpt<KryMathTransformation> menu = FindOnLeftController("Commands");
        ASSERT_TRUE(menu) << "the commands menu is not shown";
        EXPECT_LT(menu->GetVector().Norm(), 250.0) << "the menu is beside the left controller";
        if (!menuAlone)
            menuAlone = menu;
        // In the first pass this compares the menu with itself; in the others it shows whether a
        // CAVE or a colleague's site has shifted it.
        EXPECT_TRUE(IsNear(*menu, *menuAlone, kMillimetre)) << "the menu is where it is in a headset alone";
        if (!buttonAlone)
            buttonAlone = LeftMenuButton();
        EXPECT_TRUE(IsNear(LeftMenuButton(), *buttonAlone, kMillimetre));

        // The translation stands on the left, so the controller moves 600 along the room's X
        // without turning. A menu that follows keeps its place in the controller's frame, while
        // one that stayed behind would be 600 off.
        roomFromLeft = KryMathTransformation::Translation({600, 0, 0}) * roomFromLeft;
        Wait();
        const QoOpt<KryMathTransformation> followed = FindOnLeftController("Commands");
        ASSERT_TRUE(followed);
        EXPECT_TRUE(IsNear(*followed, *menuAlone, kMillimetre)) << "the menu follows the controller";

        Press("Viewpoints");
        // The choice has to replace the commands menu, not open another one over it.
        EXPECT_FALSE(FindOnLeftController("Commands"));
        EXPECT_TRUE(FindOnLeftController("VR viewpoints")) << "the viewpoints menu is shown";
        EXPECT_TRUE(FindOnLeftController("Create a viewpoint"));

        if (caveScenario) {
            const std::vector<KryMathPoint> cubes = CubeOnTheCavesHead(caveScenario);
            // One cube for each of the CAVE's four walls; fewer would mean that a wall does not
            // show its user's widget.
            EXPECT_EQ(cubes.size(), 4U);
            for (const KryMathPoint& cube : cubes)
                EXPECT_TRUE(IsNear(cube, {300, 1600, 200}, kMillimetre)) << "the CAVE's widget is on the CAVE's head";
            const QoOpt<KryMathPoint> picked = WandPick();
            ASSERT_TRUE(picked) << "the wand picks nothing";
            EXPECT_TRUE(IsNear(*picked, {1000, -500, 500}, kMillimetre)) << "as in a CAVE alone";
            End(caveScenario);
        }
        // The fixture's reference goes first, or it would keep the headset alive after its end.
        scenario.Reset();
        if (colleague) {
            // This copy is dropped before the colleague leaves, so that the colleague holds the
            // last reference and the scenario is released within its site.
            headsetScenario.Reset();
            colleague.reset();
        } else {
            End(headsetScenario);
        }
    }
}

// A master does not take the displays, so it may run in a viewer that a headset holds, and neither
// start may be refused.
TEST_F(SideBySide, AMasterSharesTheViewerOfAHeadsetInEitherOrder) {
    for (const bool masterFirst : {false, true}) {
        SCOPED_TRACE(masterFirst ? "master first" : "headset first");
        const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
        const QoISUIScenario_var master = Builders::Master(viewer.Get());
        if (masterFirst) {
            EXPECT_EQ(StartIn(master, viewer.Get()), S_OK);
        }
        EXPECT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        if (!masterFirst) {
            EXPECT_EQ(StartIn(master, viewer.Get()), S_OK);
        }
        Run(2);
        EXPECT_TRUE(HeadsetFollowsItsHead());

        // The master's end must not give up the viewer, which the headset still uses.
        End(master);
        EXPECT_TRUE(HeadsetFollowsItsHead());
        End(headsetScenario);
        // The errors are not reset between the passes, so the second check covers both orders.
        EXPECT_EQ(ErrorManager().GetErrorCount(), 0U);
    }
}

/// How a viewer's displays are laid out, which a set-up that takes them sets and another's end must leave alone.
struct Displays {
    bool multipipe;
    int fullScreenMode;
    VisStereoMode stereo;

    // Compares the three members, so a change in any one of them fails the check.
    bool operator==(const Displays&) const = default;
    // GoogleTest prints both sides with this when a comparison fails; without it they would appear
    // as raw bytes.
    friend std::ostream& operator<<(std::ostream& ioStream, const Displays& iDisplays) {
        return ioStream << "multipipe " << iDisplays.multipipe << ", full screen " << iDisplays.fullScreenMode
                        << ", stereo " << static_cast<int>(iDisplays.stereo);
    }
};

Displays DisplaysOf(const TestViewer& iViewer) {
    return {iViewer->IsMultipipeMode(), iViewer->GetFullScreenMode(), iViewer->GetStereoMode()};
}

// A viewer can be held by a set-up that the manager does not list, one that was unregistered or a
// colleague's. It must be refused to others all the same, and the late destruction of its former
// holder must not undo what the next one has set.
TEST_F(SideBySide, AViewerThatAnUnregisteredSetUpRunsInRefusesASecondAndItsEndTakesNothingOfTheNext) {
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    const auto cave = [](KryVuzViewer* iViewer) {
        return Builders::Cave(iViewer, QoISUIScenarioMultipipe::Mode::Cave);
    };
    const auto wall = [](KryVuzViewer* iViewer) { return Builders::Wall(iViewer); };
    // The first set-up is a multipipe one in both parts. A headset or a CAVE that comes next has
    // the same layout, so a holder that cleans up twice would show as a lost multipipe mode; the
    // wall's layout differs in all three values.
    const struct {
        const char* story;
        std::function<QoISUIScenario_var(KryVuzViewer*)> second;
        const char* refused; ///< as the reason names it
        Displays displays;   ///< as the second sets them
    } stories[] = {
        {"a headset", Builders::Headset, "headset or CAVE (QoSUIScenarioMultipipe)", {true, 0, VisStereoMode::None}},
        {"a CAVE", cave, "headset or CAVE (QoSUIScenarioMultipipe)", {true, 0, VisStereoMode::None}},
        {"a wall", wall, "wall (QoSUIScenarioWall)", {false, 1, VisStereoMode::Active}},
    };
    // The second goes on showing what it showed, and is drawn.
    const auto keepsItsDisplays = [this](const QoISUIScenario_var& iSecond, const Displays& iDisplays) {
        EXPECT_TRUE(iSecond->IsActive());
        // The layout is read before the frame runs, so that a frame cannot put right what the
        // other's end has broken.
        EXPECT_EQ(DisplaysOf(viewer), iDisplays);
        const int draws = viewer->GetDrawCount();
        Run();
        EXPECT_GT(viewer->GetDrawCount(), draws);
    };
    const auto refusedBeside = [](const char* iRefused) {
        // The running side is fixed, since the viewer is held by a CAVE or a headset in both
        // parts, and these share one name.
        return testing::ElementsAre(testing::AllOf(
            testing::Field(&Reason::key, "ViewerTakenERR_0001"),
            testing::Field(&Reason::diagnostic, testing::HasSubstr(std::string("The ") + iRefused)),
            testing::Field(&Reason::diagnostic, testing::HasSubstr("a headset or CAVE (QoSUIScenarioMultipipe)"))));
    };
    for (const auto& [story, buildSecond, refused, displays] : stories) {
        SCOPED_TRACE(story);
        {
            SCOPED_TRACE("beside a CAVE that the host unregistered and that runs on");
            ErrorManager().Reset();
            QoISUIScenario_var first = cave(viewer.Get());
            ASSERT_EQ(StartIn(first, viewer.Get()), S_OK);
            Run();
            Unregister(first);
            // Unregistering is not ending: the scenario stays active and the viewer stays in
            // multipipe mode, though the host no longer steps it.
            ASSERT_TRUE(first->IsActive());
            ASSERT_TRUE(viewer->IsMultipipeMode());

            const QoISUIScenario_var second = buildSecond(viewer.Get());
            EXPECT_EQ(StartIn(second, viewer.Get()), E_INVALIDARG);
            EXPECT_FALSE(second->IsActive());
            EXPECT_THAT(Reasons(), refusedBeside(refused));

            // Once the first has ended, the second starts there, and keeps its displays when the first is gone.
            EXPECT_EQ(first->Deactivate(), S_OK);
            EXPECT_EQ(second->Activate(viewer.Get()), S_OK);
            Run(2);
            keepsItsDisplays(second, displays);
            // The weak pointer proves that the scenario was destroyed. If some reference were
            // left, its destruction would not have happened yet and the check after it would show
            // nothing.
            const QoWeakPtr<QoISUIScenario> gone = first.Get();
            first.Reset();
            ASSERT_FALSE(gone);
            keepsItsDisplays(second, displays);
            End(second);
        }
        {
            SCOPED_TRACE("beside a colleague's headset in the host's viewer");
            ErrorManager().Reset();
            auto colleague = std::make_unique<Colleague>(viewer.Get());
            ASSERT_TRUE(colleague->IsActive());
            const QoISUIScenario_var second = buildSecond(viewer.Get());
            EXPECT_EQ(StartIn(second, viewer.Get()), E_INVALIDARG);
            EXPECT_FALSE(second->IsActive());
            EXPECT_THAT(Reasons(), refusedBeside(refused));

            // Ends the headset but keeps the object, so the second starts while the first still
            // exists.
            colleague->End();
            EXPECT_EQ(second->Activate(viewer.Get()), S_OK);
            Run(2);
            keepsItsDisplays(second, displays);
            // Scenario returns a temporary that goes at the end of this statement, so no strong
            // reference is left here to keep the object alive.
            const QoWeakPtr<QoISUIScenario> gone = colleague->Scenario().Get();
            // Leaving deactivates the ended scenario once more and then releases it. Neither may
            // touch the displays, which belong to the second by now.
            colleague.reset();
            ASSERT_FALSE(gone);
            keepsItsDisplays(second, displays);
            End(second);
        }
    }

    // The colleague who comes second is refused the host's viewer, and the host's headset keeps it.
    const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
    ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
    Run(2);
    {
        Colleague colleague(viewer.Get());
        // The refused colleague is destroyed at the end of this block, which deactivates a
        // scenario that did not start. The host's headset has to come through that as well.
        EXPECT_FALSE(colleague.IsActive());
    }
    EXPECT_TRUE(HeadsetFollowsItsHead());
    End(headsetScenario);
}

TEST_F(SideBySide, ACaveThatPausesItsDrawingLeavesTheFramesToTheHeadsetThatDrawsInAnotherViewer) {
    for (const bool caveFirst : {true, false}) {
        SCOPED_TRACE(caveFirst ? "the CAVE registered first" : "the headset registered first");
        TestViewer caves;
        const QoISUIScenario_var caveScenario = Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Cave);
        const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
        // Asks the same scenario for its interface that pauses drawing; it would be null if the
        // scenario did not offer it, hence the check.
        const QoISUIScenarioMultipipeExtension_var pausing = caveScenario;
        ASSERT_TRUE(pausing);
        if (caveFirst) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
        }
        ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        if (!caveFirst) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
        }
        Run(2);

        pausing->PauseDrawInVR(true);
        EXPECT_TRUE(IsPacedBy(viewer));
        // Counted after the pause, and compared again after the headset's frame: the CAVE must not
        // draw in it even though the host still steps it.
        int caveDraws = caves->GetDrawCount();
        EXPECT_TRUE(HeadsetFollowsItsHead());
        EXPECT_EQ(caves->GetDrawCount(), caveDraws) << "the CAVE's drawing is paused";

        pausing->PauseDrawInVR(false);
        EXPECT_TRUE(IsPacedBy(viewer));
        EXPECT_TRUE(HeadsetFollowsItsHead());
        EXPECT_GT(caves->GetDrawCount(), caveDraws) << "the CAVE draws again";

        // With the headset gone, a timer gives the paused CAVE its frames until it draws again.
        pausing->PauseDrawInVR(true);
        End(headsetScenario);
        EXPECT_TRUE(QoScheduler::GetInstance()->IsRunning());
        // Running without a viewer is how the timer shows. The headset's viewer no longer paces,
        // and the CAVE's cannot while its drawing is paused.
        EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), nullptr);

        // A headset that starts meanwhile takes the frames from the timer.
        const QoISUIScenario_var next = Builders::Headset(viewer.Get());
        ASSERT_EQ(StartIn(next, viewer.Get()), S_OK);
        EXPECT_TRUE(IsPacedBy(viewer));
        End(next);
        // The headset that came meanwhile has ended, and the frames go back to the timer rather
        // than stop, as the CAVE is still paused.
        EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), nullptr);

        pausing->PauseDrawInVR(false);
        EXPECT_TRUE(IsPacedBy(caves));
        caveDraws = caves->GetDrawCount();
        // The frame is run on the CAVE's viewer itself, since that is the one that paces now.
        caves->RunFrame(kFrame);
        EXPECT_GT(caves->GetDrawCount(), caveDraws);
        End(caveScenario);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
        Unregister(headsetScenario);
    }
}

// Registering a running scenario again has to be enough to bring back its steps and its pacing,
// with no second call to Activate, whatever became of the other set-up while it was off the list.
TEST_F(SideBySide, AHeadsetRegisteredAgainWhileItRunsIsSteppedAndPacedAsAtItsStart) {
    const struct {
        const char* story;
        /// What happens to the CAVE while the headset is not registered.
        std::function<void(const QoISUIScenarioMultipipeExtension_var&, std::unique_ptr<TestViewer>&)> meanwhile;
    } stories[] = {
        {"the CAVE's viewer closes meanwhile", [](const auto&, auto& ioCaves) { ioCaves.reset(); }},
        {"the CAVE pauses its drawing meanwhile", [](const auto& iCave, auto&) { iCave->PauseDrawInVR(true); }},
    };
    for (const auto& [story, meanwhile] : stories) {
        SCOPED_TRACE(story);
        auto caves = std::make_unique<TestViewer>();
        const QoISUIScenarioMultipipeExtension_var caveScenario =
            Builders::Cave(caves->Get(), QoISUIScenarioMultipipe::Mode::Cave);
        const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
        ASSERT_EQ(StartIn(caveScenario, caves->Get()), S_OK);
        ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        Run(2);
        Unregister(headsetScenario);
        meanwhile(caveScenario, caves);
        // It still runs although it is off the list, so the registration below meets an active
        // scenario.
        ASSERT_TRUE(headsetScenario->IsActive());

        EXPECT_EQ(Manager().RegisterScenario(headsetScenario), S_OK);
        EXPECT_TRUE(IsPacedBy(viewer));
        EXPECT_TRUE(HeadsetFollowsItsHead());

        End(headsetScenario);
        // In the first story the CAVE's viewer has closed, so End finds the scenario inactive and
        // just unregisters it.
        End(caveScenario);
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }
}

TEST_F(SideBySide, AHeadsetUnregisteredWhileItPacesTheFramesLeavesThemAsItsEndDoes) {
    // Who gives the frames once the headset is off the list: the viewer of a CAVE that draws, the
    // timer for a CAVE that is paused, or nobody.
    enum class Pacing { CavesViewer, Timer, None };
    const struct {
        const char* story;
        bool hasCave;
        bool isCavePaused;
        Pacing afterwards;
    } stories[] = {
        {"beside a CAVE that draws in another viewer", true, false, Pacing::CavesViewer},
        {"beside a CAVE whose drawing is paused", true, true, Pacing::Timer},
        {"alone", false, false, Pacing::None},
    };
    for (const auto& [story, hasCave, isCavePaused, afterwards] : stories) {
        SCOPED_TRACE(story);
        TestViewer caves;
        const QoISUIScenarioMultipipeExtension_var caveScenario =
            hasCave ? Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Cave) : NULL_var;
        const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
        // The headset starts first, and the pacing is checked to be still with its viewer after
        // the CAVE has joined, since the test is about giving it up.
        ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        if (caveScenario) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
            if (isCavePaused)
                caveScenario->PauseDrawInVR(true);
        }
        Run(2);
        ASSERT_TRUE(IsPacedBy(viewer));

        // Nothing draws the headset's viewer any more.
        Unregister(headsetScenario);
        ASSERT_TRUE(headsetScenario->IsActive());
        const QoScheduler& scheduler = *QoScheduler::GetInstance();
        switch (afterwards) {
        case Pacing::CavesViewer: {
            EXPECT_TRUE(IsPacedBy(caves));
            // Pacing alone is not enough: the CAVE also has to be drawn when the host's frame
            // runs.
            const int draws = caves->GetDrawCount();
            Run();
            EXPECT_GT(caves->GetDrawCount(), draws);
            break;
        }
        case Pacing::Timer:
            EXPECT_TRUE(scheduler.IsRunning());
            EXPECT_FALSE(scheduler.GetViewer());
            break;
        case Pacing::None:
            EXPECT_FALSE(scheduler.IsRunning());
            break;
        }

        EXPECT_EQ(Manager().RegisterScenario(headsetScenario), S_OK);
        EXPECT_TRUE(HeadsetFollowsItsHead());
        // A CAVE that draws keeps the pacing it took over, and the headset follows its head all
        // the same. From the timer, or from stopped frames, the headset takes the pacing back.
        EXPECT_TRUE(IsPacedBy(afterwards == Pacing::CavesViewer ? caves : viewer));
        End(headsetScenario);
        if (caveScenario)
            End(caveScenario);
        EXPECT_FALSE(scheduler.IsRunning());
    }
}

// Pausing and resuming normally move the pacing about. For a headset that is not registered they
// must not, because its viewer would then pace frames in which nobody steps it.
TEST_F(SideBySide, AHeadsetThatNothingStepsTakesNoPacingWhenItPausesOrDrawsAgain) {
    const QoScheduler& scheduler = *QoScheduler::GetInstance();
    for (const bool besideACave : {true, false}) {
        SCOPED_TRACE(besideACave ? "beside a CAVE whose drawing is paused" : "alone");
        TestViewer caves;
        const QoISUIScenarioMultipipeExtension_var caveScenario =
            besideACave ? Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Cave) : NULL_var;
        const QoISUIScenarioMultipipeExtension_var headsetScenario = Builders::Headset(viewer.Get());
        if (caveScenario) {
            ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
        }
        ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
        Run(2);
        // The headset is paused first, then unregistered, and the CAVE is paused last. This leaves
        // the timer running beside the CAVE and, without one, leaves nothing running.
        headsetScenario->PauseDrawInVR(true);
        Unregister(headsetScenario);
        if (caveScenario)
            caveScenario->PauseDrawInVR(true);
        // The paused CAVE keeps its timer, and without it the frames stay stopped: nothing would draw the headset.
        const auto framesAreAsTheyWere = [&] { return scheduler.IsRunning() == besideACave && !scheduler.GetViewer(); };
        ASSERT_TRUE(framesAreAsTheyWere());
        // Resumes, pauses and resumes again, ending with the headset unpaused. That is why
        // registering it below makes it draw and pace at once.
        for (const bool paused : {false, true, false}) {
            headsetScenario->PauseDrawInVR(paused);
            EXPECT_TRUE(framesAreAsTheyWere()) << (paused ? "paused again" : "drawing again");
        }

        EXPECT_EQ(Manager().RegisterScenario(headsetScenario), S_OK);
        EXPECT_TRUE(IsPacedBy(viewer));
        EXPECT_TRUE(HeadsetFollowsItsHead());
        End(headsetScenario);
        if (caveScenario)
            End(caveScenario);
        EXPECT_FALSE(scheduler.IsRunning());
    }
}

// One gamepad feeds both set-ups. Each must move as far in a frame as it does alone: a stride near
// zero would mean that the other used up the input, a double one that it was applied twice.
TEST_F(SideBySide, AGamepadThatSetUpsInTwoViewersOpenedDrivesEachAsItWouldAlone) {
    constexpr QoAtomicID kLeftStickY = 1;
    const struct {
        const char* pair;
        std::function<QoISUIScenario_var(KryVuzViewer*)> first;
        std::function<QoISUIScenario_var(KryVuzViewer*)> second;
    } pairs[] = {
        {"two desktop walls", Builders::DesktopWall, Builders::DesktopWall},
        {"a desktop wall, then a wall", Builders::DesktopWall,
         [](KryVuzViewer* iViewer) { return Builders::Wall(iViewer); }},
        {"a wall, then a desktop wall", [](KryVuzViewer* iViewer) { return Builders::Wall(iViewer); },
         Builders::DesktopWall},
    };
    const auto strideOf = [](const QoISUIScenario_var& iScenario, const KryMathPoint& iBefore) {
        return iScenario->GetInteractionContext()->GetMatrix().GetOrigin().DistanceTo(iBefore);
    };
    const auto originOf = [](const QoISUIScenario_var& iScenario) {
        return iScenario->GetInteractionContext()->GetMatrix().GetOrigin();
    };
    for (const auto& [pair, buildFirst, buildSecond] : pairs) {
        SCOPED_TRACE(pair);
        TestViewer second;
        // Both viewers start from the same viewpoint, so the pairs begin under like conditions.
        for (auto* const each : {&viewer, &second})
            (*each).Viewpoint().Set({0, -4000, 1700}, kAxisY, kAxisZ);
        const QoISUIScenario_var scenarios[] = {buildFirst(viewer.Get()), buildSecond(second.Get())};
        KryVuzViewer* const viewers[] = {viewer.Get(), second.Get()};

        // Each alone.
        double strides[2] = {};
        // Measures each set-up's stride by itself. The stick is released and a frame run before
        // the end, so the next one starts with the stick at rest.
        for (int index = 0; index < 2; ++index) {
            ASSERT_EQ(StartIn(scenarios[index], viewers[index]), S_OK);
            Run(2);
            gamepad->SetAnalog(kLeftStickY, 1.0);
            const KryMathPoint before = originOf(scenarios[index]);
            Run();
            strides[index] = strideOf(scenarios[index], before);
            gamepad->SetAnalog(kLeftStickY, 0.0);
            Run();
            End(scenarios[index]);
            // A set-up that does not move would make the comparisons below pass without meaning
            // anything.
            ASSERT_GT(strides[index], 1.0);
        }

        // The same two objects are registered and activated again after their end, this time
        // together.
        ASSERT_EQ(StartIn(scenarios[0], viewers[0]), S_OK);
        ASSERT_EQ(StartIn(scenarios[1], viewers[1]), S_OK);
        Run(2);
        gamepad->SetAnalog(kLeftStickY, 1.0);
        for (int frame = 0; frame < 3; ++frame) {
            // Both origins are read before the one frame that moves them, so the two strides come
            // from the same frame.
            const KryMathPoint before[] = {originOf(scenarios[0]), originOf(scenarios[1])};
            Run();
            EXPECT_NEAR(strideOf(scenarios[0], before[0]), strides[0], 1e-6) << "frame " << frame;
            EXPECT_NEAR(strideOf(scenarios[1], before[1]), strides[1], 1e-6) << "frame " << frame;
        }
        // The gamepad is shared by the pairs, so the stick goes back to rest before the next one
        // is measured.
        gamepad->SetAnalog(kLeftStickY, 0.0);
        End(scenarios[0]);
        End(scenarios[1]);
    }
}

} // namespace
