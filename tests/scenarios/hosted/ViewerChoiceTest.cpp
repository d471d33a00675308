#include "core/QoSUIScenario.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/SetUpFiles.h"

#include <memory>

namespace {

using Build = std::function<QoISUIScenario_var(KryVuzViewer*)>;

struct Kind {
    const char* name;
    Build build;
};

const std::string kMultipipeBuiltElsewhere =
    "QoSUIScenarioMultipipe was built for another viewer: activate it on the viewer that its factory was given, or "
    "build one with a factory of this viewer.";
const std::string kMultipipeBuiltForClosed =
    "QoSUIScenarioMultipipe was built for a viewer that has closed: build a new one with a factory of this viewer.";

std::string ActiveElsewhere(const std::string& iClass) {
    return iClass + " is active in another viewer: deactivate it before activating it on this one.";
}

/// The reason that the error manager keeps of a refused viewer: the words of the message.
testing::Matcher<Reason> ViewerRefused(const std::string& iMessage) {
    return testing::AllOf(testing::Field(&Reason::key, "ViewerRefusedERR_0001"),
                          testing::Field(&Reason::request, "A set-up was not started in the viewer that it was given."),
                          testing::Field(&Reason::diagnostic, iMessage));
}

/// A host with a second viewer, the fixture's own, and the devices of every kind of set-up plugged in.
class ViewerChoice : public MultipipeHost {
protected:
    void Unregister(const QoISUIScenario_var& iScenario) {
        QoISUIScenario_var registered = iScenario;
        Manager().UnregisterScenario(registered);
    }

    const CaveHardware cave;
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const QoUnknownPtr<QoSimulatedDevice> gamepad = QoSimulatedDevice::PlugGamepad();
};

TEST_F(ViewerChoice, AComposedScenarioStartsOnlyOnItsFactorysViewerSaysWhyInWordsAndOutlivesIt) {
    const Kind kinds[] = {
        {"headset",
         [](KryVuzViewer* iViewer) {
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
        ErrorManager().Reset();
        auto own = std::make_unique<TestViewer>();
        const QoISUIScenario_var built = kind.build(own->Get());
        ASSERT_TRUE(built);
        Manager().RegisterScenario(built);
        {
            const ExpectedChecks checks{kMultipipeBuiltElsewhere};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_FALSE(built->IsActive());
        EXPECT_FALSE(built->GetVuzViewer());
        EXPECT_FALSE(viewer->IsMultipipeMode() || (*own)->IsMultipipeMode());
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

        EXPECT_EQ(built->Activate(own->Get()), S_OK);
        (*own)->RunFrame(kFrame);
        {
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioMultipipe")};
            EXPECT_EQ(built->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_TRUE(built->IsActive());
        EXPECT_EQ(built->GetVuzViewer(), own->Get());

        // The user closes the scenario's window; the host's other viewer goes on.
        own.reset();
        EXPECT_FALSE(built->IsActive());
        Run(2);

        own = std::make_unique<TestViewer>();
        const QoISUIScenario_var late = kind.build(own->Get());
        own.reset();
        {
            const ExpectedChecks checks{kMultipipeBuiltForClosed};
            EXPECT_EQ(late->Activate(viewer.Get()), E_INVALIDARG);
        }
        EXPECT_THAT(Reasons(), testing::ElementsAre(ViewerRefused(kMultipipeBuiltElsewhere),
                                                    ViewerRefused(ActiveElsewhere("QoSUIScenarioMultipipe")),
                                                    ViewerRefused(kMultipipeBuiltForClosed)));
        Run();
        Unregister(built);
    }
}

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
            const ExpectedChecks checks{ActiveElsewhere("QoSUIScenarioWall")};
            EXPECT_EQ(wall->Activate(factorys.Get()), E_INVALIDARG);
        }
        EXPECT_EQ(wall->Activate(viewer.Get()), S_OK);
        EXPECT_TRUE(viewer->IsFullScreen());
        EXPECT_FALSE(factorys->IsFullScreen());

        EXPECT_EQ(wall->Deactivate(), S_OK);
        EXPECT_FALSE(viewer->IsFullScreen());
        Unregister(wall);
    }
}

/// The set-ups of a host, each built as the host builds it for the viewer that it is to run in.
struct Builders {
    static QoISUIScenario_var Headset(KryVuzViewer* iViewer) {
        return qoAdopt(QoSUIHmdScenarioFactory_Create(iViewer))->BuildScenario();
    }
    static QoISUIScenario_var Cave(KryVuzViewer* iViewer, QoISUIScenarioMultipipe::Mode iMode) {
        return qoAdopt(QoSUIGenericMultipipeScenarioFactory_Create(iViewer, iMode, ExampleFile("cave4.xml")))
            ->BuildScenario();
    }
    static QoISUIScenario_var Wall(KryVuzViewer* iViewer, const KryUnicodeString& iFile = ExampleFile("wall.xml")) {
        return qoAdopt(QoSUIWallScenarioFactory_Create(iViewer, iFile))->BuildScenario();
    }
    static QoISUIScenario_var MagicWindow(KryVuzViewer* /*iViewer*/) {
        const QoISUIScenarioMagicWindow_var window =
            QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMagicWindow::kIID, "");
        const QoISUIMarker_var marker = window->CreateMarker("DefaultMarker");
        window->AddMarker(marker);
        window->SetVirtualWorldOrigin(marker);
        return window;
    }
    static QoISUIScenario_var Master(KryVuzViewer* /*iViewer*/) {
        return QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMaster::kIID, "");
    }
};

/// A host that runs a headset in the fixture's viewer, and other set-ups in a second viewer or in the same one.
class SideBySide : public ViewerChoice {
protected:
    SideBySide() { cave.tracking->SetTracker(0, PoseAt(0, 1700, 0)); }

    /// Registers the scenario and activates it in the viewer.
    static HRESULT StartIn(const QoISUIScenario_var& iScenario, KryVuzViewer* iViewer) {
        Manager().RegisterScenario(iScenario);
        return iScenario->Activate(iViewer);
    }

    void End(const QoISUIScenario_var& iScenario) {
        if (iScenario->IsActive()) {
            EXPECT_EQ(iScenario->Deactivate(), S_OK);
        }
        Unregister(iScenario);
    }

    /// Whether the headset that runs in the fixture's viewer sets its eyes where its head is moved, within a frame.
    testing::AssertionResult HeadsetFollowsItsHead() {
        m_stride += 100.0;
        headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -m_stride));
        const int draws = viewer->GetDrawCount();
        Run();
        if (viewer->GetDrawCount() == draws)
            return testing::AssertionFailure() << "the headset's viewer was not drawn";
        const KryMathPoint leftEye{-32, -4000 + m_stride, 1700};
        return IsNear(Eye(0, QoVPRole::Left), leftEye, kMillimetre);
    }

    static bool IsPacedBy(const TestViewer& iViewer) {
        return QoScheduler::GetInstance()->IsRunning() && QoScheduler::GetInstance()->GetViewer() == iViewer.Get();
    }

    const QoSimulatedMarkerTracker markers;

private:
    double m_stride = 0.0;
};

TEST_F(SideBySide, AHeadsetFollowsItsHeadWhateverEndsInAnotherViewerAndBeforeOrAfterIt) {
    enum class Order { HeadsetFirst, OtherFirst };
    const struct {
        const char* story;
        std::function<QoISUIScenario_var(KryVuzViewer*)> build;
        std::function<void(const QoISUIScenario_var&, std::unique_ptr<TestViewer>&)> end;
        std::vector<Order> orders;
    } stories[] = {
        {"a wall that lacks a device fails to start",
         [](KryVuzViewer* iViewer) {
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
                EXPECT_EQ(StartIn(other, second->Get()), end ? S_OK : E_FAIL);
            }
            Run(2);
            EXPECT_TRUE(HeadsetFollowsItsHead());

            if (end)
                end(other, second);
            EXPECT_FALSE(other->IsActive());
            EXPECT_TRUE(HeadsetFollowsItsHead());
            EXPECT_TRUE(IsPacedBy(viewer));

            // Alone, the headset stops the frames when it ends.
            End(headsetScenario);
            EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
            Unregister(other);
        }
    }
}

TEST_F(SideBySide, WhatRunsInAnotherViewerGoesOnWhenTheHeadsetEndsOrItsViewerCloses) {
    for (const bool closesItsViewer : {false, true}) {
        SCOPED_TRACE(closesItsViewer ? "the headset's viewer closes" : "the headset ends");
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
    Colleague() {
        const QoSessionServer::Scope atSite(m_site);
        m_scenario = qoCast<QoSUIScenario>(Builders::Headset(viewer.Get()));
        m_isActive = m_scenario && SUCCEEDED(m_scenario->Activate(viewer.Get()));
    }
    Colleague(const Colleague&) = delete;
    ~Colleague() { Leave(); }

    bool IsActive() const { return m_isActive; }
    void Leave() {
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario)
            m_scenario->Deactivate();
        m_scenario.Reset();
    }
    /// One frame of the colleague's, as the host steps it; whether it drew the colleague's viewer.
    bool RunFrame() const {
        const int draws = viewer->GetDrawCount();
        const QoSessionServer::Scope atSite(m_site);
        m_scenario->UpdateSUIModel();
        m_scenario->CallDirector();
        return viewer->GetDrawCount() > draws;
    }
    KryMathPoint LeftEye() const { return viewer.renderer.View(0, QoVPRole::Left).eyePosition; }

    TestViewer viewer;

private:
    QoUnknownPtr<QoSessionServer> m_site = QoSessionServer::CreateSite("colleague", "Colleague");
    QoUnknownPtr<QoSUIScenario> m_scenario;
    bool m_isActive = false;
};

TEST_F(SideBySide, AColleagueWhoLeavesLeavesTheHostsHeadsetRunningAndOneWhoStaysRunsOnWhenTheHostsEnds) {
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    for (const bool colleagueFirst : {false, true}) {
        SCOPED_TRACE(colleagueFirst ? "the colleague first" : "the host first");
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
        EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    }

    // The host's set-up ends, and the colleague's goes on as the host steps it.
    Colleague colleague;
    const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
    ASSERT_EQ(StartIn(headsetScenario, viewer.Get()), S_OK);
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
    for (int frame = 0; frame < 2; ++frame) {
        Run();
        ASSERT_TRUE(colleague.RunFrame());
    }
    End(headsetScenario);
    const KryMathPoint before = colleague.LeftEye();
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -250));
    Run();
    EXPECT_TRUE(colleague.RunFrame());
    EXPECT_NEAR(colleague.LeftEye().DistanceTo(before), 250.0, kMillimetre);
}

TEST_F(SideBySide, ACaveFliesOnWhileAHeadsetRegisteredBeforeItOrAColleaguesStartsInAnotherViewer) {
    constexpr QoAtomicID kStickY = 1;
    const QoUnknownPtr<QoSessionServer> leader = QoSessionServer::Create();
    TestViewer caves;
    const QoISUIScenario_var headsetScenario = Builders::Headset(viewer.Get());
    Manager().RegisterScenario(headsetScenario);
    const QoISUIScenario_var caveScenario = Builders::Cave(caves.Get(), QoISUIScenarioMultipipe::Mode::Hmd);
    {
        // The wand's selection reports, harmlessly, that a CAVE has no avatar.
        const ExpectedChecks checks{"iAvatar.Get()"};
        ASSERT_EQ(StartIn(caveScenario, caves.Get()), S_OK);
    }
    cave.wand->SetAnalog(kStickY, 1.0);
    const auto flownInAFrame = [&] {
        const KryMathPoint before = caveScenario->GetInteractionContext()->GetMatrix().GetOrigin();
        Run();
        return caveScenario->GetInteractionContext()->GetMatrix().GetOrigin().DistanceTo(before);
    };
    Run();
    const double stride = flownInAFrame();
    ASSERT_GT(stride, 1.0);

    ASSERT_EQ(headsetScenario->Activate(viewer.Get()), S_OK);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_NEAR(flownInAFrame(), stride, 1e-6) << "frame " << frame;
    End(headsetScenario);

    const Colleague colleague;
    ASSERT_TRUE(colleague.IsActive());
    for (int frame = 0; frame < 3; ++frame) {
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
        const QoISUIScenario_var second = buildSecond(viewer.Get());
        ASSERT_EQ(StartIn(first, viewer.Get()), S_OK);
        Run();

        EXPECT_EQ(StartIn(second, viewer.Get()), E_INVALIDARG);
        EXPECT_FALSE(second->IsActive());
        EXPECT_EQ(Manager().GetScenarioCount(), 2U);
        EXPECT_THAT(Reasons(),
                    testing::ElementsAre(testing::AllOf(
                        testing::Field(&Reason::key, "ViewerTakenERR_0001"),
                        testing::Field(&Reason::diagnostic, testing::HasSubstr(std::string("The ") + refused)),
                        testing::Field(&Reason::diagnostic, testing::HasSubstr(std::string("a ") + running)))));
        EXPECT_TRUE(first->IsActive());
        EXPECT_EQ(first->Activate(viewer.Get()), S_OK);
        Run();
        EXPECT_TRUE(first->IsActive());

        // Once the viewer is free, the second starts there.
        End(first);
        EXPECT_EQ(second->Activate(viewer.Get()), S_OK);
        EXPECT_EQ(ErrorManager().GetErrorCount(), 1U);
        End(second);
    }
}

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

        End(master);
        EXPECT_TRUE(HeadsetFollowsItsHead());
        End(headsetScenario);
        EXPECT_EQ(ErrorManager().GetErrorCount(), 0U);
    }
}

} // namespace
