// An input file of the host, played into the wall set-up: it is refused with the file and line named, or every sample
// lies within the stated time and leaves the scenario's camera finite.

#include "Harness.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "setups/InputPlayer.h"
#include "setups/Installation.h"
#include "setups/SetUps.h"
#include "setups/Stage.h"

namespace {

/// The wall, running on its own devices.
struct Wall {
    Installation installation;
    Stage stage{*FindSetUp("wall")};
};

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    static Wall wall;
    FUZZ_REQUIRE(wall.stage.HasStarted());
    const std::filesystem::path file = WriteScratchFile("samples.input", TextOf(iInput));
    InputPlayer input;
    try {
        input = InputPlayer(file, wall.stage.Devices());
    } catch (const InputError& error) {
        const std::string_view message = error.what();
        FUZZ_REQUIRE(message.starts_with(file.string() + ", line ") || message == "cannot read " + file.string());
        return;
    }
    FUZZ_REQUIRE(input.Duration() <= InputPlayer::kLatestTime);
    input.PlayUntil(input.Duration());
    FUZZ_REQUIRE(SUCCEEDED(wall.stage.RunFrame()));
    FUZZ_REQUIRE(wall.stage.Viewer().GetMain3DViewpoint()->GetPose().IsFinite());
}
