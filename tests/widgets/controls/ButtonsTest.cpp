/*
 * Drives viewpoint buttons through pointing, pressing, releasing, sleeping and deactivation, and
 * checks the state, look and events that follow. A menu item stays selected after its release,
 * while a plain button drops back to rest. Styles are set per state value, the same numbers that
 * ControlState returns, and a state without a style of its own falls back to another's.
 */
#include "support/Controls.h"
#include "support/Devices.h"
#include "widgets/menu/QoViewpointMenuButton.h"

namespace {

using Events = std::vector<std::string>;
using Kind = QoViewpointButton::Kind;
using Type = QoAbstractButton::ContentType;

struct Buttons : testing::Test {
    // Stays the first member: the buttons below are built on it, and members are initialized in
    // order of declaration.
    const QoUnknownPtr<QoRepDisplayer> parent = MakeDetachedDisplayer();
    const QoUnknownPtr<QoViewpointMenuButton> item =
        qoMake<QoViewpointMenuButton>(parent.Get(), "Item", "B", 1, 4, Kind::MenuItem);
    const QoUnknownPtr<QoViewpointButton> plain =
        qoMake<QoViewpointButton>(parent.Get(), "plain", 1, 4, Kind::Horizontal);
};

TEST_F(Buttons, AMenuItemShowsThatItIsPointedAtPressedReleasedAndAsleep) {
    const TestDevice headset = ReadyHeadset();
    ControlEvents events(*item);
    // The area fits the title alone: 4 characters of 6 at the height of 12, plus 8, make 32, and
    // 12 plus 6 make 18.
    EXPECT_EQ(item->GeometricalArea(false)->Box(), BoxAt({0, -18, 5}, {32, 18, 10}));
    EXPECT_EQ(TextsUnder(*parent->GetLocalBagRep(true)), Events{"Item"});

    item->Activate(1, true);
    item->OnButtonPressed();
    // 26 is 16 + 8 + 2. Activate alone gives 10, that is 8 + 2, and a press alone gives 18, that
    // is 16 + 2. The release then trades the 2 for a 4, which makes 28.
    EXPECT_EQ(item->ControlState(), 26U);
    EXPECT_EQ(BackgroundOf(*item), (KryColor{60, 60, 60}));
    ASSERT_EQ(headset->Pulses().size(), 1U);
    EXPECT_EQ(headset->Pulses()[0].controller, 1U);

    item->OnButtonReleased();
    EXPECT_EQ(item->ControlState(), 28U);
    EXPECT_EQ(BackgroundOf(*item), (KryColor{39, 168, 255}));
    EXPECT_EQ(ImageOf(*item), "B_Active.png");
    EXPECT_EQ(item->OnButtonPressed(), E_FAIL);

    // Drops the events of the press and the release, so that the check below is of Sleep alone.
    events.Take();
    item->Sleep(1, true);
    EXPECT_EQ(BackgroundOf(*item), (KryColor{10, 10, 10}));
    EXPECT_EQ(ImageOf(*item), "B.png");
    EXPECT_EQ(events.Take(), Events{});
}

TEST_F(Buttons, AMenuItemThatIsNotPointedAtIsHighlightedThenSelected) {
    ControlEvents events(*item);
    item->OnButtonPressed();
    EXPECT_EQ(BackgroundOf(*item), (KryColor{39, 168, 255}));
    EXPECT_EQ(ImageOf(*item), "B.png");
    item->OnButtonReleased();
    EXPECT_EQ(item->ControlState(), 20U);
    EXPECT_EQ(events.Take(), (Events{"ControlNormalHighlightedEvent", "ControlSelectedEvent"}));
}

TEST_F(Buttons, OnlyAMenuItemRecoversFromDeactivation) {
    const std::size_t shownAtFirst = ShownBy(*item).size();
    item->Desactivate(1, true);
    plain->Desactivate(1, true);
    EXPECT_TRUE(ShownBy(*item).empty());

    item->Sleep(1, true);
    plain->Sleep(1, true);
    EXPECT_EQ(ShownBy(*item).size(), shownAtFirst);
    EXPECT_EQ(item->ControlState(), 2U);
    EXPECT_EQ(plain->ControlState(), 3U);
}

TEST_F(Buttons, APlainButtonIsSelectedOnlyInPassing) {
    ControlEvents events(*plain);
    plain->OnButtonPressed();
    EXPECT_EQ(plain->ControlState(), 18U);
    EXPECT_EQ(plain->OnButtonReleased(), S_OK);
    // The selected event is sent, yet the state returns to 2, where a menu item would keep 20.
    EXPECT_EQ(plain->ControlState(), 2U);
    EXPECT_EQ(events.Take(), (Events{"ControlNormalHighlightedEvent", "ControlSelectedEvent"}));
}

TEST_F(Buttons, APlainButtonShowsOnlyWhatItsStylesMakeVisible) {
    plain->SetTitle("four");
    EXPECT_TRUE(ShownBy(*plain).empty());

    // Visibility is set for state 2 and colour for state 10. Activate leads to 10, which takes its
    // visibility from 2.
    plain->SetTitleVisibility(2, true);
    plain->SetTitleColor(10, 1, 2, 3, 255);
    plain->SetTitleHeight(20);
    EXPECT_TRUE(ShownBy(*plain).empty()) << "until the next restyle";
    plain->Activate(1, true);
    ASSERT_EQ(ShownBy(*plain).size(), 1U);
    EXPECT_EQ(ShownBy(*plain)[0].color, (KryColor{1, 2, 3}));
    // At a height of 20 each character is 10 wide: 4 * 10 + 8.
    EXPECT_DOUBLE_EQ(plain->LayoutWidth(), 48);
}

TEST_F(Buttons, RefusesContentOfAnotherTypeThanTheFallbacks) {
    // The item falls back on an image, so a model for state 10 is refused and that state still
    // resolves to the image.
    EXPECT_EQ(item->SetGraphicalContent(10, Type::Model, "model", 8), E_FAIL);
    KryUnicodeString path;
    EXPECT_EQ(item->GraphicalContentPath(10, path), S_OK);
    EXPECT_EQ(path, "B.png");
}

TEST_F(Buttons, WithoutContentChangesStateButCannotRestyle) {
    const auto bare = qoMake<QoAbstractButton>(parent.Get(), "bare", KryCommandMode::Undefined);
    bare->Activate(1, true);
    EXPECT_EQ(bare->ControlState(), 10U);
    EXPECT_EQ(bare->UpdateStyle(), E_FAIL);
}

} // namespace
