/*
 * Builds the default component layouts by registering IDs and names in a QoDeviceDefinition.
 * Headset and Gamepad loop over constant tables, and Headset adds a computed run of generic
 * trackers. HeadOnly and HeadAndHands take their IDs from QoHeadsetIDs, the second extending the
 * first. Each call builds a new definition, so a caller may extend its own without touching
 * another's.
 */
#include "platform/devcore/QoStandardLayouts.h"

#include "platform/devcore/headsets/QoHeadsetIDs.h"

namespace {

struct NamedID {
    QoAtomicID id;
    const char* name;
};

constexpr NamedID kHeadsetTrackers[] = {{0, "headTracker"},  {1, "controllerTracker_1"}, {2, "controllerTracker_2"},
                                        {3, "eyeTracker_1"}, {4, "eyeTracker_2"},        {5, "stylus"}};

// The IDs leave gaps: the right controller has 0 to 5 and the left 10 to 15, each left ID being
// its right counterpart plus 10, while "aTip", "aPrimary" and "aGrip" have 20 to 22. An ID must
// therefore be read from its entry, not from the position in the table.
constexpr NamedID kHeadsetAnalogs[] = {
    {0, "aHorizontal_1"}, {1, "aVertical_1"},    {2, "aTrigger_1"},   {3, "aStickX_1"},   {4, "aStickY_1"},
    {5, "aGrip_1"},       {10, "aHorizontal_2"}, {11, "aVertical_2"}, {12, "aTrigger_2"}, {13, "aStickX_2"},
    {14, "aStickY_2"},    {15, "aGrip_2"},       {20, "aTip"},        {21, "aPrimary"},   {22, "aGrip"}};

// "bSystem_l" ends in a letter, not a digit; set-up files spell it that way.
constexpr NamedID kHeadsetButtons[] = {{0, "bSystem_l"},   {1, "bMenu_1"},        {2, "bGrip_1"},  {3, "bCenter_1"},
                                       {4, "bTrigger_1"},  {5, "bThumbstick_1"},  {6, "bA_1"},     {7, "bB_1"},
                                       {8, "bSystem_2"},   {9, "bMenu_2"},        {10, "bGrip_2"}, {11, "bCenter_2"},
                                       {12, "bTrigger_2"}, {13, "bThumbstick_2"}, {14, "bX_2"},    {15, "bY_2"},
                                       {31, "bProximity"}, {20, "bTip"},          {21, "bPrimary"}};

constexpr QoAtomicID kNamedGenericTrackers = 10;

constexpr NamedID kGamepadAnalogs[] = {{0, "LSX"}, {1, "LSY"}, {2, "RSX"}, {3, "RSY"}, {4, "LT"}, {5, "RT"}};

constexpr NamedID kGamepadButtons[] = {{0, "A"},  {1, "B"},  {2, "X"},    {3, "Y"},
                                       {4, "LB"}, {5, "RB"}, {6, "BACK"}, {7, "START"}};

} // namespace

QoDeviceDefinition QoStandardLayouts::Headset() {
    QoDeviceDefinition definition;
    for (const auto& [id, name] : kHeadsetTrackers)
        definition.AddNamedTracker(id, name);
    for (const auto& [id, name] : kHeadsetAnalogs)
        definition.AddNamedAnalog(id, name);
    for (const auto& [id, name] : kHeadsetButtons)
        definition.AddNamedButton(id, name);
    for (QoAtomicID index = 0; index < kNamedGenericTrackers; ++index) {
        // IDs count from kFirstGenericTracker but names from 1: index 0 becomes "genericTracker_1"
        // and index 9 "genericTracker_10".
        definition.AddNamedTracker(QoHeadsetIDs::kFirstGenericTracker + index,
                                   "genericTracker_" + KryUnicodeString::BuildFromNum(index + 1));
    }
    return definition;
}

QoDeviceDefinition QoStandardLayouts::HeadOnly() {
    return QoDeviceDefinition().AddNamedTracker(QoHeadsetIDs::kHead, "headTracker");
}

QoDeviceDefinition QoStandardLayouts::HeadAndHands() {
    // Starts from HeadOnly, so a change there reaches this layout too. A pinch takes the ID of the
    // same hand's trigger button, and the right hand is "_1", as in Headset.
    return HeadOnly()
        .AddNamedTracker(QoHeadsetIDs::kRight.tracker, "handTracker_1")
        .AddNamedTracker(QoHeadsetIDs::kLeft.tracker, "handTracker_2")
        .AddNamedButton(QoHeadsetIDs::kRight.triggerButton, "bPinch_1")
        .AddNamedButton(QoHeadsetIDs::kLeft.triggerButton, "bPinch_2");
}

QoDeviceDefinition QoStandardLayouts::Gamepad() {
    QoDeviceDefinition definition;
    for (const auto& [id, name] : kGamepadAnalogs)
        definition.AddNamedAnalog(id, name);
    for (const auto& [id, name] : kGamepadButtons)
        definition.AddNamedButton(id, name);
    return definition;
}
