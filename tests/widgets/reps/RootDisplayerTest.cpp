/*
 * Checks displayers attached directly to a viewer while a headset session draws one sub-window per
 * eye. The fixture enters the multipipe mode, gives the scenario its interaction context and
 * registers it. ShowCube() then makes a displayer for an attach id, and ShownOn() reads what an
 * eye sees. Above a displayer's local bag lie nested filter bags, which the helpers climb to reach
 * the uncut filter and the view mode. Other tests cover release in either order and the
 * replacement of a widget's lost displayer.
 */
#include "platform/devcore/render/QoUncutFilterLock.h"
#include "support/Scene.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "support/Viewer.h"
#include "support/Widgets.h"
#include "widgets/manipulators/QoNRRepManipulator.h"

namespace {

/// A headset session: a multipipe scenario, and a viewer with a sub-window for each eye.
struct RootDisplayer : testing::Test {
    RootDisplayer() {
        viewer.EnterMultipipe(2);
        // The context is set before Register(), so the scenario is complete when it becomes known.
        scenario->_pSUIInteractionContext = room.ic;
        scenario->Register();
    }

    QoUnknownPtr<QoRepDisplayer> ShowCube(QoRepAttachId iAttachId) const {
        auto displayer = qoMake<QoRepDisplayer>(iAttachId, viewer.Get());
        Kry3DBagRep* const bag = Kry3DBagRep::CreateRep();
        AddCube(*bag, {}, 2);
        EXPECT_EQ(displayer->AddRep("cube", bag), S_OK);
        return displayer;
    }

    std::vector<Shown> ShownOn(int iDisplay) const { return ShownUnder(*viewer.DisplayViewpoint(iDisplay).GetBag()); }

    // Members are destroyed in reverse order, so the scenario goes first, then the room, and the
    // viewer last.
    TestViewer viewer;
    TestRoom room;
    const QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
};

Kry3DFilterBagRep& ParentFilterBag(const KryRep& iRep) {
    // Throws if the rep has no parent or if the first one is not a filter bag, so an unexpected
    // structure fails the test at once.
    return dynamic_cast<Kry3DFilterBagRep&>(*iRep.GetRepParents().at(0));
}

Kry3DFilterBagRep& UncutBagOf(QoRepDisplayer& ioDisplayer) {
    // Climbs two levels: from the local bag to its parent, and from there to the filter bag around
    // it. One more level up is the outermost bag, which carries the view mode.
    return ParentFilterBag(*ioDisplayer.GetLocalBagRep(true)->GetRepParents().at(0));
}

TEST_F(RootDisplayer, ShowsInBothEyesAndFollowsWhatItsAttachIdNames) {
    const struct {
        QoRepAttachId id;
        KryMathPoint expected;
    } cases[] = {
        {QoRepAttachId::Head, {0, 1700, 0}},
        {QoRepAttachId::RightHand, {200, 1200, -300}},
        {QoRepAttachId::LeftHand, {-200, 1200, -300}},
        {QoRepAttachId{7}, {}},
        {QoRepAttachId::None, {}},
    };
    for (const auto& [id, expected] : cases) {
        const auto displayer = ShowCube(id);
        // The poses reach the displayer with this update, so it has to come before positions are
        // read.
        room.ic->RecursiveDispatchSUIEntityUpdated();
        for (const int display : {0, 1}) {
            // Exactly one cube also proves that the displayer of the previous case took its own
            // away. An unknown id such as 7 stays at the origin, like None.
            ASSERT_EQ(ShownOn(display).size(), 1U);
            EXPECT_TRUE(IsNear(ShownOn(display)[0].worldBox.GetCenter(), expected));
        }
        EXPECT_TRUE(ShownUnder(viewer.Scene()).empty()) << "nothing on the desktop";
    }
}

TEST_F(RootDisplayer, LeavesNoRepLockOrHandlerBehindEvenWhenTheViewerDiesFirst) {
    // The viewer belongs to the fixture and is not made again, so the pass that destroys it must
    // come second.
    for (const bool viewerDiesFirst : {false, true}) {
        // The handler holds the context, and the lock its filter.
        auto ownRoom = std::make_unique<TestRoom>();
        const QoWeakPtr<QoSUIInteractionContext> context = ownRoom->ic;
        scenario->_pSUIInteractionContext = ownRoom->ic;
        auto displayer = ShowCube(QoRepAttachId::LeftHand);
        const QoWeakPtr<KryVisFilter> uncutFilter = UncutBagOf(*displayer).GetFilters().at(0);
        const KryRepWeakRef outermostBag = &ParentFilterBag(UncutBagOf(*displayer));
        // Drops the scenario's and the room's references. The context must still be alive after
        // that, which shows that the displayer's handler holds it and makes the final check
        // meaningful.
        scenario->_pSUIInteractionContext = nullptr;
        ownRoom.reset();
        ASSERT_TRUE(context);

        if (viewerDiesFirst)
            viewer.Destroy();
        displayer.Reset();
        EXPECT_FALSE(outermostBag);
        EXPECT_FALSE(uncutFilter);
        EXPECT_FALSE(context);
    }
}

TEST_F(RootDisplayer, DrawsWithMaterialsUntilAskedForAnotherViewMode) {
    const auto displayer = ShowCube(QoRepAttachId::None);
    const auto viewMode = [&] {
        const auto& filters = ParentFilterBag(UncutBagOf(*displayer)).GetFilters();
        return qoCast<KryVisRepViewModeFilter>(filters.at(0))->GetViewMode();
    };
    EXPECT_EQ(viewMode(), 8);
    EXPECT_EQ(displayer->SetViewMode(2), S_OK);
    EXPECT_EQ(viewMode(), 2);
    // Without a viewer the view mode can no longer be set, although the displayer itself lives on.
    displayer->SetVuzViewer(nullptr);
    EXPECT_EQ(displayer->SetViewMode(4), E_FAIL);
}

TEST_F(RootDisplayer, IsMadeForAWidgetThatLostItsOwnWhileTheViewerLives) {
    const auto parent = qoMake<QoRepDisplayer>(viewer.Get());
    const auto widget = qoMake<QoNRRepManipulator>(parent.Get(), "widget", KryCommandMode::Undefined);
    // Everything under the parent is now hidden, so a cube that still appears must hang from a new
    // displayer outside it.
    parent->SetAllRepsVisibility(false);
    widget->DestroyRepDisplayer();
    // Asking for the displayer after its destruction makes a new one on the viewer.
    AddCube(*widget->RepDisplayer()->GetLocalBagRep(true), {}, 2);
    EXPECT_EQ(ShownOn(0).size(), 1U);

    viewer.Destroy();
    // With the viewer gone there is nothing to make a replacement on, so the widget is left
    // without a displayer.
    widget->DestroyRepDisplayer();
    EXPECT_EQ(widget->RepDisplayer(), nullptr);
}

} // namespace
