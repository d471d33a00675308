/*
 * Drives a hand-held menu through simulated headset input and checks what a stylus press
 * activates, what gains focus, where the laser is drawn and what is left registered afterwards.
 * The fixture switches the headset's events on, puts the carrying hand at the origin and records
 * the name of each activated item. A typical test shows the menu, aims the right tracker at an
 * item's centre with PointAt() and clicks the trigger. The order matters: a menu hears the stylus
 * if the toggle was active when the menu was shown. The last two tests check who holds editors and
 * their targets.
 */
#include "MenuFixture.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "widgets/menu/KryNRStylusDeviceSmartMenuEditor.h"

namespace {

using Names = std::vector<std::string>;

constexpr QoAtomicID kPointer = QoHeadsetIDs::kRight.tracker;
constexpr QoAtomicID kCarrier = QoHeadsetIDs::kLeft.tracker;
constexpr QoAtomicID kTrigger = QoHeadsetIDs::kRight.triggerButton;

/// The menu, with the headset's events going to the stylus editors.
struct SmartMenuEditor : MenuFixture {
    SmartMenuEditor() {
        toggle->Activate();
        // With the carrying hand at the identity pose and roomFromMenu left at its default, menu
        // coordinates and room coordinates coincide, so tests that do not move the hand can aim
        // directly.
        headset->SetTracker(kCarrier, {});
        const auto listener = qoFunctionHandler<QoManipulatorEventArgs>([this](const QoManipulatorEventArgs& iArgs) {
            activated.push_back(iArgs.Name().Utf8());
            // The name is recorded before the reaction runs, so it survives a reaction that hides
            // or releases the menu.
            if (onActivated)
                onActivated();
        });
        menu->AddHandler(QoViewpointMenu::ItemActivatedEvent(), listener.Get(), QoManipulator::kWidgetHandlerOption);
    }

    // Despite the call to BoxInWorld(), the result counts as menu coordinates here: callers still
    // multiply it by roomFromMenu to reach the room.
    KryMathPoint CenterOf(const char* iName) const { return Item(iName).GeometricalArea(false)->BoxInWorld().Center(); }

    /// Two updates: the first may be needed to activate the body.
    void PointAt(const KryMathPoint& iPointInMenu) const {
        // The laser starts 40 along the tracker's negative Z axis, so the tracker is held 40
        // further out to bring that start to the requested point. For a target at z = 100 the
        // tracker goes to z = 140.
        const KryMathVector held = iPointInMenu.AsVector() + kAxisZ * 40;
        for (int update = 0; update < 2; ++update)
            headset->SetTracker(kPointer, roomFromMenu * KryMathTransformation::Translation(held));
    }

    /// The spheres at the ends of the laser.
    std::vector<KryMathPoint> LaserEnds() const {
        std::vector<KryMathPoint> ends;
        for (const Shown& shown : ShownUnder(Display())) {
            // The colour is what separates the laser's ends from everything else under the
            // display. Order is kept: the pointer's end first, then the item's.
            if (shown.color == KryColor{66, 162, 218, 50})
                ends.push_back(shown.worldBox.GetCenter());
        }
        return ends;
    }

    int RecognizerCount() const { return viewer->GetStylusDevice()->GetQoStylusDevice()->GetGestureRecognizerCount(); }

    const QoUnknownPtr<QoSUIDeviceEventsToggle> toggle =
        QoSUIDeviceEventsToggle::Create(room.ic, bundle, {headset.handle});
    // Must be set by a test that moves the hand or offsets the menu, because PointAt() relies on
    // it.
    KryMathTransformation roomFromMenu;
    Names activated;
    // Runs inside the menu's own activation event, while the press is still being handled.
    std::function<void()> onActivated;
};

TEST_F(SmartMenuEditor, APressActivatesTheItemPointedAtOnce) {
    Show();
    PointAt(CenterOf("B"));
    // A click of another button over the same item must not count as a press.
    headset.Click(QoHeadsetIDs::kRight.padButton);
    EXPECT_EQ(activated, Names{});

    headset->SetButton(kTrigger, true);
    // Checked before the button is released, which proves that the press activates and not the
    // release.
    EXPECT_EQ(activated, Names{"B"});
    headset->SetButton(kTrigger, false);
    EXPECT_EQ(ImageOf(Item("B")), "I_Capture_Active.png");
    headset.Click(kTrigger);
    EXPECT_EQ(activated, Names{"B"}) << "a released item ignores presses until it has slept";

    // Aiming at A lets B fall asleep, so that B accepts a press again when the pointer returns.
    PointAt(CenterOf("A"));
    PointAt(CenterOf("B"));
    headset.Click(kTrigger);
    EXPECT_EQ(activated, (Names{"B", "B"}));
}

TEST_F(SmartMenuEditor, WaitsForThePointerToComeNearThenFollowsItAnywhere) {
    Show();
    headset->SetTracker(kCarrier, {});
    EXPECT_EQ(menu->Body()->State(), QoManipulatorState::Sleeping) << "the pointer is not tracked";

    // The body is 10 deep, so it reaches 200 to either side.
    PointAt(CenterOf("A") + kAxisZ * 201);
    // At 201 the pointer is just beyond the reach of 200, so the press finds a sleeping body: no
    // laser and no activation.
    headset.Click(kTrigger);
    EXPECT_EQ(menu->Body()->State(), QoManipulatorState::Sleeping);
    EXPECT_TRUE(LaserEnds().empty());
    EXPECT_EQ(activated, Names{});

    // At 199 the body wakes. The focus that follows gives a single pulse, and moving 10 sideways
    // over the same item adds none.
    PointAt(CenterOf("A") + kAxisZ * 199);
    PointAt(CenterOf("A") + kAxisX * 10);
    EXPECT_EQ(Item("A").ControlState(), kControlNormal | kControlFocused);
    EXPECT_EQ(headset->Pulses().size(), 1U);

    // Once the body is awake distance no longer matters: 5000 away and 50 off centre, B still
    // takes the focus from A, with one more pulse.
    PointAt(CenterOf("B") + KryMathVector(0, -50, 5000));
    EXPECT_EQ(Item("A").ControlState(), kControlNormal);
    EXPECT_EQ(Item("B").ControlState(), kControlNormal | kControlFocused);
    EXPECT_EQ(headset->Pulses().size(), 2U);
}

TEST_F(SmartMenuEditor, LinksPointerAndItemWhereverHandOffsetAndRoomPutThem) {
    const KryMathTransformation sceneFromRoom = PoseAt(1000, 0, 0) * UprightRoom();
    const KryMathTransformation roomFromHand = PoseAt(-200, 1200, -300) * KryMathTransformation::Rotation(1.0, kAxisY);
    const KryMathTransformation handFromMenu = PoseAt(60, 20, 0);
    room.ic->SetMatrix(sceneFromRoom);
    headset->SetTracker(kCarrier, roomFromHand);
    menu->SetOffsetTransfoInLocalRef(handFromMenu);
    // Read from right to left: menu to hand, then hand to room. It has to match the poses given to
    // the headset and the menu, or PointAt() would aim elsewhere.
    roomFromMenu = roomFromHand * handFromMenu;
    Show();

    // Goes close to an item first so that the body is awake before the pointer moves back to 100
    // in front of B.
    PointAt(CenterOf("A"));
    const KryMathPoint pointer = CenterOf("B") + kAxisZ * 100;
    PointAt(pointer);
    const std::vector<KryMathPoint> ends = LaserEnds();
    ASSERT_EQ(ends.size(), 2U);
    // The laser is drawn in the scene, so the expected ends also need sceneFromRoom, which
    // PointAt() leaves out.
    EXPECT_TRUE(IsNear(ends[0], sceneFromRoom * roomFromMenu * pointer, 0.1));
    EXPECT_TRUE(IsNear(ends[1], sceneFromRoom * roomFromMenu * CenterOf("B"), 0.1));
}

TEST_F(SmartMenuEditor, APressAfterTheItemPointedAtIsRemovedDoesNothing) {
    Show();
    PointAt(CenterOf("B"));
    // A weak pointer shows that removal really destroys the item, although the pointer still aims
    // at it and the editor could have kept it alive.
    const QoWeakPtr<QoManipulator> item = &Item("B");
    menu->RemoveBodyItem("B");
    EXPECT_FALSE(item);
    headset.Click(kTrigger);
    EXPECT_EQ(activated, Names{});

    // Aiming anew must find the item that remains, so the removal has not left the editor stuck.
    PointAt({});
    headset.Click(kTrigger);
    EXPECT_EQ(activated, Names{"A"});
}

TEST_F(SmartMenuEditor, AListenerMayHideRefillOrReleaseTheMenuAndNothingRemains) {
    // Releasing the menu has to come last, since each pass begins by showing it. The third
    // reaction removes B, yet the fourth pass expects it again, so Show() must refill the menu.
    const std::function<void()> reactions[] = {
        [this] { Hide(); },
        [this] {
            Hide();
            Show();
        },
        [this] { menu->RemoveBodyItem("B"); },
        [this] { menu.Reset(); },
    };
    for (const auto& reaction : reactions) {
        onActivated = reaction;
        Show();
        // Exactly two on each pass: a recognizer left over from an earlier reaction would raise
        // the count.
        EXPECT_EQ(RecognizerCount(), 2);
        PointAt(CenterOf("B"));
        headset.Click(kTrigger);
        // Taking the names out also empties the record for the next pass.
        EXPECT_EQ(std::exchange(activated, {}), Names{"B"});

        if (menu)
            Hide();
        // Sends two more updates after the menu has gone, so anything that still listened would
        // have a chance to draw or register again.
        PointAt({});
        EXPECT_EQ(RecognizerCount(), 0);
        EXPECT_TRUE(ShownUnder(Display()).empty());
    }
}

TEST_F(SmartMenuEditor, AMenuShownBeforeTheStylusRunsIsDeafUntilShownAgain) {
    toggle->Deactivate();
    Show();
    toggle->Activate();
    PointAt(CenterOf("A"));
    headset.Click(kTrigger);
    EXPECT_EQ(activated, Names{});

    Hide();
    Show();
    PointAt(CenterOf("A"));
    headset.Click(kTrigger);
    EXPECT_EQ(activated, Names{"A"});
}

TEST_F(SmartMenuEditor, AnyWidgetUnregistersTheEditorThatItStillHoldsAsItDies) {
    // Makes the inherited SetStylusDeviceEditor() callable from the test.
    struct Widget final : QoManipulator {
        using QoManipulator::QoManipulator;
        using QoManipulator::SetStylusDeviceEditor;
    };
    VisStylusDevice& stylus = *viewer->GetStylusDevice();
    const auto makeEditor = [&] {
        return qoMake<KryNRStylusDeviceSmartMenuEditor>(nullptr, stylus.GetQoStylusDevice(), viewer.Get());
    };
    const auto makeWidget = [&](const QoUnknownPtr<KryNRStylusDeviceSmartMenuEditor>& iEditor) {
        auto widget = qoMake<Widget>(menu->RepDisplayer(), "widget", KryCommandMode::Undefined);
        widget->SetStylusDeviceEditor(iEditor);
        EXPECT_EQ(stylus.AddDeviceEditor(iEditor.Get()), S_OK);
        return widget;
    };
    const auto kept = makeEditor();
    makeWidget(kept).Reset();
    // The test still holds the editor, so this failure can't come from a dead object: the dying
    // widget had already unregistered it.
    EXPECT_EQ(stylus.RemoveDeviceEditor(kept.Get()), E_FAIL) << "it was still registered";

    QoWeakPtr<KryNRStylusDeviceSmartMenuEditor> released;
    // The lambda's own strong reference ends with it, leaving the widget to keep the editor alive
    // once the viewer is destroyed.
    auto survivor = [&] {
        const auto editor = makeEditor();
        released = editor;
        return makeWidget(editor);
    }();
    viewer.Destroy();
    EXPECT_TRUE(released);
    // The widget dies after the viewer, so its clean-up must cope with a stylus device that no
    // longer exists.
    survivor.Reset();
    EXPECT_FALSE(released) << "the widget still held it";
}

TEST(SmartMenuEditorTargets, AreHeldOnceEach) {
    const auto editor = qoMake<KryNRStylusDeviceSmartMenuEditor>(nullptr, nullptr, nullptr);
    // The widget's local owner ends with the lambda, so from here the editor's reference keeps the
    // target alive.
    const QoWeakPtr<QoManipulator> target = [&] {
        auto widget = MakeWidget("target", {1, 1, 1});
        EXPECT_EQ(editor->AddTarget(widget.Get()), S_OK);
        EXPECT_EQ(editor->AddTarget(widget.Get()), E_FAIL);
        return widget;
    }();
    EXPECT_EQ(editor->AddTarget(nullptr), E_FAIL);
    EXPECT_EQ(editor->RemoveTarget(nullptr), E_FAIL);
    EXPECT_EQ(editor->RemoveTarget(target.Get()), S_OK);
    // One removal is enough to free the widget, so the refused second AddTarget() left no extra
    // reference.
    EXPECT_FALSE(target);
}

} // namespace
