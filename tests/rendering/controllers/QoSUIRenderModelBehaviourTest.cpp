/*
 * Checks how the settings of the controllers and the textures of the current navigation mode reach
 * the user's avatar. Tests fill the modes and mappings first, because Start hands them to the
 * behaviour; StepIn then sets a mode and steps once. Visibility, item tooltips and meshes set on a
 * controller arrive at once while the behaviour is active, whereas stickers are read back after a
 * step. The avatar is inspected through Rep, and GetTooltip shows what the controller itself
 * knows.
 */
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"

#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationNone.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "rendering/controllers/QoModeTextures.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/RenderBundle.h"
#include "support/TestAvatar.h"
#include "support/TestMain.h"

namespace {

using QoAvatar::HandLeft;
using QoAvatar::HandRight;
using QoAvatar::Location;

class RenderModel : public testing::Test {
protected:
    RenderModel() { avatar.room.AddControllers(); }

    template <class Transform = QoSUINavigationTranslate>
    void AddTransform(const KryUnicodeString& iMode, const KryUnicodeString& iName, const KryUnicodeString& iTexture) {
        const auto transform = qoMake<Transform>(iName);
        // An empty name leaves the attribute out altogether instead of setting an empty one.
        if (!iTexture.IsEmpty())
            transform->AddAttribute(QoSUINavigationTransform::kTextureAttribute, iTexture);
        // try_emplace keeps a mode that is already there, so repeated calls add their transforms
        // to the same one.
        modes.try_emplace(iMode, qoMake<QoSUINavigationMode>(iMode, false)).first->second->AddTransform(transform);
    }

    void MapAnalog(const KryUnicodeString& iAnalog, const KryUnicodeString& iTransform) const {
        avatar.mappings->AddAnalogMapping({.analog = iAnalog, .transform = iTransform});
    }

    void MapButton(QoAtomicID iButton, const KryUnicodeString& iTransform) const {
        const KryUnicodeString name = avatar.headset.handle->GetComponentName(QoAtomicType::BUTTON, iButton);
        avatar.mappings->AddButtonMapping({.button = "Vive." + name, .transform = iTransform});
    }

    void Start() {
        // The null device in front has to be passed over; a list with nothing but a null device is
        // refused.
        behaviour = QoSUIRenderModelBehaviour::Create(avatar.model, avatar.room.ic, {nullptr, avatar.headset.handle},
                                                      avatar.mappings, bundle, modes);
        ASSERT_EQ(behaviour->Activate(), S_OK);
    }

    void StepIn(const KryUnicodeString& iMode) const {
        avatar.room.ic->NavigationMode(iMode);
        behaviour->Step(0.0);
    }

    /// Without a texture for an empty slot.
    QoSticker Sticker(QoAvatar::Role iRole, Location iLocation, int iSlot = 0) const {
        const QoSticker* const sticker = avatar.Rep(iRole).Controls()->Sticker(iLocation, iSlot);
        return sticker ? *sticker : QoSticker();
    }

    QoSUIController& Left() const { return *avatar.room.leftController; }
    QoSUIController& Right() const { return *avatar.room.rightController; }

    TestViewer viewer;
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar;
    QoSUINavigationModes modes;
    QoUnknownPtr<QoSUIRenderModelBehaviour> behaviour;
};

TEST_F(RenderModel, ModeTexturesComeFromTheFirstNavigationOrTeleportMappedToEachComponent) {
    AddTransform("Fly", "Forward", "forward");
    AddTransform("Fly", "Bare", "");
    AddTransform<QoSUINavigationNone>("Fly", "Idle", "idle");
    AddTransform<QoSUINavigationTeleport>("Fly", "Hop", "hop");
    AddTransform("Walk", "Forward", "");
    MapButton(QoHeadsetIDs::kRight.padButton, "Hop");
    // The order of the mappings decides: Idle is neither a navigation nor a teleport and is passed
    // over, Forward is taken, and Hop comes too late.
    MapAnalog("Vive.aVertical_1", "Idle");
    MapAnalog("Vive.aVertical_1", "Forward");
    MapAnalog("Vive.aVertical_1", "Hop");
    // Bare comes first and has no texture, so this axis gets none. Forward does not step in for
    // it, although it was added to the mode earlier.
    MapAnalog("Vive.aHorizontal_1", "Bare");
    MapAnalog("Vive.aHorizontal_1", "Forward");
    // Neither this axis, nor the unknown name, nor the name of another device leads to a texture.
    MapAnalog("Vive.aStickX_1", "Forward");
    MapAnalog("Vive.aUnknown", "Forward");
    MapAnalog("Other.aTrigger_1", "Forward");
    // The suffix _2 belongs to the left hand, where this becomes component 12.
    MapAnalog("Vive.aTrigger_2", "Forward");

    const auto texturesOf = [&](QoAvatar::Role iHand) {
        return qoBuildModeTextures(modes, *avatar.headset.handle, avatar.mappings, iHand);
    };
    const QoSUIComponentTextures right{{1, QoAtomicType::ANALOG, 0, 1.0, "forward"},
                                       {3, QoAtomicType::BUTTON, 0, 1.0, "hop"}};
    const QoSUIComponentTextures left{{12, QoAtomicType::ANALOG, 0, 1.0, "forward"}};
    // Walk is absent rather than empty, since its own Forward has no texture.
    EXPECT_EQ(texturesOf(HandRight), (QoSUIModeTextures{{"Fly", right}}));
    EXPECT_EQ(texturesOf(HandLeft), (QoSUIModeTextures{{"Fly", left}}));
}

TEST_F(RenderModel, AChangeOfModeReplacesTheTexturesOfBothHands) {
    AddTransform("Fly", "Climb", "climb");
    AddTransform("Walk", "Strafe", "strafe");
    MapAnalog("Vive.aVertical_1", "Climb");
    MapAnalog("Vive.aVertical_2", "Climb");
    MapAnalog("Vive.aHorizontal_1", "Strafe");
    Start();

    StepIn("Fly");
    EXPECT_EQ(Sticker(HandRight, Location::PadY).texture, "climb");
    EXPECT_EQ(Sticker(HandLeft, Location::PadY).texture, "climb");

    StepIn("Walk");
    EXPECT_EQ(Sticker(HandRight, Location::PadY).texture, "");
    EXPECT_EQ(Sticker(HandLeft, Location::PadY).texture, "");
    EXPECT_EQ(Sticker(HandRight, Location::PadX), (QoSticker{"strafe", 1, false, -1.0}));

    // Without a mode, a sticker set on the controller goes as well as those of the mode.
    Right().SetTooltip(kMenuItem, "menu", 0.02, 0);
    StepIn("");
    EXPECT_EQ(Sticker(HandRight, Location::PadX).texture, "");
    EXPECT_EQ(Sticker(HandRight, Location::MenuButton).texture, "");
}

TEST_F(RenderModel, StickersTakeTheLayoutOfTheirOwnButtonOnly) {
    // The left grip button and the left pad's X axis have the same id.
    AddTransform("Walk", "Strafe", "strafe");
    MapAnalog("Vive.aHorizontal_2", "Strafe");
    Start();
    StepIn("Walk");
    // The grip gets three places, and the sticker goes to the last of them, slot 2, as slots count
    // from 0.
    Left().SetTooltipCount(kGripItem, 3, true);
    Left().SetTooltip(kGripItem, "grab", 0.02, 2);
    StepIn("Walk");
    EXPECT_EQ(Sticker(HandLeft, Location::GripButton, 2), (QoSticker{"grab", 3, true, 0.02}));
    // If the id alone told the two apart, the pad would show the grip's count of 3.
    EXPECT_EQ(Sticker(HandLeft, Location::PadX), (QoSticker{"strafe", 1, false, -1.0}));

    KryUnicodeString texture;
    double size = 0.0;
    KryMathPoint2D place;
    Left().GetTooltip(kGripItem, texture, size, place.x, place.y, 2);
    EXPECT_EQ(place, QoSticker::SlotPosition(2, 3, true)) << "the controller knows the avatar";

    Left().SetTooltipCount(kGripItem, 2, true);
    StepIn("Walk");
    // Asked directly, because the fixture's Sticker would turn a missing slot into an empty one.
    // With two places left, slot 2 is no longer there.
    EXPECT_FALSE(avatar.Rep(HandLeft).Controls()->Sticker(Location::GripButton, 2));
}

TEST_F(RenderModel, AControllerThatOutlivesTheAvatarKeepsItsStickersButNotTheirPlaces) {
    Start();
    Left().SetTooltip(kGripItem, "grab", 0.02, 0);
    StepIn("Walk");
    behaviour->Deactivate();
    behaviour.Reset();
    // The behaviour had to let go of the model first. This takes the last reference, and the
    // temporary holding it dies with the statement, which leaves the weak pointer empty.
    const QoWeakPtr<QoAvatarRenderModel> model = std::exchange(avatar.model, nullptr);
    ASSERT_FALSE(model);

    KryUnicodeString texture;
    double size = 0.0;
    // Start values that show whether GetTooltip writes a place; with no avatar to ask, it leaves
    // them as they are.
    KryMathPoint2D place(-1.0, -1.0);
    Left().GetTooltip(kGripItem, texture, size, place.x, place.y, 0);
    EXPECT_EQ(texture, "grab");
    EXPECT_EQ(size, 0.02);
    EXPECT_EQ(place, KryMathPoint2D(-1.0, -1.0));
}

TEST_F(RenderModel, AStylusCarriesTheStickersOfAHandThatIsNotTracked) {
    constexpr QoAtomicID kStylusTracker = 5;
    avatar.headset->SetTracker(kStylusTracker, PoseAt(0, 1000, 0));
    // With the left hand lost, the tracked stylus takes over the stickers of the left controller.
    avatar.Lose(HandLeft);
    Start();
    Left().SetTooltip(kMenuItem, "menu", 0.02, 0);
    StepIn("Walk");
    EXPECT_EQ(Sticker(QoAvatar::Stylus, Location::MenuButton).texture, "menu");
    EXPECT_EQ(Sticker(HandLeft, Location::MenuButton).texture, "");

    StepIn("");
    EXPECT_EQ(Sticker(QoAvatar::Stylus, Location::MenuButton).texture, "");
}

TEST_F(RenderModel, FollowsTheControllersAtOnceWhileActive) {
    const auto shown = [&] { return std::pair(avatar.Rep(HandLeft).DisplayWVR(), avatar.Rep(HandRight).DisplayWVR()); };
    Start();
    EXPECT_EQ(behaviour->Activate(), E_FAIL);
    // No step follows: the avatar has to change within the call itself. RoleUndef further down
    // stands for both hands.
    behaviour->SetRenderModelVisibility(false, HandRight);
    EXPECT_EQ(shown(), std::pair(true, false));
    behaviour->SetRenderModelVisibility(false, HandLeft);
    EXPECT_EQ(shown(), std::pair(false, false));
    behaviour->SetRenderModelVisibility(true, QoAvatar::RoleUndef);
    EXPECT_EQ(shown(), std::pair(true, true));

    Left().SetItemTooltip(kPadItem, "Move");
    EXPECT_EQ(avatar.Rep(HandLeft).Controls()->Tooltip(kPadItem), "Move");
    EXPECT_EQ(avatar.Rep(HandRight).Controls()->Tooltip(kPadItem), "");

    avatar.headset.TouchPad(QoHandId::Right, 0.5, 0.5);
    // The touch on the pad is taken in by a step, whereas switching the feedback off removes the
    // mark without one.
    behaviour->Step(0.0);
    EXPECT_TRUE(avatar.Rep(HandRight).FeedbackMark());
    Right().SetAnalogFeedback(false);
    EXPECT_FALSE(avatar.Rep(HandRight).FeedbackMark());

    // A box 2000 long needs a sphere with a radius of about 1000, so 999 tells the hand with the
    // pole from the one without.
    const std::string pole = WriteTestFile("pole.wvr", "wvr 1\nbox 0 0 0 1 1 2000\n");
    Right().SetComponentMesh(pole, QoSUIController::kEveryComponentType);
    EXPECT_GT(avatar->BoundingSphere(HandRight)->GetRadius(), 999);
    EXPECT_LT(avatar->BoundingSphere(HandLeft)->GetRadius(), 999);

    EXPECT_EQ(behaviour->Deactivate(), S_OK);
    EXPECT_EQ(behaviour->Deactivate(), E_FAIL);
    EXPECT_FALSE(avatar->Display());
    // While the behaviour is inactive, neither this change nor the step gets through. The avatar
    // keeps its old tooltip until the behaviour is active again and has stepped.
    Left().RemoveItemTooltip(kPadItem);
    behaviour->Step(0.0);
    EXPECT_EQ(avatar.Rep(HandLeft).Controls()->Tooltip(kPadItem), "Move");

    behaviour->Activate();
    EXPECT_TRUE(avatar->Display());
    behaviour->Step(0.0);
    EXPECT_EQ(avatar.Rep(HandLeft).Controls()->Tooltip(kPadItem), "");
}

TEST_F(RenderModel, StepsAndLocatesAnAvatarWithoutControllersOrADevice) {
    // Devices and mappings may be left out together, but one without the other is refused, as
    // ReportsWhatItLacks shows.
    behaviour = QoSUIRenderModelBehaviour::Create(avatar.model, avatar.room.ic, nullptr, nullptr, NULL_var, NULL_var);
    behaviour->Activate();
    // Without controllers to pass it on to, the request hides nothing.
    behaviour->SetRenderModelVisibility(false, QoAvatar::RoleUndef);
    avatar.room.ic->SetMatrix(PoseAt(1000, 0, 0));
    StepIn("Walk");
    EXPECT_TRUE(avatar.Rep(HandRight).DisplayWVR());
    // The room's shift of 1000 is added to the hand's own place at x = 200.
    EXPECT_TRUE(IsNear(avatar.Rep(HandRight).Pose(), PoseAt(1200, 1200, -300)));

    KryMathTransformation local;
    KryMathTransformation world;
    float width = 0.0F;
    float height = 0.0F;
    ASSERT_TRUE(behaviour->GetComponentPosition(QoAtomicType::BUTTON, QoHeadsetIDs::kRight.gripButton, local, world,
                                                width, height));
    EXPECT_TRUE(IsNear(world, PoseAt(1200, 1200, -300) * local));
    EXPECT_GT(width, height);
}

TEST_F(RenderModel, ReportsWhatItLacks) {
    const auto create = [&](const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
        return QoSUIRenderModelBehaviour::Create(avatar.model, avatar.room.ic, iDevices, iMappings, nullptr, modes);
    };
    // In the order of the calls below: no devices, no mappings, a null device, and no viewer once
    // the behaviour runs.
    const ExpectedChecks checks{"iDevices.size()", "iMappings.Get()", "deviceHandle.Get()", "vuzViewer"};
    EXPECT_FALSE(create({}, avatar.mappings));
    EXPECT_FALSE(create({avatar.headset.handle}, nullptr));
    EXPECT_FALSE(create({nullptr}, avatar.mappings));

    // A missing bundle does not prevent creation; it is reported only when the behaviour is used.
    behaviour = create({avatar.headset.handle}, avatar.mappings);
    behaviour->Activate();
    behaviour->Step(0.0);
}

} // namespace
