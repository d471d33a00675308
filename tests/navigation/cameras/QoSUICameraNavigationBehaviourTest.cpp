/*
 * Drives the viewpoint menu as a user does: the right controller points at an item, the trigger
 * presses it, and the outcome is read from the display's scene, the host's camera list and the
 * head's pose. The fixture installs in-memory camera services and a running scenario with a
 * headset, on which Start() creates and activates the behaviour. Choose() makes a press, and
 * Frame() advances the clock and steps the behaviour, which then carries out what a press has left
 * pending, such as a deletion.
 */
#include "navigation/cameras/QoSUICameraNavigationBehaviour.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "support/Checks.h"
#include "support/Controls.h"
#include "support/Devices.h"
#include "support/RenderBundle.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/manipulators/QoNRStackManipulator.h"
#include "widgets/menu/QoViewpointMenu.h"
#include "widgets/menu/QoViewpointMenuButton.h"

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kCreate = "Create a viewpoint";
constexpr const char* kDelete = "Delete a viewpoint";
constexpr const char* kFirst = "VR viewpoint #1";
constexpr const char* kSecond = "VR viewpoint #2";

/// The left controller rests at the room's origin, with its menu button at (0, 8, 20).
constexpr KryMathTransformation kRoomFromMenu = PoseAt(60, 8, 20);

QoCameraData Camera(const char* iName, QoCameraType iType = QoCameraType::Flying) {
    return {iType, iName, {100, 200, 900}, kAxisY, kAxisZ};
}

/// A camera with a ring of radius 50 straight ahead.
QoCameraData RingCamera(const char* iName, bool iTimed) {
    QoCameraData camera = Camera(iName);
    camera.hasPointOfInterest = true;
    camera.pointOfInterest = {100, 1000, 900};
    camera.radius = 50;
    camera.isTimed = iTimed;
    // In seconds, while the clock's ticks are milliseconds: the ring is still there after 2000
    // ticks and gone after 2001.
    camera.duration = 2.0;
    return camera;
}

/// A running headset scenario whose controllers work the menus.
struct CameraNavigation : testing::Test {
    CameraNavigation() {
        AddCube(viewer.Scene(), {0, 0, -5000}, 100);
        room.ic->SetMatrix(UprightRoom());
        room.ic->Model(bundle->ModelRootRep());
        scenario->_pSUIInteractionContext = room.ic;
        scenario->m_devices.push_back(headset.handle);
        scenario->componentPosition = [](unsigned int, unsigned int iId, KryMathTransformation& oLocal, auto&&...) {
            oLocal = iId == kLeft.menuButton ? PoseAt(0, 8, 20) : KryMathTransformation();
            return true;
        };
        scenario->Register();
        scenario->Activate(viewer.Get());
        toggle->Activate();
        headset->SetTracker(kLeft.tracker, {});
    }

    void Start(bool iVRViewpoints, const KryListValKryUnicodeString& iNames = {}) {
        cameras = QoSUICameraNavigationBehaviour::Create(viewer.Get(), room.ic, iNames, iVRViewpoints, {headset.handle},
                                                         scenario);
        ASSERT_EQ(cameras->Activate(), S_OK);
    }

    QoViewpointMenuButton& Item(const char* iName) const {
        QoManipulator* const item = cameras->Menu()->Body()->Manip(iName);
        QO_ASSERT(item);
        return dynamic_cast<QoViewpointMenuButton&>(*item);
    }

    void PointAt(const char* iName) const {
        // The laser leaves an unturned controller along -Z, so a hand 40 in front of the item's
        // centre aims at it. The box is in the menu's frame, which kRoomFromMenu takes to the
        // room.
        const KryMathVector held = Item(iName).GeometricalArea(false)->BoxInWorld().Center().AsVector() + kAxisZ * 40;
        for (int update = 0; update < 2; ++update)
            headset->SetTracker(kRight.tracker, kRoomFromMenu * KryMathTransformation::Translation(held));
    }

    /// Comes from another item, since one that was pressed stays dead until the pointer has left it.
    void Choose(const char* iName) const {
        // The detour makes two equal choices in a row count as two presses; kCreate itself needs
        // another stopover.
        PointAt(iName == std::string(kCreate) ? kDelete : kCreate);
        PointAt(iName);
        headset.Click(kRight.triggerButton);
    }

    void Frame(QoTicks iLength = 10) const {
        QoClock::Advance(iLength);
        cameras->Step(0.0);
    }

    const Kry3DBagRep& Display(int iDisplay = 0) const { return *viewer.DisplayViewpoint(iDisplay).GetBag(); }
    Texts MenuTexts() const { return TextsUnder(Display()); }

    std::vector<Shown> Rings(int iDisplay = 0) const {
        std::vector<Shown> shown = ShownUnder(Display(iDisplay));
        std::erase_if(shown, [](const Shown& iShown) { return iShown.color != KryColor{255, 0, 0, 255}; });
        return shown;
    }

    KryListValQoCameraData Recorded() const {
        KryListValQoCameraData recorded;
        host->GetCameras(true, recorded);
        return recorded;
    }

    // Declared first and so destroyed last, after the behaviour that uses it. Some tests drop it
    // early to run without services.
    QoUnknownPtr<QoMemoryCameraServices> host = QoMemoryCameraServices::Install();
    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer, 2);
    TestRoom room;
    const TestDevice headset = ReadyHeadset();
    const QoUnknownPtr<TestMultipipeScenario> scenario = qoMake<TestMultipipeScenario>();
    const QoUnknownPtr<QoSUIDeviceEventsToggle> toggle =
        QoSUIDeviceEventsToggle::Create(room.ic, bundle, {headset.handle});
    QoUnknownPtr<QoSUICameraNavigationBehaviour> cameras;
};

TEST_F(CameraNavigation, OffersTheNamedDesktopCamerasOnceWithTheIconsOfTheirTypes) {
    host->AddDesktopCamera(Camera("Door", QoCameraType::Standing));
    host->AddDesktopCamera(Camera("Unnamed"));
    host->AddDesktopCamera(Camera("Roof", QoCameraType::Free));
    Start(false, {"Roof", "Door", "Cellar"});
    // The items follow the host's order, not that of the names given. "Unnamed" isn't in the list,
    // and "Cellar" has no camera yet.
    EXPECT_EQ(MenuTexts(), (Texts{"Desktop viewpoints", kCreate, kDelete, "Door", "Roof"}));
    EXPECT_EQ(ImageOf(Item("Door")), "I_StandingVP.png");
    EXPECT_EQ(ImageOf(Item("Roof")), "I_FreeVP.png");

    host->AddDesktopCamera(Camera("Cellar"));
    EXPECT_EQ(cameras->DisplayVPMenu(), S_OK);
    Choose(kCreate);
    EXPECT_EQ(MenuTexts(), (Texts{"Desktop viewpoints", kCreate, kDelete, "Door", "Roof", "Cellar", kFirst}));
}

TEST_F(CameraNavigation, APressOfTheHostsGripTogglesTheMenuWhileActive) {
    Start(true);
    EXPECT_EQ(cameras->Activate(), E_FAIL);
    const auto shownAfter = [this](QoAtomicID iButton) {
        headset.Click(iButton);
        return !MenuTexts().empty();
    };
    // The menu is up after Activate(), so true here means that the left grip did nothing; the
    // right one is the default and hides it.
    EXPECT_TRUE(shownAfter(kLeft.gripButton));
    EXPECT_FALSE(shownAfter(kRight.gripButton));
    host->SetAlternateMenuButton(true);
    // Still hidden: with the alternate button set, the right grip is ignored and the left one
    // brings the menu back.
    EXPECT_FALSE(shownAfter(kRight.gripButton));
    EXPECT_TRUE(shownAfter(kLeft.gripButton));

    host.Reset();
    Choose(kCreate);
    EXPECT_EQ(MenuTexts(), (Texts{"VR viewpoints", kCreate, kDelete})) << "without services, nothing is kept";
    EXPECT_FALSE(shownAfter(kRight.gripButton));

    EXPECT_EQ(cameras->Deactivate(), S_OK);
    // The menu was already hidden, so a grip that was still heard would show it.
    EXPECT_FALSE(shownAfter(kRight.gripButton));
    EXPECT_EQ(cameras->Deactivate(), E_FAIL);
    EXPECT_EQ(cameras->HideVPMenu(), E_FAIL);
}

TEST_F(CameraNavigation, AMenuShownBeforeTheStylusRunsCanBePointedAtFromTheNextStep) {
    toggle->Deactivate();
    Start(true);
    toggle->Activate();
    // This step makes the menu, shown while the stylus events were off, answer to the pointer
    // before the press comes.
    Frame();
    Choose(kCreate);
    EXPECT_EQ(MenuTexts(), (Texts{"VR viewpoints", kCreate, kDelete, kFirst}));
}

TEST_F(CameraNavigation, ACreatedViewpointBringsTheHeadBackUntilItIsDeleted) {
    Start(true);
    room.ic->SetMatrix(PoseAt(500, -300, 40) * KryMathTransformation::Rotation(1.0, kAxisZ) * UprightRoom());
    const KryMathTransformation head = room.head->GetVirtualGlobalMatrix();
    Choose(kCreate);
    room.ic->SetMatrix(UprightRoom());
    // The second press takes the delete mode back, so that kFirst travels instead of being
    // deleted.
    Choose(kDelete);
    Choose(kDelete);
    Choose(kFirst);
    Frame();
    EXPECT_TRUE(IsNear(room.head->GetVirtualGlobalMatrix(), head));

    room.ic->SetMatrix(UprightRoom());
    Choose(kDelete);
    Choose(kFirst);
    // A press in delete mode leaves the camera recorded until the step, and does not move the
    // user.
    EXPECT_EQ(Recorded().Size(), 1);
    Frame();
    EXPECT_EQ(Recorded().Size(), 0);
    EXPECT_EQ(MenuTexts(), (Texts{"VR viewpoints", kCreate, kDelete}));
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), UprightRoom()));

    Choose(kDelete);
    Choose(kCreate);
    // The delete mode is off again by this press, or the step would remove kSecond. The number
    // goes on to #2 although #1 was deleted.
    Choose(kSecond);
    Frame();
    EXPECT_EQ(MenuTexts(), (Texts{"VR viewpoints", kCreate, kDelete, kSecond}));
}

TEST_F(CameraNavigation, AViewpointIsRecordedInTheModelsFrameUnderANameThatIsFree) {
    host->CreateCamera("I_FlyingVP", kFirst, Camera(kFirst));
    bundle->SetModelPose(PoseAt(100, 0, 0) * KryMathTransformation::Scaling(2));
    Start(true);
    Choose(kCreate);
    ASSERT_EQ(Recorded().Size(), 2);
    // Kry lists count from 1, so this is the later of the two.
    const QoCameraData camera = Recorded()[2];
    EXPECT_EQ(camera.name, kSecond);
    // The head is at (0, 0, 1700) in the world; taking off the model's shift of 100 in X and
    // halving gives (-50, 0, 850).
    EXPECT_TRUE(IsNear(camera.origin, {-50, 0, 850}));
    EXPECT_TRUE(IsNear(camera.sight, kAxisY));
    EXPECT_TRUE(IsNear(camera.up, kAxisX)) << "hosts store the head's right axis there";
}

TEST_F(CameraNavigation, ANewViewpointAlsoAvoidsTheNamesOfCamerasThatAreNotOffered) {
    host->CreateCamera("I_FlyingVP", kFirst, Camera(kFirst));
    Start(false);
    // kFirst is a VR viewpoint and so missing from this desktop menu, yet its name counts as
    // taken.
    Choose(kCreate);
    EXPECT_EQ(MenuTexts(), (Texts{"Desktop viewpoints", kCreate, kDelete, kSecond}));
}

TEST_F(CameraNavigation, TheDeleteModeDoesNotOutlastItsActivation) {
    host->CreateCamera("I_FlyingVP", kFirst, Camera(kFirst));
    Start(true);
    Choose(kDelete);
    cameras->Deactivate();
    cameras->Activate();
    // Were the mode still on, this press and the step would delete the camera.
    Choose(kFirst);
    Frame();
    EXPECT_EQ(Recorded().Size(), 1);
}

TEST_F(CameraNavigation, ARingFacesTheUserInTheModelsFrameAndLeavesWhenItsTimeIsUp) {
    host->AddDesktopCamera(RingCamera("Timed", true));
    host->AddDesktopCamera(RingCamera("Lasting", false));
    bundle->SetModelPose(PoseAt(1000, 0, 0));
    Start(false, {"Timed", "Lasting"});
    Choose("Lasting");
    // A minute passes without effect: the camera has a duration but isn't timed.
    Frame(60000);
    ASSERT_EQ(Rings(1).size(), 1U);
    // The point of interest moves with the model from X 100 to 1100. The ring reaches 50 beyond it
    // in X and Z and is flat in Y, the direction of the sight.
    EXPECT_TRUE(IsNear(Rings()[0].worldBox.GetCenter(), {1100, 1000, 900}, 0.01));
    EXPECT_TRUE(IsNear(Rings()[0].worldBox.GetMax(), {1150, 1000, 950}, 0.01));

    Choose("Timed");
    Frame(2000);
    // One ring, not two: the timed one has replaced the lasting one. It still shows at exactly 2
    // seconds and goes with the next tick.
    EXPECT_EQ(Rings().size(), 1U);
    Frame(1);
    EXPECT_TRUE(Rings().empty());
}

TEST_F(CameraNavigation, DeactivationAndDestructionLeaveNeitherRingNorMenu) {
    host->AddDesktopCamera(RingCamera("Timed", true));
    // Taken before Start(), so the count includes neither menu nor ring.
    const int childCount = Display().GetChildCount();
    Start(false, {"Timed"});
    for (const bool destroy : {false, true}) {
        cameras->Activate();
        Choose("Timed");
        ASSERT_EQ(Rings().size(), 1U);
        const QoWeakPtr<QoViewpointMenu> menu = cameras->Menu();
        if (destroy)
            cameras.Reset();
        else
            cameras->Deactivate();
        // A dismissed menu may live on until the delayed destructions run, so the weak pointer is
        // read after them.
        KryCommand::RunDelayedDestructions();
        EXPECT_FALSE(menu);
        EXPECT_EQ(Display().GetChildCount(), childCount);
        EXPECT_EQ(host->TerminationCount(), destroy ? 1 : 0);
    }
}

TEST_F(CameraNavigation, NeedsOnlyAContextAndDoesNotKeepItsScenarioAlive) {
    auto owner = qoMake<TestMultipipeScenario>();
    const QoWeakPtr<TestMultipipeScenario> weakOwner = owner;
    cameras = QoSUICameraNavigationBehaviour::Create(nullptr, room.ic, {}, true, {}, owner);
    // The scenario owns the behaviour here, so a strong reference back would form a cycle and keep
    // both alive after the reset.
    owner->m_behaviours.push_back(cameras);
    owner.Reset();
    EXPECT_FALSE(weakOwner);

    host->CreateCamera("I_FlyingVP", "Ring", RingCamera("Ring", false));
    EXPECT_EQ(cameras->Activate(), S_OK);
    // Presses the item directly, since the behaviour has neither viewer nor device to point with.
    Item("Ring").OnButtonPressed();
    EXPECT_TRUE(IsNear(room.ic->GetMatrix(), UprightRoom())) << "there is no travelling without a viewer";

    const ExpectedChecks checks{"iIC.Get()"};
    EXPECT_FALSE(QoSUICameraNavigationBehaviour::Create(viewer.Get(), nullptr, {}, true, {}, scenario));
}

} // namespace
