#include "platform/scenekit/KryReadWvr.h"

#include "support/Scene.h"
#include "support/TestMain.h"

namespace {

KryRepOwner<Kry3DBagRep> read(const std::string& iText) {
    return KryRepOwner(KryReadWvr(WriteTestFile("mesh.wvr", iText).string()));
}

TEST(MeshFile, GivesColouredShapesThatCanBePicked) {
    const auto rep = read("# A floor, a crate and a post\r\n"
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
    EXPECT_EQ(colors, (std::vector<KryColor>{{}, {200, 10, 20, 128}, {0, 0, 255}}));

    for (const KryMathPoint top : {KryMathPoint(5, 90, 0), KryMathPoint(15, 15, 30.5), KryMathPoint(71, 71, 80)}) {
        const KryPickPathList paths = PickAlong(*rep, {top.x, top.y, 500}, -kAxisZ);
        ASSERT_EQ(paths.GetPathCount(), 1);
        EXPECT_TRUE(IsNear(paths.GetPath(0)->GetGlobalIntersectionPoint(), top));
        EXPECT_TRUE(IsNear(paths.GetPath(0)->GetGlobalNormal(), kAxisZ));
    }
}

TEST(MeshFile, GivesNoRepWhenItIsMalformed) {
    const std::string sound = "wvr 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    ASSERT_TRUE(read(sound));
    for (const char* line :
         {"f 1 2 4", "f 0 1 2", "f 1 2 -1", "f 1 2 2.5", "f 1 2", "v 1 2", "v 1 2 nan", "v 1 2 1e300", "v 1 2 3x",
          "color 1 2 256", "color 1 2", "box 1 0 0 0 1 1", "box 0 0 0 1 1", "cylinder 0 0 0 0 1", "sphere 1", "wvr 1"})
        EXPECT_FALSE(read(sound + line)) << line;
    for (const char* text : {"", "wvr 1", "wvr 2\nbox 0 0 0 1 1 1", "box 0 0 0 1 1 1", "\x89PNG\r\n\x1a"})
        EXPECT_FALSE(read(text)) << text;

    EXPECT_EQ(KryReadWvr(""), nullptr);
    EXPECT_EQ(KryReadWvr(TestDirectory().string()), nullptr);
}

TEST(MeshFile, EveryInstalledOneCanBeRead) {
    for (const auto& file : std::filesystem::directory_iterator(SourceDirectory() / "resources/graphic/wvrs"))
        EXPECT_TRUE(KryRepOwner(KryReadWvr(file.path().string()))) << file.path();
}

} // namespace
