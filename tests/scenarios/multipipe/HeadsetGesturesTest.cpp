/*
 * Drives a running headset scenario with simulated controllers, frame by frame, and checks where
 * the room ends up and how large the model is drawn. SetUp brings each test to the same state:
 * scenario started, devices tracked, and enough frames run for the menu to switch navigation.
 * Input is set first and takes effect when frames run, through Run or Button.
 */
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/TestMain.h"

#include <algorithm>

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

constexpr int kFramesToSwitch = 8;

/// The composite navigation in a whole headset scenario, whose commands menu has stopped the navigation by modes.
/// The room starts at (0, -4000, 0) and looks along +Y.
class HeadsetGestures : public MultipipeHost {
protected:
    void SetUp() override {
        SetTestEnvironment("QO_NAVIGATION_NEXT", "1");
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.Get()));
        factory->CommandsMenu(true);
        ASSERT_TRUE(Start(factory->BuildScenario()));
        Track(*headset);
        Run(kFramesToSwitch);
    }

    void Button(QoAtomicID iButton, bool iPressed) {
        headset->SetButton(iButton, iPressed);
        Run();
    }

    double DrawnModelScale() const {
        const std::vector<Shown> shown = ShownUnder(*viewer.DisplayViewpoint(0).GetBag());
        const auto found = std::ranges::find(shown, model, &Shown::rep);
        // 0.0 stands for a model that is not drawn, and matches none of the expected scales.
        return found == shown.end() ? 0.0 : found->worldFromLocal.GetScale();
    }

    // Initialised before SetUp runs, so the headset is already plugged in when the scenario is
    // built.
    const QoUnknownPtr<QoSimulatedDevice> headset = PlugHeadset();
};

TEST_F(HeadsetGestures, TheUserFliesTurnsAndJumpsOntoTheModel) {
    headset->SetAnalog(kRight.triggerValue, 1.0);
    Run(11);
    headset->SetAnalog(kRight.triggerValue, 0.0);
    Run();
    // Eleven frames at full trigger carry the room from y = -4000 to y = -3680, that is 320 mm.
    const KryMathTransformation flown = PoseAt(0, -3680, 0) * UprightRoom();
    EXPECT_TRUE(IsNear(Room(), flown, kMillimetre));

    headset->SetAnalog(kLeft.padX, -1.0);
    Button(kLeft.padButton, true);
    Run(25);
    Button(kLeft.padButton, false);
    const KryMathTransformation turn = KryMathTransformation::Rotation(24 * KryDegreeToRadian, kAxisY);
    // Multiplied on the right, the turn is about the room's own vertical axis and leaves its place
    // unchanged.
    EXPECT_TRUE(IsNear(Room(), flown * turn, kMillimetre));

    // A controller that has the scene's axes points straight down.
    headset->SetTracker(kRight.tracker, Room().Inverse() * PoseAt(900, 100, 1500));
    headset->SetAnalog(kRight.padY, 0.5);
    Run(3);
    Button(kRight.padButton, true);
    // The room lands 500 mm below the controller, at z = 1000, and keeps its turn.
    EXPECT_TRUE(IsNear(Room(), PoseAt(900, 100, 1000) * UprightRoom() * turn, kMillimetre));
}

TEST_F(HeadsetGestures, EachTwoHandGrabScalesTheModelFurtherUntilATap) {
    for (const double expected : {2.0, 4.0}) {
        // Puts the hands back, so the second grab starts from the same distance and doubles again:
        // 1 to 2, then 2 to 4.
        Track(*headset);
        Button(kRight.gripButton, true);
        Button(kLeft.gripButton, true);
        headset->SetTracker(kRight.tracker, PoseAt(600, 1200, -300));
        Run();
        headset->SetButton(kLeft.gripButton, false);
        Button(kRight.gripButton, false);
        EXPECT_NEAR(DrawnModelScale(), expected, kGeometryTolerance);
    }

    Button(kRight.gripButton, true);
    Button(kRight.padButton, true);
    EXPECT_NEAR(DrawnModelScale(), 1, kGeometryTolerance);
}

} // namespace
