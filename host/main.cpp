// pelorn-host: a headless application that runs one of the library's set-ups on simulated devices, and draws it.
// How an application gets each scenario is in setups/SetUps.cpp, and how it runs one in setups/Stage.cpp.

#include "CheckReporter.h"
#include "HelpText.h"
#include "Snapshot.h"
#include "platform/syskit/KryUnicodeString.h"
#include "setups/Errors.h"
#include "setups/InputPlayer.h"
#include "setups/Installation.h"
#include "setups/SetUps.h"
#include "setups/Stage.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The exit codes of the process: 2 stands for a bad command line and for a bad input file, 1 for a
// scenario that does not start and for other exceptions.
enum ExitStatus { kRan = 0, kFailed = 1, kBadArgument = 2 };

constexpr const char* kProgram = "pelorn-host";
constexpr const char* kAll = "all";
/// Run after the last sample, for displays to open and for what the sample began to end.
constexpr QoTicks kSettlingFrames = 25;

// An empty path stands for an option that was not given, which is why Describe refuses empty
// names. frames is optional because its default depends on how long the input lasts.
struct Options {
    std::string setUp = "cave";
    std::filesystem::path configuration;
    std::filesystem::path input;
    std::optional<unsigned int> frames;
    std::filesystem::path out = "out";
};

/// What each option means is said in Help.txt alone, which --help prints.
void Describe(CLI::App& ioCommandLine, Options& oOptions) {
    std::vector<std::string> names;
    for (const SetUp& setUp : SetUps())
        names.emplace_back(setUp.name);
    names.emplace_back(kAll);

    // CLI11 takes an empty string from a validator as success, and any other as the error message.
    const auto notEmpty = [](const std::string& iValue) { return iValue.empty() ? "the name is empty" : ""; };
    // The type names show in the messages on a missing value, which the validators would lengthen.
    ioCommandLine.add_option("SETUP", oOptions.setUp)->check(CLI::IsMember(names).description(""))->type_name("");
    ioCommandLine.add_option("--config", oOptions.configuration)->check(notEmpty)->type_name("FILE");
    ioCommandLine.add_option("--input", oOptions.input)
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    ioCommandLine.add_option("--frames", oOptions.frames)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    ioCommandLine.add_option("--out", oOptions.out)->check(notEmpty)->type_name("DIR");
    // The callback runs once the options are parsed, so these rules can weigh one against another
    // in whatever order they came. SETUP has passed its check by then, so a null setUp means
    // "all".
    ioCommandLine.callback([&oOptions] {
        const SetUp* const setUp = FindSetUp(oOptions.setUp);
        if (!oOptions.configuration.empty() && (!setUp || setUp->configuration.empty()))
            throw CLI::ValidationError("--config", oOptions.setUp + " takes no configuration file");
        if (!oOptions.input.empty() && !setUp)
            throw CLI::ValidationError("--input", "each set-up has devices of its own, so name one");
        // create_directories also returns false for a directory that is there already, so the
        // error code alone decides.
        if (std::error_code error; std::filesystem::create_directories(oOptions.out, error), error)
            throw CLI::ValidationError("--out", "cannot create " + oOptions.out.string() + ": " + error.message());
    });
}

// A run with --config but no --input gets a player that plays nothing: the default samples name
// components that the file's devices may lack, and an unknown name is an InputError.
InputPlayer ChooseInput(const SetUp& iSetUp, const Options& iOptions, const Hardware& iHardware) {
    if (!iOptions.input.empty())
        return {iOptions.input, iHardware};
    return iOptions.configuration.empty() ? InputPlayer(DefaultInput(iSetUp), iHardware) : InputPlayer();
}

void PrintErrors(const SetUp& iSetUp, const Stage& iStage) {
    const std::string subject =
        iSetUp.configuration.empty() ? std::string(iSetUp.name) : KryEscapeControls(iStage.Configuration().Utf8());
    const std::vector<std::string> messages = ErrorMessages();
    for (const std::string& message : messages) {
        // The reasons about a file's content name it already, as the library writes every word of a reason.
        const bool namesTheSubject = message.find(subject) != std::string::npos;
        std::cerr << (namesTheSubject ? "" : subject + ": ") << message << '\n';
    }
    if (!iStage.HasStarted())
        std::cerr << subject << ": The scenario could not be " << (iStage.Scenario() ? "activated" : "built") << ".\n";
    if (!messages.empty() || !iStage.HasStarted())
        std::cerr << subject << ": The library has written its steps" << (messages.empty() ? "" : " and these errors")
                  << " to " << SaveErrorLog() << ".\n";
}

/// What the library records while the set-up runs, such as a device that is unplugged or comes back, as it comes.
void PrintLaterErrors(const SetUp& iSetUp, std::size_t& ioCount) {
    for (const std::string& message : ErrorMessagesAfter(ioCount))
        std::cerr << iSetUp.name << ": " << message << '\n';
}

/// Empty when the scenario does not start.
std::optional<Snapshot> Run(const SetUp& iSetUp, const Options& iOptions) {
    // Declared before the stage and so destroyed after it, which keeps the reporter there for the
    // stage's whole life.
    const CheckReporter checks(std::cerr);
    Stage stage(iSetUp, iOptions.configuration);
    PrintErrors(iSetUp, stage);
    if (!stage.HasStarted())
        return {};
    if (!iOptions.configuration.empty() && iOptions.input.empty()) {
        std::cerr << KryEscapeControls(stage.Configuration().Utf8())
                  << ": without --input no tracker reports, so each display shows the desktop camera's view, the "
                     "same for both eyes, and not the views of the head through the screens. Give --input FILE with "
                     "samples of the head's tracker, as examples/cave.input has for examples/cave4.xml.\n";
    }

    // Comes after the stage, because the names in the input are looked up among its devices while
    // the file is read. An InputError from here ends the program with status 2.
    InputPlayer input = ChooseInput(iSetUp, iOptions, stage.Devices());
    // A player without samples lasts 0 and so gets 0 + 25 frames. --frames replaces the whole sum,
    // settling frames included.
    const QoTicks frames = iOptions.frames.value_or(input.Duration() / Stage::kFrameDuration + kSettlingFrames);
    // PrintErrors has dealt with the errors of the start, so the loop counts from here and prints
    // only what is new.
    std::size_t errorsPrinted = ErrorCount();
    for (QoTicks frame = 0; frame < frames; ++frame) {
        // Samples due by the stage's present time go in before the frame runs, so that this frame
        // can use them.
        input.PlayUntil(stage.Time());
        stage.RunFrame();
        PrintLaterErrors(iSetUp, errorsPrinted);
    }

    Snapshot snapshot(stage.Viewer());
    snapshot.Save(iOptions.out, iSetUp.name, *stage.Scenario());
    return snapshot;
}

ExitStatus RunOne(const Options& iOptions) {
    // The pointer is not null here: SETUP was checked against the known names, and main sends
    // "all" to RunAll.
    const std::optional<Snapshot> snapshot = Run(*FindSetUp(iOptions.setUp), iOptions);
    if (!snapshot)
        return kFailed;
    snapshot->Print(std::cout);
    return kRan;
}

// A set-up that does not start makes the status 1 and the rest still run, whereas an exception
// ends the loop. Describe refuses --config and --input with "all", so each set-up plays its
// default input.
ExitStatus RunAll(const Options& iOptions) {
    ExitStatus status = kRan;
    for (const SetUp& setUp : SetUps()) {
        const bool ran = Run(setUp, iOptions).has_value();
        std::cout << setUp.name << (ran ? ": ok" : ": failed") << std::endl;
        if (!ran)
            status = kFailed;
    }
    return status;
}

ExitStatus Complain(const std::exception& iError, ExitStatus iStatus) {
    std::cerr << kProgram << ": " << iError.what() << '\n';
    return iStatus;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("", kProgram);
    Options options;
    Describe(commandLine, options);
    // The handlers go from derived to base. In CLI11 a CallForHelp is a Success and a Success is a
    // ParseError, so in another order --help could end as a bad argument.
    try {
        commandLine.parse(argc, argv);
        // Made after parsing, so that --help or a bad argument creates no scratch directory. It
        // outlives the run, whose status is computed before it is destroyed.
        const Installation installation;
        return options.setUp == kAll ? RunAll(options) : RunOne(options);
    } catch (const CLI::CallForHelp&) {
        std::cout << kHelpText;
        return kRan;
    } catch (const CLI::Success& success) {
        return commandLine.exit(success);
    } catch (const CLI::ParseError& error) {
        return Complain(error, kBadArgument);
    } catch (const InputError& error) {
        return Complain(error, kBadArgument);
    } catch (const std::exception& error) {
        return Complain(error, kFailed);
    }
}
