#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// The running test's own empty directory, which is also TMPDIR and HOME. It is removed after the test.
const std::filesystem::path& TestDirectory();

/// The root of the project, which is also KryInstallPath.
std::filesystem::path SourceDirectory();

/// Writes a file under the test's directory, making its folders, and answers its path.
std::filesystem::path WriteTestFile(const std::filesystem::path& iName, const std::string& iContent);

std::string ReadWholeFile(const std::filesystem::path& iPath);

/// Sets an environment variable, or removes it for null. Every variable is restored after the test.
void SetTestEnvironment(const char* iName, const char* iValue);

/// A constant of this type, at namespace scope in a fixture's source file, names what to undo after every test:
///
///     const AfterEachTest kStopScheduler(AfterEachTest::Platform, [] { ... });
struct AfterEachTest {
    /// The library lets go of its objects before the platform is reset.
    enum Stage { Library, Platform };

    AfterEachTest(Stage iStage, std::function<void()> iReset);
};
