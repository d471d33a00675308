#include "configuration/QoSUIHmdScenarioKey.h"
#include "core/QoSUIScenario.h"
#include "platform/devcore/avatar/QoLaserProp.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/streamkit/QoDictionary.h"
#include "platform/visbase/VisStylusDevice.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/TestMain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using QoHeadsetIDs::kRight;
using Factory = QoISUIHmdScenarioFactory;

/// A laser's radius, and picked points in single precision.
constexpr double kReachTolerance = 20.0;
constexpr double kPickTolerance = 1e-2;
/// The navigation's pointer leaves a little ahead of the grip.
constexpr double kStartTolerance = 40.0;

/// A colleague at a second site of the collaboration, who wears the headset that is plugged in and stands across the
/// scene, facing the host's user. The manager does not know the colleague's scenario, so the host steps it.
class Colleague {
public:
    Colleague() {
        viewer.Viewpoint().Set({0.0, 4000.0, 1700.0}, -kAxisY, kAxisZ);
        const QoSessionServer::Scope atSite(m_site);
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
        m_scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
        m_isActive = m_scenario && SUCCEEDED(m_scenario->Activate(viewer.Get()));
    }
    Colleague(const Colleague&) = delete;
    ~Colleague() {
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario)
            m_scenario->Deactivate();
        m_scenario.Reset();
    }

    bool IsActive() const { return m_isActive; }
    void RunFrame() const {
        const QoSessionServer::Scope atSite(m_site);
        m_scenario->UpdateSUIModel();
        m_scenario->CallDirector();
    }

    /// The far end of the one beam in the colleague's headset that is drawn with an avatar laser's look, the
    /// colleague's own selection laser aside; empty unless there is exactly one. The colleague's own avatar does not
    /// show its laser to its user, so that beam is the laser that the other user's avatar published.
    std::optional<KryMathPoint> OtherUsersLaserEnd() const {
        std::vector<Shown> beams = ShownUnder(*viewer.DisplayViewpoint(0).GetBag());
        std::erase_if(beams, [](const Shown& iShown) {
            return iShown.lit || !iShown.primitive->IsAKindOf("Kry3DCylinderGP") ||
                   iShown.rep->IsAKindOf("QoPointerRep") || iShown.color != QoLaserProp().color;
        });
        if (beams.size() != 1)
            return {};
        // A beam is a cylinder from its local origin to (0, 0, 1).
        return beams[0].worldFromLocal * KryMathPoint(0, 0, 1);
    }

    TestViewer viewer;

private:
    QoUnknownPtr<QoSessionServer> m_site = QoSessionServer::CreateSite("colleague", "Colleague");
    QoUnknownPtr<QoSUIScenario> m_scenario;
    bool m_isActive = false;
};

/// The small showroom around the host's box: a floor, a parapet round it and a column at each corner. The box stands on
/// the turntable at the showroom's centre. Each laser comes from beyond a column or the parapet, so that it meets the
/// showroom before the box, the turntable or the floor.
class HeadsetPicking : public MultipipeHost {
protected:
    static constexpr int kTeleportMode = 4;

    /// In the showroom, with the composite navigation or with teleport as the first navigation mode.
    testing::AssertionResult StartInShowroom(bool iTeleport) {
        QoDictionary settings;
        if (iTeleport)
            settings.Set(QoSUIHmdScenarioKey::NAVMODE, kTeleportMode);
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(viewer.Get(), settings));
        factory->ScenarioFlavor(Factory::HmdScenarioFlavor::SelectExamine);
        factory->NavigationNext(!iTeleport);
        return Start(factory->BuildScenario());
    }

    /// Each frame of the application, then the colleague's, when there is one.
    void Run(int iFrames = 1) {
        for (int frame = 0; frame < iFrames; ++frame) {
            MultipipeHost::Run();
            if (colleague)
                colleague->RunFrame();
        }
    }

    /// @{
    /// An input, then the frames that take it through the avatar to the lasers.
    void Point(const KryMathPoint& iFrom, const KryMathPoint& iAt) {
        headset->SetTracker(kRight.tracker, Room().Inverse() * Pointing(iFrom, iAt));
        Run(2);
    }
    void Analog(QoAtomicID iAnalog, double iValue) {
        headset->SetAnalog(iAnalog, iValue);
        Run(2);
    }
    void Button(QoAtomicID iButton, bool iPressed) {
        headset->SetButton(iButton, iPressed);
        Run(2);
    }
    /// @}

    /// A controller at a place, pointing along its -Z at another.
    static KryMathTransformation Pointing(const KryMathPoint& iFrom, const KryMathPoint& iAt) {
        const KryMathVector back = (iFrom - iAt).Normalized();
        const KryMathVector right = kAxisZ.IsParallel(back) ? kAxisX : kAxisZ.Cross(back).Normalized();
        return KryMathTransformation::Frame(iFrom, right, back.Cross(right), back);
    }

    /// A place beyond the nearest column, from which an aim at a point passes through the column's axis at a height.
    static KryMathPoint BeyondTheColumn(const KryMathPoint& iAt, double iHeight) {
        return iAt + (KryMathPoint(kColumn.x, kColumn.y, iHeight) - iAt) * kBeyond;
    }
    /// How far a laser from there reaches before it meets the column.
    static double ToColumn(const KryMathPoint& iFrom, const KryMathPoint& iAt) {
        const KryMathVector along = (iAt - iFrom).Normalized();
        const double level = std::hypot(along.x, along.y);
        return (std::hypot(iFrom.x - kColumn.x, iFrom.y - kColumn.y) - kColumnRadius) / level;
    }

    /// The lasers of the set-ups, each told by what draws it.
    enum class Laser {
        Jump,     ///< the beam of the navigation's device, the only unlit cylinder that is no pointer rep
        Teleport, ///< the pointer of the teleport's rep
        Select,   ///< the pointer of a selection's rep
    };

    /// How far the laser reaches along the line from a place; empty unless the headset shows exactly one beam of that
    /// laser, and it leaves from that place along the line.
    std::optional<double> Reach(Laser iLaser, const KryMathPoint& iFrom, const KryMathPoint& iAt) const {
        std::vector<Shown> beams = InHeadset();
        std::erase_if(beams, [iLaser](const Shown& iShown) { return !IsBeamOf(iShown, iLaser); });
        if (beams.size() != 1)
            return {};
        // The box of a thin straight beam spans its two ends, and its centre lies halfway between them.
        const KryMathVector along = (iAt - iFrom).Normalized();
        const KryBoundingBox& box = beams[0].worldBox;
        std::optional<double> nearest;
        std::optional<double> farthest;
        for (const double x : {box.GetMin().x, box.GetMax().x}) {
            for (const double y : {box.GetMin().y, box.GetMax().y}) {
                for (const double z : {box.GetMin().z, box.GetMax().z}) {
                    const double reach = (KryMathPoint(x, y, z) - iFrom).Dot(along);
                    nearest = std::min(nearest.value_or(reach), reach);
                    farthest = std::max(farthest.value_or(reach), reach);
                }
            }
        }
        const KryMathVector toCentre = box.GetCenter() - iFrom;
        const double offTheLine = (toCentre - along * toCentre.Dot(along)).Norm();
        if (std::abs(*nearest) > kStartTolerance || offTheLine > kReachTolerance)
            return {};
        return farthest;
    }

    static bool IsBeamOf(const Shown& iShown, Laser iLaser) {
        if (iShown.lit || !iShown.primitive->IsAKindOf("Kry3DCylinderGP"))
            return false;
        switch (iLaser) {
        case Laser::Jump:
            return !iShown.rep->IsAKindOf("QoPointerRep");
        case Laser::Teleport:
            return IsUnder(*iShown.rep, "QoTeleportRep");
        case Laser::Select:
            return IsUnder(*iShown.rep, "QoSelectRep");
        }
        return false;
    }
    static bool IsUnder(const KryRep& iRep, const char* iClass) {
        return std::ranges::any_of(iRep.GetRepParents(), [iClass](const KryRep* iParent) {
            return iParent->IsAKindOf(iClass) || IsUnder(*iParent, iClass);
        });
    }

    std::vector<Shown> InHeadset() const { return ShownUnder(*viewer.DisplayViewpoint(0).GetBag()); }
    Shown Model() const {
        const std::vector<Shown> shown = InHeadset();
        const auto found = std::ranges::find(shown, static_cast<const KryRep*>(model), &Shown::rep);
        return found != shown.end() ? *found : Shown{};
    }
    /// The turntable's plate: the lit cylinder whose top is the turntable's.
    Shown Plate() const {
        const std::vector<Shown> shown = InHeadset();
        const auto found = std::ranges::find_if(shown, [](const Shown& iShown) {
            return iShown.lit && iShown.primitive->IsAKindOf("Kry3DCylinderGP") &&
                   std::abs(iShown.worldBox.GetMax().z - kPlateTop) < kMillimetre;
        });
        return found != shown.end() ? *found : Shown{};
    }

    /// The corner column nearest to the places below, of radius 150 and 2700 high.
    static constexpr KryMathPoint kColumn{-3200, -3200, 0};
    static constexpr double kColumnRadius = 150.0;
    static constexpr double kBeyond = 1.2;
    /// Outside the parapet, whose top is 900 above the floor: an aim at the floor inside meets the parapet first.
    static constexpr KryMathPoint kOutside{0, -4000, 600};
    static constexpr KryMathPoint kFloorInside{0, -3000, 0};
    static constexpr double kToParapet = 350.0 / 1000.0; ///< of the way from outside to the floor inside
    /// Over the floor, which ends 3500 from the centre: an aim at the ground outside meets the parapet first.
    static constexpr KryMathPoint kAboveFloor{0, -2000, 1200};
    static constexpr KryMathPoint kGroundOutside{0, -5000, 0};
    static constexpr double kPlateTop = 710.0;

    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
    std::unique_ptr<Colleague> colleague;
};

TEST_F(HeadsetPicking, AtRestTheJumpLaserStopsOnTheShowroom) {
    SetTestEnvironment("QO_NAVIGATION_NEXT", "1");
    ASSERT_TRUE(StartInShowroom(false));
    const KryBoundingBox box = Model().worldBox;
    const KryMathPoint onModel(box.GetMin().x, box.GetCenter().y + 200, box.GetCenter().z);
    const KryMathPoint hand = BeyondTheColumn(onModel, 1500);
    Point(hand, onModel);
    headset->Feed({QoDeviceSample::Analog(kRight.padX, 0.2), QoDeviceSample::Analog(kRight.padY, 0.3)});
    Run(2);
    const std::optional<double> reach = Reach(Laser::Jump, hand, onModel);
    ASSERT_TRUE(reach);
    EXPECT_NEAR(*reach, ToColumn(hand, onModel), kReachTolerance);

    Point(kOutside, kFloorInside);
    EXPECT_NEAR(Reach(Laser::Jump, kOutside, kFloorInside).value_or(0.0),
                kToParapet * kOutside.DistanceTo(kFloorInside), kReachTolerance);
}

TEST_F(HeadsetPicking, TheTeleportLaserPassesThroughTheShowroomToTheModelOrTheVirtualGround) {
    ASSERT_TRUE(StartInShowroom(true));
    const KryMathPoint onModel =
        Model().worldBox.GetCenter() + kAxisZ * (Model().worldBox.GetMax().z - Model().worldBox.GetCenter().z);
    const KryMathPoint hand = BeyondTheColumn(onModel, 2400);
    Point(hand, onModel);
    Analog(kRight.padY, 1.0);
    EXPECT_NEAR(Reach(Laser::Teleport, hand, onModel).value_or(0.0), hand.DistanceTo(onModel), kReachTolerance);

    // Where the ground lies beyond the showroom's floor, only the virtual ground can end the laser.
    Point(kAboveFloor, kGroundOutside);
    EXPECT_NEAR(Reach(Laser::Teleport, kAboveFloor, kGroundOutside).value_or(0.0),
                kAboveFloor.DistanceTo(kGroundOutside), kReachTolerance);
}

TEST_F(HeadsetPicking, TheSelectExamineLaserPassesTheShowroomGrabsTheModelAndTurnsTheTurntable) {
    ASSERT_TRUE(StartInShowroom(false));
    const KryMathTransformation start = Model().worldFromLocal;
    const KryBoundingBox box = Model().worldBox;
    const KryMathPoint onModel(box.GetMin().x, box.GetCenter().y + 200, box.GetCenter().z);
    const KryMathPoint hand = BeyondTheColumn(onModel, 1500);
    Point(hand, onModel);
    Analog(kRight.triggerValue, 0.5);
    EXPECT_NEAR(Reach(Laser::Select, hand, onModel).value_or(0.0), hand.DistanceTo(onModel), kReachTolerance);

    const KryMathVector carry(0, 300, 0);
    Button(kRight.triggerButton, true);
    Point(hand + carry, onModel + carry);
    Button(kRight.triggerButton, false);
    EXPECT_TRUE(IsNear(Model().worldFromLocal, KryMathTransformation::Translation(carry) * start, kMillimetre));

    // On the plate, 720 in radius with its top 710 above the floor, beside the model.
    const KryMathPoint onPlate(-600, -150, kPlateTop);
    const KryMathTransformation turn = KryMathTransformation::Rotation(0.3, kAxisZ);
    const Shown plate = Plate();
    ASSERT_TRUE(plate.rep);
    const KryMathPoint plateHand = BeyondTheColumn(onPlate, 1500);
    Point(plateHand, onPlate);
    Button(kRight.triggerButton, true);
    Point(plateHand, turn * onPlate);
    Button(kRight.triggerButton, false);
    EXPECT_TRUE(IsNear(Model().worldFromLocal, turn * KryMathTransformation::Translation(carry) * start, kMillimetre));
    EXPECT_TRUE(IsNear(Plate().worldFromLocal, turn * plate.worldFromLocal, kMillimetre));
}

TEST_F(HeadsetPicking, TheHostsOwnRepsInTheShowroomKeepTheirPickModesThroughAnAim) {
    ASSERT_TRUE(StartInShowroom(false));
    Kry3DBagRep* const showroom = scenario->GetVRAmbianceBagRep();
    ASSERT_TRUE(showroom);
    Kry3DRep* const panel = AddBox(*showroom, {-1000, 3000, 0}, {1000, 3100, 2000});
    panel->SetPickMode(KryRep::kUnpickable);
    const KryRepOwner<Kry3DRep> sign = MakeBox({-3000, 0, 0}, {-2900, 100, 100});
    showroom->AddChild(sign.Get());

    Analog(kRight.triggerValue, 0.5);
    EXPECT_FALSE(sign->IsPickable()) << "the laser passes the showroom";
    showroom->RemoveChild(sign.Get());
    Analog(kRight.triggerValue, 0.0);
    EXPECT_FALSE(panel->IsPickable());
    EXPECT_TRUE(sign->IsPickable());
}

/// The selection laser of a user whose site leads the collaboration, and whom a colleague at a second site watches.
class SharedSelection : public HeadsetPicking {
protected:
    SharedSelection() { SetTestEnvironment("QO_SELECT_BEHAVIOR", "1"); }

    /// Activates the headset's set-up, and runs no frame.
    void Activate() {
        scenario = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()))->BuildScenario();
        ASSERT_TRUE(scenario);
        Manager().RegisterScenario(scenario);
        ASSERT_EQ(scenario->Activate(viewer.Get()), S_OK);
    }

    /// Where the laser ends on the model's near face, 1500 away, along an aim of the controller.
    KryMathPoint OnModel(const KryMathTransformation& iControllerFromAim) const {
        const KryMathTransformation sceneFromAim = sceneFromController * iControllerFromAim;
        const KryMathVector ahead = sceneFromAim * -kAxisZ;
        return sceneFromAim.GetOrigin() + ahead * (1500.0 / ahead.y);
    }

    /// That the stylus picks the model there, and the headset shows the laser ending there.
    testing::AssertionResult SelectsAlong(const KryMathTransformation& iControllerFromAim) const {
        const KryMathPoint origin = (sceneFromController * iControllerFromAim).GetOrigin();
        const KryMathPoint onModel = OnModel(iControllerFromAim);
        const QoOpt<KryMathPoint> hit = viewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder();
        if (!hit || !IsNear(*hit, onModel, kPickTolerance))
            return testing::AssertionFailure() << "the stylus picks elsewhere";
        const double reach = Reach(Laser::Select, origin, onModel).value_or(0.0);
        if (std::abs(reach - origin.DistanceTo(onModel)) > kReachTolerance)
            return testing::AssertionFailure() << "the laser reaches " << reach;
        return testing::AssertionSuccess();
    }

    /// The aim starts 60 to the right of the grip and 40 below it, tilted up by 0.25 rad.
    const KryMathTransformation controllerFromAim = PoseAt(60, -40, 0) * KryMathTransformation::Rotation(0.25, kAxisX);
    /// Before the model's near face, 1500 away, pointing at it.
    const KryMathTransformation sceneFromController = PoseAt(1000, -2000, 500) * UprightRoom();
    const QoUnknownPtr<QoSessionServer> site = QoSessionServer::Create();
};

TEST_F(SharedSelection, TheLaserFollowsTheControllersAimFromTheFirstFrame) {
    headset->SetControllerAim(QoAvatar::SystemType::Lighthouse, controllerFromAim);
    ASSERT_TRUE(Start(qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()))->BuildScenario()));
    colleague = std::make_unique<Colleague>();
    ASSERT_TRUE(colleague->IsActive());
    headset->SetTracker(kRight.tracker, Room().Inverse() * sceneFromController);
    headset->SetAnalog(kRight.triggerValue, 0.5);
    for (const KryMathTransformation& aim : {controllerFromAim, KryMathTransformation()}) {
        SCOPED_TRACE(testing::Message() << aim);
        Run();
        EXPECT_TRUE(SelectsAlong(aim));
        // The pointer is published as the end of the avatar's laser. The avatar sends its snapshot before the laser
        // moves in a frame, and the colleague draws what its site received in the frame before.
        Run(2);
        const std::optional<KryMathPoint> seenByColleague = colleague->OtherUsersLaserEnd();
        ASSERT_TRUE(seenByColleague);
        EXPECT_TRUE(IsNear(*seenByColleague, OnModel(aim), kPickTolerance));

        // The controllers come to aim from their grip.
        headset->SetControllerAim(QoAvatar::SystemType::Lighthouse, {});
    }
}

TEST_F(SharedSelection, AColleagueSeesTheLaserOnlyAlongTheControllersAim) {
    headset->SetControllerAim(QoAvatar::SystemType::Lighthouse, controllerFromAim);
    colleague = std::make_unique<Colleague>();
    ASSERT_TRUE(colleague->IsActive());
    Activate();
    headset->SetTracker(kRight.tracker, Room().Inverse() * sceneFromController);
    headset->SetAnalog(kRight.triggerValue, 0.5);
    for (int frame = 0; frame < 4; ++frame) {
        Run();
        if (const std::optional<KryMathPoint> seenByColleague = colleague->OtherUsersLaserEnd()) {
            EXPECT_TRUE(IsNear(*seenByColleague, OnModel(controllerFromAim), kPickTolerance)) << "in frame " << frame;
        }
    }
    EXPECT_TRUE(SelectsAlong(controllerFromAim));
    EXPECT_TRUE(colleague->OtherUsersLaserEnd());
}

TEST_F(SharedSelection, AnAimThatChangesWhileTheTriggerIsHeldKeepsTheLaserAsLongAsTheWayToTheHit) {
    ASSERT_TRUE(Start(qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()))->BuildScenario()));
    colleague = std::make_unique<Colleague>();
    headset->SetTracker(kRight.tracker, Room().Inverse() * sceneFromController);
    Analog(kRight.triggerValue, 0.5);
    Button(kRight.triggerButton, true);
    ASSERT_TRUE(SelectsAlong({}));

    // The controller keeps its pose, and the laser leaves along the new aim for as far as the hit was.
    headset->SetControllerAim(QoAvatar::SystemType::Lighthouse, controllerFromAim);
    Run(2);
    const KryMathTransformation sceneFromAim = sceneFromController * controllerFromAim;
    const KryMathPoint end = sceneFromAim * KryMathPoint(0, 0, -1500);
    EXPECT_NEAR(Reach(Laser::Select, sceneFromAim.GetOrigin(), end).value_or(0.0), 1500.0, kReachTolerance);
    const std::optional<KryMathPoint> seenByColleague = colleague->OtherUsersLaserEnd();
    ASSERT_TRUE(seenByColleague);
    EXPECT_TRUE(IsNear(*seenByColleague, end, kPickTolerance));
}

} // namespace
