/*
 * Drives a headset scenario with a simulated device and checks what the headset shows, what the
 * stylus reports and what the host's services change. Input enters through small helpers that set
 * a device value and then run two frames. Results come back as the shown primitives under display
 * viewpoint 0, filtered by rep or colour. The fixture plugs the headset in and creates the
 * factory, but a test builds and starts the scenario itself, so it can set the environment or the
 * factory's flavor first.
 */
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/ifacekit/QoIHMDServices.h"
#include "platform/ifacekit/QoIRepServices.h"
#include "platform/ifacekit/QoISUISelectionServices.h"
#include "platform/ifacekit/entities/QoSUIEvents.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMaster.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/VisStylusDevice.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/StylusCodes.h"
#include "support/TestMain.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

/// Selecting, examining and the host's services, in a headset scenario as a host builds it.
class HeadsetSelection : public MultipipeHost {
protected:
    /// @{
    /// An input, then the frames that take it through the avatar to the laser.
    void MoveHand(const KryMathTransformation& iSceneFromHand) {
        // The tracker is fed in the room's frame, so the scene pose goes through the inverse of
        // Room(); Room() times the tracker pose gives iSceneFromHand back.
        headset->SetTracker(kRight.tracker, Room().Inverse() * iSceneFromHand);
        Run(2);
    }
    void Trigger(double iValue) {
        headset->SetAnalog(kRight.triggerValue, iValue);
        Run(2);
    }
    void Button(bool iPressed) {
        headset->SetButton(kRight.triggerButton, iPressed);
        Run(2);
    }
    /// @}

    /// What the headset shows that passes a test.
    std::vector<Shown> InHeadset(const auto& iMatches) const {
        // The list is gathered anew at each call, so a result kept from before a frame does not
        // follow later moves.
        std::vector<Shown> shown = ShownUnder(*viewer.DisplayViewpoint(0).GetBag());
        std::erase_if(shown, std::not_fn(iMatches));
        return shown;
    }
    std::vector<Shown> Lasers() const {
        return InHeadset([](const Shown& iShown) { return iShown.rep->IsAKindOf("QoPointerRep"); });
    }
    // Matches by the identity of the rep, so tests that read at(0) throw if the model is hidden.
    std::vector<Shown> Models() const {
        return InHeadset([this](const Shown& iShown) { return iShown.rep == model; });
    }

    /// A hand that points along the scene's +Y, at the middle of the model's near face.
    const KryMathTransformation beforeModel = PoseAt(1000, -2000, 500) * UprightRoom();
    // Members initialise in this order, so the headset is already plugged in when the factory is
    // created.
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    const QoUnknownPtr<QoISUIHmdScenarioFactory> factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
};

TEST_F(HeadsetSelection, TheTriggerSelectsWhatTheLaserEndsOnAndTheHostSteersTheLaser) {
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    ASSERT_TRUE(Start(factory->BuildScenario()));
    StylusCodes codes(viewer.Window());
    MoveHand(beforeModel);

    Trigger(0.5);
    ASSERT_EQ(Lasers().size(), 1U);
    // The laser runs from the hand at y = -2000 to the near face at y = -500, so its box is
    // centred halfway, at y = -1250.
    EXPECT_TRUE(IsNear(Lasers()[0].worldBox.GetCenter(), {1000, -1250, 500}, 1.0));
    MoveHand(PoseAt(5, 0, 0) * beforeModel);
    Button(true);
    // The press must land on what the laser ends on, here the model after a shift of 5.
    EXPECT_TRUE(viewer->GetStylusDevice()->GetViewerEvent()->GetPickPathUnder()->Contains(model));
    MoveHand(PoseAt(25, 0, 0) * beforeModel);
    Button(false);
    Trigger(0.0);
    // The hand moves, presses, moves by another 20 while pressed and releases; a plain move then
    // comes before the leave that ends the sequence when the trigger is back at zero.
    EXPECT_THAT(codes.TakeChanges(), ElementsAre(QO_MOVE, QO_PRESS, QO_MOVE_PRESSED, QO_RELEASE, QO_MOVE, QO_LEAVE));
    EXPECT_TRUE(Lasers().empty());

    const auto services = KryInstantiateComponent<QoISUISelectionServices>("QoESUISelectionServices");
    // The trigger is at zero here, so the laser that appears after one frame is due to constant
    // preselection. Switching it off below is expected to show without a frame.
    services->SetConstantPreselection(true);
    Run();
    EXPECT_EQ(Lasers().size(), 1U);
    services->ToggleSelectionLaser(false);
    EXPECT_TRUE(Lasers().empty());
}

TEST_F(HeadsetSelection, TheHostSteersTheLaserOfTheHeadsetInItsViewerBesideAMasterRegisteredBeforeOrAfterIt) {
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    const auto services = KryInstantiateComponent<QoISUISelectionServices>("QoESUISelectionServices");
    // Ties the services to this viewer, so that they find its headset scenario even with a master
    // scenario active beside it.
    services->SetVuzViewer(viewer.Get());
    for (const bool masterFirst : {true, false}) {
        SCOPED_TRACE(masterFirst ? "the master registered first" : "the master registered second");
        const auto startMaster = [this] {
            QoISUIScenario_var master = Manager().RegisterScenario(QoISUIScenarioMaster::kIID, "");
            EXPECT_EQ(master->Activate(viewer.Get()), S_OK);
            return master;
        };
        // Null in the second round, where the master is registered after the headset scenario has
        // started.
        QoISUIScenario_var master = masterFirst ? startMaster() : NULL_var;
        ASSERT_TRUE(Start(factory->BuildScenario()));
        if (!masterFirst)
            master = startMaster();
        MoveHand(beforeModel);
        // Without trigger or preselection there must be no laser. In the second round this also
        // shows that the first round's constant preselection did not carry over.
        ASSERT_TRUE(Lasers().empty());

        services->SetConstantPreselection(true);
        Run();
        EXPECT_EQ(Lasers().size(), 1U);
        services->ToggleSelectionLaser(false);
        EXPECT_TRUE(Lasers().empty());

        // The master leaves the manager before the headset scenario stops, so the next round can
        // register both in the other order.
        EXPECT_EQ(master->Deactivate(), S_OK);
        Manager().UnregisterScenario(master);
        Stop();
    }
}

TEST_F(HeadsetSelection, TheHostMayEndTheScenarioWhenItHearsOfAPress) {
    SetTestEnvironment("QO_SELECT_BEHAVIOR", "1");
    ASSERT_TRUE(Start(factory->BuildScenario()));
    const auto host = qoMake<KryBaseUnknown>();
    // The callback ends the scenario from inside the press notification, while the frame that sent
    // it is still running.
    AddCallback(host.Get(), &viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_STYLUS, [&](KryNotification* iEvent) {
        if (dynamic_cast<VisStylusEvent&>(*iEvent).GetCode() == QO_PRESS)
            scenario->Deactivate();
    });
    MoveHand(beforeModel);

    // The check that names m_laser is expected while the press is handled, as the scenario is
    // deactivated in the middle of it.
    const ExpectedChecks checks{"m_laser"};
    Button(true);
    EXPECT_FALSE(scenario->IsActive());
    EXPECT_FALSE(viewer->GetStylusDevice()->GetStylusEventPPXMode());
}

TEST_F(HeadsetSelection, TheLaserCarriesTheModelOffTheAmbiancesTurntableAndTurnsIt) {
    factory->ScenarioFlavor(QoISUIHmdScenarioFactory::HmdScenarioFlavor::SelectExamine);
    ASSERT_TRUE(Start(factory->BuildScenario()));
    // Pose and box are taken before the first drag, and the expected poses below are all built
    // from this start.
    const KryMathTransformation start = Models().at(0).worldFromLocal;
    const KryBoundingBox box = Models().at(0).worldBox;
    const auto drag = [&](const KryMathTransformation& iFrom, const KryMathTransformation& iTo) {
        MoveHand(iFrom);
        Button(true);
        MoveHand(iTo);
        Button(false);
    };
    Trigger(0.5);

    // PoseAt without a rotation points along -Z, so a hand 800 above the model's centre points
    // straight down at it, and the drag carries the model 3000 along X.
    const KryMathTransformation aboveModel = PoseAt(box.GetCenter().x, box.GetCenter().y, box.GetCenter().z + 800);
    drag(aboveModel, PoseAt(3000, 0, 0) * aboveModel);
    EXPECT_TRUE(IsNear(Models().at(0).worldFromLocal, PoseAt(3000, 0, 0) * start, kMillimetre));

    const KryMathTransformation quarterTurn = KryMathTransformation::Rotation(KryPI / 2.0, kAxisZ);
    // Both hands point down at the turntable, first at (300, 0), then at (0, 300), which is a
    // quarter turn about Z. The model turns with it although it now stands 3000 off the centre.
    drag(PoseAt(300, 0, 1500), PoseAt(0, 300, 1500));
    EXPECT_TRUE(IsNear(Models().at(0).worldFromLocal, quarterTurn * PoseAt(3000, 0, 0) * start, kMillimetre));

    // Half a turn about X makes the hand point up, away from model and turntable. A press and
    // release there puts the model back on the turntable: the carry of 3000 is gone and the
    // quarter turn stays.
    const KryMathTransformation pointingUp = PoseAt(0, 0, 1500) * KryMathTransformation::Rotation(KryPI, kAxisX);
    drag(pointingUp, pointingUp);
    EXPECT_TRUE(IsNear(Models().at(0).worldFromLocal, quarterTurn * start, kMillimetre));
}

TEST_F(HeadsetSelection, TheHostHidesTheModelInTheHeadsetAloneAndShowsItAgain) {
    ASSERT_TRUE(Start(factory->BuildScenario()));
    const std::size_t everything = ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size();

    QoIRepServices::GetInstance()->HideSceneInVRViewpoints(viewer.Get());
    EXPECT_TRUE(Models().empty());
    // One primitive fewer is the model alone; the viewer's own scene below still shows it.
    EXPECT_EQ(ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size(), everything - 1) << "the controllers stay";
    EXPECT_EQ(ShownUnder(viewer.Scene()).size(), 1U);

    QoIRepServices::GetInstance()->ShowSceneInVRViewpoints(viewer.Get());
    EXPECT_EQ(Models().size(), 1U);
}

TEST_F(HeadsetSelection, TheHostDressesAControllerFindsItsButtonAndFollowsIt) {
    constexpr KryColor kMeshColor{1, 2, 3};
    // The triangle spans -10 to 10 in x and y at z = 0, so its box is centred on the controller's
    // origin, which the last check relies on. Its colour tells it from the rest.
    const auto mesh = WriteTestFile("Tool.wvr", "wvr 1\ncolor 1 2 3\nv -10 -10 0\nv 10 -10 0\nv 0 10 0\nf 1 2 3\n");
    const auto services = KryInstantiateComponent<QoIHMDServices>("QoEHMDServices");
    const QoISUIScenario_var built = factory->BuildScenario();
    Manager().RegisterScenario(built);
    services->SetControllerMesh(mesh.c_str(), QoDeviceSystemType::Invalid, QoDeviceComponentType::SecondaryController);

    KryMathTransformation local;
    QoISUIPositionedElement_var hand;
    float extent = 0.0F;
    const auto locateMenuButton = [&] {
        return services->GetComponentPosition(built->GetDevice(0).Get(), QoAtomicType::BUTTON, kLeft.menuButton, local,
                                              hand, extent, extent);
    };
    // Asked before the scenario starts, the service gives the button's place relative to a hand
    // element, which it hands out.
    locateMenuButton();
    ASSERT_TRUE(hand);
    // The exchange empties hand, so that the check after the second call can tell whether it was
    // filled again.
    EXPECT_EQ(std::exchange(hand, {})->GetName(), "LeftHand");

    ASSERT_TRUE(Start(built));
    std::vector<KryMathTransformation> poses;
    const auto listener = qoFunctionHandler<QoSUIEntityEvtArgs>(
        [&](const QoSUIEntityEvtArgs& iArgs) { poses.push_back(iArgs.GetMatrix()); });
    services->AddTrackerListener(QoDeviceComponentType::SecondaryController, listener.Get());
    headset->SetTracker(kLeft.tracker, PoseAt(-100, 1000, -400));
    Run();

    const KryMathTransformation sceneFromHand = Room() * PoseAt(-100, 1000, -400);
    // One frame must bring the listener one pose, already taken from the room to the scene.
    ASSERT_EQ(poses.size(), 1U);
    EXPECT_TRUE(IsNear(poses[0], sceneFromHand));
    // Asked while the scenario runs, the service returns the button's place in the scene: the
    // hand's pose times the local offset.
    const KryMathTransformation sceneFromButton = locateMenuButton();
    EXPECT_TRUE(IsNear(sceneFromButton, sceneFromHand * local, kMillimetre));
    EXPECT_FALSE(hand) << "the running scenario has answered";
    const auto meshes = InHeadset([&](const Shown& iShown) { return iShown.color == kMeshColor; });
    ASSERT_EQ(meshes.size(), 1U);
    EXPECT_TRUE(IsNear(meshes[0].worldBox.GetCenter(), sceneFromHand.GetOrigin(), kMillimetre));
}

} // namespace
