#include "core/entities/QoSUIInteractionContext.h"
#include "platform/devcore/QoDeviceSample.h"
#include "platform/ifacekit/entities/QoISUIHead.h"
#include "platform/ifacekit/entities/QoISUIPhysicalEnvironment.h"
#include "platform/ifacekit/entities/QoISUIScreen.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "scenarios/hosted/Reasons.h"
#include "setups/Stage.h"
#include "support/RecordingRenderer.h"
#include "support/Scene.h"
#include "system/Observation.h"
#include "system/Rig.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

namespace {

constexpr unsigned int kFramesToSettle = 10;
/// In each place of the head: enough for anything that is told to have been told more than once.
constexpr unsigned int kFramesInPlace = 4;
/// How far behind a screen the head goes: into its plane, out of the room, and as far out as devices still report.
constexpr double kDepthsBehind[] = {0.0, 500.0, QoDeviceSample::kLargest / 2.0};
/// How far in front of each screen the middle of the room is taken to be.
constexpr double kInFront = 1000.0;
/// From there to another place in front of every screen.
constexpr KryMathVector kElsewhereInFront{50, 50, 50};
constexpr const char* kEyeBehind = "EyeBehindScreenERR_0001";
constexpr const char* kEyeInFront = "EyeInFrontERR_0001";

/// The set-ups whose head no tracker moves, which are checked at rest only. The head of every other set-up that has
/// one follows its trackers.
constexpr std::string_view kStillHeads[] = {"desktop-wall", "window-box", "window-pedestal", "magic-window"};

/// What the scene holds when the set-up starts.
enum class Scene { OfTheHost, Empty, OfOnePoint, BeyondAFloatsReach };

void Furnish(Stage& ioStage, Scene iScene) {
    if (iScene == Scene::OfTheHost)
        return;
    Kry3DBagRep& scene = *ioStage.Viewer().GetMain3DViewpoint()->GetBag();
    while (scene.GetChildCount() > 0)
        scene.GetChild(0)->Destroy();
    if (iScene == Scene::OfOnePoint)
        AddBox(scene, {}, {});
    if (iScene == Scene::BeyondAFloatsReach)
        AddBox(scene, {1e39, 1e39, 1e39}, {2e39, 2e39, 2e39});
}

/// Each view that the renderer was given in the last draw has depth and a window, and finite numbers.
testing::AssertionResult AreUsable(const RecordingRenderer& iRenderer) {
    if (iRenderer.Views().empty())
        return testing::AssertionFailure() << "nothing was drawn";
    for (const RecordedView& view : iRenderer.Views()) {
        if (!view.eyeFromScene.IsFinite() || !view.eyePosition.IsFinite())
            return testing::AssertionFailure() << "display " << view.display << ", eye " << static_cast<int>(view.eye)
                                               << " is at " << testing::PrintToString(view.eyePosition);
        if (IsFinite(view.frustum) && HasDepthAndWindow(view.frustum))
            continue;
        const auto& [left, right, bottom, top, nearDistance, farDistance] = view.frustum;
        return testing::AssertionFailure()
               << "display " << view.display << ", eye " << static_cast<int>(view.eye) << " has the frustum "
               << testing::PrintToString(std::array{left, right, bottom, top, nearDistance, farDistance});
    }
    return testing::AssertionSuccess();
}

/// How often the user was told the message of that key, of every screen (null) or of one.
unsigned long long TimesTold(const char* iKey, const std::string* iScreen = nullptr) {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    unsigned long long times = 0;
    for (const KryError* error : errors) {
        const bool isOfScreen =
            !iScreen || error->GetNLSDiagnostic().Utf8().find('"' + *iScreen + '"') != std::string::npos;
        if ((!iKey || error->GetMsgId().ConvertToChar() == std::string_view(iKey)) && isOfScreen)
            times += ErrorManager().GetTimesRecorded(*error);
    }
    return times;
}

/// The screens that a head can leave, those of the room, with the display of each.
struct RoomScreen {
    QoISUIScreen_var screen;
    int display;
};

void Collect(const QoISUIElement_var& iElement, std::vector<QoISUIScreen_var>& oScreens) {
    if (const QoISUIScreen_var screen = iElement)
        oScreens.push_back(screen);
    for (unsigned int child = 0; child < iElement->GetChildCount(); ++child)
        Collect(iElement->GetChild(child), oScreens);
}

template <class Interface>
KryVar<Interface> FindUnder(const QoISUIElement_var& iElement) {
    if (const KryVar<Interface> found = iElement)
        return found;
    for (unsigned int child = 0; child < iElement->GetChildCount(); ++child) {
        if (KryVar<Interface> found = FindUnder<Interface>(iElement->GetChild(child)))
            return found;
    }
    return {};
}

/// Displays go with the head's screens, then with the room's.
std::vector<RoomScreen> RoomScreens(const QoISUIElement_var& iContext, const QoISUIHead_var& iHead) {
    std::vector<QoISUIScreen_var> worn;
    std::vector<QoISUIScreen_var> inRoom;
    Collect(iHead, worn);
    if (const auto room = FindUnder<QoISUIPhysicalEnvironment>(iContext))
        Collect(room, inRoom);
    std::vector<RoomScreen> screens;
    for (std::size_t index = 0; index < inRoom.size(); ++index)
        screens.push_back({inRoom[index], static_cast<int>(worn.size() + index)});
    return screens;
}

KryMathTransformation RoomFrom(const QoISUIElement_var& iElement) {
    return QoISUIPositionedElement_var(iElement)->GetPhysicalGlobalMatrix();
}

/// The views of one display.
std::vector<RecordedView> ViewsOf(const RecordingRenderer& iRenderer, int iDisplay) {
    std::vector<RecordedView> views;
    for (const RecordedView& view : iRenderer.Views()) {
        if (view.display == iDisplay)
            views.push_back(view);
    }
    return views;
}

/// The same eye and the same window, wherever the planes now lie.
testing::AssertionResult AreTheSame(const std::vector<RecordedView>& iViews, const std::vector<RecordedView>& iBefore) {
    if (iViews.size() != iBefore.size())
        return testing::AssertionFailure() << iViews.size() << " views, not " << iBefore.size();
    for (std::size_t index = 0; index < iViews.size(); ++index) {
        const VisFrustum& now = iViews[index].frustum;
        const VisFrustum& then = iBefore[index].frustum;
        const auto window = [](const VisFrustum& iFrustum) {
            return KryMathVector(iFrustum.left, iFrustum.right, iFrustum.top - iFrustum.bottom) / iFrustum.nearDistance;
        };
        if (testing::AssertionResult same = IsNear(iViews[index].eyeFromScene, iBefore[index].eyeFromScene, 1e-3);
            !same)
            return same << " for eye " << static_cast<int>(iViews[index].eye);
        if (testing::AssertionResult same = IsNear(window(now), window(then), 1e-5); !same)
            return same << " for the window of eye " << static_cast<int>(iViews[index].eye);
    }
    return testing::AssertionSuccess();
}

class UsableViews : public RigTest {
protected:
    /// Starts the set-up as a host does, with a renderer installed, and checks every view of every frame: at rest,
    /// then with the head behind each screen of the room in turn.
    void Run(Scene iScene) {
        Stage stage(GetParam().setUp, {}, Stage::Start::Later);
        stage.Viewer().SetRenderer(&m_renderer);
        Furnish(stage, iScene);
        ASSERT_TRUE(stage.Activate());
        m_stage = &stage;
        RunFrames(kFramesToSettle);

        const auto context = ContextOf(stage);
        const QoISUIElement_var model(context.Get());
        const auto head = model ? FindUnder<QoISUIHead>(model) : QoISUIHead_var();
        if (head && std::ranges::find(kStillHeads, GetParam().name) == std::end(kStillHeads)) {
            const auto roomFromTracking = RoomFromTracking(head);
            ASSERT_TRUE(roomFromTracking) << "the head does not follow the trackers";
            const std::vector<RoomScreen> screens = RoomScreens(model, head);
            for (const RoomScreen& screen : screens)
                LeaveAndComeBack(*roomFromTracking, screen, screens);
        }
        stage.Viewer().SetRenderer(nullptr);
        m_stage = nullptr;
    }

private:
    void RunFrames(unsigned int iCount) {
        for (unsigned int frame = 0; frame < iCount; ++frame) {
            m_stage->RunFrame();
            ASSERT_TRUE(AreUsable(m_renderer)) << "after " << m_stage->Time() << " ms";
        }
    }

    /// Every tracker of the set-up is given the pose, which moves the head, if anything does.
    void SendTrackers(const KryMathTransformation& iPose) {
        for (const auto& [name, component] : m_stage->Devices().AllComponents()) {
            if (component.type == QoAtomicType::TRACKER)
                component.device->SetTracker(component.channel, iPose);
        }
        RunFrames(kFramesInPlace);
    }

    /// Where a tracker's position puts the head's origin in the room, found by moving every tracker along the axes
    /// of its own frame. Empty when the head does not follow the trackers.
    std::optional<KryMathTransformation> RoomFromTracking(const QoISUIHead_var& iHead) {
        std::array<KryMathPoint, 4> origins;
        for (std::size_t axis = 0; axis < origins.size(); ++axis) {
            constexpr std::array<KryMathVector, 4> kProbes = {KryMathVector(1000, 0, 0), KryMathVector(0, 1000, 0),
                                                              KryMathVector(0, 0, 1000), KryMathVector()};
            SendTrackers(KryMathTransformation::Translation(kProbes[axis]));
            origins[axis] = RoomFrom(iHead).GetOrigin();
        }
        const KryMathPoint origin = origins[3];
        const auto axis = [&](std::size_t iAxis) { return (origins[iAxis] - origin) / 1000.0; };
        if (axis(0).Norm() < 0.5)
            return {};
        return KryMathTransformation::Frame(origin, axis(0), axis(1), axis(2));
    }

    void PutHeadAt(const KryMathTransformation& iRoomFromTracking, const KryMathPoint& iInRoom) {
        SendTrackers(KryMathTransformation::Translation((iRoomFromTracking.Inverse() * iInRoom).AsVector()));
    }

    /// From the middle of the room to behind the screen and back, at each depth.
    void LeaveAndComeBack(const KryMathTransformation& iRoomFromTracking, const RoomScreen& iScreen,
                          const std::vector<RoomScreen>& iAllScreens) {
        KryMathVector sum;
        for (const RoomScreen& screen : iAllScreens)
            sum += (RoomFrom(screen.screen) * KryMathPoint(0, 0, kInFront)).AsVector();
        const KryMathPoint middle = KryMathPoint() + sum / static_cast<double>(iAllScreens.size());
        const std::string name = iScreen.screen->GetName().Utf8();
        // A screen without a name is told of in other words.
        const std::string* const named = name.empty() ? nullptr : &name;

        for (const double depth : kDepthsBehind) {
            SCOPED_TRACE(testing::Message() << "the head " << depth << " behind the screen \"" << name << '"');
            PutHeadAt(iRoomFromTracking, middle);
            const std::vector<RecordedView> before = ViewsOf(m_renderer, iScreen.display);
            const std::array told{TimesTold(nullptr), TimesTold(kEyeBehind, named), TimesTold(kEyeInFront, named)};

            PutHeadAt(iRoomFromTracking, RoomFrom(iScreen.screen) * KryMathPoint(0, 0, -depth));
            // In the plane of a wall one eye may still be in front of it.
            if (depth > 0.0) {
                EXPECT_TRUE(AreTheSame(ViewsOf(m_renderer, iScreen.display), before));
            }
            PutHeadAt(iRoomFromTracking, middle + kElsewhereInFront);
            EXPECT_FALSE(AreTheSame(ViewsOf(m_renderer, iScreen.display), before)) << "it follows the eye again";

            // Once each, of that screen, and nothing else. A repeat counts on the record of the first.
            EXPECT_EQ(TimesTold(kEyeBehind, named), told[1] + 1);
            EXPECT_EQ(TimesTold(kEyeInFront, named), told[2] + 1);
            EXPECT_EQ(TimesTold(nullptr), told[0] + 2);
        }
    }

    /// Outlives the stage, whose viewer draws into it.
    RecordingRenderer m_renderer;
    Stage* m_stage = nullptr;
};

TEST_P(UsableViews, InTheHostsScene) {
    Run(Scene::OfTheHost);
}

TEST_P(UsableViews, InAnEmptyScene) {
    Run(Scene::Empty);
}

TEST_P(UsableViews, InASceneOfOnePoint) {
    Run(Scene::OfOnePoint);
}

TEST_P(UsableViews, InASceneBeyondAFloatsReach) {
    Run(Scene::BeyondAFloatsReach);
}

/// The host's own set-ups, as the host builds them.
std::vector<Rig> HostRigs() {
    std::vector<Rig> rigs;
    std::ranges::copy_if(Rigs(), std::back_inserter(rigs),
                         [](const Rig& iRig) { return FindSetUp(iRig.name) && !iRig.variable; });
    return rigs;
}

INSTANTIATE_TEST_SUITE_P(, UsableViews, testing::ValuesIn(HostRigs()), NameOfRig);

} // namespace
