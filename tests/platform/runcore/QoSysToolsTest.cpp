/*
 * Checks the string, path and listing helpers of QoSysTools and the writer QoTextFile against
 * literal results. The tests that need files make them below TestDirectory and name them by full
 * path.
 */
#include "platform/runcore/QoSysTools.h"
#include "platform/runcore/QoTextFile.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

TEST(SysTools, SplitsIntoNonEmptyPieces) {
    // Starts with an entry so that the comparison also shows the list being replaced and not
    // appended to.
    KryListOfKryUnicodeString pieces{"old"};
    EXPECT_EQ(QoSysTools::SplitString(" 640  480 é ", pieces, " "), S_OK);
    EXPECT_EQ(pieces, (KryListOfKryUnicodeString{"640", "480", "é"}));
    EXPECT_EQ(QoSysTools::SplitString("a", pieces, ""), E_INVALIDARG);
}

TEST(SysTools, ReducesAPathToItsBareName) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.d/b.c.png", "b.c"}, {"C:\\a.d\\b", "b"}, {"a/.hidden", ".hidden"}, {"a/", ""}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(QoSysTools::GetFilenameWithoutExtensionFromPath(path), name);
}

TEST(SysTools, ListsTheFilesOfTheGivenExtensionsInOrder) {
    const std::string root = TestDirectory();
    for (const char* name : {"one/b.PNG", "one/a.jpg", "one/c.txt", "one/png", "one/folder.png/d.png", "two/e.png"})
        WriteTestFile(name, "");
    KryListOfKryUnicodeString files;
    EXPECT_EQ(QoSysTools::GetFilesFromPath(root + "/two;" + root + "/one", ";", {"jpg", "png"}, files), S_OK);
    // Sorted by path, not by the order of the folders given. The match ignores case (b.PNG), needs
    // a dot (one/png is left out), and neither takes folder.png nor looks inside it.
    EXPECT_EQ(files, (KryListOfKryUnicodeString{root + "/one/a.jpg", root + "/one/b.PNG", root + "/two/e.png"}));
    EXPECT_EQ(QoSysTools::GetFilesFromPath(root + "/none", ";", {"png"}, files), E_FAIL);
}

TEST(TextFile, AppendsOrReplacesAndReportsAFailure) {
    const std::string path = TestDirectory() / "log";
    // Each writer is a temporary that ends with its statement, before the next one opens the same
    // path.
    QoTextFile(path, QoTextFile::Mode::Append).Write("one ");
    QoTextFile(path, QoTextFile::Mode::Append).Write("two");
    EXPECT_EQ(ReadWholeFile(path), "one two");
    QoTextFile(path, QoTextFile::Mode::Replace).Write("é");
    EXPECT_EQ(ReadWholeFile(path), "é");
    // The log is a regular file, so a path below it cannot be opened; Close is where the caller
    // learns of that.
    for (const auto mode : {QoTextFile::Mode::Append, QoTextFile::Mode::Replace})
        EXPECT_EQ(QoTextFile(path + "/below-a-file", mode).Close(), E_FAIL);
}
