/*
 * Writes mesh texts to disk, reads them back with KryReadWvr and checks either the shapes that
 * come out or the reason given for a refusal. Accepted meshes go through Read, which owns the
 * resulting rep, while RefusalOf collects the report of a refused one. Reports arrive as captured
 * checks until a refusal handler is installed, which then receives them instead. Further tests
 * feed in damaged copies of a sound text and the meshes that are installed with the program.
 */
#include "platform/scenekit/KryReadWvr.h"

#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Scene.h"
#include "support/TestMain.h"

namespace {

// Each call overwrites the same mesh.wvr in the test directory. The owner holds nothing when the
// file is refused, so callers test it before use.
KryRepOwner<Kry3DBagRep> Read(const std::string& iText) {
    return KryRepOwner(KryReadWvr(WriteTestFile("mesh.wvr", iText).string()));
}

TEST(MeshFile, GivesColouredShapesThatCanBePicked) {
    // Mixes both kinds of line end, a blank line, comments on their own and after a statement, and
    // a last line without an end.
    const auto rep = Read("# A floor, a crate and a post\r\n"
                          "wvr 1\r\n"
                          "v 0 0 0\nv 100 0 0\nv 100 100 0\nv 0 100 0\n"
                          "f 1 2 3 4  # white\n\n"
                          "color 200 10 20 128\n"
                          "box 10 10 0  20 20 30.5\n"
                          "color 0 0 255\n"
                          "cylinder 70 70 0  5 80");
    ASSERT_TRUE(rep);

    std::vector<KryColor> colors;
    for (const Shown& shown : ShownUnder(*rep))
        colors.push_back(shown.color);
    // A colour holds for the shapes that follow it. The floor comes before the first one and gets
    // the default, and three numbers leave the alpha at its default.
    EXPECT_EQ(colors, (std::vector<KryColor>{{}, {200, 10, 20, 128}, {0, 0, 255}}));

    // One point on each shape: bare floor beside the crate, the top of the crate at 30.5, and the
    // top of the post, a little off its axis. The floor also runs beneath the crate and the post,
    // so a single path shows that the shapes are picked as one leaf.
    for (const KryMathPoint top : {KryMathPoint(5, 90, 0), KryMathPoint(15, 15, 30.5), KryMathPoint(71, 71, 80)}) {
        const KryPickPathList paths = PickAlong(*rep, {top.x, top.y, 500}, -kAxisZ);
        ASSERT_EQ(paths.GetPathCount(), 1);
        EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalIntersectionPoint(), top));
        EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalNormal(), kAxisZ));
    }
}

/// The one report of reading that file, which gives no rep.
std::string RefusalOf(const KryUnicodeString& iPath) {
    // Must exist before the file is read, as it gathers the reports made during its lifetime.
    const CapturedChecks checks;
    EXPECT_EQ(KryReadWvr(iPath), nullptr) << iPath.Utf8();
    // Several reports give the same empty text as none, so a match with an expected report also
    // proves that it was the only one.
    return checks.Texts().size() == 1 ? checks.Texts()[0] : "";
}

TEST(MeshFile, ThatIsMalformedGivesNoRepAndSaysWhichLineAndWhy) {
    const std::string sound = "wvr 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    ASSERT_TRUE(Read(sound));
    const std::string face = "a face names three or more of the 3 vertices before it, counted from 1";
    const std::string vertex = "a vertex is three numbers";
    const std::string colour = "a colour is three or four whole numbers from 0 to 255";
    const std::string box = "a box is six numbers, its lowest corner and then its highest";
    // Each line is put after the sound text, which has three vertices. Thus 4 is one too many for
    // a face, and 0 fails because the count starts at 1. The box with 1 as its first and 0 as its
    // fourth number has its lowest corner above its highest. 1e300 is a finite number but beyond
    // the limit, and 3x shows that a word must be a number to its end.
    const std::pair<const char*, std::string> cases[] = {
        {"f 1 2 4", face},
        {"f 0 1 2", face},
        {"f 1 2 -1", face},
        {"f 1 2 2.5", face},
        {"f 1 2", face},
        {"v 1 2", vertex},
        {"v 1 2 nan", "\"nan\" is not a number between -1e9 and 1e9"},
        {"v 1 2 1e300", "\"1e300\" is not a number between -1e9 and 1e9"},
        {"v 1 2 3x", "\"3x\" is not a number between -1e9 and 1e9"},
        {"color 1 2 256", colour},
        {"color 1 2", colour},
        {"box 1 0 0 0 1 1", box},
        {"box 0 0 0 1 1", box},
        {"cylinder 0 0 0 0 1",
         "a cylinder is five numbers, the centre of its base, a radius and a height, both above 0"},
        {"sphere 1", "\"sphere\" is no statement; they are color, v, f, box and cylinder"},
        {"wvr 1", "\"wvr\" may only begin the file"},
    };
    const std::string path = (TestDirectory() / "mesh.wvr").string();
    for (const auto& [line, reason] : cases) {
        // The sound text takes five lines and the comment is the sixth; it counts, so that the
        // number reported is the one an editor shows.
        WriteTestFile("mesh.wvr", sound + "# the sixth line\n" + line);
        EXPECT_EQ(RefusalOf(path), "Mesh not read: " + path + ": line 7: " + reason) << line;
    }

    const std::pair<const char*, std::string> files[] = {
        {"", "it is empty"},
        {"# nothing yet\n", "it is empty"},
        {"wvr 1", "it holds no shape"},
        {"wvr 2\nbox 0 0 0 1 1 1", "line 1: the file does not begin with \"wvr 1\""},
        {"box 0 0 0 1 1 1", "line 1: the file does not begin with \"wvr 1\""},
        {"\x89PNG\r\n\x1a", "line 1: the file does not begin with \"wvr 1\""},
    };
    for (const auto& [text, reason] : files) {
        WriteTestFile("mesh.wvr", text);
        EXPECT_EQ(RefusalOf(path), "Mesh not read: " + path + ": " + reason) << text;
    }
}

// One call of the refusal handler, kept as plain strings for comparing. The line is 0 when the
// fault belongs to no single line.
struct Refusal {
    std::string path;
    int line;
    std::string reason;
    bool operator==(const Refusal&) const = default;
};

// Global because the handler below captures nothing and has no other place to put what it hears.
// It is not cleared, so the exact comparison relies on no earlier entries.
std::vector<Refusal> gRefusals;

TEST(MeshFile, TellsItsRefusalsToTheirHandlerAloneAndShowsTheControlBytesOfAWordEscapedInAReport) {
    const std::string path = (TestDirectory() / "mesh.wvr").string();
    // The length is given because the word holds a zero byte, at which a plain literal would end.
    const std::string word = std::string("\x1b[2J\0x", 6);
    WriteTestFile("mesh.wvr", "wvr 1\nv 1 2 " + word + "\n");
    // No handler is installed yet, so the report comes as a check, with the escape byte and the
    // zero byte written out as \x1b and \x00.
    EXPECT_EQ(RefusalOf(path),
              "Mesh not read: " + path + ": line 2: \"\\x1b[2J\\x00x\" is not a number between -1e9 and 1e9");

    const KryWvrRefusalHandler previous =
        KrySetWvrRefusalHandler([](const KryUnicodeString& iPath, int iLine, const KryUnicodeString& iReason) {
            gRefusals.push_back({iPath.Utf8(), iLine, iReason.Utf8()});
        });
    // A file's fault is told to the user, and is no failed check of the program.
    EXPECT_EQ(RefusalOf(path), "");
    WriteTestFile("mesh.wvr", "");
    EXPECT_EQ(RefusalOf(path), "");

    // Whoever tells the user gets the file's own words, to show them as it shows every word.
    EXPECT_EQ(gRefusals, (std::vector<Refusal>{{path, 2, "\"" + word + "\" is not a number between -1e9 and 1e9"},
                                               {path, 0, "it is empty"}}));
    // Puts back what was there before, so that later tests get their reports as checks again. The
    // expectation above does not leave the test when it fails, so this line is still reached.
    KrySetWvrRefusalHandler(previous);
}

TEST(MeshFile, ThatCannotBeOpenedGivesNoRepAndSaysWhy) {
    const std::string missing = (TestDirectory() / "missing.wvr").string();
    const std::string folder = TestDirectory().string();
    // The first line adds 6 bytes to exactly 16 MiB, which puts the file just over the limit.
    const std::string large = WriteTestFile("large.wvr", "wvr 1\n" + std::string(std::size_t{16} << 20, '#')).string();
    EXPECT_EQ(RefusalOf(missing), "Mesh not read: " + missing + ": there is no such file");
    EXPECT_EQ(RefusalOf(folder), "Mesh not read: " + folder + ": it is not a regular file");
    // Reading this device would never come to an end, so it has to be turned away by its kind and
    // not by its size.
    EXPECT_EQ(RefusalOf("/dev/zero"), "Mesh not read: /dev/zero: it is not a regular file");
    EXPECT_EQ(RefusalOf(large), "Mesh not read: " + large + ": it is larger than 16 MiB");
    const CapturedChecks none;
    // An empty path gives no rep either, but unlike the cases above it is not reported.
    EXPECT_EQ(KryReadWvr(""), nullptr);
    EXPECT_THAT(none.Texts(), testing::IsEmpty());
}

TEST(MeshFile, ThatIsDamagedGivesNoRepOrOneWithFiniteBounds) {
    const std::string sound = "wvr 1\nv 0 0 0\nv 9 0 0\nv 9 9 0\nv 0 9 0\nf 1 2 3 4\ncolor 200 10 20 128\n"
                              "box 1 1 0 2 2 3.5\nf 3 2 1 # back\ncylinder 7 7 0 1 8\n";
    // The undamaged text has to be readable, or the copies would all be refused and the checks
    // below never run.
    ASSERT_TRUE(Read(sound));
    ForEachDamagedCopy(sound, 200, [](const std::string& iText) {
        // Takes in the reports of refused copies, since a refusal is a proper outcome here.
        const CapturedChecks refusals;
        const auto rep = Read(iText);
        if (!rep)
            return;
        EXPECT_TRUE(std::isfinite(rep->GetBoundingElement().GetRadius()));
        // The ray goes down the axis of the post, so a copy that is still mostly intact gives a
        // hit to look at.
        for (const KryPickPath& path : PickAlong(*rep, {7, 7, 50}, -kAxisZ))
            EXPECT_TRUE(path.GetGlobalIntersectionPoint().IsFinite());
    });
}

TEST(MeshFile, EveryInstalledOneCanBeRead) {
    // Takes each entry directly in the folder, whatever its name, so a file of another kind put
    // there fails this test.
    for (const auto& file : std::filesystem::directory_iterator(SourceDirectory() / "resources/graphic/wvrs"))
        EXPECT_TRUE(KryRepOwner(KryReadWvr(file.path().string()))) << file.path();
}

} // namespace
