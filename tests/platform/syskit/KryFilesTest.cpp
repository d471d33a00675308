/*
 * Checks how files are found, read and replaced, mostly at the edges: odd paths, unset variables,
 * size limits and a write that breaks off. The environment and the process limits are part of the
 * setup.
 */
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

TEST(Paths, FindsOnlyFilesAndAcceptsBackslashes) {
    const std::string icon = WriteTestFile("icons/large/a.png", "");
    const std::string root = TestDirectory();
    EXPECT_EQ(KryFindPath("icons\\large\\a.png", root).Utf8(), icon);
    EXPECT_EQ(KryFindPath("icons/large/a.png", root + "/").Utf8(), icon);
    // An empty name, a folder that exists and a file that does not all give the same empty answer.
    for (const char* name : {"", "icons\\large\\", "icons\\b.png"})
        EXPECT_EQ(KryFindPath(name, root), "") << name;

    // Without an install folder even the full path of an existing file is not found.
    SetTestEnvironment("KryInstallPath", nullptr);
    EXPECT_EQ(KryFindInstalledFile(icon), "");
}

TEST(Paths, TheTemporaryDirectoryFollowsTheEnvironmentAndEndsInASlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a", "/a/"}, {"/a/", "/a/"}, {"", "/tmp/"}, {nullptr, "/tmp/"}};
    for (const auto& [variable, directory] : cases) {
        SetTestEnvironment("TMPDIR", variable);
        EXPECT_EQ(KryGetTempDirectory(), directory);
    }
}

TEST(Files, ReadsNothingButARegularFileWithinTheLimit) {
    const std::string path = WriteTestFile("four", std::string("a\0cd", 4));
    // The limit is inclusive, and the zero byte is kept as content.
    EXPECT_EQ(KryReadFile(path, 4), std::string("a\0cd", 4));
    EXPECT_EQ(KryReadFile(path, 3), std::nullopt);
    EXPECT_EQ(KryReadFile(TestDirectory().string(), 1 << 20), std::nullopt);
    EXPECT_EQ(KryReadFile("/dev/zero", 4), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNoDraft) {
    const std::string path = WriteTestFile("kept", "old");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Lowers just the soft limit, which a process may raise again up to the hard one.
    const rlimit fourBytes{4, original.rlim_max};

    // Going over the limit sends this signal, whose default action ends the process. Ignored, it
    // lets the write fail with an error instead.
    const auto originalHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    const KryLibStatus status = KryReplaceFile(path, "far too long");
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, originalHandler);

    EXPECT_EQ(status, KryLibError);
    EXPECT_EQ(ReadWholeFile(path), "old");
    // The one entry is the kept file, so no half-written draft lies beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TestDirectory()), {}), 1);
}
