/*
 * Checks the layout, colours and rebuilding of a text rep, and the faces of the panel behind it.
 * Setters take a flag that asks for a build at once; without it a value waits for the next build.
 * Expected positions follow from the text's height, which also sets the margins. The panel is made
 * of nine faces, listed after the lines of text.
 */
#include "widgets/reps/QoSUI2DTextRep.h"

#include "support/Scene.h"
#include "widgets/reps/QoPanelGeometry.h"

namespace {

using Anchor = QoSUI2DTextRep::VerticalAnchor;

// Lifts a corner of the flat box to z = 0 so that IsNear() can compare it with points in space.
KryMathPoint InSpace(const KryMathPoint2D& iPoint) {
    return {iPoint.x, iPoint.y, 0.0};
}

// At the default height of 6, "four" measures 12 x 6 and the margins are 9 and 3.
TEST(TextRep, PlacesItsBoxAndTextByAnchorsAndMargins) {
    // Margins count only with a background: 12 + 2 * 9 = 30 wide and 6 + 2 * 3 = 12 high.
    // Anchoring on the right shifts the box left by its full width, and Top puts its upper edge at
    // y = 0.
    const struct {
        bool background;
        bool leftAnchored;
        Anchor anchor;
        KryMathPoint boxMin;
        KryMathPoint boxMax;
        KryMathPoint textCenter;
    } cases[] = {
        {false, true, Anchor::Middle, {0, -3, 0}, {12, 3, 0}, {6, 0, 0}},
        {false, true, Anchor::Top, {0, -6, 0}, {12, 0, 0}, {6, -3, 0}},
        {false, false, Anchor::Middle, {-12, -3, 0}, {0, 3, 0}, {-6, 0, 0}},
        {true, true, Anchor::Middle, {0, -6, 0}, {30, 6, 0}, {15, 0, 0}},
        {true, false, Anchor::Top, {-30, -12, 0}, {0, 0, 0}, {-15, -6, 0}},
    };
    for (const auto& expected : cases) {
        const auto rep = KryMakeRep<QoSUI2DTextRep>("four", "unseen", expected.leftAnchored);
        rep->SetDisplayBackground(expected.background, true);
        rep->SetVerticalAnchor(expected.anchor, true);

        // Corners 0 and 2 are opposite each other, the minimum and the maximum.
        EXPECT_TRUE(IsNear(InSpace(rep->Box()[0]), expected.boxMin));
        EXPECT_TRUE(IsNear(InSpace(rep->Box()[2]), expected.boxMax));
        const std::vector<Shown> shown = ShownUnder(*rep);
        // One line of text, plus the nine faces of the panel if there is a background.
        ASSERT_EQ(shown.size(), expected.background ? 10U : 1U);
        EXPECT_TRUE(IsNear(shown[0].worldBox.GetCenter(), expected.textCenter));
        EXPECT_EQ(TextsUnder(*rep), std::vector<std::string>{"four"});
    }
}

TEST(TextRep, StacksLinesBeforeATranslucentPanel) {
    const auto rep = KryMakeRep<QoSUI2DTextRep>("ab\nlonger", "", true);
    // The longest line sets the width: six characters take 18, plus two margins of 9. Two lines of
    // 6 plus two margins of 3 give the height. The radius is half the larger side, 36 / 2, not
    // half the diagonal.
    EXPECT_DOUBLE_EQ(rep->Width(), 18 + 18);
    EXPECT_DOUBLE_EQ(rep->Height(), 12 + 6);
    EXPECT_DOUBLE_EQ(rep->GetBoundingElement().GetRadius(), 18);

    const std::vector<Shown> shown = ShownUnder(*rep);
    ASSERT_EQ(TextsUnder(*rep), (std::vector<std::string>{"ab", "longer"}));
    // Both lines start at the margin, x = 9. "ab" is 6 wide, so its centre is 9 + 3 = 12; "longer"
    // is 18 wide, so 9 + 9 = 18.
    EXPECT_TRUE(IsNear(shown[0].worldBox.GetCenter(), {12, 3, 0}));
    EXPECT_TRUE(IsNear(shown[1].worldBox.GetCenter(), {18, -3, 0}));
    const Shown& panelMiddle = shown.at(2);
    // The panel lies 1 behind the text, which stays at z = 0.
    EXPECT_TRUE(IsNear(panelMiddle.worldBox.GetMin(), {0, -3, -1}));
    EXPECT_EQ(panelMiddle.color, (KryColor{0, 0, 0, 127}));
    EXPECT_TRUE(panelMiddle.rep->IsTransparent());
}

TEST(TextRep, ShowsSettingsOnlyAtTheNextBuild) {
    const auto rep = KryMakeRep<QoSUI2DTextRep>("old", "", true);
    EXPECT_EQ(rep->SetText("new", false), S_OK);
    rep->SetColor(300, 20, 30, 300, false);
    // A height of 0 leads to no build, even with the flag set, so the old text stays.
    rep->SetHeight(0, true);
    EXPECT_EQ(rep->SetText("new", true), E_FAIL);
    EXPECT_EQ(TextsUnder(*rep), std::vector<std::string>{"old"});

    // A valid height builds with everything that was waiting, the text and the colour included.
    rep->SetHeight(10, true);
    EXPECT_EQ(TextsUnder(*rep), std::vector<std::string>{"new"});
    // The red of 300 becomes 0, while the alpha of 300 is limited to 255.
    EXPECT_EQ(ShownUnder(*rep)[0].color, (KryColor{0, 20, 30, 255}));
    // The vertical margin is half the text height, so 10 + 2 * 5 = 20.
    EXPECT_DOUBLE_EQ(rep->Height(), 20);
}

TEST(PanelFaces, SurroundTheMiddleWithBordersAndRoundCorners) {
    // Order counts, as faces are compared by index: the middle, the borders below, above, left and
    // right, then the four corners. Borders lie outside the width of 100, so x runs from 6 to 113
    // around a middle from 10 to 110.
    const std::pair<KryMathPoint, KryMathPoint> extents[] = {
        {{10, 0, 2}, {110, 15, 2}},  {{10, -4, 2}, {110, 0, 2}},  {{10, 15, 2}, {110, 20, 2}},
        {{6, 0, 2}, {10, 15, 2}},    {{110, 0, 2}, {113, 15, 2}}, {{6, -4, 2}, {10, 0, 2}},
        {{110, -4, 2}, {113, 0, 2}}, {{6, 15, 2}, {10, 23, 2}},   {{110, 15, 2}, {113, 23, 2}},
    };
    const auto faces = qoBuildPanelFaces(KryMathPointf(KryMathPoint(10, 24, 2)), 100, 24);
    ASSERT_EQ(faces.size(), std::size(extents));
    for (std::size_t index = 0; index < faces.size(); ++index) {
        EXPECT_TRUE(IsNear(faces[index]->GetExtent().GetMin(), extents[index].first, 1e-4)) << index;
        EXPECT_TRUE(IsNear(faces[index]->GetExtent().GetMax(), extents[index].second, 1e-4)) << index;
    }
}

} // namespace
