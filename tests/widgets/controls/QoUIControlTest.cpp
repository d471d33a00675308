/*
 * Checks a control from its style table up to the events its state changes raise. The table tests
 * store values under text keys and read them back as other types, watching what a failed read
 * leaves behind. The control tests treat a state as a sum of bits, look up styles through simpler
 * states, and compare the events collected by a listener with those expected for a transition. The
 * last tests drive the control through its manipulator calls, with a hook or a listener
 * interfering on the way.
 */
#include "support/Controls.h"
#include "widgets/controls/QoUIControlStyleTable.h"

#include <array>
#include <limits>

namespace {

using Events = std::vector<std::string>;

constexpr const char* kFocused = "ControlNormalFocusedEvent";
constexpr const char* kHighlighted = "ControlNormalHighlightedEvent";
constexpr const char* kSelected = "ControlSelectedEvent";
constexpr const char* kDisabled = "ControlDisabledEvent";

QoUnknownPtr<QoUIControl> MakeControl() {
    return qoMake<QoUIControl>(nullptr, "control", KryCommandMode::Undefined);
}

TEST(StyleTable, ReadsNumbersAsTruncatedIntegersAndBytes) {
    const struct {
        double stored;
        int integer;
        std::uint8_t byte;
    } cases[] = {
        {7, 7, 7},
        {-2.9, -2, 254},
        {256, 256, 0},
        {3e9, std::numeric_limits<int>::min(), 0},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<int>::min(), 0},
    };
    QoUIControlStyleTable table;
    for (const auto& expected : cases) {
        table.SetDouble("key", expected.stored);
        // No case expects 1, so an output that was left unwritten shows up.
        int integer = 1;
        std::uint8_t byte = 1;
        EXPECT_EQ(table.GetInt("key", integer), S_OK);
        EXPECT_EQ(table.GetBool("key", byte), S_OK);
        EXPECT_EQ(integer, expected.integer);
        EXPECT_EQ(byte, expected.byte);
    }
}

TEST(StyleTable, ArraysGrowAndShrinkAndNeverOverrunTheReader) {
    QoUIControlStyleTable table;
    table.SetIntArray("key", std::array{1, 2});
    table.SetIntArray("key", std::array{3, 4, 5, 6});
    // The count reports the four stored values even though the reader has room for three; the
    // fourth is dropped, not written past the end.
    int count = 0;
    std::array<int, 3> values{};
    EXPECT_EQ(table.GetIntArray("key", count, values), S_OK);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(values, (std::array{3, 4, 5}));

    table.SetIntArray("key", std::array{9});
    values = {};
    table.GetIntArray("key", count, values);
    EXPECT_EQ(values, (std::array{9, 0, 0}));

    // An array keeps its length as a number under its key plus "size". Setting that number alone
    // makes an array of 2 without elements: the count is filled in before the read fails.
    table.SetInt("othersize", 2);
    EXPECT_EQ(table.GetIntArray("other", count, values), E_FAIL);
    EXPECT_EQ(count, 2);
}

TEST(StyleTable, KeepsItsKindsApartAndForgetsThemAll) {
    QoUIControlStyleTable table;
    table.SetString("key", "text");
    table.SetBool("key", true);
    // The bool is stored as the number 1, and neither the string nor the array under the same key
    // replaces it.
    table.SetIntArray("key", std::array{5});
    KryUnicodeString text;
    int number = 0;
    table.GetString("key", text);
    table.GetInt("key", number);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(number, 1);

    table.RemoveAll();
    EXPECT_EQ(table.GetString("key", text), E_FAIL);
    EXPECT_EQ(table.GetInt("key", number), E_FAIL);
    EXPECT_EQ(table.GetIntArray("key", number, {}), E_FAIL);
    // Failed reads leave their output alone, the count of the array included.
    EXPECT_EQ(number, 1);
}

// The states add up from 1 for disabled, 2 for normal, 4 for selected, 8 for focused and 16 for
// highlighted. State 18 has no colour of its own and finds that of 10, while 12 drops to 2 and not
// to 10. A state with the disabled bit, such as 3 or 27, finds nothing here, and neither does 0
// despite the call that sets it.
TEST(Control, StylesFallBackToSimplerStatesButNeverFromDisabledToEnabled) {
    const auto control = MakeControl();
    control->SetColor("TITLE", 2, 2, 20, 30, 40);
    control->SetColor("TITLE", 10, 10, 20, 30, 40);
    control->SetColor("TITLE", 0, 99, 20, 30, 40);
    constexpr int kUntouched = -1;
    const std::pair<QoUIControlState, int> cases[] = {{2, 2},  {10, 10},        {18, 10},        {26, 10},
                                                      {4, 2},  {12, 2},         {20, 2},         {0, kUntouched},
                                                      {28, 2}, {1, kUntouched}, {3, kUntouched}, {27, kUntouched}};
    for (const auto& [state, expectedRed] : cases) {
        // Green, blue and the last channel already hold the stored values, so red alone tells
        // which state's colour was found.
        std::array color{kUntouched, 20, 30, 40};
        EXPECT_EQ(control->GetColor("TITLE", state, color[0], color[1], color[2], color[3]),
                  expectedRed == kUntouched ? E_FAIL : S_OK);
        EXPECT_EQ(color, (std::array{expectedRed, 20, 30, 40})) << "state " << state;
    }

    // State 12 reaches 4 before 2, so the false of 4 wins over the true of 2.
    control->SetVisibility("TITLE", 2, true);
    control->SetVisibility("TITLE", 4, false);
    bool visible = true;
    EXPECT_EQ(control->GetVisibility("TITLE", 12, visible), S_OK);
    EXPECT_FALSE(visible) << "a stored false ends the search";

    int count = 0;
    EXPECT_EQ(control->StyleTable()->GetInt("TITLE_COLOR10size", count), S_OK);
    EXPECT_EQ(count, 4);
}

// Gaining a bit raises events, while losing one may raise none: 10 to 2 is silent, but 12 to 4
// raises the selected event again. When two are due, highlighted or disabled comes before focused.
TEST(Control, RaisesTheEventsOfEachTransitionOnlyOnRequest) {
    const struct {
        QoUIControlState from;
        QoUIControlState to;
        Events events;
    } cases[] = {
        {2, 10, {kFocused}},
        {10, 2, {}},
        {2, 18, {kHighlighted}},
        {18, 2, {}},
        {10, 26, {kHighlighted, kFocused}},
        {26, 18, {}},
        {2, 4, {kSelected}},
        {4, 12, {"ControlSelectedFocusEvent"}},
        {12, 4, {kSelected}},
        {2, 3, {kDisabled}},
        {3, 11, {kDisabled, kFocused}},
    };
    const auto control = MakeControl();
    ControlEvents events(*control);
    bool silent = false;
    bool notify = true;
    for (const auto& [from, to, expected] : cases) {
        // The result is not checked because the control may already be in this state, as in the
        // third case, which starts at the 2 where the second ended.
        control->SetControlState(from, silent);
        EXPECT_EQ(control->SetControlState(to, notify), S_OK);
        EXPECT_EQ(control->SetControlState(to, notify), E_FAIL);
        EXPECT_EQ(events.Take(), expected) << from << " to " << to;
    }
}

TEST(Control, FollowsTheManipulatorsStatesAndStaysDisabled) {
    const auto control = MakeControl();
    ControlEvents events(*control);
    EXPECT_EQ(control->State(), QoManipulatorState::Sleeping);

    control->Preactivate(0.5, true);
    bool notify = true;
    control->SetHighlighted(true, notify);
    EXPECT_EQ(control->ControlState(), 26U);
    // Empties the log, so that the next check sees just what Sleep raises.
    events.Take();
    control->Sleep(1, true);
    EXPECT_EQ(control->ControlState(), 2U);
    EXPECT_EQ(events.Take(), Events{});

    control->Activate(1, true);
    // Deactivating adds the disabled bit to the focused state, 10 to 11, which raises two events.
    // The Sleep that follows takes the focus away but keeps the disabled bit, hence 3.
    control->Desactivate(1, true);
    EXPECT_EQ(events.Take(), (Events{kFocused, kDisabled, kFocused}));
    control->Sleep(1, true);
    EXPECT_EQ(control->ControlState(), 3U);
}

// The hook clears the flag it gets by reference. The state still changes to 10, but neither the
// listener nor the father hears of it.
TEST(Control, AHookMaySilenceItsEventAndTheNotificationOfTheFather) {
    struct Quiet final : QoUIControl {
        using QoUIControl::QoUIControl;
        HRESULT ControlNormalFocusedInternal(bool& ioNotify) override {
            ioNotify = false;
            return S_OK;
        }
    };
    const auto control = qoMake<Quiet>(nullptr, "quiet", KryCommandMode::Undefined);
    const auto father = qoMake<NotificationLog>();
    control->SetFather(father.Get());
    ControlEvents events(*control);

    control->Activate(1, true);
    EXPECT_EQ(control->ControlState(), 10U);
    EXPECT_EQ(events.Take(), Events{});
    EXPECT_EQ(father->Take(), Events{});
}

TEST(Control, SurvivesAListenerThatLetsGoOfIt) {
    auto control = MakeControl();
    control->Activate(1, false);
    // The handler drops the test's pointer during the first of two events. The control has to stay
    // usable until SetHighlighted has raised the second one too.
    control->AddHandler(QoUIControl::ControlNormalHighlightedEvent(), qoFunctionHandler([&] { control.Reset(); }).Get(),
                        0);
    ControlEvents events(*control);

    bool notify = true;
    control->SetHighlighted(true, notify);
    EXPECT_EQ(events.Take(), (Events{kHighlighted, kFocused}));
}

} // namespace
