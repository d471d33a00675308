#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/ifacekit/factories/QoSUIHmdScenarioKey.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/TestMain.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using QoHeadsetIDs::kRight;
using Factory = QoISUIHmdScenarioFactory;

/// A laser's radius, and picked points in single precision.
constexpr double kReachTolerance = 20.0;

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

    /// How far a laser that the headset shows reaches along the line; empty when none is shown. Lasers are the
    /// cylinders that are drawn unlit.
    std::optional<double> Reach(const KryMathPoint& iFrom, const KryMathPoint& iAt) const {
        const KryMathVector along = (iAt - iFrom).Normalized();
        std::optional<double> reach;
        for (const Shown& shown : InHeadset()) {
            if (shown.lit || !shown.primitive->IsAKindOf("Kry3DCylinderGP"))
                continue;
            const KryBoundingBox& box = shown.worldBox;
            for (const double x : {box.GetMin().x, box.GetMax().x}) {
                for (const double y : {box.GetMin().y, box.GetMax().y}) {
                    for (const double z : {box.GetMin().z, box.GetMax().z})
                        reach = std::max(reach.value_or(0.0), (KryMathPoint(x, y, z) - iFrom).Dot(along));
                }
            }
        }
        return reach;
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
    static constexpr double kPlateTop = 710.0;

    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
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
    const std::optional<double> reach = Reach(hand, onModel);
    ASSERT_TRUE(reach);
    EXPECT_NEAR(*reach, ToColumn(hand, onModel), kReachTolerance);

    Point(kOutside, kFloorInside);
    EXPECT_NEAR(Reach(kOutside, kFloorInside).value_or(0.0), kToParapet * kOutside.DistanceTo(kFloorInside),
                kReachTolerance);
}

TEST_F(HeadsetPicking, TheTeleportLaserPassesThroughTheShowroomToTheModelOrTheVirtualGround) {
    ASSERT_TRUE(StartInShowroom(true));
    const KryMathPoint onModel =
        Model().worldBox.GetCenter() + kAxisZ * (Model().worldBox.GetMax().z - Model().worldBox.GetCenter().z);
    const KryMathPoint hand = BeyondTheColumn(onModel, 2400);
    Point(hand, onModel);
    Analog(kRight.padY, 1.0);
    EXPECT_NEAR(Reach(hand, onModel).value_or(0.0), hand.DistanceTo(onModel), kReachTolerance);

    Point(kOutside, kFloorInside);
    EXPECT_NEAR(Reach(kOutside, kFloorInside).value_or(0.0), kOutside.DistanceTo(kFloorInside), kReachTolerance);
}

TEST_F(HeadsetPicking, TheSelectExamineLaserPassesTheShowroomGrabsTheModelAndTurnsTheTurntable) {
    ASSERT_TRUE(StartInShowroom(false));
    const KryMathTransformation start = Model().worldFromLocal;
    const KryBoundingBox box = Model().worldBox;
    const KryMathPoint onModel(box.GetMin().x, box.GetCenter().y + 200, box.GetCenter().z);
    const KryMathPoint hand = BeyondTheColumn(onModel, 1500);
    Point(hand, onModel);
    Analog(kRight.triggerValue, 0.5);
    EXPECT_NEAR(Reach(hand, onModel).value_or(0.0), hand.DistanceTo(onModel), kReachTolerance);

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

} // namespace
