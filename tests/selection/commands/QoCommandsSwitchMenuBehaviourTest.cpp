/*
 * Runs the commands menu in a simulated headset scenario and checks which commands are active,
 * what the menu shows and what the controller's hint says. Tests offer commands, call Start, and
 * then alternate controller input with steps of the menu. Input takes effect on the hint and on
 * closing at once, while showing the menu and starting or stopping commands wait for a step after
 * a delay on the test clock. The helpers Open, Pick and ActiveAfter each cover one part of that
 * cycle.
 */
#include "selection/commands/QoCommandsSwitchMenuBehaviour.h"

#include "navigation/QoSUINavigationBehaviour.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/SelectInteraction.h"
#include "support/TestMain.h"
#include "support/TestScenario.h"

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;
using Type = QoCommandsSwitchMenuBehaviour::QoCommandType;
using Types = std::vector<Type>;
using Texts = std::vector<std::string>;

// The shortest wait that is enough: after 100 ticks nothing has changed, after 101 it has.
constexpr QoTicks kWait = 101;
constexpr KryMathTransformation kHandFromMenuButton = PoseAt(0, 100, 20);

/// A running headset scenario with the air grab, the navigation and the interaction as its commands.
class CommandsMenu : public testing::Test {
protected:
    CommandsMenu() {
        // A fixed start makes the waits exact, as time then moves only when a test advances it.
        QoClock::Set(1000);
        avatar.room.AddControllers();
        scenario->_pSUIInteractionContext = ic;
        scenario->m_devices = {headset.handle};
        scenario->componentPosition = [](unsigned int iType, unsigned int iId, KryMathTransformation& oLocal,
                                         KryMathTransformation&, float&, float&) {
            // Gives the one button an offset of its own and every other component the identity.
            // Pick uses the same offset to aim, so the two have to agree.
            oLocal = iType == QoAtomicType::BUTTON && iId == 9 ? kHandFromMenuButton : KryMathTransformation();
            return true;
        };
        scenario->Register();
        scenario->Activate(viewer.Get());
        toggle->Activate();
        headset->SetTracker(kLeft.tracker, {});
        for (const Type type : {Type::AirGrab, Type::NavigationNext, Type::Interaction})
            Offer(type);
    }

    // The default is evaluated at each call, so every type offered without a command gets a
    // recording behaviour of its own. Offering a type again replaces its command.
    void Offer(Type iType, const QoUnknownPtr<QoSUIBehaviour>& iCommand = qoMake<RecordingBehaviour>()) {
        commands[iType] = QoISUIBehaviour_var(iCommand);
    }

    void Start() {
        // The menu is created from the commands as they stand, so tests make their offers before
        // this.
        menu = QoCommandsSwitchMenuBehaviour::Create(viewer.Get(), {headset.handle}, ic, commands);
        ASSERT_EQ(menu->Activate(), S_OK);
    }

    /// The commands that are active after a step so much later.
    Types ActiveAfter(QoTicks iTicks) const {
        QoClock::Advance(iTicks);
        // The delay is measured on the clock, not by the step's argument, which can stay zero.
        menu->Step(0.0);
        Types active;
        for (const auto& [type, command] : commands) {
            // A type can be present with an empty command, which counts as not active.
            if (command && command->IsActivated())
                active.push_back(type);
        }
        return active;
    }

    // Returns what still runs while the menu is open, which is nothing unless the selection is
    // kept running.
    Types Open() const {
        headset.Click(kRight.menuButton);
        return ActiveAfter(kWait);
    }

    /// Points at an item, counted from 0, and pulls the trigger.
    void Pick(int iItem) const {
        // Items lie 20 apart, going down: item 0 is aimed at with y = -22, item 1 with -42.
        const KryMathTransformation menuFromPointer = PoseAt(80, -22 - 20 * iItem, 50);
        for (int update = 0; update < 2; ++update)
            headset->SetTracker(kRight.tracker, PoseAt(60, 0, 0) * kHandFromMenuButton * menuFromPointer);
        headset.Click(kRight.triggerButton);
    }

    // Waits twice, once for the menu to appear and once for the picked command to start.
    Types OpenAndPick(int iItem) const {
        Open();
        Pick(iItem);
        return ActiveAfter(kWait);
    }

    Texts Shown() const { return TextsUnder(*viewer.DisplayViewpoint(0).GetBag()); }

    /// The label and the icon of the right controller's menu button.
    Texts Hint() const {
        KryUnicodeString label;
        KryUnicodeString icon;
        double size = 0.0;
        double place = 0.0;
        avatar.room.rightController->GetItemTooltip(kMenuItem, label);
        // Only the icon matters here; the size and the place are filled in and dropped.
        avatar.room.rightController->GetTooltip(kMenuItem, icon, size, place, place, 0);
        return {label.Utf8(), icon.Utf8()};
    }

    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar;
    // Refers into the avatar, so the avatar has to be declared first. The toggle in turn needs the
    // context, the bundle and this headset.
    const TestDevice& headset = avatar.headset;
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    const QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
    const QoUnknownPtr<QoSUIDeviceEventsToggle> toggle = QoSUIDeviceEventsToggle::Create(ic, bundle, {headset.handle});
    QoCommandsSwitchMenuBehaviour::Commands commands;
    QoUnknownPtr<QoCommandsSwitchMenuBehaviour> menu;
};

TEST_F(CommandsMenu, StartsWithTheNavigationAndSwitchesToThePickedCommandAfterAWait) {
    Start();
    EXPECT_EQ(Hint(), (Texts{"Display Menu", "I_QO_CommandsMenu_Open"}));
    EXPECT_EQ(ActiveAfter(100), Types{});
    EXPECT_EQ(ActiveAfter(1), Types{Type::NavigationNext});

    headset.Click(kRight.menuButton);
    // The hint changes with the click, but the navigation runs on until the wait is over, when it
    // stops and the menu appears. The trailing blanks belong to the label.
    EXPECT_EQ(Hint(), (Texts{"Hide Menu   ", "I_QO_Menu_Close"}));
    EXPECT_EQ(ActiveAfter(100), Types{Type::NavigationNext});
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(ActiveAfter(1), Types{});
    EXPECT_EQ(Shown(), (Texts{"Commands", "Navigate", "Select and examine"}));

    Pick(1);
    EXPECT_EQ(Shown(), Texts{});
    // The label is that of the start again, but the icon is a different one.
    EXPECT_EQ(Hint(), (Texts{"Display Menu", "I_QO_Menu_Open"}));
    EXPECT_EQ(ActiveAfter(100), Types{});
    // One item can start several commands: the interaction brings the air grab with it.
    EXPECT_EQ(ActiveAfter(1), (Types{Type::AirGrab, Type::Interaction}));

    // Stopped from outside, the air grab must stay off: later steps do not start the picked
    // commands again.
    commands[Type::AirGrab]->Deactivate();
    EXPECT_EQ(ActiveAfter(kWait), Types{Type::Interaction}) << "a switch is made once";
}

TEST_F(CommandsMenu, HasAnItemForEachCommandThatIsOffered) {
    for (const Type type : {Type::Navigation, Type::ProductExplore, Type::Cameras, Type::Capture})
        Offer(type);
    // An empty command gets no item. The two navigation types share one, and picking it starts
    // NavigationNext.
    commands[Type::Selection] = {};
    Start();
    Open();
    EXPECT_EQ(Shown(),
              (Texts{"Commands", "Navigate", "Explore the product", "Viewpoints", "Capture", "Select and examine"}));
    // Closes the menu again, since the click in OpenAndPick has to open it.
    headset.Click(kRight.menuButton);

    int item = 0;
    for (const Type type : {Type::NavigationNext, Type::ProductExplore, Type::Cameras, Type::Capture})
        EXPECT_EQ(OpenAndPick(item++), Types{type});
}

TEST_F(CommandsMenu, ClosingItReturnsToTheLastChoiceUnlessItWasOpenedTwice) {
    Start();
    OpenAndPick(1);
    Open();
    headset.Click(kRight.menuButton);
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(ActiveAfter(kWait), (Types{Type::AirGrab, Type::Interaction}));

    // Two clicks without a wait between them, then a wait and a third click: here the last choice
    // does not come back and nothing is active.
    headset.Click(kRight.menuButton);
    Open();
    headset.Click(kRight.menuButton);
    EXPECT_EQ(ActiveAfter(kWait), Types{});
}

TEST_F(CommandsMenu, HearsOnlyItsOwnButtonAndOnlyWhileActive) {
    Start();
    EXPECT_EQ(menu->Activate(), E_FAIL);
    headset.Click(kLeft.menuButton);
    EXPECT_EQ(ActiveAfter(kWait), Types{Type::NavigationNext});

    EXPECT_EQ(menu->Deactivate(), S_OK);
    EXPECT_EQ(menu->Deactivate(), E_FAIL);
    // The inactive menu ignores both the click and the step, and its deactivation has left the
    // navigation running.
    EXPECT_EQ(Open(), Types{Type::NavigationNext});
    EXPECT_EQ(Shown(), Texts{});
}

TEST_F(CommandsMenu, RunsTheNavigationWithoutADeviceOrAUser) {
    // Neither a device nor a user in the context is needed for activation or for the first command
    // to start.
    menu = QoCommandsSwitchMenuBehaviour::Create(viewer.Get(), {}, qoMake<QoSUIInteractionContext>(), commands);
    EXPECT_EQ(menu->Activate(), S_OK);
    EXPECT_EQ(ActiveAfter(kWait), Types{Type::NavigationNext});
}

TEST_F(CommandsMenu, KeepsTheSelectionRunningOnRequestButNotWhileExploring) {
    const auto interaction = MapSelectInteraction(avatar);
    const auto selection =
        QoSUISelectionBehaviour::Create(ic, bundle, {headset.handle}, avatar.mappings, {interaction});
    // A selection without an avatar fails a check when it is activated.
    selection->SetAvatar(avatar.model);
    Offer(Type::Selection, selection);
    Offer(Type::ProductExplore);
    Start();
    EXPECT_EQ(ActiveAfter(kWait), Types{Type::NavigationNext});

    SetTestEnvironment("QO_SELECT_BEHAVIOR", "");
    // From here on the selection runs even with the menu open. Exploring stops it, and going back
    // to the navigation brings it back.
    EXPECT_EQ(Open(), Types{Type::Selection});
    Pick(1);
    EXPECT_EQ(ActiveAfter(kWait), Types{Type::ProductExplore});
    EXPECT_EQ(OpenAndPick(0), (Types{Type::NavigationNext, Type::Selection}));
}

TEST_F(CommandsMenu, TakesRotationsAndTheLeftStickFromTheNavigationWhileExploring) {
    const auto mode = qoMake<QoSUINavigationMode>("Walk", true);
    const auto turn = qoMake<QoSUINavigationRotate>("Turn");
    turn->SetAxis(kAxisZ);
    turn->SetSpeed(0.01);
    mode->AddTransform(turn);
    const auto move = qoMake<QoSUINavigationTranslate>("Move");
    move->SetAxis(kAxisX);
    move->SetSpeed(1.0);
    mode->AddTransform(move);
    avatar.mappings->AddAnalogMapping({"Vive.aHorizontal_1", "Turn"});
    avatar.mappings->AddAnalogMapping({"Vive.aVertical_1", "Move"});
    // Both sticks drive the move, so losing the left one can be told apart from losing rotations.
    avatar.mappings->AddAnalogMapping({"Vive.aVertical_2", "Move"});
    const auto navigation = QoSUINavigationBehaviour::Create(ic, {{"Walk", mode}}, {headset.handle}, avatar.mappings);
    scenario->m_behaviours = {navigation};
    // It stands for the other two as well, and so runs whichever is picked.
    for (const Type type : {Type::Navigation, Type::NavigationNext, Type::ProductExplore})
        Offer(type, navigation);
    Start();

    const auto moves = [&](QoAtomicID iAnalog) {
        headset->SetAnalog(iAnalog, 1.0);
        navigation->Step(10.0);
        headset->SetAnalog(iAnalog, 0.0);
        const bool hasMoved = !IsNear(ic->GetMatrix(), KryMathTransformation());
        // Puts the context back to the identity, so that each probe is judged by its own movement
        // alone.
        ic->SetMatrix({});
        return hasMoved;
    };
    OpenAndPick(1);
    // While exploring, the right stick loses its turn but keeps its move, and the left stick loses
    // its move. Picking the navigation gives both back.
    EXPECT_FALSE(moves(kRight.padX));
    EXPECT_FALSE(moves(kLeft.padY));
    EXPECT_TRUE(moves(kRight.padY));
    OpenAndPick(0);
    EXPECT_TRUE(moves(kRight.padX));
    EXPECT_TRUE(moves(kLeft.padY));
}

} // namespace
