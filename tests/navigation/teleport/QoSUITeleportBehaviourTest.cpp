/*
 * Checks the teleport from the hand's aim to the user's landing, on a simulated headset, avatar
 * and viewer. Pushing the pad starts a preview, in which the aim is picked against the scene or
 * the virtual floor and drawn as a laser and a marker. Releasing the pad button then changes the
 * context's matrix so that the head ends up over the stored target. The matrix and the stored
 * target outlive a single step, which is why several tests put the matrix back to the upright room
 * between jumps.
 */
#include "navigation/teleport/QoSUITeleportBehaviour.h"
#include "core/QoSUIBehaviourEvents.h"
#include "navigation/teleport/QoTeleportRep.h"
#include "rendering/representations/QoPointerRep.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/TeleportMode.h"
#include "support/TestMain.h"
#include "support/UpdateCounter.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Transformation = KryMathTransformation;

/// Meshes and the laser's length are kept in single precision.
constexpr double kTolerance = 0.01;
constexpr double kDownAhead = -KryPI / 4.0;

// Searches depth first and returns the first match, or null if the bag and its descendants hold
// none. Children that are not bags are passed over.
const QoTeleportRep* FindTeleportRep(const Kry3DBagRep& iBag) {
    if (const auto* const rep = dynamic_cast<const QoTeleportRep*>(&iBag))
        return rep;
    for (const Kry3DRep* child : iBag.GetChildren()) {
        const auto* const bag = dynamic_cast<const Kry3DBagRep*>(child);
        if (const QoTeleportRep* const rep = bag ? FindTeleportRep(*bag) : nullptr)
            return rep;
    }
    return nullptr;
}

/// The user stands at the origin and looks along +Y. The right hand, at (200, 300, 1200), points 45 degrees down, and
/// so at (200, 1500, 0).
class Teleport : public testing::Test {
protected:
    // The room is set upright before the hand is placed, because Point already steps the avatar.
    // No teleport exists yet at that moment, and Step allows for that.
    Teleport() {
        ic->SetMatrix(UprightRoom());
        modes["Teleport"] = MakeTeleportMode("Teleport", avatar.room.rightHand.Get());
        MapTeleportToRightPad(*mappings);
        Point(kDownAhead);
    }

    auto Build() const {
        return QoSUITeleportBehaviour::CreateFromNavigationModes(avatar.model, ic, avatar.renderTarget,
                                                                 {avatar.headset.handle}, mappings, modes);
    }

    // Builds a new behaviour from the current modes and mappings, so a second call also drops the
    // target of the previous one. The subscription comes after the activation; rays announced
    // during the activation itself are not recorded.
    void Start() {
        teleport = Build().second;
        ASSERT_EQ(teleport->Activate(), S_OK);
        subscription = KryBexSubscription(
            teleport, QoSUIBehaviourEvents::QoPointerEvent(),
            qoFunctionHandler<QoPointerEvtArgs>([this](const QoPointerRay& iRay) { pointers.push_back(iRay); }));
    }

    // The avatar goes first, so that the teleport works with the poses and inputs of the same
    // step.
    void Step() const {
        avatar->Step();
        if (teleport)
            teleport->Step(16);
    }

    /// @param iYaw counter-clockwise seen from above
    void Point(double iPitch, double iYaw = 0.0, double iX = 200.0) const {
        // The yaw stands left of the pitch, so it turns about the room's vertical whatever the
        // pitch is.
        avatar.Move(QoAvatar::HandRight, PoseAt(iX, 1200, -300) * Transformation::Rotation(iYaw, kAxisY) *
                                             Transformation::Rotation(iPitch, kAxisX));
        Step();
    }

    void Push(double iValue = 1.0) const {
        avatar.headset->SetAnalog(QoHeadsetIDs::kRight.padY, iValue);
        Step();
    }

    void Click() const { avatar.headset.Click(QoHeadsetIDs::kRight.padButton); }

    Transformation Head() const { return *avatar->TrackedPose(QoAvatar::HMD); }

    /// Where the user sees the teleport's reps, among the model.
    const Kry3DBagRep& Display() const { return *viewer.DisplayViewpoint(0).GetBag(); }

    // Tells the two parts of the teleport's rep apart by class: a pointer rep is the laser, and
    // whatever else is shown counts as the marker. The result is empty if the rep is not displayed
    // or the part is hidden.
    QoOpt<Shown> Drawn(bool iLaser) const {
        if (const QoTeleportRep* const rep = FindTeleportRep(Display())) {
            for (const Shown& shown : ShownUnder(*rep)) {
                if (shown.rep->IsAKindOf(QoPointerRep::ClassName()) == iLaser)
                    return shown;
            }
        }
        return {};
    }
    QoOpt<Shown> Laser() const { return Drawn(true); }
    QoOpt<Shown> Marker() const { return Drawn(false); }

    TestViewer viewer;
    /// Picks, and finds the virtual floor, as in a scenario.
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar{ReadyHeadset(), bundle};
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    QoSUINavigationModes modes;
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
    QoUnknownPtr<QoSUITeleportBehaviour> teleport;
    std::vector<QoPointerRay> pointers;
    KryBexSubscription subscription;
};

} // namespace

TEST_F(Teleport, ShowsTheLaserOnlyOutsideTheDeadZone) {
    Start();
    // The dead zone includes its limit: 0.01 is still at rest and 0.0101 is not, in both
    // directions.
    for (const auto& [value, shown] :
         {std::pair(0.01, false), {0.0101, true}, {-0.01, false}, {-0.0101, true}, {0.0, false}}) {
        Push(value);
        EXPECT_EQ(Laser().has_value(), shown) << value;
        // A hidden laser must take the marker with it; while the laser shows, nothing is claimed
        // about the marker.
        EXPECT_TRUE(shown || !Marker()) << value;
    }
}

TEST_F(Teleport, PutsTheHeadAboveTheTargetWhenTheButtonIsReleased) {
    AddBox(viewer.Scene(), {-5000, -5000, 0}, {5000, 5000, 100});
    avatar.Move(QoAvatar::HMD, PoseAt(-50, 1650, 80));
    const UpdateCounter headUpdates(avatar.room.head);
    const UpdateCounter jumps(ic, QoSUIInteractionContext::QoSUIInteractionContextJumped());
    Start();
    Push();
    EXPECT_EQ(Laser()->color, QoPointerRep::kHighlightedColor);
    // The box's top is at 100, so the laser drops 1100 from the hand at 1200 and goes as far
    // ahead, from Y 300 to 1400.
    EXPECT_TRUE(IsNear(Marker()->worldFromLocal, PoseAt(200, 1400, 100), kTolerance));

    avatar.headset->SetButton(QoHeadsetIDs::kRight.padButton, true);
    EXPECT_EQ(ic->GetMatrix(), UprightRoom());
    avatar.headset->SetButton(QoHeadsetIDs::kRight.padButton, false);

    // The head itself lands over the target, not the room's origin, so its offset of (-50, 80) in
    // the room is made up for. Its height is 100 + 1650 = 1750.
    EXPECT_TRUE(IsNear(Head(), PoseAt(200, 1400, 1750) * UprightRoom(), kTolerance));
    EXPECT_THAT(avatar.headset->Fades(), ElementsAre(QoDisplayFade{true, 0.0}, QoDisplayFade{false, 1000.0}));
    EXPECT_EQ(headUpdates.Count(), 1);
    EXPECT_EQ(jumps.Count(), 0);
    // The jump ends the preview although the pad is still pushed.
    EXPECT_FALSE(Laser() || Marker());
}

TEST_F(Teleport, TurnsAGiantTheWayTheMarkerShows) {
    ic->SetMatrix(PoseAt(0, 0, 500) * UprightRoom() * Transformation::Scaling(2.0));
    avatar.Move(QoAvatar::HMD,
                PoseAt(0, 1700, 0) * Transformation::Rotation(-0.5, kAxisY) * Transformation::Rotation(0.3, kAxisX));
    Start();
    Point(kDownAhead, KryPI / 2.0);
    Push();

    // At scale 2 and raised by 500, the hand is at (400, 600, 2900). The floor lies at 500, so the
    // laser drops 2400 and goes 2400 towards -X, the way the quarter turn points it.
    const KryMathPoint target(-2000, 600, 500);
    const Transformation quarterTurn = Transformation::Rotation(KryPI / 2.0, kAxisZ);
    EXPECT_TRUE(IsNear(pointers.back().end, target, kTolerance));
    EXPECT_TRUE(IsNear(Marker()->worldFromLocal, PoseAt(-2000, 600, 500) * quarterTurn * Transformation::Scaling(2.0),
                       kTolerance));

    Click();
    EXPECT_TRUE(IsNear(Head().GetOrigin(), target + kAxisZ * 3400.0));
    // Compares just the level part of the gaze, since the head also has a pitch of 0.3. The jump
    // replaces its old heading of -0.5 with that of the aim.
    EXPECT_TRUE(IsNear((Head() * -kAxisZ).Across(kAxisZ).Normalized(), -kAxisX));
    EXPECT_TRUE(IsNear(ic->GetMatrix() * kAxisY, kAxisZ * 2.0));
}

TEST_F(Teleport, DoesNotTurnAUserWhoLooksStraightDown) {
    avatar.Move(QoAvatar::HMD, PoseAt(0, 1700, 0) * Transformation::Rotation(-KryPI / 2.0, kAxisX));
    Start();
    Point(kDownAhead, KryPI / 2.0);
    Push();
    Click();
    // A gaze straight down has no heading to turn from, so the room is merely shifted. The laser
    // runs 1200 towards -X from X 200, which gives -1000.
    EXPECT_TRUE(IsNear(ic->GetMatrix(), PoseAt(-1000, 300, 0) * UprightRoom()));
}

TEST_F(Teleport, LandsOnGentleSlopesAndCeilingsButNotOnWalls) {
    const struct {
        double slopeInDegrees;
        bool lands;
    } cases[] = {{45.0, true}, {46.0, false}, {90.0, false}, {180.0, true}};
    Start();
    for (const auto& [slopeInDegrees, lands] : cases) {
        SCOPED_TRACE(slopeInDegrees);
        // The slab turns about (200, 1000, 500), which is on the laser: 700 ahead of the hand and
        // 700 below it. The hit point is thus the same for every slope.
        const KryRepOwner<Kry3DBagRep> slab(
            AddBag(viewer.Scene(),
                   PoseAt(200, 1000, 500) * Transformation::Rotation(slopeInDegrees * KryDegreeToRadian, kAxisX)));
        AddBox(*slab, {-300, -200, -0.001}, {400, 300, 0});
        // Reactivating drops the target of the previous slope; without this, a wall could appear
        // to accept a landing.
        teleport->Deactivate();
        ic->SetMatrix(UprightRoom());
        teleport->Activate();
        Push();
        EXPECT_TRUE(IsNear(pointers.back().end, {200, 1000, 500}, kTolerance));
        EXPECT_EQ(Marker().has_value(), lands);
        // The marker's up axis follows the surface but points upwards even on the slab turned by
        // 180 degrees. At 45 degrees its Z is about 0.707, just over the bound.
        EXPECT_TRUE(!lands || Marker()->worldFromLocal.GetColumn(2).z > 0.7);
        Click();
        EXPECT_TRUE(IsNear(Head().GetOrigin(), lands ? KryMathPoint(200, 1000, 2200) : KryMathPoint(0, 0, 1700), 0.1));
    }
}

TEST_F(Teleport, StaysPutWithoutATarget) {
    Start();
    // No preview has run yet, so there is no target and the click has no effect.
    Click();
    Push();
    ASSERT_TRUE(Marker());

    // Aiming above the horizon hits nothing. That also clears the target found before, or the
    // click below would still jump to it.
    Point(0.3);
    EXPECT_FALSE(Marker());
    EXPECT_EQ(Laser()->color, QoPointerRep::kNormalColor);
    EXPECT_NEAR(pointers.back().origin.DistanceTo(pointers.back().end), 5000.0, kTolerance);
    Click();
    EXPECT_EQ(ic->GetMatrix(), UprightRoom());
    EXPECT_TRUE(avatar.headset->Fades().empty());
}

TEST_F(Teleport, PicksAgainOnlyAfterTheAimHasMovedOrTurnedEnough) {
    // Moves of 10 and turns of 0.19 keep the old landing at Y 1500, while 11 and 0.21 cause a new
    // pick. In the last case the laser is steeper and reaches 1200 / tan(0.995), about 778, so it
    // lands near Y 1078.
    const struct {
        double pitch, x;
        KryMathPoint landing;
    } cases[] = {{kDownAhead, 210.0, {200, 1500, 1700}},
                 {kDownAhead, 211.0, {211, 1500, 1700}},
                 {kDownAhead - 0.19, 200.0, {200, 1500, 1700}},
                 {kDownAhead - 0.21, 200.0, {200, 300 + 1200 / std::tan(0.21 - kDownAhead), 1700}}};
    for (const auto& [pitch, x, landing] : cases) {
        ic->SetMatrix(UprightRoom());
        Start();
        Point(kDownAhead);
        Push();
        Point(pitch, 0.0, x);
        Click();
        EXPECT_TRUE(IsNear(Head().GetOrigin(), landing));
    }
}

TEST_F(Teleport, KeepsItsTargetAfterThePreviewAndTheJumpUntilItIsDeactivated) {
    Start();
    Push();
    // Ends the preview without a click; the target has to survive this as well as the first jump.
    Push(0.0);
    for (int jump = 0; jump < 2; ++jump) {
        Click();
        EXPECT_TRUE(IsNear(Head().GetOrigin(), {200, 1500, 1700})) << jump;
        ic->SetMatrix(UprightRoom());
    }

    EXPECT_EQ(teleport->Activate(), E_FAIL);
    EXPECT_EQ(teleport->Deactivate(), S_OK);
    EXPECT_EQ(teleport->Deactivate(), E_FAIL);
    teleport->Activate();
    Click();
    EXPECT_EQ(ic->GetMatrix(), UprightRoom());
}

TEST_F(Teleport, FixesTheVirtualFloorAtActivation) {
    Start();
    teleport->Deactivate();
    ic->SetMatrix(PoseAt(0, 0, 300) * UprightRoom());
    teleport->Activate();
    ic->SetMatrix(PoseAt(0, 0, 1000) * UprightRoom());
    Push();
    // The floor stays at 300 from the last activation, although the room has risen to 1000 since.
    // The hand is at 2200, so the laser drops 1900 and reaches Y 300 + 1900 = 2200.
    EXPECT_TRUE(IsNear(Marker()->worldFromLocal.GetOrigin(), {200, 2200, 300}));
}

TEST_F(Teleport, LetsTheLaserThroughTheAmbianceDuringThePreviewOnly) {
    Kry3DBagRep* const ambiance = AddBag(viewer.Scene());
    AddBox(*ambiance, {-5000, -5000, 0}, {5000, 5000, 100});
    ambiance->SetPickMode(1);
    ic->Ambiance(ambiance);
    Start();

    // Letting go of the pad, jumping and destroying the behaviour must all give the ambiance its
    // pickability back. Destroying comes last, as no preview can follow it.
    const std::function<void()> endings[] = {[&] { Push(0.0); }, [&] { Click(); }, [&] { teleport.Reset(); }};
    for (const auto& endPreview : endings) {
        Push();
        EXPECT_FALSE(ambiance->IsPickable());
        EXPECT_NEAR(pointers.back().end.z, 0.0, kTolerance) << "on the virtual floor, below the ambiance's";
        endPreview();
        EXPECT_TRUE(ambiance->IsPickable());
        ic->SetMatrix(UprightRoom());
    }
    EXPECT_EQ(FindTeleportRep(Display()), nullptr);
}

TEST_F(Teleport, AnnouncesTheLaserOnlyWhenItChanges) {
    Start();
    Step();
    Push();
    Step();
    // The step before the push and the one after it add nothing; just the appearance of the laser
    // is announced.
    ASSERT_EQ(pointers.size(), 1U);
    EXPECT_TRUE(pointers[0].shown);
    EXPECT_TRUE(IsNear(pointers[0].origin, {200, 300, 1200}));
    EXPECT_TRUE(IsNear(pointers[0].end, {200, 1500, 0}, kTolerance));

    Push(0.0);
    Step();
    ASSERT_EQ(pointers.size(), 2U);
    EXPECT_EQ(pointers[1], QoPointerRay());
}

TEST_F(Teleport, WorksWithoutTheMarkersMesh) {
    // Has to come before Start, which builds the behaviour. The marker is then missing, but the
    // target is still picked and the jump works.
    SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
    Start();
    Push();
    EXPECT_FALSE(Marker());
    Click();
    EXPECT_TRUE(IsNear(Head().GetOrigin(), {200, 1500, 1700}));
}

TEST_F(Teleport, IgnoresItsInputsWithoutAHeadOrAnAvatar) {
    Start();
    Push();
    avatar.Lose(QoAvatar::HMD);
    Click();
    avatar.model.Reset();
    Click();
    // Called directly, since the fixture's own Step would go through the avatar, which has just
    // been released.
    teleport->Step(16);
    EXPECT_EQ(ic->GetMatrix(), UprightRoom());

    teleport->Deactivate();
    const ExpectedChecks expected{"avatar.Get()"};
    EXPECT_EQ(teleport->Activate(), E_FAIL);
}

TEST_F(Teleport, TakesTheFirstModesNameAndTheLastModesTransforms) {
    modes["Beam"] = MakeTeleportMode("Beam", avatar.room.leftHand.Get());
    // The modes are ordered by name, so Beam comes first although it was added last. The aim is
    // nevertheless the right hand, from the Teleport mode.
    EXPECT_EQ(Build().first, "Beam");
    EXPECT_EQ(QoSUITeleportBehaviour::BuildConfiguration(modes, {avatar.headset.handle}, mappings)->aimName,
              "RightHand");

    modes = {{"Walk", qoMake<QoSUINavigationMode>("Walk", true)}};
    EXPECT_FALSE(Build().second);
}

TEST_F(Teleport, RefusesTransformsThatItCannotUse) {
    const auto withoutJump = qoMake<QoSUINavigationMode>("Teleport", false);
    withoutJump->AddTransform(modes["Teleport"]->GetTransform("Preview"));
    // The first two cases fail while the configuration is read, hence the report on conf. The user
    // element passes that stage and is refused later, because it belongs to neither hand.
    const struct {
        QoUnknownPtr<QoSUINavigationMode> mode;
        std::vector<std::string> reports;
    } cases[] = {{withoutJump, {"transformButton!=\"\"", "!!conf", "teleportBehaviour.Get()"}},
                 {MakeTeleportMode("Teleport", nullptr), {"suiElem", "!!conf", "teleportBehaviour.Get()"}},
                 {MakeTeleportMode("Teleport", avatar.room.user.Get()),
                  {"side!=QoAvatar::RoleUndef", "teleportBehaviour.Get()"}}};
    for (const auto& [mode, reports] : cases) {
        modes["Teleport"] = mode;
        const CapturedChecks checks;
        const auto [name, behaviour] = Build();
        EXPECT_TRUE(name.IsEmpty() && !behaviour);
        EXPECT_EQ(checks.Texts(), reports);
    }
}

TEST_F(Teleport, TellsTheUserOfEveryMappingThatDoesNotResolve) {
    mappings = qoMake<QoSUIDeviceMappings>();
    mappings->AddAnalogMapping({"Wand.aStick", "Preview"});
    mappings->AddButtonMapping({"Vive.bMissing", "Jump"});
    const ExpectedChecks expected{"!!conf", "teleportBehaviour.Get()"};
    EXPECT_FALSE(Build().second);

    std::vector<std::string> texts;
    for (const RecordedError& error : RecordedErrors())
        texts.push_back(error.request + error.diagnostic);
    const auto analog = HasSubstr("aStick(QoSUITeleportBehaviour)");
    const auto button = HasSubstr("bMissing(QoSUITeleportBehaviour)");
    // The bad analog mapping does not keep the button from being looked up, and both are reported
    // twice.
    EXPECT_THAT(texts, ElementsAre(analog, analog, button, button));
}

TEST(TeleportRep, CarriesTheMarkerWithTheLaserAndStaysOutOfPicksAndBounds) {
    const auto scene = KryMakeRep<Kry3DBagRep>();
    AddCube(*scene, {0, 0, 9000}, 10);
    const double sceneRadius = scene->GetBoundingElement().GetRadius();
    const auto rep = QoTeleportRep::Create(-kAxisZ);
    scene->AddChild(rep.Get());
    EXPECT_TRUE(ShownUnder(*rep).empty());
    EXPECT_TRUE(VisSGObservableStatus::IsObservable(*rep)) << "it moves every frame";

    const Transformation turn = Transformation::Rotation(1.0, kAxisZ);
    // The laser is 400 long and hits at the fraction 0.5, so the marker belongs 200 along it. The
    // aim pose then shifts both by 7 in X.
    rep->Update({}, {0, 0, -400}, true, 0.5);
    rep->SetTargetPose(turn);
    rep->SetAimPose(PoseAt(7, 0, 0));
    EXPECT_TRUE(IsNear(ShownUnder(*rep).at(0).worldFromLocal, PoseAt(7, 0, -200) * turn));
    EXPECT_EQ(rep->GetPointerRecord(), QoPointerRay());

    rep->ShowLaser();
    EXPECT_EQ(rep->GetPointerRecord(), (QoPointerRay{{7, 0, 0}, {7, 0, -200}, true}));
    // The ray runs down along the laser itself and would hit it if the rep could be picked.
    EXPECT_EQ(PickAlong(*scene, {7, 0, 100}, -kAxisZ).GetPathCount(), 0);
    EXPECT_EQ(scene->GetBoundingElement().GetRadius(), sceneRadius);
}
