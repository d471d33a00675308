/*
 * Checks how widgets are lined up by a stack and by the layout class on its own, and how areas
 * answer hits and distances. The stack tests build a column of three children, put it to sleep to
 * have them placed, and read the result back as heights. The layout test goes through the settings
 * one by one, because each has to be in place before positions change. The remaining tests measure
 * points against the boxes of single widgets.
 */
#include "support/Widgets.h"
#include "widgets/manipulators/QoNRStackManipulator.h"
#include "widgets/manipulators/QoStackManipulatorLayout.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Reads world positions, which equal those inside the stack as long as the stack itself stays at
// the origin.
std::vector<double> Heights(const KryListPtrQoManipulator& iWidgets) {
    std::vector<double> heights;
    for (const QoManipulator* const widget : iWidgets)
        heights.push_back(widget->Position().GetOrigin().y);
    return heights;
}

/// Three children, 10 high, one below the other and 2 apart.
QoUnknownPtr<QoNRStackManipulator> MakeColumn() {
    auto stack = qoMake<QoNRStackManipulator>(nullptr, "stack", 2.0, -kAxisY, 1);
    for (const char* name : {"a", "b", "c"}) {
        const auto child = MakeWidget(name, {30, 10, 1});
        child->SetFather(stack.Get());
        // Adding without an update leaves the children where they are, so all three heights are 0
        // until the stack goes to sleep.
        stack->Add(child.Get(), false);
    }
    return stack;
}

TEST(StackManipulator, PlacesItsChildrenWhenItGoesToSleepAndFollowsTheirSizes) {
    const auto stack = MakeColumn();
    EXPECT_THAT(Heights(stack->ManipList()), ElementsAre(0, 0, 0));

    // Each step is the height of the child before plus the spacing, 10 + 2. The area then reaches
    // from -24 to the top of the first child at 10, which makes it 34 high.
    stack->Sleep(0, true);
    EXPECT_THAT(Heights(stack->ManipList()), ElementsAre(0, -12, -24));
    EXPECT_EQ(stack->GeometricalArea(false)->Box(), BoxAt({0, -24, 0}, {30, 34, 1}));

    // Changing the area of a child is enough to move those after it: b goes to -(20 + 2) and c to
    // -(22 + 12).
    stack->Manip("a")->GeometricalArea(false)->SetBox(BoxAt({}, {30, 20, 1}));
    EXPECT_THAT(Heights(stack->ManipList()), ElementsAre(0, -22, -34));

    stack->Remove(stack->Manip("b"), true);
    // The stack is asleep by now, so the new child is placed although no update is asked for. It
    // stands 10 + 2 below c, at -34; its own height plays no part.
    stack->Add(MakeWidget("d", {1, 1, 1}).Get(), false);
    EXPECT_THAT(Heights(stack->ManipList()), ElementsAre(0, -22, -34));
}

// The flag silences the stack's own notification; those of its children still reach the log.
TEST(StackManipulator, HasItsChildrenNotifyEvenWhenItIsSilent) {
    NotificationLog log;
    const auto stack = MakeColumn();
    stack->SetFather(&log);
    stack->Sleep(0, false);
    EXPECT_THAT(log.Take(), ElementsAre("a Sleeping", "b Sleeping", "c Sleeping"));
    stack->Desactivate(0, false);
    EXPECT_THAT(log.Take(), ElementsAre("a Deactivated", "b Deactivated", "c Deactivated"));
}

TEST(StackManipulator, LetsGoOfItsChildrenAfterTheFrameInWhichItDies) {
    auto stack = MakeColumn();
    stack->Sleep(0, false);
    const QoWeakPtr<QoManipulator> child = stack->Manip("a");
    stack.Reset();
    // The stack is gone for its owner but not yet for the child. Resizing the child in this gap
    // must do no harm, and the delayed destructions then release the child.
    child.Get()->GeometricalArea(false)->SetBox({});
    KryCommand::RunDelayedDestructions();
    EXPECT_FALSE(child);
}

TEST(StackLayout, PlacesAndNotifiesOnlyWhileEnabledAndRefusesBadSettings) {
    KryCommand owner;
    int notificationCount = 0;
    owner.AddAnalyseNotificationCB(nullptr, QoLayoutUpdatedNotif::ClassName(),
                                   [&](KryCommand*, KryNotification*) { ++notificationCount; });
    const auto top = MakeWidget("top", {5, 10, 5});
    const auto bottom = MakeWidget("bottom", {5, 10, 5});
    bottom->SetPositionInFatherRef(PoseAt(0, 7, 0), false);
    const KryListPtrQoManipulator both{top.Get(), bottom.Get()};
    const auto layout = qoMake<QoStackManipulatorLayout>("layout");
    layout->SetFather(&owner);

    // Null and repeated entries of a list are passed over, whereas the single calls below report
    // them as failures.
    EXPECT_EQ(layout->AddManipulators({top.Get(), nullptr, bottom.Get(), top.Get()}, false), S_OK);
    EXPECT_EQ(layout->AddManipulator(top.Get(), false), E_FAIL);
    EXPECT_EQ(layout->RemoveManipulator(nullptr, false), E_FAIL);
    EXPECT_EQ(layout->Update(), E_FAIL);
    EXPECT_EQ(notificationCount, 0);

    // Enabling updates and notifies at once, even though nothing can be placed without a
    // direction.
    EXPECT_EQ(layout->Enable(), S_OK);
    EXPECT_EQ(notificationCount, 1);
    EXPECT_THAT(Heights(both), ElementsAre(0, 7)) << "no direction yet";

    // The length of the direction does not count: bottom goes to -10, the height of top, and not
    // to five times that.
    EXPECT_EQ(layout->SetDirection({0, -5, 0}, true), S_OK);
    EXPECT_THAT(Heights(both), ElementsAre(0, -10)) << "no spacing yet";
    layout->SetSpacing(2, false);
    // Refused settings neither replace the stored ones nor trigger an update. The spacing of 2
    // therefore waits for the Update below, which gives -(10 + 2).
    EXPECT_EQ(layout->SetSpacing(0, true), E_FAIL);
    EXPECT_EQ(layout->SetDirection({}, true), E_FAIL);
    EXPECT_THAT(Heights(both), ElementsAre(0, -10));
    layout->Update();
    EXPECT_THAT(Heights(both), ElementsAre(0, -12));
}

TEST(GeometricalArea, IsHitWithinItsScaledBoxWhereItsWidgetStands) {
    const auto widget = MakeWidget("widget", {10, 10, 10});
    widget->SetPosition(PoseAt(100, 0, 0), false);
    QoNRGeometricalArea& area = *widget->GeometricalArea(false);
    // The faces belong to the box, which ends at x = 110. A hit gives 2 and a miss -1.
    EXPECT_EQ(area.HitTest(PoseAt(110, 5, 5)), 2.0);
    EXPECT_EQ(area.HitTest(PoseAt(110.01, 5, 5)), -1.0);

    // Scaling works about the centre, so x now runs from 95 to 115 and y from -5 to 15. The point
    // at 118 is 3 away. BoxInWorld still gives the unscaled box, and the refused call with a zero
    // factor changes nothing.
    EXPECT_EQ(area.SetScaleFactors(2, 2, 2), S_OK);
    EXPECT_EQ(area.SetScaleFactors(9, 0, 9), E_FAIL);
    EXPECT_EQ(area.HitTest(PoseAt(95, 15, 5)), 2.0);
    EXPECT_EQ(area.SelectionDistance(PoseAt(118, 5, 5)), 3.0);
    EXPECT_EQ(area.BoxInWorld(), BoxAt({100, 0, 0}, {10, 10, 10}));
}

TEST(ClosestManipulator, IsTheEarliestOfTheNearest) {
    const auto far = MakeWidget("far", {1, 1, 1});
    const auto near = MakeWidget("near", {5, 1, 1});
    const auto asNear = MakeWidget("as near", {9, 1, 1});
    // The point is 3 away from the first box and inside the other two. At equal distance the
    // earlier one in the list wins, and the null entry is skipped.
    EXPECT_EQ(qoClosestManipulator(PoseAt(4, 0, 0), {nullptr, far.Get(), near.Get(), asNear.Get()}), near.Get());
    EXPECT_EQ(qoClosestManipulator(PoseAt(4, 0, 0), {}), nullptr);
}

} // namespace
