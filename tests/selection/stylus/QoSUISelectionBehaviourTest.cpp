/*
 * Plays a tracked wand's poses, trigger values and button presses into a selection behaviour and
 * checks the stylus codes, laser rays and pointer records that come out. The helpers Aim, Trigger
 * and Button each pair one input on the device with one step of the toggle. Start activates
 * tracking and toggle ahead of the selection and creates the selection from the interaction, so a
 * test that changes the interaction does so before it. In the expected codes 2 is a hover that
 * picks, 1 a move without a pick, 3 a press, 5 a drag, 4 a release and 0 idle.
 */
#include "selection/stylus/QoSUISelectionBehaviour.h"

#include "avatars/QoSUITrackingBehaviour.h"
#include "core/QoSUIBehaviourEvents.h"
#include "core/QoSUIInteractionMode.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/CountLasers.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/StylusCodes.h"
#include "support/TestAvatar.h"

#include <gmock/gmock.h>

namespace {

using Codes = std::vector<int>;

constexpr double kLaserTolerance = 1e-2;

/// A wand at the room's origin that moves the right hand and points along +X, at a box 1200 away.
class Selection : public testing::Test {
protected:
    // The box's near face lies at X = 1200 and reaches 100 to each side, so the sideways shifts of
    // the tests, 25 at most, still aim at it.
    Selection() {
        AddBox(viewer.Scene(), {1200, -100, -100}, {1300, 100, 100});
        interaction->SetType("Select");
        interaction->SetAxisElement(room.rightHand);
        interaction->SetAxis(kAxisX);
        interaction->AddInteractionAction("Hover", "Preactivate");
        interaction->AddInteractionAction("Click", "Activate");
    }

    static QoUnknownPtr<QoSUIDeviceMappings> Mappings(const char* iTracker = "Tracking.wandTracker",
                                                      const char* iAnalog = "Tracking.aTrigger",
                                                      const char* iButton = "Tracking.bTrigger") {
        auto mappings = qoMake<QoSUIDeviceMappings>();
        mappings->AddTrackerMapping({iTracker, "RightHand", "Track"});
        mappings->AddAnalogMapping({.analog = iAnalog, .action = "Hover"});
        mappings->AddButtonMapping({.button = iButton, .action = "Click"});
        return mappings;
    }

    QoUnknownPtr<QoSUISelectionBehaviour> Create(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) const {
        return QoSUISelectionBehaviour::Create(room.ic, bundle, {wand.handle}, iMappings, {interaction});
    }

    void Start(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar = nullptr) {
        tracking->Activate();
        toggle->Activate();
        Aim({});
        selection = Create(Mappings());
        // The handler is in place before activation, so the list holds the records from the first
        // frame on.
        selection->AddEventHandler(QoSUIBehaviourEvents::QoPointerEvent(),
                                   qoFunctionHandler<QoPointerEvtArgs>([this](const QoPointerEvtArgs& iArgs) {
                                       pointers.push_back(iArgs);
                                   }).Get());
        selection->SetAvatar(iAvatar);

        // A set-up without an avatar is a valid one.
        const CapturedChecks checks;
        ASSERT_EQ(selection->Activate(), S_OK);
        ASSERT_EQ(selection->Activate(), S_OK);
        EXPECT_THAT(checks.Texts(), testing::IsEmpty());
    }

    /// @{
    /// An input, then a frame.
    void Aim(const KryMathTransformation& iPose) const {
        wand->SetTracker(1, iPose);
        toggle->Step(1.0);
    }
    void Trigger(double iValue) const {
        wand->SetAnalog(2, iValue);
        toggle->Step(1.0);
    }
    void Button(bool iPressed) const {
        wand->SetButton(0, iPressed);
        toggle->Step(1.0);
    }
    /// @}

    /// Beside the box.
    std::size_t ShownLasers() const { return ShownUnder(*viewer.DisplayViewpoint(0).GetBag()).size() - 1; }

    // Members are destroyed in reverse order, so the selection ends before the toggle, bundle and
    // viewer it works with, and before this list, into which its handler writes.
    std::vector<QoPointerRay> pointers;
    TestRoom room;
    TestViewer viewer;
    StylusCodes codes{viewer.Window()};
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestDevice wand = ReadyVRPNTracker();
    QoUnknownPtr<QoSUIInteractionMode> interaction = qoMake<QoSUIInteractionMode>();
    QoUnknownPtr<QoSUITrackingBehaviour> tracking = QoSUITrackingBehaviour::Create(room.ic, {wand.handle}, Mappings());
    QoUnknownPtr<QoSUIDeviceEventsToggle> toggle = QoSUIDeviceEventsToggle::Create(room.ic, bundle, {wand.handle});
    QoUnknownPtr<QoSUISelectionBehaviour> selection;
};

TEST_F(Selection, HoversPressesDragsReleasesAndLeaves) {
    Start();
    std::vector<VisStylusDevice::Phase> phases;
    AddCallback(selection.Get(), &viewer.Window(), KryGraphicWindow::GRAPHICWINDOW_STYLUS,
                [&](KryNotification* iEvent) {
                    const auto& event = dynamic_cast<VisStylusEvent&>(*iEvent);
                    const VisStylusDevice& stylus = *viewer->GetStylusDevice();
                    EXPECT_TRUE(stylus.GetStylusEventPPXMode());
                    EXPECT_EQ(stylus.GetStylusButtonState(), event.GetCode());
                    EXPECT_TRUE(IsNear(stylus.GetStylusPose(), room.rightHand->GetVirtualGlobalMatrix()));
                    // The move to 5 is too short for a new pick and is left out here, so that the
                    // phases pair off with the six codes below.
                    if (event.GetCode() != QO_MOVE_WITHOUTPICK)
                        phases.push_back(stylus.GetPhase());
                });

    Trigger(0.5);
    Aim(PoseAt(0, 5, 0));
    Button(true);
    Aim(PoseAt(0, 25, 0));
    Button(false);
    Trigger(0.0);

    using enum VisStylusDevice::Phase;
    // Half trigger hovers with 2, the button presses with 3, and the hand drags with 5 once it is
    // 20 from the press. The release sends 4 and then 2, because the trigger is still held; 0
    // follows when it lets go.
    EXPECT_EQ(codes.TakeChanges(), (Codes{2, 3, 5, 4, 2, 0}));
    EXPECT_EQ(phases, (std::vector{Preactivation, Activation, Manipulation, Preactivation, Preactivation, Idle}));
    EXPECT_FALSE(viewer->GetStylusDevice()->GetStylusEventPPXMode());
    EXPECT_EQ(ShownLasers(), 0U);
    // The callback was added for the selection and writes to a local of this test, so the
    // selection must go while that local still exists.
    selection.Reset();
}

TEST_F(Selection, PicksAgainOnlyAfterALargeMotion) {
    Start();
    Trigger(0.5);
    codes.Take();
    const auto turned = [](double iAngle) {
        return PoseAt(0, 11, 0) * KryMathTransformation::Rotation(iAngle, kAxisZ);
    };
    // Motion is measured from the last pick, not from the last frame: 10 is too little, but 11
    // picks although it is just 1 further on, and 20 is then 9 away. The turns start from the pose
    // picked at 11, where 0.19 radians is too little and 0.21 enough. The final roll about the
    // aim's own axis leaves the ray as it is and so needs no pick.
    const std::pair<KryMathTransformation, int> steps[] = {
        {PoseAt(0, 10, 0), 1}, {PoseAt(0, 11, 0), 2}, {PoseAt(0, 20, 0), 1},
        {turned(0.19), 1},     {turned(0.21), 2},     {turned(0.21) * KryMathTransformation::Rotation(1.0, kAxisX), 1}};
    for (const auto& [pose, code] : steps) {
        Aim(pose);
        EXPECT_EQ(codes.Take(), Codes{code}) << pose;
    }
}

TEST_F(Selection, PressesStraightFromIdleOnWhatIsAimedAt) {
    Start();
    Button(true);
    Aim(PoseAt(0, 6, 0));
    // A drift of 6 from the press starts no drag, yet the laser's end follows the hand to Y = 6.
    EXPECT_EQ(codes.Take(), Codes{3});
    EXPECT_TRUE(IsNear(pointers.back().end, {1200, 6, 0}, kLaserTolerance));
    Aim(PoseAt(0, 12, 0));
    Button(false);
    // At 12 from the press the drag begins. The trigger was never pulled, so the release falls
    // back to idle and not to a hover.
    EXPECT_EQ(codes.Take(), (Codes{5, 4, 0}));
}

TEST_F(Selection, ConstantPreselectionHoversAtRestAndForgivesADrift) {
    Start();
    selection->SetConstantPreselection(true);
    toggle->Step(1.0);
    Button(true);
    // The hand ends up 18 from the press and still no 5 appears, where 12 is enough without
    // constant preselection. The release returns to 2, as the hover needs no trigger here.
    for (const double drift : {6, 12, 18})
        Aim(PoseAt(0, drift, 0));
    Button(false);
    EXPECT_EQ(codes.TakeChanges(), (Codes{2, 3, 4, 2}));
}

TEST_F(Selection, EndsTheLaserOnWhatItsAxisPicksAndPublishesOnlyChanges) {
    Start();
    EXPECT_TRUE(pointers.empty());
    Trigger(0.5);
    toggle->Step(1.0);
    ASSERT_EQ(pointers.size(), 1U);
    EXPECT_TRUE(pointers[0].shown);
    EXPECT_TRUE(IsNear(pointers[0].end, {1200, 0, 0}, kLaserTolerance));
    EXPECT_EQ(ShownLasers(), 1U);
    // The box alone has a radius of 150, from half sizes of 50, 100 and 100. A laser 1200 long
    // would push it past 600, so lasers must not count towards the bounds.
    EXPECT_LT(viewer.DisplayViewpoint(0).GetBag()->ComputeBoundingBox().GetEnclosingSphere().GetRadius(), 200.0);

    Aim(KryMathTransformation::Rotation(KryPI / 2, kAxisZ));
    // Turned to +Y the ray misses the box, and a laser that hits nothing ends 5000 out.
    EXPECT_TRUE(IsNear(pointers.back().end, {0, 5000, 0}, kLaserTolerance));

    Trigger(0.0);
    // One record each for the hover, the turn and the end; the second frame with an unchanged ray
    // added none.
    ASSERT_EQ(pointers.size(), 3U);
    EXPECT_EQ(pointers.back(), QoPointerRay());
}

TEST_F(Selection, PicksAlongTheStylusWhenItsInteractionHasNoAxis) {
    interaction->SetAxis({});
    // Without an axis the ray runs along -Z, so it meets the near face of this cube at -550 + 50 =
    // -500.
    AddCube(viewer.Scene(), {0, 0, -550}, 100);
    Start();
    Trigger(0.5);

    const QoOpt<KryMathPoint> hit = viewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(*hit, {0, 0, -500}, kLaserTolerance));
}

TEST_F(Selection, EndsTheLaserOnTheModelAsAScaledUserSeesIt) {
    room.ic->SetMatrix(KryMathTransformation::Scaling(4.0));
    bundle->SetModelPose(PoseAt(500, 0, 0));
    Start();
    Aim(PoseAt(100, 0, 0));
    Trigger(0.5);
    // The scale of 4 puts the hand at 400, while the model's shift of 500 puts the box's face at
    // 1200 + 500 = 1700.
    EXPECT_TRUE(IsNear(pointers.back().origin, {400, 0, 0}, kLaserTolerance));
    EXPECT_TRUE(IsNear(pointers.back().end, {1700, 0, 0}, kLaserTolerance));
}

TEST_F(Selection, SharesTheLaserThroughTheAvatarUntilItIsHidden) {
    const TestPeer user("host", "Pat");
    const auto avatar =
        QoAvatarRenderModel::Create(bundle, QoRenderMode::Flat, user.engine, false, false, false, false);
    user.Move(QoAvatar::HandRight, {});
    avatar->Step();
    Start(avatar);

    Trigger(0.5);
    ASSERT_TRUE(user.engine->Laser(QoAvatar::HandRight));
    EXPECT_TRUE(IsNear(*user.engine->Laser(QoAvatar::HandRight), PoseAt(1200, 0, 0), kLaserTolerance));

    // Hiding the laser ends the records and the shared pose but not the picking: the codes go on
    // through idle, hover and press. The two records are the first hover and its end.
    selection->ToggleSelectionLaser(false);
    Trigger(0.0);
    Trigger(0.5);
    Button(true);
    EXPECT_EQ(codes.TakeChanges(), (Codes{2, 0, 2, 3}));
    EXPECT_FALSE(user.engine->Laser(QoAvatar::HandRight));
    EXPECT_EQ(pointers.size(), 2U);

    selection->ToggleSelectionLaser(true);
    toggle->Step(1.0);
    EXPECT_TRUE(pointers.back().shown);
}

TEST_F(Selection, PicksAndDrawsAlongTheAimOfTheAvatarsController) {
    // The aim turns the wand's +X to its +Y and starts 100 beside it; the wand turns its +Y to the room's +Z.
    AddBox(viewer.Scene(), {-150, -50, 800}, {-50, 50, 900});
    const TestPeer user("host", "Pat");
    // Read from the right, the aim's +X turns to the wand's +Y, and its origin then moves to X =
    // -100. With the wand's quarter turn about X, the ray runs from (-100, 0, 0) along +Z and
    // meets the second box at Z = 800, whereas the wand's own +X would hit the fixture's box at
    // 1200.
    const KryMathTransformation handFromAim = PoseAt(-100, 0, 0) * KryMathTransformation::Rotation(KryPI / 2, kAxisZ);
    user.trackers->SetControllerAim(QoAvatar::SystemType::VRPN, handFromAim);
    const auto avatar =
        QoAvatarRenderModel::Create(bundle, QoRenderMode::Flat, user.engine, false, false, false, false);
    // As a host runs it, the avatar draws the controller, and so knows its aim, only from its first step on.
    Start(avatar);
    user.Move(QoAvatar::HandRight, {});
    avatar->Step();

    Aim(KryMathTransformation::Rotation(KryPI / 2, kAxisX));
    Trigger(0.5);
    const QoOpt<KryMathPoint> hit = viewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(*hit, {-100, 0, 800}, kLaserTolerance));
    ASSERT_FALSE(pointers.empty());
    EXPECT_TRUE(IsNear(pointers.back().origin, {-100, 0, 0}, kLaserTolerance));
    EXPECT_TRUE(IsNear(pointers.back().end, {-100, 0, 800}, kLaserTolerance));
    ASSERT_TRUE(user.engine->Laser(QoAvatar::HandRight));
    EXPECT_TRUE(IsNear(*user.engine->Laser(QoAvatar::HandRight), PoseAt(-100, 0, 800), kLaserTolerance));

    // Held still, the laser takes the aim of a controller that aims from its grip.
    user.trackers->SetControllerAim(QoAvatar::SystemType::VRPN, {});
    toggle->Step(1.0);
    // The wand's quarter turn is still in place, but it is about X and leaves +X as it is, so the
    // ray meets the first box again.
    EXPECT_TRUE(IsNear(pointers.back().origin, {0, 0, 0}, kLaserTolerance));
    EXPECT_TRUE(IsNear(pointers.back().end, {1200, 0, 0}, kLaserTolerance));
    EXPECT_TRUE(IsNear(*user.engine->Laser(QoAvatar::HandRight), PoseAt(1200, 0, 0), kLaserTolerance));
}

TEST_F(Selection, ReleasesAndLeavesNoLaserWhenDeactivatedAfterTheToggle) {
    Start();
    Button(true);
    codes.Take();
    const std::vector<const Kry3DRep*> lasers = LasersUnder(*viewer.DisplayViewpoint(0).GetBag());
    ASSERT_EQ(lasers.size(), 1U);
    EXPECT_TRUE(VisSGObservableStatus::IsObservable(*lasers[0])) << "it moves every frame";
    // With the toggle inactive no frame follows, so Deactivate itself has to send the release and
    // the idle code for the held button.
    toggle->Deactivate();
    EXPECT_EQ(selection->Deactivate(), S_OK);
    EXPECT_EQ(selection->Deactivate(), S_OK);
    selection->ToggleSelectionLaser(true);

    EXPECT_EQ(codes.Take(), (Codes{4, 0}));
    EXPECT_EQ(CountLasers(*viewer.DisplayViewpoint(0).GetBag()), 0);
    EXPECT_EQ(pointers.size(), 1U) << "no off record";
}

TEST_F(Selection, StaysInactiveWithoutAViewerAndSurvivesItsLoss) {
    Start();
    Trigger(0.5);
    // Created while the viewer lives, so that the failure below belongs to the activation and not
    // to the creation.
    const auto second = Create(Mappings());
    viewer.Destroy();

    const ExpectedChecks checks{"vuzViewer", "vuzViewer", "vuzViewer"};
    EXPECT_EQ(second->Activate(), E_FAIL);
    EXPECT_FALSE(second->IsActivated());
    EXPECT_EQ(selection->Deactivate(), S_OK);
    EXPECT_EQ(selection->Activate(), E_FAIL) << "the editor that it could not detach is of no use";
}

TEST_F(Selection, RefusesAnInteractionThatDoesNotResolve) {
    const ExpectedChecks checks{"!!conf", "!!conf", "aimName!=\"\"", "!!conf"};
    // A tracker that doesn't resolve refuses the behaviour without recording an error, whereas the
    // bad analog and button names below leave four between them.
    EXPECT_FALSE(Create(Mappings("Tracking.none")));
    EXPECT_TRUE(RecordedErrors().empty());

    EXPECT_FALSE(Create(Mappings("Tracking.wandTracker", "Nobody.aTrigger", "Tracking.bNone")));
    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_NE(errors[0].diagnostic.find("\"Nobody\""), std::string::npos) << errors[0].diagnostic;
    EXPECT_NE(errors[3].diagnostic.find("\"Tracking.bNone\""), std::string::npos) << errors[3].diagnostic;

    // Without an axis element the aim has no name to find a tracker by, so even mappings that
    // resolve are refused.
    interaction->SetAxisElement(nullptr);
    EXPECT_FALSE(Create(Mappings()));
}

TEST_F(Selection, TakesTheFirstTrackerOfTheAimThatResolves) {
    // This one doesn't resolve, the next two name another action or another element, and the
    // fourth is the first to fit. It has id 0, while the wand tracker added after it has id 1, so
    // the result tells them apart.
    const auto mappings = Mappings("Tracking.none");
    mappings->AddTrackerMapping({"Tracking.wandTracker", "RightHand", "Other"});
    mappings->AddTrackerMapping({"Tracking.wandTracker", "Head", "Track"});
    mappings->AddTrackerMapping({"Tracking.headTracker", "RightHand", "Track"});
    mappings->AddTrackerMapping({"Tracking.wandTracker", "RightHand", "Track"});

    const auto configuration = QoSUISelectionBehaviour::ReadConfiguration({interaction}, {wand.handle}, mappings);
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->tracker.id, 0U);
}

} // namespace
