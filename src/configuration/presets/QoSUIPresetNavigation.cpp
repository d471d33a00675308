/*
 * Turns a table of rows into a navigation mode. AddNavigationMode creates the mode, sends its rows
 * in table order through AddRow, which picks the helper for the row's kind, and then files the
 * mode under the table's name.
 */
#include "configuration/presets/QoSUIPresetNavigation.h"

#include "configuration/QoSUIConfigHelpers.h"
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"
#include "navmodel/QoSUINavigationMode.h"

using QoSUIPresets::NavigationRow;

namespace {

// Equal limits of 0.0 leave the Y offset no range at all, which holds it at 0.
QoUnknownPtr<QoSUINavigationConstraint> CreateHeightConstraint(const char* iName) {
    const auto constraint = qoMake<QoSUILimitPositionOffsetConstraint>(iName);
    constraint->SetCoordinate(QoSUILimitPositionOffsetConstraint::Coordinate::Y);
    constraint->SetMinValue(0.0);
    constraint->SetMaxValue(0.0);
    return constraint;
}

void AddRow(const QoUnknownPtr<QoSUINavigationMode>& iMode, const NavigationRow& iRow,
            QoSUIInteractionContext* iContext, double iNavigationSpeed) {
    using namespace QoSUIConfigHelpers;
    // A row's own speed wins: kTurn stays at 0.6 when iNavigationSpeed is 2.0, while kLift, which
    // sets none, gets 2.0.
    const double speed = iRow.speed.value_or(iNavigationSpeed);
    // The fields passed on differ from case to case, and one that a case leaves out has no effect
    // and gives no message; inverted, for instance, does nothing in a Teleport row.
    switch (iRow.kind) {
    case NavigationRow::Translate:
        return AddTranslate(iMode, iRow.name, iContext, iRow.axis, speed, iRow.texture, iRow.inverted);
    case NavigationRow::Rotate:
        return AddRotate(iMode, iRow.name, iContext, iRow.axis, iRow.center, speed, iRow.texture, iRow.inverted);
    case NavigationRow::Scale:
        return AddScale(iMode, iRow.name, iContext, iRow.center, speed, iRow.texture, iRow.inverted);
    case NavigationRow::Teleport:
        return AddTeleport(iMode, iRow.name, iRow.axis, iRow.orientationAxis, iContext, iRow.state, iRow.texture);
    case NavigationRow::Examine:
        return AddExamine(iMode, iRow.name, iRow.hand, iContext, iRow.state);
    case NavigationRow::ResetHorizontal:
        return AddResetHorizontal(iMode, iRow.name, iContext);
    case NavigationRow::ResetScale:
        return AddResetScale(iMode, iRow.name, iContext, iRow.center, iRow.texture);
    case NavigationRow::LimitScale:
        return AddLimitScaleConstraint(iMode, iRow.name, iContext, iRow.center, iRow.minimum, iRow.maximum);
    case NavigationRow::KeepHeight:
        return iMode->AddConstraint(CreateHeightConstraint(iRow.name));
    }
}

} // namespace

void QoSUIPresets::AddNavigationMode(QoSUINavigationModes& ioModes, const NavigationTable& iTable, bool iIsDefault,
                                     QoSUIInteractionContext* iContext, double iNavigationSpeed) {
    const auto mode = qoMake<QoSUINavigationMode>(iTable.name, iIsDefault);
    for (const NavigationRow& row : iTable.rows)
        AddRow(mode, row, iContext, iNavigationSpeed);
    // try_emplace keeps an entry that already has this name, and the mode just built is then
    // dropped.
    ioModes.try_emplace(iTable.name, mode);
}
