// pelorn-host: a headless application that runs one of the library's set-ups on simulated devices, and draws it.
// How an application gets each scenario is in setups/SetUps.cpp, and how it runs one in setups/Stage.cpp.

#include "CheckReporter.h"
#include "Snapshot.h"
#include "configuration/parsers/QoSUIConfigurationParserUpgrade.h"
#include "platform/devcore/QoDOMHelpers.h"
#include "platform/syskit/KryError.h"
#include "platform/xmlbase/KryIXMLDOMDocumentBuilder.h"
#include "setups/Errors.h"
#include "setups/InputPlayer.h"
#include "setups/Installation.h"
#include "setups/SetUps.h"
#include "setups/Stage.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

enum ExitStatus { kRan = 0, kFailed = 1, kBadArgument = 2 };

constexpr const char* kProgram = "pelorn-host";
constexpr const char* kAll = "all";
/// Run after the last sample, for displays to open and for what the sample began to end.
constexpr QoTicks kSettlingFrames = 25;

struct Options {
    std::string setUp = "cave";
    std::filesystem::path configuration;
    std::filesystem::path input;
    std::optional<unsigned int> frames;
    std::filesystem::path out = "out";
};

void Describe(CLI::App& ioCommandLine, Options& oOptions) {
    std::vector<std::string> names;
    for (const SetUp& setUp : SetUps())
        names.emplace_back(setUp.name);
    names.emplace_back(kAll);

    const auto notEmpty = [](const std::string& iValue) { return iValue.empty() ? "the name is empty" : ""; };
    ioCommandLine.add_option("SETUP", oOptions.setUp, "One of " + CLI::detail::join(names, ", ") + "; cave by default")
        ->check(CLI::IsMember(names).description(""))
        ->type_name("");
    ioCommandLine
        .add_option("--config", oOptions.configuration,
                    "For cave and wall: the room, in place of the example. The host makes its desktop fit the file's "
                    "screens; in an application every screen must lie on the computer's displays")
        ->check(notEmpty)
        ->type_name("FILE");
    ioCommandLine
        .add_option("--input", oOptions.input,
                    "The samples; by default examples/SETUP.input, with --config none: no tracker then reports, and "
                    "each display shows the desktop camera's view, the same for both eyes, not the head's")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    ioCommandLine
        .add_option("--frames", oOptions.frames,
                    "Frames of 20 ms, the first of which opens the displays; by default enough for the input")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    ioCommandLine.add_option("--out", oOptions.out, "Where the pictures go; by default out")
        ->check(notEmpty)
        ->type_name("DIR");

    ioCommandLine.footer(InputPlayer::InputFormat() +
                         "\n\nExit status: 0 it ran, 1 the scenario did not start (the reasons are printed), 2 a bad "
                         "argument or input line.");
    ioCommandLine.callback([&oOptions] {
        const SetUp* const setUp = FindSetUp(oOptions.setUp);
        if (!oOptions.configuration.empty() && (!setUp || setUp->configuration.empty()))
            throw CLI::ValidationError("--config", oOptions.setUp + " takes no configuration file");
        if (!oOptions.input.empty() && !setUp)
            throw CLI::ValidationError("--input", "each set-up has devices of its own, so name one");
        if (std::error_code error; std::filesystem::create_directories(oOptions.out, error), error)
            throw CLI::ValidationError("--out", "cannot create " + oOptions.out.string() + ": " + error.message());
    });
}

InputPlayer ChooseInput(const SetUp& iSetUp, const Options& iOptions, const Hardware& iHardware) {
    if (!iOptions.input.empty())
        return {iOptions.input, iHardware};
    return iOptions.configuration.empty() ? InputPlayer(DefaultInput(iSetUp), iHardware) : InputPlayer();
}

void PrintErrors(const SetUp& iSetUp, const Stage& iStage) {
    const std::string subject = iSetUp.configuration.empty() ? std::string(iSetUp.name) : iStage.Configuration().Utf8();
    const std::vector<std::string> messages = ErrorMessages();
    for (const std::string& message : messages)
        std::cerr << subject << ": " << message << '\n';
    if (!iStage.HasStarted())
        std::cerr << subject << ": The scenario could not be " << (iStage.Scenario() ? "activated" : "built") << ".\n";
    if (!messages.empty() || !iStage.HasStarted())
        std::cerr << subject << ": The library has written its steps" << (messages.empty() ? "" : " and these errors")
                  << " to " << SaveErrorLog() << ".\n";
}

/// A file that does not name the current schema is read in the earlier format, which nothing checks: says so, and why.
void NoteTheFormat(const KryUnicodeString& iFile) {
    KryIXMLSAX2Factory_var factory;
    KryISAXInputSource_var source;
    KryIXMLDOMDocumentBuilder_var builder;
    KryIDOMDocument_var document;
    // A file that does not load is the scenario's to report.
    const bool isRead =
        SUCCEEDED(CreateKryIXMLSAX2Factory(factory, CLSID_XML4C_SAX)) &&
        SUCCEEDED(factory->CreateInputSourceFromFile(iFile, "SUIScenarioConfiguration", source)) &&
        SUCCEEDED(CreateKryIXMLDOMDocumentBuilder(builder, CLSID_XML4C_DOM)) &&
        SUCCEEDED(builder->Parse(source, document, {kEnableNameSpacesOption}, {"true"}, NULL_var, NULL_var));
    KryError::KryCleanLastError();
    const KryIDOMElement_var root = QoDOMHelpers::GetDocumentElement(document);
    // The library tells the formats apart by this attribute alone.
    const std::string schema = QoDOMHelpers::GetAttribute(root, "xsi:noNamespaceSchemaLocation").Utf8();
    if (!isRead || !root || schema == kCurrentSchemaName)
        return;

    unsigned int line = 0;
    root->GetLineNumber(line);
    const std::string named = schema.empty()
                                  ? "no schema"
                                  : "the schema \"" + schema + "\" and not \"" + std::string(kCurrentSchemaName) + '"';
    // A schema chosen in the environment holds for files of both formats.
    const bool isChecked = std::getenv("QO_Configuration_XSDName") != nullptr;
    std::cerr << iFile.Utf8() << ", line " << line << ": this file is read in the earlier format, upgraded in memory"
              << (isChecked ? "" : " and not checked against the schema") << ", since its root element names " << named
              << (isChecked ? "" : ". A misspelt element, attribute or value then has no effect, without a word")
              << ". For a file of the current format, write xsi:noNamespaceSchemaLocation=\"" << kCurrentSchemaName
              << "\".\n";
}

/// Empty when the scenario does not start.
std::optional<Snapshot> Run(const SetUp& iSetUp, const Options& iOptions) {
    const CheckReporter checks(std::string(iSetUp.name), std::cerr);
    Stage stage(iSetUp, iOptions.configuration);
    if (!stage.Configuration().IsEmpty())
        NoteTheFormat(stage.Configuration());
    PrintErrors(iSetUp, stage);
    if (!stage.HasStarted())
        return {};
    if (!iOptions.configuration.empty() && iOptions.input.empty()) {
        std::cerr << stage.Configuration().Utf8()
                  << ": without --input no tracker reports, so each display shows the desktop camera's view, the "
                     "same for both eyes, and not the views of the head through the screens. Give --input FILE with "
                     "samples of the head's tracker, as examples/cave.input has for examples/cave4.xml.\n";
    }

    InputPlayer input = ChooseInput(iSetUp, iOptions, stage.Devices());
    const QoTicks frames = iOptions.frames.value_or(input.Duration() / Stage::kFrameDuration + kSettlingFrames);
    for (QoTicks frame = 0; frame < frames; ++frame) {
        input.PlayUntil(stage.Time());
        stage.RunFrame();
    }

    Snapshot snapshot(stage.Viewer());
    snapshot.Save(iOptions.out, iSetUp.name, *stage.Scenario());
    return snapshot;
}

ExitStatus RunOne(const Options& iOptions) {
    const std::optional<Snapshot> snapshot = Run(*FindSetUp(iOptions.setUp), iOptions);
    if (!snapshot)
        return kFailed;
    snapshot->Print(std::cout);
    return kRan;
}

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
    CLI::App commandLine("Runs a set-up on simulated devices, prints what each display shows each eye, and draws it.",
                         kProgram);
    Options options;
    Describe(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        const Installation installation;
        return options.setUp == kAll ? RunAll(options) : RunOne(options);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        return Complain(error, kBadArgument);
    } catch (const InputError& error) {
        return Complain(error, kBadArgument);
    } catch (const std::exception& error) {
        return Complain(error, kFailed);
    }
}
