/*
 * Checks the widget base class: its states, its children, its position and its area. A widget
 * whose hooks can be steered stands in for real ones, and a fixture links a father with two
 * children to a log that collects notifications from both levels. Most tests change something on
 * the father and then look at the log, the children or the update counters. Later tests follow the
 * area through replacement and the layout through changes of state.
 */
#include "widgets/manipulators/QoManipulator.h"

#include "platform/uitools/KryBexSubscription.h"
#include "support/Widgets.h"
#include "widgets/manipulators/QoStackManipulatorLayout.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using enum QoManipulatorState;

namespace {

/// A widget whose hooks a test steers.
class Probe final : public QoManipulator {
public:
    explicit Probe(const char* iName) : QoManipulator(iName, KryCommandMode::Undefined) {}

    // The unusual success code lets a test recognise that a caller hands on the result of Update.
    HRESULT Update() override {
        ++updateCount;
        return S_FALSE;
    }
    QoNRBox GetMinimumAreaBox() const override { return minimumBox; }

    int updateCount = 0;
    QoNRBox minimumBox;
    HRESULT sleepResult = S_OK;
    bool silencesSleep = false;
    bool refusesToMove = false;
    bool staysOnTheGround = false;
    std::vector<std::string> removed;

private:
    // Can turn a notification off but not on, since the incoming flag is kept in the condition.
    HRESULT SleepInternal(int, bool& ioNotify) override {
        ioNotify = ioNotify && !silencesSleep;
        return sleepResult;
    }
    // Takes the height out of the requested move: (1, 2, 3) becomes (1, 0, 3). It returns a
    // failure either way, and the move goes ahead with whatever position stands in the output.
    HRESULT WillSetPositionInternal(const KryMathTransformation& iRequested,
                                    KryMathTransformation& oPosition) override {
        if (staysOnTheGround)
            oPosition.SetVector(iRequested.GetVector().Across(kAxisY));
        return E_FAIL;
    }
    // Unlike the hook before it, a failure here stops the move.
    HRESULT SetPositionInternal(const KryMathTransformation&, KryMathTransformation&) override {
        return refusesToMove ? E_UNEXPECTED : S_OK;
    }
    // Records the names in the order of removal, which the test of RemoveAll relies on.
    HRESULT WillRemoveInternal(QoManipulator* iChild) override {
        removed.push_back(iChild->Name().Utf8());
        return S_OK;
    }
};

// The log is declared first and so destroyed last, after the fixture's pointers to the widgets
// that report to it. Each child gets its father before it is added, and adding asks for no update.
struct Manipulator : testing::Test {
    Manipulator() {
        father->SetFather(&log);
        for (Probe* const child : {first.Get(), second.Get()}) {
            child->SetFather(father.Get());
            father->Add(child, false);
        }
    }

    NotificationLog log;
    const QoUnknownPtr<Probe> father = qoMake<Probe>("father");
    const QoUnknownPtr<Probe> first = qoMake<Probe>("first");
    const QoUnknownPtr<Probe> second = qoMake<Probe>("second");
};

TEST_F(Manipulator, PassesEachChangeOfStateOnAndThenTellsItsFather) {
    // The widgets start out deactivated, so this changes nothing and nothing is logged.
    father->Desactivate(0, true);
    EXPECT_THAT(log.Take(), IsEmpty());

    father->Preactivate(0.5, true);
    // The state is already reached, so the second call adds no notification. Preactivating also
    // leaves the children deactivated.
    father->PreactivateDelegation(0.5);
    EXPECT_THAT(log.Take(), ElementsAre("father Preactivated"));
    EXPECT_EQ(first->State(), Deactivated);

    // Done silently to give the two children different states. Activating the father sends both to
    // sleep, and their notifications come before his own.
    first->Activate(0, false);
    father->ActivateDelegation();
    father->Activate(0, true);
    EXPECT_THAT(log.Take(), ElementsAre("first Sleeping", "second Sleeping", "father Activated"));

    // The children are asleep already, so the father alone reports.
    father->SleepDelegation();
    father->Sleep(0, true);
    EXPECT_THAT(log.Take(), ElementsAre("father Sleeping"));

    // The notification of a state is made once and keeps the name of that moment. Deactivated is
    // first reported after the renaming and shows the new name; Sleeping was reported before and
    // shows the old one.
    father->SetName("renamed");
    father->Desactivate(0, true);
    EXPECT_THAT(log.Take(), ElementsAre("first Deactivated", "second Deactivated", "renamed Deactivated"));

    // With this switched off the children stay as they are when the father changes.
    father->GetShouldAutoManageChildState() = false;
    father->Sleep(0, true);
    EXPECT_THAT(log.Take(), ElementsAre("father Sleeping")) << "the notification was made under the old name";
    EXPECT_EQ(first->State(), Deactivated);
}

// A failing hook costs the father his own notification, but his children still report. A hook that
// clears the flag silences the children as well. In both cases the new state is taken on.
TEST_F(Manipulator, ChangesStateEvenWhenItsHookFailsOrSilencesIt) {
    father->sleepResult = E_FAIL;
    EXPECT_EQ(father->Sleep(0, true), S_OK);
    EXPECT_EQ(father->State(), Sleeping);
    EXPECT_THAT(log.Take(), ElementsAre("first Sleeping", "second Sleeping"));

    // Leaves the sleeping state without a trace in the log, so that the next Sleep is a real
    // change.
    father->Desactivate(0, false);
    father->sleepResult = S_OK;
    father->silencesSleep = true;
    father->Sleep(0, true);
    EXPECT_EQ(second->State(), Sleeping);
    EXPECT_THAT(log.Take(), IsEmpty());
}

// The newly selected child is activated before the former one is sent to sleep. Selecting the same
// child again does nothing.
TEST_F(Manipulator, SelectsOneChildAtATime) {
    EXPECT_EQ(father->SelectDelegation(nullptr), E_FAIL);
    father->SelectDelegation(first.Get());
    father->SelectDelegation(second.Get());
    father->SelectDelegation(second.Get());
    EXPECT_THAT(log.Take(), ElementsAre("first Activated", "second Sleeping", "second Activated", "first Sleeping"));
}

TEST_F(Manipulator, SurvivesAListenerThatRemovesItsChildrenDuringAChange) {
    const auto lonely = qoMake<Probe>("lonely");
    for (const char* name : {"a", "b"}) {
        const auto child = qoMake<Probe>(name);
        child->SetFather(lonely.Get());
        lonely->Add(child.Get(), false);
    }
    // The children's notifications pass through their father, so the listener empties the list
    // while Sleep is still going through it. The loop above has let go of its own pointers, which
    // leaves the children to the list.
    lonely->AddAnalyseNotificationCB(nullptr, QoManipulatorNotification::ClassName(),
                                     [&](KryCommand*, KryNotification*) { lonely->RemoveAll(false); });
    lonely->Sleep(0, true);
    EXPECT_EQ(lonely->NbManips(), 0);
    EXPECT_EQ(lonely->State(), Sleeping);
}

// Displaying a father who is visible already does not touch a hidden child. Hiding and displaying
// him does, and the child's own hiding is forgotten.
TEST_F(Manipulator, ReachesItsChildrenOnlyWhenItsOwnVisibilityChanges) {
    first->Hide(0);
    father->Display(0);
    EXPECT_FALSE(first->IsVisible());
    father->Hide(0);
    EXPECT_FALSE(second->IsVisible());
    father->Display(0);
    EXPECT_TRUE(first->IsVisible() && second->IsVisible());
}

TEST_F(Manipulator, KeepsEachChildOnce) {
    EXPECT_EQ(father->Add(first.Get(), true), E_FAIL);
    EXPECT_EQ(father->Add(nullptr, true), E_FAIL);
    EXPECT_EQ(first->Remove(second.Get(), true), E_FAIL);
    // Refused calls do not run Update, even when asked to.
    EXPECT_EQ(father->updateCount + first->updateCount, 0);
    EXPECT_EQ(father->Manip("second"), second.Get());
    EXPECT_EQ(father->Manip("third"), nullptr);

    auto third = qoMake<Probe>("third");
    const QoWeakPtr<Probe> weakThird = third;
    EXPECT_EQ(father->Add(third.Get(), true), S_FALSE) << "the answer of Update";
    // The father's list holds a reference, so the child outlives the test's pointer.
    third.Reset();
    EXPECT_TRUE(weakThird);

    EXPECT_EQ(father->Remove(first.Get(), false), S_OK);
    EXPECT_EQ(father->RemoveAll(true), S_FALSE);
    // RemoveAll works from the end of the list: after the removal of first, third goes before
    // second.
    EXPECT_THAT(father->removed, ElementsAre("first", "third", "second"));
    EXPECT_FALSE(weakThird);
}

// The frame turns by 90 degrees and moves by 100. The child at (10, 0, 0) is turned to (0, 10, 0)
// and then moved to (100, 10, 0).
TEST_F(Manipulator, CarriesItsChildrenAlongAndPlacesThemInItsOwnFrame) {
    const KryMathTransformation turned = PoseAt(100, 0, 0) * KryMathTransformation::Rotation(KryPI / 2, kAxisZ);
    first->SetPositionInFatherRef(PoseAt(10, 0, 0), true);
    father->SetPosition(turned, true);
    EXPECT_TRUE(IsNear(first->Position().GetOrigin(), {100, 10, 0}));
    // SetPosition moves the frame of the father and leaves his position within it at the identity.
    // The child is carried along without a call of its Update.
    EXPECT_TRUE(IsNear(father->PositionInFatherRef(), {}));
    EXPECT_EQ(father->updateCount, 1);
    EXPECT_EQ(first->updateCount, 0);

    // The move adds up to 10 + 5 = 15, and the scaling is dropped from the result.
    first->ApplyTransfoInFatherRef(PoseAt(5, 0, 0) * KryMathTransformation::Scaling(3), true);
    EXPECT_TRUE(IsNear(first->PositionInFatherRef(), PoseAt(15, 0, 0)));
    EXPECT_TRUE(IsNear(first->Position(), turned * PoseAt(15, 0, 0)));
    EXPECT_TRUE(IsNear(first->FatherRefInWorld(), turned));
    EXPECT_EQ(first->updateCount, 1);

    const auto late = qoMake<Probe>("late");
    // The position given before joining counts as one in the father's frame afterwards: (0, 7, 0)
    // ends up at (93, 0, 0) in the world.
    late->SetPosition(PoseAt(0, 7, 0), false);
    father->Add(late.Get(), false);
    EXPECT_TRUE(IsNear(late->Position(), turned * PoseAt(0, 7, 0)));
}

TEST_F(Manipulator, LetsItsHooksAdjustOrRefuseAMove) {
    father->staysOnTheGround = true;
    EXPECT_EQ(father->ApplyTransfoInFatherRef(PoseAt(1, 2, 3), false), S_OK);
    EXPECT_TRUE(IsNear(father->PositionInFatherRef(), PoseAt(1, 0, 3)));

    father->refusesToMove = true;
    // The refused move leaves both the father and the child he carries where they were.
    EXPECT_EQ(father->ApplyTransfoInFatherRef(PoseAt(5, 0, 0), false), E_FAIL);
    EXPECT_TRUE(IsNear(father->PositionInFatherRef(), PoseAt(1, 0, 3)));
    EXPECT_TRUE(IsNear(first->Position(), PoseAt(1, 0, 3)));
}

// The father's box is in his own frame, so his position of 50 does not appear in it. The second
// child reaches from 9 to 10 in height, which makes the union 10 high.
TEST_F(Manipulator, EnclosesTheAreasOfItsIncludedChildren) {
    const auto box = [&] { return father->GeometricalArea(false)->Box(); };
    father->SetPosition(PoseAt(50, 0, 0), false);
    first->GeometricalArea(true)->SetBox(BoxAt({}, {4, 2, 1}));
    second->GeometricalArea(true)->SetBox(BoxAt({}, {1, 1, 1}));
    second->SetPositionInFatherRef(PoseAt(0, 9, 0), false);
    EXPECT_EQ(box(), BoxAt({}, {4, 10, 1}));
    EXPECT_EQ(father->LayoutWidth(), 4);
    EXPECT_EQ(father->LayoutHeight(), 10);

    const auto outsider = MakeWidget("outsider", {99, 99, 99});
    // Being included is the initial setting, and setting the present value again fails. Once
    // excluded, the large widget does not count.
    EXPECT_EQ(outsider->SetShouldBeIncludedInFatherGeomArea(true), E_FAIL);
    EXPECT_EQ(outsider->SetShouldBeIncludedInFatherGeomArea(false), S_OK);
    father->Add(outsider.Get(), false);
    // This box reaches from -1 to 0 in depth and the first child from 0 to 1, hence a depth of 2
    // starting at -1.
    father->minimumBox = BoxAt({0, 0, -1}, {1, 1, 1});
    father->Remove(second.Get(), false);
    EXPECT_EQ(box(), BoxAt({0, 0, -1}, {4, 2, 2}));

    father->RemoveAll(false);
    // With the last child gone the box stays as it was and does not shrink to the minimum.
    EXPECT_EQ(box(), BoxAt({0, 0, -1}, {4, 2, 2}));
}

TEST_F(Manipulator, AnnouncesItsAreaAndLetsAReplacedOneDieAfterTheFrame) {
    const auto widget = qoMake<Probe>("knob");
    EXPECT_EQ(widget->Dispatch(qoMake<QoManipulatorEventArgs>(nullptr, "").Get()), 1);
    EXPECT_EQ(widget->Dispatch(nullptr), 0);
    std::vector<std::string> names;
    const KryBexSubscription subscription(
        widget, QoManipulator::GeomAreaUpdatedEvent(),
        qoFunctionHandler<QoManipulatorEventArgs>(
            [&](const QoManipulatorEventArgs& iArgs) { names.push_back(iArgs.Name().Utf8()); }));
    EXPECT_EQ(widget->GeometricalArea(false), nullptr);
    widget->SetPosition(PoseAt(1, 0, 0), false);
    const QoWeakPtr<QoNRGeometricalArea> old = widget->GeometricalArea(false);
    ASSERT_TRUE(old);
    EXPECT_EQ(old.Get()->Name(), "knob_GeomArea");
    EXPECT_EQ(old.Get()->SetBox(BoxAt({}, {1, 1, 1})), S_OK);
    // The difference is within the tolerance of box comparison, so nothing counts as changed.
    EXPECT_EQ(old.Get()->SetBox(BoxAt({}, {1, 1, 1 + 1e-9})), S_FALSE);
    EXPECT_EQ(widget->SetGeometricalArea(old.Get()), E_FAIL);
    EXPECT_THAT(names, ElementsAre("knob", "knob"));

    widget->SetGeometricalArea(qoMake<QoNRGeometricalArea>("new").Get());
    // The new area takes over the widget's position at once.
    EXPECT_EQ(widget->GeometricalArea(false)->BoxInWorld().Origin(), KryMathPoint(1, 0, 0));
    ASSERT_TRUE(old);
    // The replaced area still exists and can be changed, but the swap and this change together add
    // one event, not two. It dies with the delayed destructions.
    old.Get()->SetBox(BoxAt({}, {2, 2, 2}));
    EXPECT_EQ(names.size(), 3U);
    KryCommand::RunDelayedDestructions();
    EXPECT_FALSE(old);
}

TEST_F(Manipulator, EnablesItsLayoutOnlyOnTheWayFromDeactivatedToSleeping) {
    const auto layout = qoMake<QoStackManipulatorLayout>("layout");
    EXPECT_EQ(father->SetManipulatorLayout(layout.Get()), S_OK);
    EXPECT_EQ(father->SetManipulatorLayout(layout.Get()), E_FAIL);
    // Coming from Activated, Sleep leaves the layout off; the way has to start at Deactivated.
    father->Activate(0, false);
    father->Sleep(0, false);
    EXPECT_FALSE(layout->IsEnabled());
    father->Desactivate(0, false);
    father->Sleep(0, false);
    EXPECT_TRUE(layout->IsEnabled());

    const auto replacement = qoMake<QoStackManipulatorLayout>("replacement");
    replacement->SetDirection(kAxisX, false);
    replacement->SetSpacing(3, false);
    father->SetManipulatorLayout(replacement.Get());
    // The children have no width yet, so the second stands at the spacing of 3 alone.
    EXPECT_TRUE(IsNear(second->Position(), PoseAt(3, 0, 0))) << "a sleeping widget uses a new layout at once";
    father->Desactivate(0, false);
    EXPECT_FALSE(replacement->IsEnabled());
}

} // namespace
