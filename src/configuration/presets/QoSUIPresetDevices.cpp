/*
 * Builds the component lists of three device definitions: two variants of one headset, and a
 * display with nothing but a head tracker. The two variants come from a single table whose rows
 * say which variant has them. HeadsetOf walks it once, hands the fitting rows to Add, then appends
 * the numbered generic trackers in a loop. The public functions just pick the variant, so a
 * component that both share is changed in one row.
 */
#include "configuration/presets/QoSUIPresetDevices.h"

namespace {

/// Which of the two headsets has a component.
enum class Headsets { Both, FullOnly };

// The id is a number within its kind, so tracker 0, analog 0 and button 0 can stand side by side
// in the table.
struct ComponentRow {
    QoAtomicType::Type kind;
    QoAtomicID id;
    const char* name;
    // Both puts the row in either headset; FullOnly keeps it out of the basic one.
    Headsets in;
};

constexpr auto kTracker = QoAtomicType::TRACKER;
constexpr auto kAnalog = QoAtomicType::ANALOG;
constexpr auto kButton = QoAtomicType::BUTTON;
constexpr auto kBoth = Headsets::Both;
constexpr auto kFullOnly = Headsets::FullOnly;

// In the order of addition, in which button 31 comes before 20 and 21. "bSystem_l" ends in the letter l, not a digit,
// as mappings spell it.
constexpr ComponentRow kHeadsetComponents[] = {
    {kTracker, 0, "headTracker", kBoth},
    {kTracker, 1, "controllerTracker_1", kBoth},
    {kTracker, 2, "controllerTracker_2", kBoth},
    {kTracker, 3, "eyeTracker_1", kBoth},
    {kTracker, 4, "eyeTracker_2", kBoth},
    {kTracker, 5, "stylus", kBoth},
    {kAnalog, 0, "aHorizontal_1", kBoth},
    {kAnalog, 1, "aVertical_1", kBoth},
    {kAnalog, 2, "aTrigger_1", kBoth},
    {kAnalog, 3, "aStickX_1", kFullOnly},
    {kAnalog, 4, "aStickY_1", kFullOnly},
    {kAnalog, 5, "aGrip_1", kFullOnly},
    {kAnalog, 10, "aHorizontal_2", kBoth},
    {kAnalog, 11, "aVertical_2", kBoth},
    {kAnalog, 12, "aTrigger_2", kBoth},
    {kAnalog, 13, "aStickX_2", kFullOnly},
    {kAnalog, 14, "aStickY_2", kFullOnly},
    {kAnalog, 15, "aGrip_2", kFullOnly},
    {kAnalog, 20, "aTip", kBoth},
    {kAnalog, 21, "aPrimary", kBoth},
    {kAnalog, 22, "aGrip", kBoth},
    {kButton, 0, "bSystem_l", kBoth},
    {kButton, 1, "bMenu_1", kBoth},
    {kButton, 2, "bGrip_1", kBoth},
    {kButton, 3, "bCenter_1", kBoth},
    {kButton, 4, "bTrigger_1", kBoth},
    {kButton, 5, "bThumbstick_1", kFullOnly},
    {kButton, 6, "bA_1", kFullOnly},
    {kButton, 7, "bB_1", kFullOnly},
    {kButton, 8, "bSystem_2", kBoth},
    {kButton, 9, "bMenu_2", kBoth},
    {kButton, 10, "bGrip_2", kBoth},
    {kButton, 11, "bCenter_2", kBoth},
    {kButton, 12, "bTrigger_2", kBoth},
    {kButton, 13, "bThumbstick_2", kFullOnly},
    {kButton, 14, "bX_2", kFullOnly},
    {kButton, 15, "bY_2", kFullOnly},
    {kButton, 31, "bProximity", kBoth},
    {kButton, 20, "bTip", kBoth},
    {kButton, 21, "bPrimary", kBoth},
};

/// "genericTracker_1" to "genericTracker_10", the n-th with the id 99 + n, come after the other components.
constexpr unsigned int kGenericTrackerCount = 10;
// Added to a number that starts at 1, so the ids run from 99 + 1 = 100 to 99 + 10 = 109, clear of
// the table's tracker ids 0 to 5.
constexpr QoAtomicID kIdBeforeGenericTrackers = 99;

constexpr QoAtomicID kHeadTracker = 0;

// Trackers and analogs have cases of their own and whatever is left becomes a button, so a further
// kind of row needs a case here too.
QoDeviceDefinition& Add(QoDeviceDefinition& ioDefinition, const ComponentRow& iRow) {
    switch (iRow.kind) {
    case QoAtomicType::TRACKER:
        return ioDefinition.AddNamedTracker(iRow.id, iRow.name, KryMathTransformation());
    case QoAtomicType::ANALOG:
        return ioDefinition.AddNamedAnalog(iRow.id, iRow.name);
    default:
        return ioDefinition.AddNamedButton(iRow.id, iRow.name);
    }
}

QoDeviceDefinition HeadsetOf(Headsets iHeadset) {
    QoDeviceDefinition definition;
    for (const ComponentRow& row : kHeadsetComponents) {
        // iHeadset doubles as the filter: FullOnly admits all 40 rows, Both admits just the 28
        // marked Both. With the ten generic trackers that makes 50 and 38 components.
        if (row.in == Headsets::Both || row.in == iHeadset)
            Add(definition, row);
    }
    for (unsigned int number = 1; number <= kGenericTrackerCount; ++number) {
        definition.AddNamedTracker(kIdBeforeGenericTrackers + number,
                                   "genericTracker_" + KryUnicodeString::BuildFromNum(number), KryMathTransformation());
    }
    return definition;
}

} // namespace

namespace QoSUIPresets {

QoDeviceDefinition HeadsetDefinition() {
    return HeadsetOf(Headsets::FullOnly);
}

QoDeviceDefinition BasicHeadsetDefinition() {
    return HeadsetOf(Headsets::Both);
}

QoDeviceDefinition ZSightDefinition() {
    // The chain ends in a reference to the temporary, so the result is copied out of it before the
    // temporary goes at the end of the statement.
    return QoDeviceDefinition().AddNamedTracker(kHeadTracker, "headTracker", KryMathTransformation());
}

} // namespace QoSUIPresets
