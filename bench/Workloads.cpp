/*
 * Implements the workloads whose steps are timed, from plain matrix arithmetic to whole frames
 * with peers. A frame workload first prepares its device updates in AddFeed, then opens the
 * displays; after that, a step only sends prepared samples and runs the scheduler. Verify is
 * called after the timing, takes a further step where frames are involved, and throws an
 * IdleWorkload if the expected effect is absent.
 */
#include "Workloads.h"

#include "Sight.h"
#include "platform/devcore/QoStandardLayouts.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "platform/runcore/QoScheduler.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "setups/Model.h"
#include "setups/SetUps.h"

namespace {

void Require(bool iCondition, const char* iOtherwise) {
    if (!iCondition)
        throw IdleWorkload(iOtherwise);
}

QoISUIScenario_var FlyingHeadset(Stage& ioStage) {
    AddHall(ioStage.Viewer());
    AddRover(ioStage.Viewer());
    // The headset has to be plugged in before BuildScenario, which refuses a scenario without one.
    ioStage.Devices().Add("Headset", QoSimulatedDevice::PlugHeadset(), QoStandardLayouts::Headset());
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(&ioStage.Viewer()));
    factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Fly);
    return factory->BuildScenario();
}

} // namespace

void FloorWorkload::Step() {
    constexpr double kNear = 100.0;
    constexpr double kFar = 100'000.0;
    m_matrices = OffAxisMatrices(m_screen, m_eye, kNear, kFar);
}

void FloorWorkload::Verify() {
    // Column 3, row 1 of a column-major matrix: 3 * 4 + 1. The wall is upright and aligned with
    // the axes, so the element is exactly -1700 for an eye at height 1700.
    constexpr int kTranslationY = 13;
    Require(m_matrices.view[kTranslationY] == -m_eye.y, "the view is not the eye's");
}

FrameWorkload::FrameWorkload(const SetUp& iSetUp, std::size_t iPeerCount) : m_stage(iSetUp), m_peers(iPeerCount) {
    Require(m_stage.HasStarted(), "the scenario did not start");
}

void FrameWorkload::AddFeed(std::initializer_list<const char*> iTrackers,
                            std::initializer_list<std::pair<const char*, double>> iAnalogs) {
    Feed& feed = m_feeds.emplace_back();
    const auto channelOf = [&](const char* iName) {
        const Hardware::Component* const component = m_stage.Devices().Find(iName);
        Require(component, "the set-up lacks a tracker or an analog");
        // A feed has one device, so the names in one call must all belong to it. A set-up with two
        // devices needs two calls.
        feed.device = component->device;
        return component->channel;
    };
    for (std::size_t frame = 0; frame < kCycleLength; ++frame) {
        const BodyPose body = SwayingBody(frame);
        const KryMathTransformation poses[] = {body.head, body.rightHand, body.leftHand};
        // Its size doubles as the index into poses: the first tracker gets the head, the second
        // the right hand, the third the left. Trackers therefore come before analogs, and there
        // can be three at most.
        std::vector<QoDeviceSample>& update = feed.updates.emplace_back();
        for (const char* const tracker : iTrackers)
            update.push_back(QoDeviceSample::Tracker(channelOf(tracker), poses[update.size()]));
        for (const auto& [analog, value] : iAnalogs)
            update.push_back(QoDeviceSample::Analog(channelOf(analog), value));
    }
}

void FrameWorkload::OpenDisplays() {
    constexpr int kOpeningFrames = 3;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        SendSamples();
        m_stage.RunFrame();
    }
}

void FrameWorkload::SendSamples() {
    // Incremented first, so that m_frame is the frame last sent, which Verify relies on.
    ++m_frame;
    for (const Feed& feed : m_feeds)
        feed.device->Feed(feed.updates[m_frame % kCycleLength]);
    m_peers.Publish(m_frame);
}

void FrameWorkload::Step() {
    SendSamples();
    QoScheduler::GetInstance()->Step(Stage::kFrameDuration);
}

void FrameWorkload::Verify() {
    constexpr double kSmallestMove = 5.0;
    constexpr double kEyeWithinHead = 100.0;

    const KryMathPoint placeBefore = SceneFromRoom().GetOrigin();
    // One more step from a known place shows whether the held analogs still move the user.
    Step();
    Require(SceneFromRoom().GetOrigin().DistanceTo(placeBefore) > kSmallestMove, "the user does not travel");

    const Sight sight(Viewer());
    // The eyes sit a little off the tracked head, hence a tolerance rather than equality.
    const KryMathPoint head = SceneFromRoom() * SwayingBody(m_frame).head.GetOrigin();
    Require(sight.Eye().DistanceTo(head) < kEyeWithinHead, "the view does not follow the head");
    // Snapshots are received at the end of a frame, and shown in the next.
    for (const KryMathPoint& point : m_peers.HeadsAndHands(m_frame - 1))
        Require(sight.ShowsSomethingAt(point), "a peer is not drawn where it is");
}

KryMathTransformation FrameWorkload::SceneFromRoom() const {
    return m_stage.Scenario()->GetInteractionContext()->GetMatrix();
}

CaveWorkload::CaveWorkload() : FrameWorkload(*FindSetUp("cave"), /*iPeerCount=*/0) {
    AddFeed({"Tracking.headTracker", "Tracking.wandTracker"}, {});
    // The wand is a device of its own and gets a second feed. Its stick is held at the same values
    // in each frame.
    AddFeed({}, {{"Wand.aStickY", 1.0}, {"Wand.aStickX", 0.8}});
    OpenDisplays();
}

HeadsetWorkload::HeadsetWorkload(std::size_t iPeerCount) : FrameWorkload({"hmd", FlyingHeadset}, iPeerCount) {
    AddFeed({"Headset.headTracker", "Headset.controllerTracker_1", "Headset.controllerTracker_2"},
            {{"Headset.aVertical_1", 1.0}, {"Headset.aHorizontal_2", 0.8}});
    // Comes last, since the opening frames already send the feed's samples.
    OpenDisplays();
}

// m_cave is declared before m_algo, so its displays are open when the temporary Sight draws. The
// shared pointer keeps the algorithm alive after that.
LateMatricesWorkload::LateMatricesWorkload() : m_algo(Sight(m_cave.Viewer()).MatrixAlgo()) {
    Require(m_algo != nullptr, "the display has no matrix algorithm");
}

void LateMatricesWorkload::Verify() {
    const QoVPMatrixResult before = m_result;
    // Feeds the next head pose, so that computing again has to give a different frustum.
    m_cave.Step();
    Step();
    // Travel alone would not change the frustum.
    Require(before.valid && m_result.valid && m_result.frustum.left != before.frustum.left, "the eye is not tracked");
}
