/*
 * Checks the viewpoint menu by what ends up in the scene: texts, images and where they stand. Most
 * tests show or hide the fixture's menu, change its entries in between and then collect what the
 * viewer displays. Others label the grips of the hands or run the menu without a viewer. The last
 * two go through the message catalogue and the icon files that the menus need.
 */
#include "MenuFixture.h"
#include "platform/syskit/KryMsgCatalog.h"
#include "widgets/reps/QoSUI2DTextRep.h"

#include <set>

namespace {

using Texts = std::vector<std::string>;

struct ViewpointMenu : MenuFixture {
    /// Where the middle of a text is in the scene.
    KryMathPoint CenterOfText(const char* iText) const {
        for (const Shown& shown : ShownUnder(Display())) {
            // The cast gives null for shapes that are not texts, and these are passed over.
            const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(shown.primitive.Get());
            if (text && text->GetText() == iText)
                return shown.worldBox.GetCenter();
        }
        // Marks the test as failed but lets it go on with the origin as the position.
        ADD_FAILURE() << iText << " is not shown";
        return {};
    }
};

TEST_F(ViewpointMenu, StacksOneButtonPerEntryBelowItsTitleAtEveryShow) {
    // The second round shows that hiding clears the scene and that showing again does not double
    // the buttons.
    for (int show = 0; show < 2; ++show) {
        EXPECT_TRUE(ShownUnder(Display()).empty());
        Show();
        ASSERT_EQ(menu->Body()->NbManips(), 2);
        EXPECT_EQ(Item("A").GeometricalArea(false)->BoxInWorld(), BoxAt({0, -31, 5}, {160, 18, 10}));
        // A button is 18 high and the gap is 2, so each one lies 20 below the one before.
        EXPECT_EQ(Item("B").GeometricalArea(false)->BoxInWorld(), BoxAt({0, -51, 5}, {160, 18, 10}));
        EXPECT_EQ(TextsUnder(Display()), (Texts{"Title", "A", "B"}));
        EXPECT_EQ(ImageOf(Item("B")), "I_Capture.png");
        EXPECT_EQ(BackgroundOf(Item("B")), (KryColor{10, 10, 10}));
        EXPECT_EQ(std::ranges::count_if(ShownUnder(Display()), &Shown::texture), 2);
        Hide();
    }
}

TEST_F(ViewpointMenu, RidesOnTheLeftHandAtItsOffset) {
    menu->SetOffsetTransfoInLocalRef(PoseAt(60, 0, 0));
    Show();
    menu->SetTitle("Ab");
    // The menu takes up the position of the hand when this update is sent, so it has to come
    // before the measurements.
    room.ic->RecursiveDispatchSUIEntityUpdated();
    const KryMathPoint corner(-200 + 60, 1200, -300);
    EXPECT_TRUE(IsNear(CenterOfText("Ab"), corner + KryMathVector(4, -4, 0)));
    // The button of B starts at -51 and is 18 high, which puts its middle at -42.
    EXPECT_TRUE(IsNear(CenterOfText("B"), corner + KryMathVector(18.5, -42, 0)));
}

TEST_F(ViewpointMenu, NewEntriesWaitForTheNextShowAndRemovedButtonsLeaveNoGap) {
    Show();
    menu->AddVP("C", "");
    // An entry of this name exists, so its first image stays, as the last check of the image
    // shows.
    menu->AddVP("B", "I_FreeVP");
    EXPECT_EQ(menu->AddBodyItem("A", "other"), E_FAIL);
    // C is a known entry, but has no button to remove until the next show.
    EXPECT_EQ(menu->RemoveBodyItem("C"), E_FAIL);

    EXPECT_EQ(menu->RemoveBodyItem("A"), S_OK);
    // Removing the button alone keeps the entry; this call takes out the entry, so A does not come
    // back at the next show.
    menu->RemoveVP("A");
    EXPECT_EQ(TextsUnder(Display()), (Texts{"Title", "B"}));
    // B has moved up into the place of A.
    EXPECT_TRUE(IsNear(Item("B").PositionInFatherRef(), PoseAt(0, 0, 0)));

    Hide();
    Show();
    EXPECT_EQ(TextsUnder(Display()), (Texts{"Title", "B", "C"}));
    EXPECT_EQ(ImageOf(Item("B")), "I_Capture.png");

    EXPECT_EQ(menu->DestroyBody(), S_OK);
    EXPECT_EQ(TextsUnder(Display()), Texts{"Title"});
}

TEST_F(ViewpointMenu, KeepsNamesAndDataInStep) {
    // The lists are added to the entries already there, and the data may be shorter than the
    // names: D comes out with empty data.
    menu->SetVPData({"C", "D"}, {"c"});
    menu->RemoveVP("absent");
    menu->RemoveVP("B");
    menu->ModifyVP("absent", "X");
    // Renaming keeps the place and the data of the entry, so E still has "c". Unknown names are
    // ignored.
    menu->ModifyVP("C", "E");

    KryListValKryString names{"before"};
    // The results are appended, so what the list held before stays in front.
    KryListValKryString data;
    menu->GetVPData(names, data);
    EXPECT_EQ(names, (KryListValKryString{"before", "A", "E", "D"}));
    EXPECT_EQ(data, (KryListValKryString{"I_FreeVP", "c", ""}));
}

TEST_F(ViewpointMenu, LabelsEachGripOnItsOwnHand) {
    scenario->componentPosition = [](unsigned int, unsigned int iId, KryMathTransformation& oLocal,
                                     KryMathTransformation&, float&, float&) {
        // The grip is turned as well, but the expected places below contain no rotation: the label
        // takes over the position alone.
        oLocal = PoseAt(0, iId, 0) * KryMathTransformation::Rotation(1.0, kAxisZ);
        return true;
    };
    EXPECT_EQ(menu->DisplayGripName(2, "replaced", nullptr), S_OK);
    // Replaces the first label, so for this grip no device and the headset mean the same hand. The
    // backslash and the n are two characters in the text, and they split it into two lines.
    EXPECT_EQ(menu->DisplayGripName(2, "up\\ndown", headset.handle), S_OK);
    EXPECT_EQ(menu->DisplayGripName(10, "left", nullptr), S_OK);
    room.ic->RecursiveDispatchSUIEntityUpdated();

    // A label lies flat, so its Y is the hand's Z. Its text is 9 away from either end of its box.
    EXPECT_EQ(TextsUnder(Display()), (Texts{"up", "down", "left"}));
    // Grip 2 belongs to the hand at x = 200 and grip 10 to the one at -200. The centres come to x
    // = 175 and x = -295.
    EXPECT_TRUE(IsNear(CenterOfText("down"), {200 - 10 - 9 - 6, 1200, -300 + 2 - 3}));
    EXPECT_TRUE(IsNear(CenterOfText("left"), {-200 - 110 + 9 + 6, 1200, -300}));

    // The labels belong to the menu and leave the scene with it.
    menu.Reset();
    EXPECT_TRUE(ShownUnder(Display()).empty());
}

TEST_F(ViewpointMenu, RefusesAGripRepThatIsMissingOrAlreadyThere) {
    EXPECT_EQ(menu->AddGripRep(2, nullptr, "name", nullptr), E_FAIL);
    auto* const rep = new QoSUI2DTextRep("text", "", true);
    EXPECT_EQ(menu->AddGripRep(2, rep, "name", nullptr), S_OK);
    // The same representation cannot be added twice, and the scene shows its text once.
    EXPECT_EQ(menu->AddGripRep(2, rep, "name", nullptr), E_FAIL);
    EXPECT_EQ(TextsUnder(Display()), Texts{"text"});
}

TEST_F(ViewpointMenu, WorksWithoutAViewerAndOutlivesItsOwn) {
    Show();
    viewer.Destroy();
    // The viewer is gone while the menu is still shown; hiding and showing must work without it.
    Hide();
    Show();
    EXPECT_EQ(menu->Body()->NbManips(), 2);

    menu = qoMake<QoViewpointMenu>("QoViewpointMenu", nullptr, KryCommandMode::Undefined);
    menu->AddVP("A", "a");
    Show();
    EXPECT_DOUBLE_EQ(Item("A").LayoutWidth(), 160);
    // Buttons get their full size without a viewer, but a grip label is refused.
    EXPECT_EQ(menu->DisplayGripName(2, "name", nullptr), E_FAIL);
}

TEST(MenuResources, EveryKeyHasATextOfItsOwn) {
    std::set<KryUnicodeString> texts{""};
    for (const char* const key :
         {"VPMenu.VRViewpointsTitle.Name", "VPMenu.DesktopViewpointsTitle.Name", "VPMenu.CreateViewpoint.Name",
          "VPMenu.DeleteViewpoint.Name", "VPCreation.VR.Name", "SwitchMenu.Title.Name",
          "SwitchMenu.NavigationNext.Name", "SwitchMenu.ProductExplore.Name", "SwitchMenu.Cameras.Name",
          "SwitchMenu.Capture.Name", "SwitchMenu.Interaction.Name"})
        EXPECT_TRUE(texts.insert(KryMsgCatalog::BuildMessage(kViewpointsMenuCatalog, key)).second) << key;
}

TEST(MenuResources, EveryIconCanBeReadInBothItsForms) {
    // The names have to be strings, not plain character pointers, for the ending to be added
    // below. Thirteen icons in two forms make 26 images, such as I_Capture.png and
    // I_Capture_Active.png.
    for (const std::string icon : {"I_CreateVP", "I_DeleteVP", "I_FlyingVP", "I_StandingVP", "I_FreeVP",
                                   "I_NavigationNext", "I_ProductExplore", "I_QoCamerasCommand", "I_Capture",
                                   "I_VR_Interaction", "I_QO_CommandsMenu_Open", "I_QO_Menu_Open", "I_QO_Menu_Close"}) {
        for (const char* const ending : {".png", "_Active.png"}) {
            const auto image = KryMakeRep<QoSUIImageRep>(1.0F, 1.0F, icon + ending);
            EXPECT_NE(ShownUnder(*image).at(0).texture, nullptr) << icon << ending;
        }
    }
}

} // namespace
