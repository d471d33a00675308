/*
 * Checks the shapes that widgets draw: boxes, spheres, two spheres joined by a cylinder, and
 * textured rectangles. The tests read the generated meshes, colours and bounding spheres, and
 * shoot rays to prove that boxes and elastics can't be picked. Weak references to a child rep
 * reveal rebuilding, because a build replaces the children and empties the reference. Image tests
 * write files into a test installation to see which one a name selects.
 */
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/syskit/KryEnvironment.h"
#include "support/Scene.h"
#include "support/TestMain.h"
#include "support/Widgets.h"
#include "widgets/reps/QoRepGeometry.h"
#include "widgets/reps/QoSUIBoxRep.h"
#include "widgets/reps/QoSUIElasticRep.h"
#include "widgets/reps/QoSUIImageRep.h"

namespace {

const KryGraphicAttributeSet& FirstAttributes(const Kry3DBagRep& iBag) {
    // Needs a first child that is a custom rep with at least one element; the cast itself checks
    // nothing.
    return static_cast<const Kry3DCustomRep*>(iBag.GetChild(0))->GetElements().front().attributes;
}

/// Whether every triangle with an area is wound, and every normal points, away from the centre.
bool LooksOutwards(const KryMesh& iMesh, const KryMathPoint& iCenter) {
    return std::ranges::all_of(iMesh.triangles, [&](const KryMesh::Triangle& iCorners) {
        const KryMathPoint first = iMesh.vertices[iCorners[0]];
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise. Its length is zero for a triangle without area, and the strict
        // comparison below then fails.
        const KryMathVector front = (iMesh.vertices[iCorners[1]] - first).Cross(iMesh.vertices[iCorners[2]] - first);
        // One corner per triangle is enough for the winding, and only that corner's normal is
        // tested.
        return front.Dot(first - iCenter) > 0 && (first - iCenter).Dot(iMesh.normals[iCorners[0]]) > 0;
    });
}

TEST(BoxRep, ShowsSixUnpickableFacesThatLookOutwards) {
    const auto rep = KryMakeRep<QoSUIBoxRep>(QoNRBox());
    ASSERT_EQ(ShownUnder(*rep).size(), 6U);
    // An empty box still has six faces, and their normals are zero vectors rather than the result
    // of a division by zero.
    EXPECT_EQ(KryMathVector(ShownUnder(*rep)[0].primitive->GetMesh().normals[0]), KryMathVector());

    rep->SetBox(BoxAt({1, 1, 1}, {2, 4, 6}), true);
    KryMathVector normalSum;
    const std::vector<Shown> faces = ShownUnder(*rep);
    ASSERT_EQ(faces.size(), 6U);
    for (const Shown& face : faces) {
        EXPECT_TRUE(LooksOutwards(face.primitive->GetMesh(), {2, 3, 4}));
        normalSum += face.primitive->GetMesh().normals[0];
    }
    // Normals of opposite faces cancel, so a sum of zero shows that no side is missing or doubled.
    EXPECT_TRUE(IsNear(normalSum, {}));
    // The sizes 2, 4 and 6 from corner (1, 1, 1) put the centre at (2, 3, 4). The radius is half
    // the longest side, 6 / 2 = 3, so the sphere does not enclose the corners.
    EXPECT_EQ(rep->GetBoundingElement().GetCenter(), KryMathPoint(2, 3, 4));
    EXPECT_EQ(rep->GetBoundingElement().GetRadius(), 3.0);
    // The ray runs straight down through the centre of the box and still finds nothing.
    EXPECT_EQ(PickAlong(*rep, {2, 3, 50}, -kAxisZ).GetPathCount(), 0);
}

TEST(BoxRep, IsTransparentExactlyWhileItsAlphaIsBelow255) {
    const auto rep = KryMakeRep<QoSUIBoxRep>(BoxAt({}, {1, 1, 1}));
    rep->SetColor(256, 20, -1, 300, false);
    // The new colour waits for a build, so the default white with an alpha of 100 is still in use.
    EXPECT_EQ(FirstAttributes(*rep), (KryGraphicAttributeSet{0xB1, {255, 255, 255, 100}}));
    EXPECT_TRUE(rep->IsTransparent() && rep->GetChild(0)->IsTransparent());

    rep->Build();
    // Out-of-range values are not simply clamped: 256 becomes 0 and -1 becomes 255, whereas the
    // alpha of 300 is limited to 255.
    EXPECT_EQ(FirstAttributes(*rep), (KryGraphicAttributeSet{0x31, {0, 20, 255, 255}}));
    EXPECT_FALSE(rep->IsTransparent() || rep->GetChild(0)->IsTransparent());
}

TEST(SphereGeometry, CoversTheWholeOrOneHalf) {
    const KryMathPoint center(0, 0, 10);
    const auto sphere = qoBuildSphereGeometry(center, 2, 13, QoSpherePart::Whole);
    // The counts fit a grid of 13 by 13 steps: 14 * 14 = 196 vertices, and 2 * 13 * 13 = 338
    // triangles less the 13 without area at each pole, which is 312.
    EXPECT_EQ(sphere->GetMesh().vertices.size(), 196U);
    EXPECT_EQ(sphere->GetMesh().triangles.size(), 13U * 24);
    EXPECT_TRUE(LooksOutwards(sphere->GetMesh(), center));

    // The sign folds both halves into one check: the first lies at or above the centre in z, the
    // second at or below it.
    for (const auto& [part, side] : {std::pair(QoSpherePart::FirstHalf, 1), {QoSpherePart::SecondHalf, -1}}) {
        const auto half = qoBuildSphereGeometry(center, 2, 4, part);
        for (const KryMathPoint vertex : half->GetMesh().vertices) {
            EXPECT_NEAR(vertex.DistanceTo(center), 2, 1e-5);
            EXPECT_GE((vertex.z - center.z) * side, 0);
        }
    }
    // Zero steps give no geometry at all.
    EXPECT_FALSE(qoBuildSphereGeometry(center, 2, 0, QoSpherePart::Whole));
}

TEST(ElasticRep, JoinsTwoSpheresByACylinder) {
    // Starts with both points in the same place, so construction must cope with a cylinder of no
    // length.
    const auto rep = KryMakeRep<QoSUIElasticRep>(KryMathPoint(), KryMathPoint());
    rep->SetFirstPoint({0, 0, 20}, false);
    rep->SetSecondPoint({0, 0, 100}, false);
    rep->SetSecondSphereRadius(3, false);
    rep->SetCylinderRadius(1, false);
    rep->SetCylinderColor(1, 0, 0, 10, false);
    rep->SetFirstSphereColor(2, 0, 0, 20, false);
    rep->SetSecondSphereColor(3, 0, 0, 30, false);
    // None of the setters above asks for a build, so this single call applies them all.
    rep->Rebuild();

    const std::vector<Shown> shown = ShownUnder(*rep);
    ASSERT_EQ(shown.size(), 3U);
    const struct {
        KryColor color;
        // The cylinder comes first, centred at (20 + 100) / 2 = 60. Its half height in y equals
        // its radius, as it does for the spheres; the first keeps its default radius of 5.
        double centerZ, halfHeight;
    } expected[] = {{{1, 0, 0, 10}, 60, 1}, {{2, 0, 0, 20}, 20, 5}, {{3, 0, 0, 30}, 100, 3}};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index].color, expected[index].color);
        EXPECT_NEAR(shown[index].worldBox.GetCenter().z, expected[index].centerZ, 1e-4);
        EXPECT_NEAR(shown[index].worldBox.GetMax().y, expected[index].halfHeight, 1e-4);
    }
    // The spheres reach from 20 - 5 = 15 to 100 + 3 = 103 in z, so the centre is 59 and the radius
    // 44.
    EXPECT_TRUE(IsNear(rep->GetBoundingElement().GetCenter(), {0, 0, 59}));
    EXPECT_NEAR(rep->GetBoundingElement().GetRadius(), 44, 1e-9);
    EXPECT_EQ(PickAlong(*rep, {50, 0, 60}, -kAxisX).GetPathCount(), 0);
}

TEST(ElasticRep, IsNotRebuiltForASettingThatChangesNothing) {
    const auto rep = KryMakeRep<QoSUIElasticRep>(KryMathPoint(), KryMathPoint(0, 0, 100));
    rep->SetCylinderVisible(false, true);
    ASSERT_EQ(rep->GetChildCount(), 1);
    // Hiding the cylinder leaves one child. A weak reference to it tells whether a later call
    // rebuilds.
    const KryRepWeakRef spheres = rep->GetChild(0);
    rep->SetCylinderVisible(false, true);
    // A radius of 0 is ignored even though a build is asked for, just like repeating the current
    // visibility.
    rep->SetFirstSphereRadius(0, true);
    EXPECT_TRUE(spheres);
    rep->SetFirstSphereRadius(1, true);
    EXPECT_FALSE(spheres);
}

TEST(ImageRep, ShowsTheFirstPngOfThatNameInTheInstallation) {
    const std::string png = ReadWholeFile(SourceDirectory() / "resources/graphic/textures/NavJump_Idle.png");
    SetTestEnvironment(kInstallPathVariable, TestDirectory().c_str());
    const auto install = [&](const std::string& iPath) {
        // Returns the image for the written path. The caller keeps it alive, so comparing pointers
        // shows whether the rep uses that very file.
        return KryTexturePixelImage::GetImage(WriteTestFile("resources/graphic/" + iPath, png).string());
    };
    const auto textureOf = [](const char* iName) {
        return ShownUnder(*KryMakeRep<QoSUIImageRep>(16.0F, 16.0F, iName)).at(0).texture;
    };

    // Earlier files stay in place, so each new one must win over them. The folders therefore run
    // from the last searched to the first: icons comes before icons/large, and that before
    // textures.
    for (const std::string folder : {"textures/", "icons/large/", "icons/"}) {
        const auto image = install(folder + "a.PNG");
        ASSERT_TRUE(image);
        EXPECT_EQ(textureOf("a.PNG"), image.Get()) << folder;
    }
    // The file exists and holds PNG data, but its name does not end in the PNG extension, so it is
    // refused like a missing or empty name.
    install("icons/a.png.bmp");
    for (const char* name : {"a.png.bmp", "missing.png", ""})
        EXPECT_EQ(textureOf(name), nullptr) << name;
}

TEST(ImageRep, IsACentredRectangleThatIsRebuiltOnEveryChange) {
    const auto rep = KryMakeRep<QoSUIImageRep>(0.5F, 0.5F, "a.png");
    EXPECT_EQ(rep->GetBoundingElement().GetRadius(), 0.0);
    EXPECT_EQ(FirstAttributes(*rep), (KryGraphicAttributeSet{0xA0, {255, 255, 255, 179}}));

    rep->SetSize(8.5F, 6.0F);
    ASSERT_EQ(rep->GetChildCount(), 1);
    // The bounding sphere uses whole sizes: 8.5 counts as 8, and half sides of 4 and 3 give 5. In
    // the same way 0.5 counts as 0 above. The mesh keeps the exact size, hence 4.25 below.
    EXPECT_EQ(rep->GetBoundingElement().GetRadius(), 5.0);
    const KryMesh mesh = ShownUnder(*rep).at(0).primitive->GetMesh();
    EXPECT_TRUE(IsNear(mesh.vertices[1], KryMathPoint(4.25, -3, 0)));
    EXPECT_EQ(mesh.textureCoordinates[1], (KryTextureCoordinate{1, 0}));
    // Seen from a point behind the rectangle, outwards means that it faces along positive Z.
    EXPECT_TRUE(LooksOutwards(mesh, {0, 0, -1}));

    const KryRepWeakRef quad = rep->GetChild(0);
    // Repeating the name reports S_FALSE and keeps the quad; a different name replaces it.
    EXPECT_EQ(rep->SetImageName("a.png"), S_FALSE);
    EXPECT_TRUE(quad);
    EXPECT_EQ(rep->SetImageName("b.png"), S_OK);
    EXPECT_FALSE(quad);

    // Fetched anew on each use, because a change replaces the child together with its material.
    const auto material = [&] { return rep->GetChild(0)->GetGraphicMaterial(); };
    EXPECT_EQ(material()->GetTextureFunction(), KryGraphicMaterial::TextureFunction::Replace);
    // A transparency set by the caller needs the texture blended with the material, so the
    // function changes from Replace to Modulate.
    rep->SetTransparency(0.25F);
    EXPECT_EQ(material()->GetTextureFunction(), KryGraphicMaterial::TextureFunction::Modulate);
    EXPECT_TRUE(material()->AreMaterialPropertiesActive());
    EXPECT_EQ(material()->GetCoefficient(KryGraphicMaterial::Coefficient::Transparency), 0.25F);
}

} // namespace
