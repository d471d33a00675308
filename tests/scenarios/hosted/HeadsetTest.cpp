/*
 * Google Test cases that take headset scenarios from their factory through activation, frames and
 * deactivation on a viewer the test owns. A case that starts a scenario plugs in a headset first,
 * lets a factory build the scenario, hands it to Start and then advances frames before it looks at
 * eye positions, scene content, events or failed checks. Settings reach the factory through its
 * setters or through a QoDictionary, and show in the scenarios built afterwards. Viewer, factory
 * and current scenario are shared by the steps of a case, so one scenario has to end before the
 * next one starts.
 */
#include "configuration/QoSUIHmdScenarioKey.h"
#include "navigation/QoSUIScenarioMultipipeHelpers.h"
#include "platform/ifacekit/QoCameraData.h"
#include "platform/ifacekit/QoINavigationNextBehaviour.h"
#include "platform/ifacekit/QoISUINavigationBehaviour.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/streamkit/QoDictionary.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/OwnProcess.h"

using testing::ElementsAre;

namespace {

using Factory = QoISUIHmdScenarioFactory;
namespace Key = QoSUIHmdScenarioKey;

// Adds headset factories to the multipipe fixture, which brings the viewer and the current
// scenario. The default factory suits cases without settings; those with a dictionary make their
// own through FactoryFrom.
class HostedHeadset : public MultipipeHost {
protected:
    QoUnknownPtr<Factory> FactoryFrom(const QoDictionary& iSettings) {
        return qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(viewer.Get(), iSettings));
    }

    std::string NavigationMode() const {
        return QoISUINavigationBehaviour_var(Command("QoSUINavigationBehaviour"))->GetCurrentNavigationMode().Utf8();
    }

    // Base classes are constructed before this member, so the viewer already exists when the
    // factory is created for it.
    QoUnknownPtr<Factory> factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
};

TEST_F(HostedHeadset, BothEyesFollowTheHeadAndTheScenarioServesOnce) {
    const auto headset = PlugHeadset();
    const QoISUIScenarioMultipipe_var built = factory->BuildScenario();
    // Building does not register: the manager still counts no scenario until Start is called.
    EXPECT_EQ(Manager().GetScenarioCount(), 0U);
    ASSERT_TRUE(Start(built));
    Track(*headset);
    Run();

    ASSERT_EQ(scenario->GetViewpointsCount(), 1U);
    EXPECT_EQ(scenario->GetViewpoint(0), &viewer.DisplayViewpoint(0));
    EXPECT_EQ(scenario->GetViewpoint(1), nullptr);
    EXPECT_TRUE(viewer.renderer.View(0, QoVPRole::Left).Shows(model));
    // The eyes lie 64 mm apart, 32 to each side of the head, at the tracked height of 1700.
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -4000, 1700}, kMillimetre));
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Right), {32, -4000, 1700}, kMillimetre));

    // Tracker poses have y up and z pointing backwards, while the scene has z up. A tracker z of
    // -100 is thus a step of 100 forwards along the scene's y, from -4000 to -3900, and the
    // tracker's y of 1700 stays the height.
    headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, -100));
    Run();
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {-32, -3900, 1700}, kMillimetre));
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Right), {32, -3900, 1700}, kMillimetre));

    // Activating a scenario that is already active succeeds without a second event, which is why
    // the list of changes below holds a single Activated.
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(scenario->Deactivate(), S_OK);
    EXPECT_FALSE(viewer->IsMultipipeMode());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    // One shown item is the model itself, so whatever the scenario added to the scene has gone
    // again.
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);

    // Told in words, with what to do instead, and not as a failed check.
    EXPECT_EQ(scenario->Activate(viewer.Get()), E_FAIL);
    EXPECT_THAT(changes, ElementsAre(QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated));
    const std::vector<Reason> reasons = Reasons();
    ASSERT_EQ(reasons.size(), 1U);
    EXPECT_EQ(reasons[0].key, "ActivatedOnceERR_0001");
    EXPECT_EQ(reasons[0].request, "A set-up was activated again after its deactivation, which it cannot be.");
    EXPECT_THAT(reasons[0].diagnostic, testing::HasSubstr("(QoSUIScenarioMultipipe) was built by its factory for one "
                                                          "activation"));
    EXPECT_THAT(reasons[0].diagnostic, testing::HasSubstr("Build a new one with the factory's BuildScenario"));

    QoISUIScenario_var registered = scenario;
    Manager().UnregisterScenario(registered);
    // The factory is not used up with its scenario: a second build starts normally, and the error
    // count stays at the 1 of the refused activation.
    ASSERT_TRUE(Start(factory->BuildScenario()));
    EXPECT_EQ(ErrorManager().GetErrorCount(), 1U);
    Stop();
}

TEST_F(HostedHeadset, AHolographicHeadsetThatLiesStillEndsTheScenario) {
    PlugHeadset(QoHeadsetSpec::Opaque("holographic"));
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // The first frame may count as the last move.
    viewer->RunFrame(840000 - 2 * kFrame - 1);
    ASSERT_TRUE(scenario->IsActive());

    const int draws = viewer->GetDrawCount();
    EXPECT_EQ(QoScheduler::GetInstance()->Step(kFrame + 1), S_OK);
    EXPECT_FALSE(scenario->IsActive());
    // The step that ends the scenario draws nothing more.
    EXPECT_EQ(viewer->GetDrawCount(), draws);
    EXPECT_THAT(changes, ElementsAre(QoScenarioEvtArgs::Activated, QoScenarioEvtArgs::Deactivated));
}

TEST_F(HostedHeadset, TheEnvironmentSetsTheSleepTimeoutOfHolographicHeadsetsOnly) {
    InOwnProcess("QO_WINDOWSMR_SLEEP_TIMEOUT", "1000", [&] {
        // The same 1000 ends the holographic scenario and leaves the lighthouse one running. The
        // holographic case comes first because the loop has no Stop: its scenario has ended by
        // itself before the second one starts.
        for (const auto& [system, staysActive] : {std::pair("holographic", 0U), std::pair("lighthouse", 1U)}) {
            const auto headset = PlugHeadset(QoHeadsetSpec::Opaque(system));
            ASSERT_TRUE(Start(factory->BuildScenario()));
            viewer->RunFrame(1000);
            EXPECT_EQ(scenario->IsActive(), staysActive) << system;
            headset->Unplug();
        }
    });
}

TEST_F(HostedHeadset, EndsWithItsViewerOrItsLastReference) {
    PlugHeadset();
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // No Deactivate is called here. The manager's reference, this copy and the fixture's member
    // all have to go before the destruction of the scenario can end multipipe mode and stop the
    // scheduler.
    QoISUIScenario_var registered = scenario;
    Manager().UnregisterScenario(registered);
    registered.Reset();
    scenario.Reset();
    EXPECT_FALSE(viewer->IsMultipipeMode());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

    ASSERT_TRUE(Start(factory->BuildScenario()));
    viewer.Destroy();
    EXPECT_FALSE(scenario->IsActive());
    // The test still holds the scenario after its viewer has closed, so the scenario must have let
    // go of the viewer by itself.
    EXPECT_EQ(scenario->GetVuzViewer(), nullptr);

    const CapturedChecks checks;
    EXPECT_FALSE(factory->BuildScenario());
}

TEST_F(HostedHeadset, AListenerMayLetGoOfTheScenarioAsItEnds) {
    PlugHeadset();
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // Empties the fixture's member and drops the local reference on return, all while Deactivate
    // is still running on that same scenario. Deactivate must therefore not depend on its caller
    // to keep the object alive. The listener is added after Start, so it sees the deactivation and
    // not the activation.
    const auto listener = qoFunctionHandler<QoScenarioEvtArgs>([&](const QoScenarioEvtArgs&) {
        QoISUIScenario_var registered = std::exchange(scenario, {});
        Manager().UnregisterScenario(registered);
    });
    Manager().AddScenarioListener(QoISUIScenarioMultipipe::kIID, listener.Get());

    EXPECT_EQ(scenario->Deactivate(), S_OK);
    // The member is empty by now, so the outcome can be read from the viewer alone.
    EXPECT_FALSE(viewer->IsMultipipeMode());
}

TEST_F(HostedHeadset, TheHostMayEndTheScenarioOrCloseItsViewerWhileAFrameIsDrawn) {
    PlugHeadset();
    // Closing the viewer has to come last, since the other ending needs a viewer that can start a
    // scenario again.
    const std::function<void()> endings[] = {[&] { Stop(); }, [&] { viewer.Destroy(); }};
    for (const auto& end : endings) {
        ASSERT_TRUE(Start(factory->BuildScenario()));
        const auto host = qoMake<KryBaseUnknown>();
        // The swap notification arrives in the middle of RunFrame, so the scenario or the window
        // disappears beneath a frame in progress. That frame must still finish with S_OK.
        AddCallback(host.Get(), &viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_SWAP,
                    [&](KryNotification*) { end(); });
        EXPECT_EQ(viewer->RunFrame(kFrame), S_OK);
        EXPECT_FALSE(scenario->IsActive());
    }
}

TEST_F(HostedHeadset, TheEndOfTheProcessTakesAnActiveScenarioAlongQuietly) {
    PlugHeadset();
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // The temporary holding the test's reference dies at the end of this statement. The weak
    // pointer does not keep the object alive, so it turns empty once the collection releases the
    // scenario.
    const QoWeakPtr<KryBaseUnknown> observed = std::exchange(scenario, {})->GetImpl();
    const QoISUIScenarioMultipipe_var unused = factory->BuildScenario();

    QoSingletonGarbageCollector::Collect();
    EXPECT_FALSE(observed);
    // Drawing after the collection shows that the viewer no longer reaches into the destroyed
    // scenario.
    viewer->Draw();

    const ExpectedChecks checks{"pErrorHandler"};
    // The session services are gone after the collection, so an activation has to fail on a check
    // instead of using them.
    EXPECT_EQ(unused->Activate(viewer.Get()), E_FAIL);
}

TEST_F(HostedHeadset, AScenarioThatOutlivesItsViewerUnusedStartsNeitherThereNorInAnother) {
    PlugHeadset();
    scenario = factory->BuildScenario();
    Manager().RegisterScenario(scenario);
    // This raw pointer is used after Destroy. The first expected check asks it for its window, so
    // the viewer object has to outlive that window.
    KryVuzViewer* const keptByTheFactory = viewer.Get();
    viewer.Destroy();
    const TestViewer other;
    {
        const ExpectedChecks checks{"iViewer->HasWindow()", "QoSUIScenarioMultipipe was built for a viewer that has "
                                                            "closed: build a new one with a factory of this viewer."};
        // The two refusals differ: the closed viewer fails with E_FAIL for want of a window,
        // whereas a living viewer the scenario was not built for is an invalid argument.
        EXPECT_EQ(scenario->Activate(keptByTheFactory), E_FAIL);
        EXPECT_EQ(scenario->Activate(other.Get()), E_INVALIDARG);
    }
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_FALSE(other->IsMultipipeMode());
    EXPECT_TRUE(SUCCEEDED(other->RunFrame(kFrame)));
    // Deactivating a scenario that never became active is no error.
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

TEST_F(HostedHeadset, TheHostPausesDrawingAndHidesModelAndControllers) {
    const auto headset = PlugHeadset();
    ASSERT_TRUE(Start(factory->BuildScenario()));
    const auto shown = [&] { return ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(); };

    KryMathTransformation local;
    KryMathTransformation world;
    float width = 0.0F;
    float height = 0.0F;
    ASSERT_TRUE(scenario->GetComponentPosition(QoAtomicType::BUTTON, QoHeadsetIDs::kRight.padButton, local, world,
                                               width, height));
    // The local position is measured from the controller and the world position from the scene, so
    // a button within 200 of the controller's origin passes both.
    EXPECT_LT(local.GetVector().Norm(), 200.0);
    EXPECT_LT(world.GetOrigin().DistanceTo({200, -3700, 1200}), 200.0);

    EXPECT_GT(shown(), 1U);
    scenario->SetRenderModelVisibility(false);
    // Hiding the controllers shows after a frame, while DisplaySceneInVR below takes effect
    // without one. The count falls from several to 1, the model, and then to 0, although the
    // viewer's own scene keeps its item.
    Run();
    EXPECT_EQ(shown(), 1U);
    scenario->DisplaySceneInVR(false);
    EXPECT_EQ(shown(), 0U);
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);

    scenario->PauseDrawInVR(true);
    // While drawing is paused the scheduler has no viewer, yet its steps still succeed, so the
    // scenario goes on without drawing.
    EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), nullptr);
    const int draws = viewer->GetDrawCount();
    EXPECT_EQ(QoScheduler::GetInstance()->Step(kFrame), S_OK);
    EXPECT_EQ(viewer->GetDrawCount(), draws);
    scenario->PauseDrawInVR(false);
    EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), viewer.Get());
    Run();
    EXPECT_GT(viewer->GetDrawCount(), draws);
}

TEST_F(HostedHeadset, ADrawingPausedBeforeTheStartIsPacedByATimerAndEveryResumeDrawsAtOnce) {
    const auto headset = PlugHeadset();
    const QoISUIScenarioMultipipeExtension_var built = factory->BuildScenario();
    ASSERT_TRUE(built);
    built->PauseDrawInVR(true);
    // The frames are not the business of a scenario that does not run.
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

    const int draws = viewer->GetDrawCount();
    ASSERT_TRUE(Start(built));
    // Its viewer is not drawn, so it cannot give the frames.
    EXPECT_TRUE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), nullptr);
    EXPECT_EQ(viewer->GetDrawCount(), draws);

    // The second pass resumes a drawing that is not paused. It must ask for a redraw all the same,
    // which the pending flag shows before Run.
    for (const char* const resume : {"after the pause", "while it draws"}) {
        SCOPED_TRACE(resume);
        built->PauseDrawInVR(false);
        EXPECT_EQ(QoScheduler::GetInstance()->GetViewer(), viewer.Get());
        EXPECT_TRUE(viewer->IsRedrawPending());
        Run();
        EXPECT_GT(viewer->GetDrawCount(), draws);
    }
    Stop();
}

TEST_F(HostedHeadset, TheHostBringsTheHeadToAPoseOrToACamera) {
    const auto headset = PlugHeadset();
    ASSERT_TRUE(Start(factory->BuildScenario()));
    Track(*headset);
    Run();

    QoSUIScenarioMultipipeHelpers_ResetInteractionContext(scenario.Get(), PoseAt(1000, 2000, 3000));
    Run();
    // The pose is that of the head, so the left eye lies 32 to its side: 1000 - 32 = 968.
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {968, 2000, 3000}, kMillimetre));

    QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(
        viewer.Viewpoint(), scenario,
        {.type = QoCameraType::Standing, .origin = {100, 200, 900}, .sight = -kAxisY, .up = kAxisZ});
    Run();
    // Looking along -y turns the left eye to the +x side: 100 + 32 = 132. A standing camera gives
    // the place and direction but not the height: the eye stays at 1700 and does not take the
    // camera's 900.
    EXPECT_TRUE(IsNear(Eye(0, QoVPRole::Left), {132, 200, 1700}, kMillimetre));
}

TEST_F(HostedHeadset, ABuiltScenarioHasNoConfigurationToChange) {
    PlugHeadset();
    scenario = factory->BuildScenario();
    auto mode = QoISUIScenarioMultipipe::Mode::Cave;

    // One check for each call below, in the same order. The deprecated GetMode reports its check
    // and still returns S_OK; the other three fail.
    const ExpectedChecks checks{"m_configuration.Get()", "m_configuration.Get()", "Deprecated", "iViewer"};
    EXPECT_EQ(scenario->SetMode(mode), E_FAIL);
    EXPECT_EQ(scenario->SetModelScale(2.0), E_FAIL);
    EXPECT_EQ(scenario->GetMode(mode), S_OK);
    EXPECT_EQ(mode, QoISUIScenarioMultipipe::Mode::Cave);
    EXPECT_EQ(scenario->Activate(nullptr), E_FAIL);
}

TEST_F(HostedHeadset, TheCompositeNavigationRunsOnlyWhenHostAndEnvironmentBothAskForIt) {
    PlugHeadset();
    for (const bool asked : {false, true}) {
        for (const bool allowed : {false, true}) {
            SetTestEnvironment("QO_NAVIGATION_NEXT", allowed ? "1" : nullptr);
            // The factory is shared by all four passes, so the request is set again in each one,
            // false included. Of the four combinations, just true with true activates the
            // composite navigation and the air grab.
            factory->NavigationNext(asked);
            ASSERT_TRUE(Start(factory->BuildScenario()));
            EXPECT_EQ(Command("QoNavigationNextBehaviour")->IsActivated(), asked && allowed);
            EXPECT_EQ(Command("QoSUIAirGrabBehaviour")->IsActivated(), asked && allowed);
            EXPECT_TRUE(Command("QoSUINavigationBehaviour")->IsActivated());
            Stop();
        }
    }
}

TEST_F(HostedHeadset, TheUsersOptionsTuneTheCompositeNavigationAndMissingOnesKeepItsDefaults) {
    PlugHeadset();
    // Nothing is started here: the options are read while a scenario is built, so a written
    // preference shows in the next build.
    const auto buildNavigation = [&] {
        scenario = factory->BuildScenario();
        return QoINavigationNextBehaviour_var(Command("QoNavigationNextBehaviour"));
    };
    const auto untuned = buildNavigation();
    EXPECT_GT(untuned->GetMaxNavSpeed(), 0.0F);
    EXPECT_GT(untuned->GetRotationAngle(), 0.0);
    EXPECT_GT(untuned->GetRotationSpeed(), 0.0);

    KrySysPreferenceRepository& options = *KrySysPreferenceRepository::GetPreferenceRepository("NavigationNext");
    options.WritePreference("MaxNavSpeed", 7.5);
    options.WritePreference("RotStepAngle", 12.0);
    options.WritePreference("RotSpeed", 34.0);
    // Modes 0 and 2 turn continuously and mode 1 does not. Speed and angles are written once
    // before the loop and have to hold for all three builds.
    for (const auto& [mode, continuous] : {std::pair(0, true), std::pair(1, false), std::pair(2, true)}) {
        options.WritePreference("RotMode", mode);
        const auto tuned = buildNavigation();
        EXPECT_EQ(tuned->GetContinuousRotation(), continuous) << mode;
        EXPECT_EQ(tuned->GetMaxNavSpeed(), 7.5F);
        EXPECT_NEAR(tuned->GetRotationAngle(), 12.0, kGeometryTolerance);
        EXPECT_NEAR(tuned->GetRotationSpeed(), 34.0, kGeometryTolerance);
    }
}

TEST_F(HostedHeadset, ADictionaryChoosesTheFirstNavigationMode) {
    PlugHeadset();
    // Numbers of no mode are in HeadsetSettingsTest.cpp.
    const std::pair<int, const char*> cases[] = {{1, "Examine"}, {2, "Fly"}, {3, "Walk"}, {4, "Teleport"}};
    for (const auto& [number, name] : cases) {
        QoDictionary settings;
        settings.Set(Key::NAVMODE, number);
        // The factory is a temporary that is released at the end of this statement, so the running
        // scenario must not need it any more.
        ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario()));
        EXPECT_EQ(NavigationMode(), name);
        Stop();
    }
}

TEST_F(HostedHeadset, ADictionaryChoosesTheDevice) {
    // The type OpenXR goes with the OPENVRDEVICE family, so OpenXR activation is expected for
    // OpenXRDevice and not for this similar name.
    const std::pair<const char*, KryUnicodeString> cases[] = {{"OpenXRDevice", QoDeviceFamily::OPENXRDEVICE},
                                                              {"SensicszSight", QoDeviceFamily::SENSICSZSIGHT},
                                                              {"OpenXR", QoDeviceFamily::OPENVRDEVICE}};
    for (const auto& [type, family] : cases) {
        const auto headset = PlugHeadset(QoHeadsetSpec::Opaque("Oculus Rift"), family);
        QoDictionary settings;
        settings.Set(Key::HMDTYPE, type);
        ASSERT_TRUE(Start(FactoryFrom(settings)->BuildScenario())) << type;
        EXPECT_EQ(viewer.Window().GetImmersiveData()->GetOpenXRActivation(), family == QoDeviceFamily::OPENXRDEVICE);
        Stop();
        // Unplugging leaves the next pass with a headset of its own family alone.
        headset->Unplug();
    }
}

TEST_F(HostedHeadset, ADictionaryChoosesTheHeightOfTheFloor) {
    PlugHeadset();
    AddCube(viewer.Scene(), {0, 0, -200}, 200);
    const auto floorFor = [&](const QoDictionary& iSettings) {
        // ASSERT_TRUE returns without a value and would not compile in a lambda that returns the
        // height, hence EXPECT_TRUE.
        EXPECT_TRUE(Start(FactoryFrom(iSettings)->BuildScenario()));
        const double height = Room().GetVector().z;
        Stop();
        return height;
    };

    QoDictionary settings;
    // Without settings the floor lies at the underside of the cube: its centre at -200 less half
    // its edge of 200 gives -300.
    EXPECT_NEAR(floorFor(settings), -300.0, kMillimetre);
    settings.Set(Key::GROUNDHEIGHTMODE, 0);
    EXPECT_NEAR(floorFor(settings), 0.0, kMillimetre);
    settings.Set(Key::GROUNDHEIGHT, 250.0);
    EXPECT_NEAR(floorFor(settings), 250.0, kMillimetre);
    // The settings pile up in one dictionary. Mode 0 and the height of 250 are still in it here,
    // and the ground mode together with the user size moves the floor from 250 to 100.
    settings.Set(Key::GROUNDMODE, 1);
    settings.Set(Key::USERSIZE, 1600.0);
    EXPECT_NEAR(floorFor(settings), 100.0, kMillimetre);
}

TEST_F(HostedHeadset, ADictionarySetsRenderingAndScaleAndSkipsWhatItCannotUse) {
    PlugHeadset();
    QoDictionary settings;
    // The keys say disable while the getters report activation, so 0 here must read back as true
    // and the 1 of the next key as false.
    settings.Set(Key::DISABLEHIGHLIGHT, 0);
    settings.Set(Key::DISABLEPREHIGHLIGHT, 1);
    settings.Set(Key::DISABLEMIRRORWINDOW, 1);
    settings.Set(Key::DISABLEMASTERRENDERING, 1);
    settings.Set(Key::SCALE, 0.5);
    settings.Set(Key::IPD, 63);
    settings.Set(Key::SPEED, -1.0);
    {
        // Four values are refused, in this order: IPD because 63 is an int, the speed of -1, the
        // scale of -2 and the user size of -1. A user size of 0 is accepted, as its check is
        // iSize>=0.
        const ExpectedChecks checks{"The setting IPD is not of type double", "iSpeed>0.", "iScale>0.", "iSize>=0."};
        factory = FactoryFrom(settings);
        factory->Scale(-2.0);
        factory->UserSize(0.0);
        factory->UserSize(-1.0);
    }

    ASSERT_TRUE(Start(factory->BuildScenario()));
    const VisImmersiveData& immersive = *viewer.Window().GetImmersiveData();
    EXPECT_TRUE(immersive.GetHighlightActivation());
    EXPECT_FALSE(immersive.GetPreHighlightActivation());
    EXPECT_FALSE(immersive.GetHMDMirroringActivation());
    EXPECT_EQ(viewer.Window().GetVirtualWindowDrawMode(), KryGraphicWindow::VirtualWindowDrawMode::Off);
    // The refused -2.0 has not replaced the 0.5 from the dictionary.
    EXPECT_EQ(scenario->GetInteractionContext()->GetModelScale(), 0.5);
}

TEST_F(HostedHeadset, NoEntryPointWorksWithoutAViewer) {
    // Each of the five calls fails its own viewer check and returns null instead of a factory,
    // whatever the other arguments are.
    const ExpectedChecks checks{"iViewer", "iViewer", "iViewer", "iViewer", "iViewer"};
    EXPECT_EQ(QoSUIHmdScenarioFactory_Create(nullptr), nullptr);
    EXPECT_EQ(QoSUIHmdScenarioFactory_CreateFrom(nullptr, {}), nullptr);
    EXPECT_EQ(QoSUIBasicHmdScenarioFactory_Create(nullptr), nullptr);
    EXPECT_EQ(QoSUIGenericMultipipeScenarioFactory_Create(nullptr, {}, "cave.xml"), nullptr);
    EXPECT_EQ(QoSUIGenericMultipipeScenarioFactory_CreateFrom(nullptr, {}), nullptr);
}

} // namespace
