// The behaviours of a headset scenario, run on what the built-in configuration gives them.

#include "avatars/QoAvatarFactory.h"
#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "navigation/QoSUINavigationBehaviour.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/runcore/QoClock.h"
#include "selection/examine/QoSUISelectExamineBehaviour.h"
#include "support/Composition.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/RenderBundle.h"

#include <filesystem>

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;
using QoSUIBehaviourHelpers::FindDeviceComponent;

namespace {

using Flavor = QoSUIHmdScenarioConfiguration::Flavor;

constexpr double kFrame = 16.0;

// Gives each test a plugged headset and a configuration that it may still change. PutOn composes
// the parts and the avatar from that configuration, and StartNavigating adds the navigation on
// top, so settings on m_conf have to come before either call.
class HeadsetBehaviours : public testing::Test {
protected:
    /// Composes the configuration as it stands, with the user's avatar.
    void PutOn() {
        // Composed here rather than with the other members, so that it picks up what the test has
        // set on m_conf.
        m_parts.emplace(*m_conf);
        m_headset->SetTracker(QoHeadsetIDs::kHead, PoseAt(0, 1700, 0));
        m_headset->SetTracker(kRight.tracker, PoseAt(200, 1200, -300));
        // The user's head element gets the same pose as the head tracker, directly, so it stands
        // at (0, 1700, 0) before the avatar is created. The zoom test takes its fixed point there.
        m_parts->context->User()->Head()->SetPhysicalLocalMatrix(PoseAt(0, 1700, 0));
        m_avatar = QoAvatarFactory::Create(m_parts->context, m_bundle, m_parts->devices, m_parts->mappings, true, true,
                                           true, true, false);
        ASSERT_TRUE(m_avatar);
        m_avatar->EnableOverlays();
        m_avatar->Step();
    }

    void StartNavigating() {
        // A fatal assertion leaves only the function it stands in. Without this wrapper a failure
        // in PutOn would let the lines below run on with a null avatar.
        ASSERT_NO_FATAL_FAILURE(PutOn());
        m_navigation = QoSUINavigationBehaviour::Create(m_avatar, m_bundle, m_parts->context, m_parts->modes,
                                                        m_parts->devices, m_parts->mappings);
        ASSERT_TRUE(m_navigation);
        ASSERT_EQ(m_navigation->Activate(), S_OK);
    }

    void TearDown() override {
        // Null when a test only put the headset on or failed before navigation was created.
        // Deactivating here happens while the avatar and the composed parts still exist.
        if (m_navigation)
            m_navigation->Deactivate();
    }

    void ClickSwitch() const {
        // Sends a press and a release with no navigation step between or after them. Callers read
        // the new mode at once, so the switch has to act on the button events themselves.
        m_headset->SetButton(kLeft.gripButton, true);
        m_headset->SetButton(kLeft.gripButton, false);
    }

    /// Holds the right pad forward or back for long enough to reach a limit, and answers the magnification.
    double ZoomToTheEnd(double iPad) const {
        // The pad stays held on return, so a later navigation step would go on zooming until the
        // caller sets another value.
        m_headset->SetAnalog(kRight.padY, iPad);
        for (int frame = 0; frame < 500; ++frame)
            m_navigation->Step(kFrame);
        return m_parts->context->GetInvInteractionContextScale();
    }

    /// The file name of the overlay that shows, if any.
    std::string ShownOverlay() const {
        // Finds the first visible overlay and strips the folders from its file. Overlays() has to
        // answer the same container at each call, because iterators of two separate copies cannot
        // be compared.
        const auto shown = std::ranges::find(m_headset->Overlays(), true, &QoHMDOverlay::visible);
        return shown == m_headset->Overlays().end() ? ""
                                                    : std::filesystem::path(shown->file.Utf8()).filename().string();
    }

    // The order of these members matters. The headset is plugged before anything is composed, and
    // the bundle is made from the viewer above it. Destruction runs backwards, so the navigation
    // and the avatar go before the parts they were created from.
    const QoUnknownPtr<QoSimulatedDevice> m_headset = QoSimulatedDevice::PlugHeadset();
    const QoUnknownPtr<QoSUIHmdScenarioConfiguration> m_conf = QoSUIHmdScenarioConfiguration::Create();
    TestViewer m_viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> m_bundle = MakeActiveBundle(m_viewer);
    std::optional<Composition> m_parts;
    QoUnknownPtr<QoAvatarRenderModel> m_avatar;
    QoUnknownPtr<QoSUINavigationBehaviour> m_navigation;
};

TEST_F(HeadsetBehaviours, FindEveryMappedComponentAndTargetInEachFlavour) {
    m_conf->ProductExplore(true);
    for (const Flavor flavor : {Flavor::Standard, Flavor::SelectExamine, Flavor::ExamineWithHands}) {
        m_conf->ScenarioFlavor(flavor);
        // Built after the flavour is set and gone at the end of the pass, so each flavour is
        // searched in its own devices, elements and mappings.
        const Composition parts(*m_conf);
        for (const auto& [tracker, target, type] : parts.mappings->GetTrackerMappings()) {
            EXPECT_TRUE(!!FindDeviceComponent(parts.devices, QoAtomicType::TRACKER, tracker)) << tracker.Utf8();
            EXPECT_TRUE(parts.context->Descendant(target)) << target.Utf8();
        }
        for (const AnalogMapping& mapping : parts.mappings->GetAnalogMappings())
            EXPECT_TRUE(!!FindDeviceComponent(parts.devices, QoAtomicType::ANALOG, mapping.analog))
                << mapping.analog.Utf8();
        for (const ButtonMapping& mapping : parts.mappings->GetButtonMappings())
            EXPECT_TRUE(!!FindDeviceComponent(parts.devices, QoAtomicType::BUTTON, mapping.button))
                << mapping.button.Utf8();
    }
}

TEST_F(HeadsetBehaviours, FindAPictureForEveryModeAndTexture) {
    const Composition parts(*m_conf);
    for (const auto& [modeName, mode] : parts.modes) {
        EXPECT_TRUE(KryTexturePixelImage::GetImage(Qo3DRepHelpers::qoOverlayFile(modeName))) << modeName.Utf8();
        for (const auto& [name, transform] : mode->GetTransforms()) {
            // A texture is optional, so an empty attribute passes, but a texture that is named
            // must load. The overlay picture of the mode itself is required in every case.
            const KryUnicodeString texture = transform->GetAttribute(QoSUINavigationTransform::kTextureAttribute);
            EXPECT_TRUE(texture.IsEmpty() || KryTexturePixelImage::GetImage(Qo3DRepHelpers::qoTextureFile(texture)))
                << texture.Utf8();
        }
    }
}

TEST_F(HeadsetBehaviours, StartInExamineAndZoomAboutTheHeadBetweenTwoLimits) {
    ASSERT_NO_FATAL_FAILURE(StartNavigating());
    EXPECT_EQ(m_navigation->GetCurrentNavigationMode(), "Examine");
    // The same local point is mapped again after both zooms. Scaling about the head leaves it
    // where it was, while another centre would carry it away; the tolerance of 1e-3 leaves room
    // for rounding over a thousand steps.
    const KryMathPoint head = m_parts->context->GetMatrix() * KryMathPoint(0, 1700, 0);
    EXPECT_NEAR(ZoomToTheEnd(1.0), 20.0, 1e-6);
    // Starts from the upper limit, so the 500 frames must cover the whole range, a factor of 20 /
    // 0.05 = 400.
    EXPECT_NEAR(ZoomToTheEnd(-1.0), 0.05, 1e-6);
    EXPECT_TRUE(IsNear(m_parts->context->GetMatrix() * KryMathPoint(0, 1700, 0), head, 1e-3));
}

TEST_F(HeadsetBehaviours, SwitchFromWalkToExamineUnderAnOverlayAndThenZoom) {
    m_conf->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Walk);
    ASSERT_NO_FATAL_FAILURE(StartNavigating());
    m_headset->SetAnalog(kRight.padY, 1.0);
    m_navigation->Step(kFrame);
    // Releases the pad after a single frame, so the expected pose holds one step of walking. The
    // offset stands on the left of the product and so applies after the room's own starting
    // matrix.
    m_headset->SetAnalog(kRight.padY, 0.0);
    EXPECT_TRUE(IsNear(m_parts->context->GetMatrix(), PoseAt(0, 16, -1750) * UprightRoom()));

    ClickSwitch();
    EXPECT_EQ(m_parts->context->NavigationMode(), "Examine");
    // The overlay lasts 2000 on this clock: it still shows at 1999 and is gone at 1999 + 1. The
    // avatar has to step after each advance to take note of the time.
    QoClock::Advance(1999);
    m_avatar->Step();
    EXPECT_EQ(ShownOverlay(), "Examine.png");
    QoClock::Advance(1);
    m_avatar->Step();
    EXPECT_EQ(ShownOverlay(), "");
    EXPECT_NEAR(ZoomToTheEnd(-1.0), 0.05, 1e-6);
    EXPECT_NEAR(ZoomToTheEnd(1.0), 20.0, 1e-6);

    // The modes follow Examine in turn and end at Walk, where the test began. Each overlay is
    // expected right after its click, without an avatar step and without waiting for the previous
    // one to run out.
    for (const std::string mode : {"Fly", "Teleport", "Walk"}) {
        ClickSwitch();
        EXPECT_EQ(m_navigation->GetCurrentNavigationMode(), mode);
        EXPECT_EQ(ShownOverlay(), mode + ".png");
    }
}

TEST_F(HeadsetBehaviours, IncludeSelectAndExamineInThatFlavour) {
    m_conf->ScenarioFlavor(Flavor::SelectExamine);
    ASSERT_NO_FATAL_FAILURE(PutOn());
    // The behaviour is not kept or activated; the test asks only whether it can be created from
    // the parts that this flavour composes.
    EXPECT_TRUE(QoSUISelectExamineBehaviour::Create(m_avatar, m_parts->context, m_bundle, m_parts->devices,
                                                    m_parts->mappings, m_parts->interactions));
}

} // namespace
