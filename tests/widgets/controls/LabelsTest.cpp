/*
 * Checks the layout of a text label and of an icon with a title beside it, in exact numbers. These
 * rest on the test text metrics, in which a character is half as wide as the text is high. A label
 * fits its area only when Update is called, while a horizontal icon lays itself out again as its
 * setters are called. Boxes are given as a corner and a size, with y running down from 0 to
 * negative values.
 */
#include "support/Controls.h"
#include "widgets/reps/QoSUI2DTextRep.h"

namespace {

using Style = QoIconWithLabel::UIStyle;
using Type = QoIconWithLabel::GraphicalContentType;

TEST(Label, FitsItsAreaToItsOneTextRepWhenUpdated) {
    const auto parent = MakeDetachedDisplayer();
    const auto label = qoMake<QoNRLabel>(parent.Get(), "label", KryCommandMode::Undefined);
    label->SetTitle("four", true);
    label->SetTitleHeight(0, true);
    // Setting the title does not size anything yet; the area is empty until Update.
    EXPECT_DOUBLE_EQ(label->LayoutWidth(), 0);

    EXPECT_EQ(label->Update(), S_OK);
    // Even after a height of 0 the text comes out 12 high, so 4 characters of 6 make 24.
    EXPECT_EQ(label->GeometricalArea(false)->Box(), BoxAt({0, -12, 0}, {24, 12, 12}));
    EXPECT_EQ(label->RepDisplayer()->Rep("TitleRepKey"), label->TextRep());
    ASSERT_EQ(ShownBy(*label).size(), 1U);
    EXPECT_TRUE(IsNear(ShownBy(*label)[0].worldBox.GetCenter(), {12, -6, 0}));

    label->Hide(0);
    EXPECT_TRUE(ShownBy(*label).empty());
}

TEST(Label, KeepsItsTitleButCannotUpdateWithNowhereToShowIt) {
    const auto label = qoMake<QoNRLabel>(nullptr, "label", KryCommandMode::Undefined);
    label->SetTitle("title", true);
    EXPECT_EQ(label->Title(), "title");
    EXPECT_EQ(label->TextRep(), nullptr);
    // Without a displayer there is no text rep to fit, so Update fails, though the title is kept.
    EXPECT_EQ(label->Update(), E_FAIL);
}

struct IconWithLabel : testing::Test {
    QoUnknownPtr<QoIconWithLabel> Make(Style iStyle) const {
        return qoMake<QoIconWithLabel>(parent.Get(), iStyle, "icon", KryCommandMode::Undefined);
    }

    const QoNRBox& Area() const { return icon->GeometricalArea(false)->Box(); }

    // Has to be declared before the icon, whose initializer calls Make, which reads it.
    const QoUnknownPtr<QoRepDisplayer> parent = MakeDetachedDisplayer();
    const QoUnknownPtr<QoIconWithLabel> icon = Make(Style::Horizontal);
};

TEST_F(IconWithLabel, PutsTheTitleBesideTheImageAndFitsItsAreaToThoseShown) {
    // With nothing to show, only the margins are left: 3 + 2 + 3 across and 3 + 3 down.
    EXPECT_EQ(Area(), BoxAt({0, -6, 5}, {8, 6, 10}));

    icon->SetGraphicalContent(Type::Image, "I_FreeVP.png");
    icon->SetTitleHeight(10);
    icon->SetTitle("eight ch");
    // Across: margin 3, image 16, gap 2, title 8 * 5 = 40, margin 3, in all 64. Down: 3 + 16 + 3 =
    // 22. The title starts at 3 + 16 + 2 = 21 and is centred in the height, at (22 - 10) / 2 = 6.
    EXPECT_EQ(Area(), BoxAt({0, -22, 5}, {64, 22, 10}));
    EXPECT_TRUE(IsNear(icon->TitleManip(false, false)->PositionInFatherRef(), PoseAt(21, -6, 0)));
    const std::vector<Shown> shown = ShownBy(*icon);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0].texture, nullptr);
    EXPECT_TRUE(IsNear(shown[0].worldBox.GetCenter(), {11, -11, 0}));
    EXPECT_TRUE(IsNear(shown[1].worldBox.GetCenter(), {41, -11, 0}));

    EXPECT_EQ(icon->SetGraphicalContentVisibility(false), S_OK);
    // Without the image its 16 goes, but the gap of 2 stays: 8 + 40 = 48. The height now follows
    // the title: 10 + 6 = 16.
    EXPECT_EQ(Area(), BoxAt({0, -16, 5}, {48, 16, 10}));
    EXPECT_EQ(icon->SetTitleVisibility(false), S_OK);
    EXPECT_EQ(icon->SetMinWidth(160), S_OK);
    EXPECT_EQ(Area(), BoxAt({0, -6, 5}, {160, 6, 10}));
    EXPECT_TRUE(ShownBy(*icon).empty());
}

TEST_F(IconWithLabel, LaysOutATitleOf40By12BesideTheDefaultImage) {
    // No text of the fixed metrics is 40 wide at a height of 12, so this label reports that size itself.
    struct FixedLabel final : QoNRLabel {
        using QoNRLabel::QoNRLabel;
        HRESULT Update() override { return GeometricalArea(true)->SetBox(BoxAt({0, -12, 0}, {40, 12, 12})); }
    };
    // The key makes the icon take this label for its title. It is added before the content is set,
    // so that the layout which follows already counts it.
    const auto label = qoMake<FixedLabel>(icon->RepDisplayer(), "TitleManipulatorKey", KryCommandMode::Undefined);
    label->SetShouldBeIncludedInFatherGeomArea(false);
    icon->Add(label.Get(), false);
    icon->SetGraphicalContent(Type::Image, "I_FreeVP.png");

    EXPECT_EQ(Area(), BoxAt({0, -22, 5}, {64, 22, 10}));
    EXPECT_TRUE(IsNear(icon->GraphicalContentManip(false, false)->PositionInFatherRef(), PoseAt(11, -11, 0)));
    EXPECT_TRUE(IsNear(label->PositionInFatherRef(), PoseAt(21, -5, 0)));
}

TEST_F(IconWithLabel, ShowsANewBackgroundBehindItAtOnce) {
    // Hiding a background that was never shown fails and does not create its manipulator.
    EXPECT_EQ(icon->SetBackgroundVisibility(false), E_FAIL);
    EXPECT_EQ(icon->NbManips(), 0);
    EXPECT_EQ(icon->SetBackgroundVisibility(true), S_OK);
    EXPECT_TRUE(icon->BackgroundVisibility());
    QoManipulator& background = *icon->BackgroundManip(false, false);
    // As wide and high as the icon's area, but at a negative z, whereas the area starts at z 5.
    EXPECT_EQ(background.GeometricalArea(false)->Box(), BoxAt({0, -6, -7}, {8, 6, 2}));
    const std::vector<Shown> faces = ShownBy(*icon);
    ASSERT_EQ(faces.size(), 6U);
    for (const Shown& face : faces) {
        const KryMathPoint center = face.worldBox.GetCenter();
        EXPECT_TRUE(0 <= center.x && center.x <= 8 && -6 <= center.y && center.y <= 0) << center.x << ", " << center.y;
    }
    EXPECT_EQ(icon->SetBackgroundVisibility(true), E_FAIL);

    icon->SetMinWidth(50);
    // Read through the reference taken above: a new layout has to resize the same manipulator, not
    // replace it.
    EXPECT_EQ(background.GeometricalArea(false)->Box(), BoxAt({0, -6, -7}, {50, 6, 2}));
    EXPECT_EQ(icon->SetBackgroundColor(1, 2, 3, 255), S_OK);
    EXPECT_EQ(ShownBy(*icon).at(0).color, (KryColor{1, 2, 3, 255}));

    EXPECT_EQ(icon->SetBackgroundVisibility(false), S_OK);
    EXPECT_TRUE(ShownBy(*icon).empty());
}

TEST_F(IconWithLabel, TellsWhatChangesNothing) {
    // These values are the defaults, so setting them changes nothing. Most setters answer that
    // with E_FAIL, but the title height answers S_FALSE, so callers cannot take one code for all.
    EXPECT_EQ(icon->SetTitleVisibility(true), E_FAIL);
    EXPECT_EQ(icon->SetGraphicalContentVisibility(false), E_FAIL);
    EXPECT_EQ(icon->SetStyle(Style::Horizontal), E_FAIL);
    EXPECT_EQ(icon->SetTitleHeight(12), S_FALSE);
    EXPECT_EQ(icon->SetTitleColor(255, 255, 255, 255), E_FAIL);
    EXPECT_EQ(icon->SetBackgroundColor(20, 20, 20, 255), E_FAIL);
    EXPECT_EQ(icon->SetMinWidth(0), E_FAIL);

    icon->SetGraphicalContent(Type::Image, "a.png");
    // The same path counts as no change even under another type; another path under another type
    // is refused.
    EXPECT_EQ(icon->SetGraphicalContent(Type::Model, "a.png"), S_FALSE);
    EXPECT_EQ(icon->SetGraphicalContent(Type::Model, "b.png"), E_FAIL);
    icon->SetGraphicalContentDim(30, 0, 30);
    icon->SetAlignment(QoIconWithLabel::UIAlignment::Center, true);
    icon->SetMinDim(100, 100);
    icon->UpdateLayout();
    // The dimensions, alignment and minimum set above have no effect here: the area is still the
    // margins plus an image of 16, so 8 + 16 by 6 + 16.
    EXPECT_EQ(Area(), BoxAt({0, -22, 5}, {24, 22, 10}));
}

TEST_F(IconWithLabel, OtherStylesAreNotLaidOutUntilTheyBecomeHorizontal) {
    const auto vertical = Make(Style::Vertical);
    vertical->SetTitle("four");
    EXPECT_EQ(vertical->UpdateLayout(), E_FAIL);
    EXPECT_DOUBLE_EQ(vertical->LayoutWidth(), 0);
    EXPECT_EQ(vertical->SetStyle(Style::Horizontal), S_OK);
    // The change of style lays the icon out at once, with the title set earlier: 4 * 6 + 8 = 32.
    EXPECT_DOUBLE_EQ(vertical->LayoutWidth(), 32);

    int width = 0;
    int height = 0;
    int depth = 0;
    Make(Style::Unsized)->GetGraphicalContentDim(width, height, depth);
    EXPECT_EQ(std::tuple(width, height, depth), std::tuple(-1, -1, -1));
}

} // namespace
