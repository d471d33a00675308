/*
 * Checks how a controller entity stores stickers by item and slot, meshes and texts, and how it
 * reaches out to a render model and to a scenario's navigation. Collected turns what a controller
 * reports into one list, so an assertion can compare it whole. Two local classes stand at the far
 * end of the outgoing calls: one answers sticker positions, the other records stick switches. A
 * controller reaches a navigation only after the scenario of its own room has been registered.
 */
#include "core/entities/QoSUIController.h"

#include "core/QoSUIBehaviour.h"
#include "core/entities/QoSUIComponentSwitch.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/UpdateCounter.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr auto kButton = QoAtomicType::BUTTON;
constexpr auto kAnalog = QoAtomicType::ANALOG;

/// Encodes what it is asked in the coordinates that it answers.
class StickerModel final : public QoRefCounted, public QoStickerPoseSource {
    void GetStickerPose(QoAvatar::Role iRole, int iSlot, int iCount, bool iFlag, double& oX,
                        double& oY) const override {
        // Role 2 with slot 1 gives 21, and three slots with the flag set give 3, so two numbers
        // show all four arguments.
        oX = static_cast<int>(iRole) * 10.0 + iSlot;
        oY = iFlag ? iCount : -iCount;
    }
};

using Toggles = std::vector<std::tuple<bool, QoAtomicType::Type, QoAtomicID>>;

/// Has the class name under which controllers look for the navigation.
class QoSUINavigationBehaviour final : public QoSUIBehaviour, public QoSUIComponentSwitch {
    QO_DECLARE_CLASS(QoSUINavigationBehaviour, QoSUIBehaviour)

public:
    HRESULT Activate() override { return S_OK; }
    HRESULT Deactivate() override { return S_OK; }
    void Step(double /*iDeltaTime*/) override {}
    void ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iIndex) override {
        toggles.emplace_back(iOn, iType, iIndex);
    }

    Toggles toggles;
};

/// A registered scenario of that room, with a navigation.
QoUnknownPtr<QoSUINavigationBehaviour> RegisterNavigatingScenario(const TestRoom& iRoom) {
    auto navigation = qoMake<QoSUINavigationBehaviour>();
    const auto scenario = qoMake<TestScenario>();
    scenario->_pSUIInteractionContext = iRoom.ic;
    scenario->m_behaviours = {navigation};
    // The local reference to the scenario ends with this function, so controllers find it later
    // through its registration.
    scenario->Register();
    return navigation;
}

QoSUIComponentTextures Collected(const QoUnknownPtr<QoSUIController>& iController, const char* iMode = "") {
    QoSUIComponentTextures entries;
    iController->CollectTooltips(iMode, entries);
    return entries;
}

class Controller : public testing::Test {
protected:
    // These two belong to no room, unlike the controllers that a TestRoom adds.
    QoUnknownPtr<QoSUIController> left = qoMake<QoSUIController>(QoSUISide::Left);
    QoUnknownPtr<QoSUIController> right = qoMake<QoSUIController>(QoSUISide::Right);
};

TEST_F(Controller, PutsEachItemsStickerOnTheButtonOfItsSide) {
    // The position in a list is the item number: item 3 sits on button 12 on the left and on
    // button 4 on the right. Button 21 stands for item 4 on both sides.
    const std::vector<QoAtomicID> leftButtons{8, 9, 10, 12, 21, 14, 15, 13, 11};
    const std::vector<QoAtomicID> rightButtons{0, 1, 2, 4, 21, 6, 7, 5, 3};
    for (const auto& [controller, buttons] : {std::pair(left, leftButtons), std::pair(right, rightButtons)}) {
        QoSUIComponentTextures expected;
        for (int item = 0; const QoAtomicID button : buttons) {
            // The slots must exist before the sticker is set. Item n gets n + 1 of them, so each
            // button has a distinct count and a wrong mapping shows.
            controller->SetTooltipCount(item, item + 1, true);
            controller->SetTooltip(item, "NavJump_Idle", 0.05, 0);
            expected.push_back({button, kButton, 0, 0.05, "NavJump_Idle"});

            int count = 0;
            bool flag = false;
            controller->GetTooltipLayout(button, count, flag);
            EXPECT_EQ(std::pair(count, flag), std::pair(++item, true));
        }
        EXPECT_EQ(Collected(controller), expected);
    }
}

TEST_F(Controller, KeepsStickersOnlyInSlotsThatExist) {
    // Item 2 has no slots yet, so slot 1 is refused just like the negative index.
    right->SetTooltip(2, "Early", 0.05, 1);
    right->SetTooltip(2, "Negative", 0.05, -1);
    EXPECT_TRUE(Collected(right).empty());

    right->SetTooltipCount(2, 3, true);
    right->SetTooltip(2, "T", 0.05, 1);
    EXPECT_EQ(Collected(right), (QoSUIComponentTextures{{2, kButton, 1, 0.05, "T"}}));

    // Going from three slots to one reports the lost slots 1 and 2 as blank entries of size 0.03,
    // which replaces the sticker "T". Slot 0 never had a sticker and stays out of the list.
    right->SetTooltipCount(2, 1, false);
    EXPECT_EQ(Collected(right), (QoSUIComponentTextures{{2, kButton, 1, 0.03, ""}, {2, kButton, 2, 0.03, ""}}));
}

TEST_F(Controller, HasNoSlotsOnAnUnknownItem) {
    int count = 0;
    bool flag = true;
    right->GetTooltipLayout(16, count, flag);
    EXPECT_EQ(std::pair(count, flag), std::pair(1, false));
    right->GetTooltipCount(9, count, flag);
    EXPECT_EQ(count, 1);
    // The attempt makes no slot, yet it changes the count reported for item 9 from 1 to 0.
    right->SetTooltip(9, "T", 0.05, 0);
    right->GetTooltipCount(9, count, flag);
    EXPECT_EQ(count, 0);
}

TEST_F(Controller, ShowsTheModesPadTexturesWhileItNavigates) {
    // Only button 3 and axes 0 and 1 pass on the right controller. Button 5 and axis 10 are
    // dropped, and so is the second entry for button 3, which follows an axis.
    right->SetModeTextures({{"Fly",
                             {{3, kButton, 4, 1.0, "Click"},
                              {0, kAnalog, 0, 1.0, "Move"},
                              {5, kButton, 0, 1.0, "OtherButton"},
                              {10, kAnalog, 0, 1.0, "OtherSide"},
                              {3, kButton, 0, 1.0, "ClickAfterAnAxis"},
                              {1, kAnalog, 0, 1.0, "Turn"}}}});
    right->SetTooltip(8, "Pad", 0.05, 0);
    const QoSUIComponentTexture pad{3, kButton, 0, 0.05, "Pad"};

    // The pad's own sticker comes first. Mode entries keep their order but not their slot and
    // size: "Click" goes in with 4 and 1.0 and comes out with 0 and -1.0.
    EXPECT_EQ(Collected(right, "Fly"),
              (QoSUIComponentTextures{
                  pad, {3, kButton, 0, -1.0, "Click"}, {0, kAnalog, 0, -1.0, "Move"}, {1, kAnalog, 0, -1.0, "Turn"}}));
    EXPECT_EQ(Collected(right, "Walk"), QoSUIComponentTextures{pad});
    // With navigation off, a second copy of the pad's sticker takes the place of the mode's
    // textures.
    right->SetNavigationEnabled(false);
    EXPECT_EQ(Collected(right, "Fly"), (QoSUIComponentTextures{pad, pad}));
}

TEST_F(Controller, AsksTheRenderModelForAStickersPlaceWhileThatLives) {
    auto model = qoMake<StickerModel>();
    right->SetAvatarRenderModel(model);
    right->SetTooltipCount(2, 3, true);
    right->SetTooltip(2, "T", 0.05, 1);
    const auto tooltip = [&] {
        std::tuple<KryUnicodeString, double, double, double> values{"", 0.0, -1.0, -1.0};
        auto& [texture, size, x, y] = values;
        QoISUIController_var(right)->GetTooltip(2, texture, size, x, y, 1);
        return values;
    };

    EXPECT_EQ(tooltip(), std::tuple(KryUnicodeString("T"), 0.05, 21.0, 3.0));
    // Drops the test's only reference, and the controller must not keep the model alive. Texture
    // and size still come from the slot, while the coordinates are -1 again.
    model.Reset();
    EXPECT_EQ(tooltip(), std::tuple(KryUnicodeString("T"), 0.05, -1.0, -1.0));
}

TEST_F(Controller, FallsBackOnTheMeshForEveryType) {
    EXPECT_EQ(left->GetComponentMesh(3), "");
    left->SetComponentMesh("A", QoSUIController::kEveryComponentType);
    left->SetComponentMesh("B", 3);
    EXPECT_EQ(left->GetComponentMesh(3), "B");
    EXPECT_EQ(left->GetComponentMesh(5), "A");
    // A mesh for every type also replaces the one set for type 3 alone, so the later call wins.
    left->SetComponentMesh("C", QoSUIController::kEveryComponentType);
    EXPECT_EQ(left->GetComponentMesh(3), "C");
}

TEST_F(Controller, AnnouncesFlagsMeshesAndTextsButNotStickers) {
    const UpdateCounter updates(left, QoSUIController::QoSUIControllerUpdated());
    left->SetTooltipCount(1, 2, false);
    left->SetTooltip(1, "T", 0.05, 0);
    left->SetModeTextures({});
    EXPECT_EQ(updates.Count(), 0);

    const auto textOf = [&](int iItem) {
        // A text that no item has, so an argument left unwritten reveals a missing tooltip.
        KryUnicodeString text = "none";
        left->GetItemTooltip(iItem, text);
        return text;
    };
    left->SetDisplayed(true);
    left->SetAnalogFeedback(false);
    left->SetComponentMesh("A", 1);
    left->SetItemTooltip(1, "Menu");
    left->SetItemTooltip(2, "Air grab");
    left->RemoveItemTooltip(1);
    EXPECT_EQ(textOf(1), "none");
    EXPECT_EQ(textOf(2), "Air grab");
    left->ClearItemTooltips();
    EXPECT_EQ(textOf(2), "none");
    // Two settings, one mesh, two texts, one removal and one clearing make seven; reading the
    // texts adds nothing.
    EXPECT_EQ(updates.Count(), 7);
}

TEST_F(Controller, SwitchesItsStickOnlyInTheScenarioOfItsOwnRoom) {
    TestRoom room;
    TestRoom otherRoom;
    room.AddControllers();
    otherRoom.AddControllers();
    const auto own = RegisterNavigatingScenario(room);
    // Registered last, so a controller that took the newest scenario would wrongly switch this
    // navigation.
    const auto registeredLater = RegisterNavigatingScenario(otherRoom);

    room.leftController->SetNavigationEnabled(false);
    room.leftController->SetNavigationEnabled(false);
    // The repeated call sends nothing, which leaves one pair for axes 10 and 11. The exchange also
    // empties the record for the next step.
    EXPECT_EQ(std::exchange(own->toggles, {}), (Toggles{{false, kAnalog, 10}, {false, kAnalog, 11}}));

    // A refresh sends the current state even without a change: off for the left side, on for the
    // right one, which nobody has switched.
    room.leftController->RefreshNavigationEnabled();
    room.rightController->RefreshNavigationEnabled();
    EXPECT_EQ(own->toggles,
              (Toggles{{false, kAnalog, 10}, {false, kAnalog, 11}, {true, kAnalog, 0}, {true, kAnalog, 1}}));
    EXPECT_TRUE(registeredLater->toggles.empty());

    // Neither one of no room nor one whose scenario the manager does not know reaches any.
    right->SetNavigationEnabled(false);
    TestRoom unregistered;
    unregistered.AddControllers();
    unregistered.rightController->SetNavigationEnabled(false);
    EXPECT_EQ(own->toggles.size(), 4U);
    EXPECT_TRUE(registeredLater->toggles.empty());
}

} // namespace
