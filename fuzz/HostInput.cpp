// An input file of the host, played into one of its set-ups: the input's first byte chooses the set-up, whose devices
// the rest names. It is refused with the file and line named, or every sample lies within the stated time and leaves
// the scenario's camera finite, and the library fails no check while it plays but those that the host explains as the
// nature of the set-up.

#include "CheckReporter.h"
#include "Harness.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "setups/InputPlayer.h"
#include "setups/Installation.h"
#include "setups/SetUps.h"
#include "setups/Stage.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

/// The set-up of the latest input, running on its own devices. Only one stage lives at a time, so another set-up
/// replaces it.
class Running {
public:
    Stage& Of(const SetUp& iSetUp) {
        if (m_setUp != &iSetUp) {
            m_stage.reset();
            m_stage = std::make_unique<Stage>(iSetUp);
            m_setUp = &iSetUp;
        }
        return *m_stage;
    }

private:
    Installation m_installation;
    const SetUp* m_setUp = nullptr;
    std::unique_ptr<Stage> m_stage;
};

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    // Never destroyed: the library's singletons, made after it, are gone at exit before it would end its stage.
    static Running& running = *new Running;
    if (iInput.empty())
        return;
    const std::span<const SetUp> setUps = SetUps();
    const SetUp& setUp = setUps[iInput.front() % setUps.size()];
    Stage& stage = running.Of(setUp);
    FUZZ_REQUIRE(stage.HasStarted());
    const std::filesystem::path file = WriteScratchFile("samples.input", TextOf(iInput.subspan(1)));
    InputPlayer input;
    try {
        input = InputPlayer(file, stage.Devices());
    } catch (const InputError& error) {
        const std::string_view message = error.what();
        FUZZ_REQUIRE(message.starts_with(file.string() + ", line ") || message == "cannot read " + file.string());
        return;
    }
    FUZZ_REQUIRE(input.Duration() <= InputPlayer::kLatestTime);
    std::ostringstream printed;
    HRESULT frame = S_OK;
    {
        const CheckReporter checks(printed);
        input.PlayUntil(input.Duration());
        // The magic window answers a frame without its marker in view with E_FAIL.
        frame = stage.RunFrame();
    }
    // Accepted input is no fault: what the library says of it goes to the user in words, or not at all.
    if (const std::string reports = printed.str(); reports.find(": check failed: ") != std::string::npos) {
        std::fputs(reports.c_str(), stderr);
        BrokenInvariant("the library failed a check on accepted input", __FILE__, __LINE__);
    }
    FUZZ_REQUIRE(SUCCEEDED(frame) || (frame == E_FAIL && setUp.name == "magic-window"));
    FUZZ_REQUIRE(stage.Viewer().GetMain3DViewpoint()->GetPose().IsFinite());
}
