/*
 * Plays a user's hands at random, one update for each call of Post. A queue holds the steps to
 * come, and when it runs empty, PlanSpell fills it with a gesture or with noise, often after a
 * rest. Steps send samples for controls but only change the kept poses of trackers; Post sends
 * those poses afterwards and hands each device its samples as one batch. Steps make their random
 * choices when they run, so the order of the calls decides what the dice give.
 */
#include "system/RandomDevices.h"

#include "support/Geometry.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kRightHand = "controllerTracker_1";
constexpr std::string_view kLeftHand = "controllerTracker_2";

constexpr double kQuarterTurn = KryPI / 2;
/// Long enough for the commands menu to act on a choice.
constexpr int kUpdatesToSettle = 10;

/// By the start of the tracker's name. Others rest before the user's chest.
KryMathTransformation HomeOf(std::string_view iTracker) {
    constexpr std::pair<std::string_view, KryMathTransformation> kHomes[] = {
        {"head", PoseAt(0, 1700, 0)},
        {"eyeTracker_1", PoseAt(-32, 1700, 0)},
        {"eyeTracker_2", PoseAt(32, 1700, 0)},
        {kLeftHand, PoseAt(-250, 1200, -300)},
        {"handTracker_2", PoseAt(-250, 1200, -300)},
        {"glasses", PoseAt(0, 0, 300)},
        {"stylus", PoseAt(0, -250, -50)},
        {"orientation", {}},
        {"marker", KryMathTransformation::Frame({0, 0, 500}, kAxisX, {0, -0.6, 0.8}, {0, -0.8, -0.6})},
    };
    // The first prefix that fits wins, so a longer name has to stand before a shorter one that it
    // starts with.
    for (const auto& [name, home] : kHomes) {
        if (iTracker.starts_with(name))
            return home;
    }
    // The right controller has no entry and ends up here, as the mirror image of the left one in
    // x.
    return PoseAt(250, 1200, -300);
}

} // namespace

RandomDevices::RandomDevices(const Hardware& iHardware, const Dice& iDice, std::function<Sight()> iLook)
    : m_dice(iDice), m_look(std::move(iLook)) {
    for (const auto& [qualifiedName, component] : iHardware.AllComponents()) {
        // A device with several components gets a single entry, so that its samples travel
        // together.
        if (std::ranges::count(m_updates, component.device.Get(), &decltype(m_updates)::value_type::first) == 0)
            m_updates.push_back({component.device.Get(), {}});

        // Drops the device's part: "a.head" becomes "head". A name without a dot stays whole, as
        // npos + 1 is 0.
        const std::string_view name = std::string_view(qualifiedName).substr(qualifiedName.find('.') + 1);
        if (component.type == QoAtomicType::TRACKER) {
            const bool isAuxiliary = name.starts_with("eye") || name.starts_with("generic");
            m_trackers.push_back({&component, HomeOf(name), HomeOf(name), isAuxiliary});
            // Keeps the address of the element, so m_trackers has to be a container whose elements
            // stay in place while it grows.
            m_trackersByName[name] = &m_trackers.back();
        } else {
            m_controlsByName[name] = &component;
            m_controls.push_back(&component);
        }
    }
    // Where there are controllers, the stylus reports only now and then, like the eyes. Such a
    // set-up must have a tracker named "stylus", or at() throws.
    if (m_trackersByName.contains(kRightHand))
        m_trackersByName.at("stylus")->isAuxiliary = true;
}

void RandomDevices::Post() {
    if (m_plan.empty())
        PlanSpell();
    // There is a front, because every kind of spell plans at least one step.
    m_plan.front()();
    m_plan.pop_front();
    if (m_isNoisy)
        MakeNoise();

    for (Tracker& tracker : m_trackers) {
        // An upset tracker sends no regular pose for a while. Upset with 3, it skips this update
        // and the next two, then reports its kept pose again.
        if (tracker.updatesOutOfOrder > 0)
            --tracker.updatesOutOfOrder;
        else if (!tracker.isAuxiliary || m_dice.OneIn(50))
            Send(*tracker.component, 0.0, tracker.pose);
    }
    // Leaves an empty list behind for the next update. A device without samples is posted an empty
    // one.
    for (auto& [device, samples] : m_updates)
        device->Post(std::exchange(samples, {}));
}

void RandomDevices::RaiseEvents() const {
    for (const auto& [device, samples] : m_updates)
        device->RaiseEvents();
}

// Spells

void RandomDevices::PlanSpell() {
    // One spell in four starts without a rest, with buttons still held and hands wherever the last
    // spell left them.
    if (!m_dice.OneIn(4))
        Then([this] { ComeToRest(); });
    if (m_trackersByName.contains(kRightHand) && !m_dice.OneIn(4))
        PlanGesture();
    else
        PlanNoise();
}

void RandomDevices::PlanNoise() {
    m_isNoisy = true;
    PlanHandMotion(1 + static_cast<int>(m_dice.Below(60)));
}

void RandomDevices::PlanGesture() {
    constexpr void (RandomDevices::*kGestures[])() = {&RandomDevices::PlanMenuChoice, &RandomDevices::PlanJump,
                                                      &RandomDevices::PlanTurn, &RandomDevices::PlanGrab,
                                                      &RandomDevices::PlanTriggerDrag};
    // Holds from the first step of the spell, the rest included, since planning happens in the
    // same update.
    m_isNoisy = m_dice.OneIn(4);
    (this->*m_dice.OneOf(kGestures))();
}

void RandomDevices::PlanMenuChoice() {
    // Without a look at the scene there are no texts to point at, so it turns instead.
    if (!m_look)
        return PlanTurn();
    PlanClick("bMenu_1");
    for (unsigned int choices = 1 + m_dice.Below(3); choices > 0; --choices) {
        Then([] {}, kUpdatesToSettle);
        // Looks for texts only when the step runs, as the menu is not yet open at planning. The
        // hand is put 50 mm from the middle of a text, along the text's Z. With no text it stays,
        // and the trigger is pulled all the same.
        Then([this] {
            if (const std::vector<KryMathTransformation> texts = m_look().texts; !texts.empty())
                Place(kRightHand, m_dice.OneOf(texts).WithoutScale() * PoseAt(0, 0, 50));
        });
        // Lets the new pose arrive before the click.
        Then([] {}, 2);
        PlanClick("bTrigger_1");
    }
}

void RandomDevices::PlanJump() {
    const auto aim = [this] {
        // Tips the hand by 45 degrees, so that its -Z axis points forwards and down. The random
        // motion then turns it by up to 0.5 radians, about 29 degrees, about each axis.
        const KryMathTransformation downwards = KryMathTransformation::Rotation(-kQuarterTurn / 2, kAxisX);
        Place(kRightHand, HomeOf(kRightHand) * m_dice.MotionWithin(100, 0.5) * downwards);
        Set("aVertical_1", 0.5);
    };
    for (unsigned int jumps = 1 + m_dice.Below(4); jumps > 0; --jumps) {
        Then(aim, 2);
        PlanClick("bCenter_1");
        // On to the next navigation mode, since only one of them teleports.
        if (m_dice.OneIn(2))
            PlanClick("bGrip_2");
    }
}

void RandomDevices::PlanTurn() {
    Then([this] { Set("aHorizontal_2", m_dice.OneIn(2) ? -1.0 : 1.0); });
    PlanClick("bCenter_2");
    PlanHandMotion(4);
}

void RandomDevices::PlanGrab() {
    // Controllers grab with their grips, and bare hands by pinching.
    constexpr std::string_view kButtons[][2] = {
        {"bGrip_1", "bGrip_2"}, {"bGrip_2", "bGrip_1"}, {"bTrigger_1", "bTrigger_2"}};
    // The first button is held while the hands move, then the second joins it. Neither is released
    // here, so a grab lasts until a rest or some noise ends it.
    for (const std::string_view button : m_dice.OneOf(kButtons)) {
        Then([=, this] { Set(button, 1.0); });
        PlanHandMotion(3);
    }
    if (m_dice.OneIn(4))
        PlanClick("bCenter_1");
}

void RandomDevices::PlanTriggerDrag() {
    if (m_look && !m_dice.OneIn(4))
        PlanAimAtModel();
    // Half pulled first and then fully, together with the button, as on a trigger that reports
    // both.
    Then([this] { Set("aTrigger_1", 0.5); }, 2);
    Then([this] {
        Set("aTrigger_1", 1.0);
        Set("bTrigger_1", 1.0);
    });
    PlanHandMotion(6);
}

void RandomDevices::PlanAimAtModel() {
    Then([this] {
        const KryMathPoint hand = HomeOf(kRightHand).GetOrigin();
        // Points from the model to the hand, so the hand's -Z axis aims at the model. With the
        // model 1000 mm away along -Z, back is (0, 0, 1), right is (1, 0, 0) and the third axis is
        // (0, 1, 0).
        const KryMathVector back = (hand - m_look().model).Normalized();
        const KryMathVector right = kAxisY.Cross(back).Normalized();
        Place(kRightHand, KryMathTransformation::Frame(hand, right, back.Cross(right), back));
    });
}

// Takes four updates, two pressed and two released.
void RandomDevices::PlanClick(std::string_view iButton) {
    for (const double pressed : {1.0, 0.0})
        Then([=, this] { Set(iButton, pressed); }, 2);
}

void RandomDevices::PlanHandMotion(int iUpdates) {
    const auto move = [this] {
        // Motions add up in each tracker's own frame, so the hands wander off until a rest takes
        // them home.
        for (Tracker& tracker : m_trackers)
            tracker.pose = tracker.pose * m_dice.MotionWithin(20, 0.08);
    };
    Then(move, iUpdates);
}

void RandomDevices::Then(std::function<void()> iStep, int iUpdates) {
    // Queues one copy for each update, so an empty step with a count of 10 is a wait of ten
    // updates.
    m_plan.insert(m_plan.end(), iUpdates, iStep);
}

// Noise

void RandomDevices::MakeNoise() {
    constexpr std::size_t kUpdatesBetweenChanges = 25;
    for (const Component* const control : m_controls) {
        if (m_dice.OneIn(kUpdatesBetweenChanges))
            Send(*control, control->type == QoAtomicType::BUTTON ? m_dice.Below(2) : AnalogValue());
    }
    for (Tracker& tracker : m_trackers) {
        if (m_dice.OneIn(kUpdatesBetweenChanges))
            Upset(tracker);
    }
}

void RandomDevices::Upset(Tracker& ioTracker) {
    ioTracker.updatesOutOfOrder = 1 + static_cast<int>(m_dice.Below(8));
    // The odd pose, or none at all, goes into the sample only. The kept pose is untouched, so the
    // tracker later jumps back to where it should be.
    Send(*ioTracker.component, 0.0, m_dice.OneIn(4) ? QoOpt<KryMathTransformation>() : OddPose(ioTracker));
}

KryMathTransformation RandomDevices::OddPose(const Tracker& iTracker) {
    using Pose = KryMathTransformation;
    constexpr double kLargest = QoDeviceSample::kLargest;
    constexpr KryMathVector kAxes[] = {kAxisX, kAxisY, kAxisZ};
    constexpr KryMathVector kOnTheWallsOfTheCave[] = {{0, 1200, -1500}, {1500, 1200, 0}, {300, 0, 300}};
    const Pose& pose = iTracker.pose;
    const double squareAngle = kQuarterTurn * m_dice.Below(4);

    // All of these are worked out before one is picked, so a call uses up the same number of
    // throws whichever pose it returns.
    const Pose poses[] = {
        Pose(),
        iTracker.home * Pose::Rotation(squareAngle, m_dice.OneOf(kAxes)),
        Pose::Translation(m_dice.OneOf(kOnTheWallsOfTheCave)),
        m_dice.OneOf(m_trackers).pose,
        pose * m_dice.MotionWithin(2000, KryPI),
        pose * m_dice.MotionWithin(1e7, KryPI),
        pose * Pose::Scaling(m_dice.OneIn(2) ? 0.5 : 2.0),
        pose * Pose::Frame({}, -kAxisX, kAxisY, kAxisZ),
        pose * Pose::Frame({}, kAxisX, kAxisY, {}),
        Pose::Scaling(0.0),
        PoseAt(std::numeric_limits<double>::quiet_NaN(), 0, 0),
        PoseAt(kLargest, -kLargest, kLargest),
        pose * Pose::Scaling(kLargest),
        PoseAt(0, 0, 1e300),
    };
    return m_dice.OneOf(poses);
}

double RandomDevices::AnalogValue() {
    constexpr double kEdges[] = {
        0.0, 0.0, 1.0, -1.0, 1e-9, 3.0, QoDeviceSample::kLargest, 1e300, std::numeric_limits<double>::infinity()};
    // Half of the values are ordinary. Zero stands twice among the nine edges, so it comes up
    // about once in nine calls.
    return m_dice.OneIn(2) ? m_dice.Within(1.0) : m_dice.OneOf(kEdges);
}

void RandomDevices::ComeToRest() {
    for (const Component* const control : m_controls)
        Send(*control, 0.0);
    // Only the kept poses change here; Post sends them in the same update.
    for (Tracker& tracker : m_trackers)
        tracker.pose = tracker.home;
}

// Samples

void RandomDevices::Set(std::string_view iName, double iValue) {
    // A gesture may only name controls that the set-up has, as at() throws for others.
    Send(*m_controlsByName.at(iName), iValue);
}

void RandomDevices::Place(std::string_view iName, const KryMathTransformation& iPose) {
    m_trackersByName.at(iName)->pose = iPose;
}

void RandomDevices::Send(const Component& iComponent, double iValue, const QoOpt<KryMathTransformation>& iPose) {
    // Always finds an entry, because the constructor made one for the device of each component.
    const auto update = std::ranges::find(m_updates, iComponent.device.Get(), &decltype(m_updates)::value_type::first);
    update->second.push_back({iComponent.type, iComponent.channel, iValue, iPose});
}
