#include "platform/devcore/QoDeviceSample.h"
#include "setups/Stage.h"
#include "support/Geometry.h"
#include "system/Observation.h"
#include "system/RandomUser.h"
#include "system/Rig.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Pose = KryMathTransformation;

constexpr double kLargest = QoDeviceSample::kLargest;
const double kJustBeyond = std::nextafter(kLargest, std::numeric_limits<double>::infinity());
/// Enough for every set-up to have drawn its displays with the trackers somewhere.
constexpr unsigned int kFramesToSettle = 30;

/// What every tracker and every analog of a set-up is sent.
struct Extreme {
    Pose pose;
    double value;
};

/// The identity with one coefficient, in the order of GetCoefficients, replaced.
Pose WithCoefficient(int iIndex, double iValue) {
    std::array<double, Pose::kAffineCoefficientCount> coefficients{};
    Pose().GetCoefficients(coefficients.data(), Pose::kAffineCoefficientCount);
    coefficients.at(static_cast<std::size_t>(iIndex)) = iValue;
    Pose pose;
    pose.SetCoefficients(coefficients.data(), Pose::kAffineCoefficientCount);
    return pose;
}

/// As far, as large and as strong as devices report.
const Extreme kAtTheEdge[] = {
    {PoseAt(kLargest, -kLargest, kLargest), kLargest},
    {Pose::Frame({-kLargest, kLargest, -kLargest}, {kLargest, 0, 0}, {0, -kLargest, 0}, {0, 0, kLargest}), -kLargest},
    {WithCoefficient(4, kLargest), kLargest},
};

/// Finite, but a little or far beyond what devices report.
const Extreme kBeyondReach[] = {
    {PoseAt(0, 1700, -1e300), 1e300},
    {PoseAt(kJustBeyond, 0, 0), -kJustBeyond},
    {WithCoefficient(0, 1e300), -1e300},
    {Pose::Scaling(1e300), kJustBeyond},
};

/// Sends the trackers and analogs of the stage the extreme, one after the other, with a frame and a check after each.
template <class Check>
void SendEach(Stage& ioStage, const Extreme& iExtreme, Check iCheck) {
    for (const auto& [name, component] : ioStage.Devices().AllComponents()) {
        if (component.type == QoAtomicType::TRACKER)
            component.device->SetTracker(component.channel, iExtreme.pose);
        else if (component.type == QoAtomicType::ANALOG)
            component.device->SetAnalog(component.channel, iExtreme.value);
        else
            continue;
        ioStage.RunFrame();
        iCheck(name);
    }
}

/// Lets go of every button and analog, and runs frames until nothing moves of itself. Answers whether the view then
/// stays as it is; a few set-ups move it a little in every frame.
bool ComeToRest(Stage& ioStage, const MatrixInspector& iInspector) {
    for (const auto& [name, component] : ioStage.Devices().AllComponents()) {
        if (component.type != QoAtomicType::TRACKER)
            component.device->Feed({{component.type, component.channel, 0.0, {}}});
    }
    for (unsigned int frame = 0; frame < kFramesToSettle; ++frame)
        ioStage.RunFrame();
    const int viewChanges = iInspector.ViewChanges();
    for (unsigned int frame = 0; frame < kFramesToSettle; ++frame)
        ioStage.RunFrame();
    return iInspector.ViewChanges() == viewChanges;
}

std::string Sent(const std::string& iName, const Extreme& iExtreme) {
    return iName + " sent " + testing::PrintToString(iExtreme.pose) + " or " + testing::PrintToString(iExtreme.value);
}

using FarSamples = RigTest;

TEST_P(FarSamples, AsFarAsDevicesReachLeaveEveryViewFinite) {
    Stage stage(GetParam().setUp, {}, Stage::Start::Later);
    MatrixInspector inspector(stage);
    ASSERT_TRUE(stage.Activate());
    RandomUser(stage).RunFrames(kFramesToSettle);

    // Each extreme joins those sent before, until every tracker and analog holds it.
    for (const Extreme& extreme : kAtTheEdge) {
        SendEach(stage, extreme,
                 [&](const std::string& iName) { ASSERT_TRUE(inspector.AllAreFinite()) << Sent(iName, extreme); });
    }
}

TEST_P(FarSamples, BeyondTheirReachAreDroppedAndTheViewStays) {
    Stage stage(GetParam().setUp, {}, Stage::Start::Later);
    MatrixInspector inspector(stage);
    ASSERT_TRUE(stage.Activate());
    RandomUser(stage).RunFrames(kFramesToSettle);
    const bool viewIsStill = ComeToRest(stage, inspector);

    const int viewChanges = inspector.ViewChanges();
    for (const Extreme& extreme : kBeyondReach) {
        SendEach(stage, extreme, [&](const std::string& iName) {
            ASSERT_TRUE(inspector.AllAreFinite()) << Sent(iName, extreme);
            if (viewIsStill) {
                EXPECT_EQ(inspector.ViewChanges(), viewChanges) << Sent(iName, extreme);
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, FarSamples, testing::ValuesIn(Rigs()), NameOfRig);

} // namespace
