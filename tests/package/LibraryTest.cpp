/*
 * Loads the library with dlopen and checks it from outside: its dynamic symbols, the libraries it
 * needs, the components it answers for and how a process ends while it is in use. Inspect runs a
 * tool on the library file and hands its output to the symbol and dependency tests as lines. The
 * tests that depend on the load state or on process exit run their bodies through
 * ExpectCleanProcess, and the exit test reaches the factories through dlsym with ENTRY_POINT.
 */
#include "platform/ifacekit/QoIApplicativeCommandManager.h"
#include "platform/ifacekit/QoIHMDServices.h"
#include "platform/ifacekit/QoIRepServices.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoISUISelectionServices.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sstream>

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::Not;

namespace {

using Names = std::vector<std::string>;

/// The lines that a tool prints about the library.
Names Inspect(const char* iTool, const std::string& iOptions) {
    // Both paths reach the shell as quoted variables, so a space in them does not split the
    // command. iOptions is pasted in as text and may therefore hold several options.
    SetTestEnvironment("TOOL", iTool);
    SetTestEnvironment("LIBRARY", PELORN_LIBRARY);
    FILE* const output = popen(("\"$TOOL\" " + iOptions + " \"$LIBRARY\"").c_str(), "r");
    QO_ASSERT(output);
    // There is always a last line to append to. The output "a\nb\n" gives "a", "b" and an empty
    // line, which pop_back removes; no output at all gives an empty list.
    Names lines(1);
    for (int letter = std::fgetc(output); letter != EOF; letter = std::fgetc(output)) {
        if (letter == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(letter);
    }
    lines.pop_back();
    // pclose waits for the tool and returns its exit status, so a tool that fails is not mistaken
    // for a library without symbols.
    EXPECT_EQ(pclose(output), 0);
    return lines;
}

/// Null, with the reason printed, when the library does not load.
void* Load() {
    // RTLD_NOW makes an undefined function fail here and not at its first call. RTLD_LOCAL keeps
    // the symbols out of the global scope, so the tests have to go through the handle.
    void* const library = dlopen(PELORN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        std::cerr << dlerror() << '\n';
    return library;
}

// decltype takes the type from the header without using the function, so the test program needs no
// link to it. The name is looked up as written, which works for unmangled exports.
#define ENTRY_POINT(library, name) reinterpret_cast<decltype(&name)>(dlsym(library, #name))

TEST(Library, OffersItsEntryPointsAndAdaptersUnderPlainNames) {
    void* const library = Load();
    ASSERT_TRUE(library);
    int ties = 0;
    int boas = 0;
    Names others;
    for (const std::string& name : Inspect(PELORN_NM, "--dynamic --defined-only --just-symbols")) {
        EXPECT_TRUE(dlsym(library, name.c_str())) << name;
        // A name that starts with _Z is a mangled C++ one and is left to the next test; any other
        // has to be counted or listed below.
        if (name.starts_with("CreateTIE"))
            ++ties;
        else if (name.starts_with("CreateBOA"))
            ++boas;
        else if (!name.starts_with("_Z"))
            others.push_back(name);
    }
    EXPECT_EQ(ties, 45);
    EXPECT_EQ(boas, 12);
    EXPECT_THAT(others, testing::UnorderedElementsAreArray({
                            "QoSUIHmdScenarioFactory_Create",
                            "QoSUIHmdScenarioFactory_CreateFrom",
                            "QoSUIBasicHmdScenarioFactory_Create",
                            "QoSUIGenericMultipipeScenarioFactory_Create",
                            "QoSUIGenericMultipipeScenarioFactory_CreateFrom",
                            "QoSUIWallScenarioFactory_Create",
                            "QoSUIDesktopWallScenarioFactory_Create",
                            "QoSUIHololensScenarioFactory_Create",
                            "QoISUIScenarioWall_Create",
                            "QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext",
                            "QoSUIScenarioMultipipeHelpers_ResetInteractionContext",
                            "KryBexKryListValQoCameraDataBinaryUnstreamer",
                        }));
}

TEST(Library, ExportsItsPublicClassesButNoInnerOneAndNoTemplateInstance) {
    Names owners;
    // Cuts the parameters off: "A::F(std::string)" becomes "A::F", so a standard type among the
    // parameters does not trip the pattern below. A name without a parenthesis stays whole, as
    // substr then takes everything.
    for (const std::string& name : Inspect(PELORN_NM, "--dynamic --defined-only --just-symbols --demangle"))
        owners.push_back(name.substr(0, name.find('(')));

    for (const char* name : {"QoSUIManager::GetInstance", "typeinfo for QoSUIEye", "vtable for QoManipulator",
                             "KryNRStylusDeviceSmartMenuEditor::~KryNRStylusDeviceSmartMenuEditor",
                             "QoSUIScreenServices::EnterFullScreen", "qoCreateAirGrabNavigation"})
        EXPECT_THAT(owners, Contains(name));
    for (const std::string& owner : owners)
        EXPECT_THAT(owner, Not(ContainsRegex("std::|__gnu_cxx|<.*>::|QoSUIRenderTargetBundle|QoAvatarEngine")));
}

TEST(Library, NeedsOnlyThePlatformAndTheStandardLibrary) {
    Names needed;
    for (const std::string& line : Inspect(PELORN_OBJDUMP, "--private-headers")) {
        std::istringstream words(line);
        if (std::string tag, name; words >> tag >> name && tag == "NEEDED")
            needed.push_back(name);
    }
    // Each also holds for an empty list, so this line proves that the dependencies were found at
    // all.
    EXPECT_THAT(needed, Contains("libkry.so"));
    // Anchored at the start alone, so that a version may follow, as in "libc.so.6".
    EXPECT_THAT(needed, Each(ContainsRegex(R"(^(lib(kry|stdc\+\+|gcc_s|m|c|asan|ubsan|tsan)\.so|ld-linux))")));
}

/// Runs the body in a new process, which has not loaded the library, and expects it to end as a program does, without
/// a failed check or a sanitizer's report.
template <class Body>
void ExpectCleanProcess(Body iBody) {
    // The threadsafe style starts the test program anew for the child and runs this test up to the
    // death test, where a plain fork would inherit the libraries already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&iBody] {
        KryCheck::SetHandler(
            [](const KryFailedCheck& iCheck) { KryCheck::Abort(iCheck.text, iCheck.file, iCheck.line); });
        iBody();
        // std::exit destroys the static objects, which is the phase that the exit test is about.
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

int AnsweredCreationNames() {
    const bool answers[] = {
        !!KryInstantiateComponent<QoIHMDServices>("QoEHMDServices"),
        !!KryInstantiateComponent<QoIRepServices>("QoERepServices"),
        !!KryInstantiateComponent<QoISUISelectionServices>("QoESUISelectionServices"),
        !!KryInstantiateComponent<QoIApplicativeCommandManager>("QoSUICommandManager"),
        !!KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory"),
    };
    return static_cast<int>(std::ranges::count(answers, true));
}

TEST(Library, AnswersItsCreationNamesOnceLoadedAndAlsoAfterItIsClosed) {
    ExpectCleanProcess([] {
        // The zero before loading shows that the five answers afterwards come from the library and
        // not from the test program.
        QO_ASSERT(AnsweredCreationNames() == 0 && !QoISUIManager::GetManager());
        void* const library = Load();
        QO_ASSERT(library && AnsweredCreationNames() == 5 && QoISUIManager::GetManager());
        QO_ASSERT(dlclose(library) == 0 && AnsweredCreationNames() == 5);
    });
}

QoISUIScenario_var BuildHeadset(void* iLibrary, KryVuzViewer* iViewer) {
    QoSimulatedDevice::PlugHeadset();
    return qoAdopt(ENTRY_POINT(iLibrary, QoSUIHmdScenarioFactory_Create)(iViewer))->BuildScenario();
}

QoISUIScenario_var BuildCave(void* iLibrary, KryVuzViewer* iViewer) {
    // Gone when the function returns, so the scenario is built with this hardware but registered
    // and activated without it.
    const CaveHardware hardware;
    const auto create = ENTRY_POINT(iLibrary, QoSUIGenericMultipipeScenarioFactory_Create);
    return qoAdopt(create(iViewer, QoISUIScenarioMultipipe::Mode::Cave, ExampleFile("cave4.xml")))->BuildScenario();
}

QoISUIScenario_var BuildDesktopWall(void* iLibrary, KryVuzViewer* iViewer) {
    return qoAdopt(ENTRY_POINT(iLibrary, QoSUIDesktopWallScenarioFactory_Create)(iViewer))->BuildScenario();
}

TEST(Library, LetsTheProcessEndWhileAScenarioIsRegisteredAndActive) {
    for (const auto build : {&BuildHeadset, &BuildCave, &BuildDesktopWall}) {
        for (const bool viewerIsDestroyed : {false, true}) {
            ExpectCleanProcess([&] {
                // Older than the library's singletons, so it is destroyed after them.
                static KryViewerOwner owner;
                static KryVuz3DViewer* const viewer = KryVuz3DViewer::Create(800, 600).release();
                // With true the viewer is destroyed along with the static objects; with false the
                // owner stays empty and the viewer is still there when the process ends.
                owner.reset(viewerIsDestroyed ? viewer : nullptr);

                void* const library = Load();
                QO_ASSERT(library);
                // This reference is released when the body returns, before std::exit, so the
                // scenario stays registered and active without the test holding it.
                const QoISUIScenario_var scenario = build(library, viewer);
                QO_ASSERT(SUCCEEDED(QoISUIManager::GetManager()->RegisterScenario(scenario)));
                QO_ASSERT(SUCCEEDED(scenario->Activate(viewer)));
                for (int frame = 0; frame < 3; ++frame)
                    viewer->RunFrame(16);
                QO_ASSERT(scenario->IsActive() && dlclose(library) == 0);
            });
        }
    }
}

} // namespace
