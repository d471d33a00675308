#include "setups/Errors.h"
#include "setups/SetUps.h"
#include "setups/Stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

/// Where the host's CAVE has its front wall, facing into the room along +Z.
constexpr double kFrontWallZ = -1500.0;

/// What the user was told of the front wall, newest last: "behind" or "back".
std::vector<std::string> ToldOfTheFrontWall() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    std::vector<std::string> told;
    for (const KryError* const error : errors) {
        if (error->GetNLSDiagnostic().Utf8().find("\"Front\"") == std::string::npos)
            continue;
        const std::string key = error->GetMsgId().Utf8();
        for (unsigned long long times = ErrorManager().GetTimesRecorded(*error); times > 0; --times)
            told.push_back(key == "EyeBehindScreenERR_0001" ? "behind" : key == "EyeInFrontERR_0001" ? "back" : key);
    }
    return told;
}

class CaveEyeSide : public testing::Test {
protected:
    void SetUp() override {
        ErrorManager().Reset();
        ASSERT_TRUE(stage.HasStarted());
        PutHeadAt(0.0, 1000.0);
    }

    /// Every tracker of the CAVE is given the place, which moves its head there, and a frame is run.
    void PutHeadAt(double iX, double iInFrontOfTheWall) {
        const auto pose = KryMathTransformation::Translation({iX, 1700, kFrontWallZ + iInFrontOfTheWall});
        for (const auto& [name, component] : stage.Devices().AllComponents()) {
            if (component.type == QoAtomicType::TRACKER)
                component.device->SetTracker(component.channel, pose);
        }
        stage.RunFrame();
    }

    Stage stage{*FindSetUp("cave")};
};

TEST_F(CaveEyeSide, TellsOnceOfAHeadThatSwaysAcrossTheFrontWallAtAnyRateAndOnceThatItIsReallyBack) {
    // A seated user's head sways 30 mm on either side of the wall's plane, crossing it every frame, or every 5 or
    // 10 frames, 100 times at each rate.
    for (const int framesPerCrossing : {1, 5, 10}) {
        for (int frame = 0; frame < 100 * framesPerCrossing; ++frame) {
            const double phase = (frame % (2 * framesPerCrossing) + 0.5) / framesPerCrossing; // in [0, 2)
            PutHeadAt(0.0, phase < 1 ? -30 * phase : 30 * (phase - 1));
        }
        EXPECT_THAT(ToldOfTheFrontWall(), testing::ElementsAre("behind")) << "crossing every " << framesPerCrossing;
    }
    PutHeadAt(0.0, 40.0);
    EXPECT_THAT(ToldOfTheFrontWall(), testing::ElementsAre("behind")) << "not yet clearly in front";
    PutHeadAt(0.0, 500.0);
    EXPECT_THAT(ToldOfTheFrontWall(), testing::ElementsAre("behind", "back"));

    // Each time it really leaves and comes back, it is told so, in that order.
    for (int visit = 0; visit < 3; ++visit) {
        PutHeadAt(0.0, -500.0);
        PutHeadAt(0.0, 500.0);
    }
    EXPECT_THAT(ToldOfTheFrontWall(),
                testing::ElementsAre("behind", "back", "behind", "back", "behind", "back", "behind", "back"));
}

} // namespace
