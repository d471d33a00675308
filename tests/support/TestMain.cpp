/*
 * Runs the test program and isolates its tests from one another. A listener gives each test a
 * temporary directory and a redirected environment, then runs the registered resets and puts the
 * environment back. The file and environment helpers rely on state that the listener sets up, so
 * they are meant to be called while a test is running.
 */
#include "support/TestMain.h"

#include "platform/objkit/Check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

std::filesystem::path gTestDirectory;
// The value each changed variable had before the test; an empty optional means that it was not
// set.
std::map<std::string, std::optional<std::string>> gOriginalEnvironment;

// A local static exists from its first use, so AfterEachTest constants in other sources can
// register during static initialisation in any order. The multimap sorts by stage, Library before
// Platform, and keeps registration order within a stage.
std::multimap<AfterEachTest::Stage, std::function<void()>>& Resets() {
    static std::multimap<AfterEachTest::Stage, std::function<void()>> resets;
    return resets;
}

void PutVariable(const char* iName, const char* iValue) {
    if (iValue)
        setenv(iName, iValue, 1);
    else
        unsetenv(iName);
}

/// Gives each test a clean process: its own directory, the project's resources, and no unexpected failed check.
class Isolation final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::string pattern = std::filesystem::temp_directory_path() / "pelorn-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so from here on the pattern holds the real
        // path.
        QO_ASSERT(mkdtemp(pattern.data()));
        gTestDirectory = pattern;
        SetTestEnvironment("TMPDIR", pattern.c_str());
        SetTestEnvironment("HOME", pattern.c_str());
        SetTestEnvironment("XDG_CONFIG_HOME", nullptr);
        SetTestEnvironment("KryInstallPath", PELORN_SOURCE_DIR);
        KryCheck::SetHandler([](const KryFailedCheck& iCheck) {
            ADD_FAILURE_AT(iCheck.file, iCheck.line) << "Unexpected failed check: " << iCheck.text;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The resets run while the check handler, the environment and the directory are still in
        // place, so a check that fails in a reset still counts as a test failure.
        for (const auto& [stage, reset] : Resets())
            reset();
        KryCheck::SetHandler(nullptr);
        // The exchange empties the map, so that the next test records its originals afresh.
        for (const auto& [name, value] : std::exchange(gOriginalEnvironment, {}))
            PutVariable(name.c_str(), value ? value->c_str() : nullptr);
        std::filesystem::remove_all(gTestDirectory);
    }
};

} // namespace

const std::filesystem::path& TestDirectory() {
    return gTestDirectory;
}

std::filesystem::path SourceDirectory() {
    return PELORN_SOURCE_DIR;
}

std::filesystem::path WriteTestFile(const std::filesystem::path& iName, const std::string& iContent) {
    // An absolute name replaces the test directory instead of being appended to it.
    std::filesystem::path path = gTestDirectory / iName;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << iContent;
    return path;
}

std::string ReadWholeFile(const std::filesystem::path& iPath) {
    std::ostringstream content;
    content << std::ifstream(iPath, std::ios::binary).rdbuf();
    return content.str();
}

void SetTestEnvironment(const char* iName, const char* iValue) {
    const char* const original = std::getenv(iName);
    // Only the first change in a test is recorded. If a variable was "a" and is set to "b" and
    // then "c", the second call finds an entry and "a" is what gets restored.
    gOriginalEnvironment.try_emplace(iName, original ? std::optional<std::string>(original) : std::nullopt);
    PutVariable(iName, iValue);
}

AfterEachTest::AfterEachTest(Stage iStage, std::function<void()> iReset) {
    Resets().emplace(iStage, std::move(iReset));
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership. End events go through it in reverse, so the clean-up
    // precedes the default printer's report on the test.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
