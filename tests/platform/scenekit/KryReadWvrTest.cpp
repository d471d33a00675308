#include "platform/scenekit/KryReadWvr.h"

#include "support/Mutations.h"
#include "support/Scene.h"
#include "support/TestMain.h"

namespace {

KryRepOwner<Kry3DBagRep> Read(const std::string& iText) {
    return KryRepOwner(KryReadWvr(WriteTestFile("mesh.wvr", iText).string()));
}

TEST(MeshFile, GivesColouredShapesThatCanBePicked) {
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
    EXPECT_EQ(colors, (std::vector<KryColor>{{}, {200, 10, 20, 128}, {0, 0, 255}}));

    for (const KryMathPoint top : {KryMathPoint(5, 90, 0), KryMathPoint(15, 15, 30.5), KryMathPoint(71, 71, 80)}) {
        const KryPickPathList paths = PickAlong(*rep, {top.x, top.y, 500}, -kAxisZ);
        ASSERT_EQ(paths.GetPathCount(), 1);
        EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalIntersectionPoint(), top));
        EXPECT_TRUE(IsNear(paths.GetPath(1)->GetGlobalNormal(), kAxisZ));
    }
}

TEST(MeshFile, GivesNoRepWhenItIsMalformed) {
    const std::string sound = "wvr 1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    ASSERT_TRUE(Read(sound));
    for (const char* line :
         {"f 1 2 4", "f 0 1 2", "f 1 2 -1", "f 1 2 2.5", "f 1 2", "v 1 2", "v 1 2 nan", "v 1 2 1e300", "v 1 2 3x",
          "color 1 2 256", "color 1 2", "box 1 0 0 0 1 1", "box 0 0 0 1 1", "cylinder 0 0 0 0 1", "sphere 1", "wvr 1"})
        EXPECT_FALSE(Read(sound + line)) << line;
    for (const char* text : {"", "wvr 1", "wvr 2\nbox 0 0 0 1 1 1", "box 0 0 0 1 1 1", "\x89PNG\r\n\x1a"})
        EXPECT_FALSE(Read(text)) << text;

    EXPECT_EQ(KryReadWvr(""), nullptr);
    EXPECT_EQ(KryReadWvr("/dev/zero"), nullptr);
    EXPECT_EQ(KryReadWvr(TestDirectory().string()), nullptr);
}

TEST(MeshFile, ThatIsDamagedGivesNoRepOrOneWithFiniteBounds) {
    const std::string sound = "wvr 1\nv 0 0 0\nv 9 0 0\nv 9 9 0\nv 0 9 0\nf 1 2 3 4\ncolor 200 10 20 128\n"
                              "box 1 1 0 2 2 3.5\nf 3 2 1 # back\ncylinder 7 7 0 1 8\n";
    ASSERT_TRUE(Read(sound));
    ForEachDamagedCopy(sound, 200, [](const std::string& iText) {
        const auto rep = Read(iText);
        if (!rep)
            return;
        EXPECT_TRUE(std::isfinite(rep->GetBoundingElement().GetRadius()));
        for (const KryPickPath& path : PickAlong(*rep, {7, 7, 50}, -kAxisZ))
            EXPECT_TRUE(path.GetGlobalIntersectionPoint().IsFinite());
    });
}

TEST(MeshFile, EveryInstalledOneCanBeRead) {
    for (const auto& file : std::filesystem::directory_iterator(SourceDirectory() / "resources/graphic/wvrs"))
        EXPECT_TRUE(KryRepOwner(KryReadWvr(file.path().string()))) << file.path();
}

} // namespace
