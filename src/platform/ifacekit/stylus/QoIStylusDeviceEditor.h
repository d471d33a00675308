#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <cstdint>

class KryManipulator;
class KryNotification;

/// What the event being dispatched means to a gesture.
enum class QoGestureRecognizerState : std::uint32_t {
    Possible = 0, ///< nothing
    Began = 1,
    Changed = 2,
    Ended = 3,
};

/// A method of the editor that offers it. It takes the stylus event, which is null in a behaviour step, and the stylus
/// device's two manipulators.
using QoEditorAction = int (KryBaseUnknown::*)(KryNotification*, KryManipulator*, KryManipulator*);

/// @{
/// What an action answers: whether the actions of the other editors are still to run.
inline constexpr int kStopActions = 0;
inline constexpr int kContinueActions = 1;
/// @}

template <std::derived_from<KryBaseUnknown> Editor>
constexpr QoEditorAction qoEditorAction(int (Editor::*iMethod)(KryNotification*, KryManipulator*, KryManipulator*)) {
    return static_cast<QoEditorAction>(iMethod);
}

/// How an editor ranks itself, for a stylus device that lets only one act.
struct QoEditorPriority {
    std::int32_t level = 0;
    std::int32_t rank = 0; ///< within the level

    constexpr bool operator==(const QoEditorPriority&) const = default;
};

/// Gives stylus input a meaning. Every GetActionFor operation answers the action to run, or null.
class QoIStylusDeviceEditor : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIStylusDeviceEditor, KryBaseUnknown)

public:
    /// @param oState that of the gesture which the action answers; untouched without an action
    virtual QoEditorAction GetActionForInteraction(KryNotification* iEvent, KryManipulator* iFirst,
                                                   KryManipulator* iSecond, QoGestureRecognizerState& oState) = 0;
    virtual QoEditorAction GetActionForBehaviorStep(KryManipulator* iFirst, KryManipulator* iSecond) = 0;

    virtual QoEditorPriority GetPriority() const = 0;
    /// Whether one of its gestures has begun and not ended.
    virtual bool IsInTransaction() const = 0;

    virtual QoEditorAction GetActionForMoveOverInteraction() = 0;

    virtual QoEditorAction GetActionForButtonPossibleInteraction() = 0;
    virtual QoEditorAction GetActionForButtonBeganInteraction() = 0;
    virtual QoEditorAction GetActionForButtonChangedInteraction() = 0;
    virtual QoEditorAction GetActionForButtonEndedInteraction() = 0;

    virtual QoEditorAction GetActionForDragPossibleInteraction() = 0;
    virtual QoEditorAction GetActionForDragBeganInteraction() = 0;
    virtual QoEditorAction GetActionForDragChangedInteraction() = 0;
    virtual QoEditorAction GetActionForDragEndedInteraction() = 0;

    virtual QoEditorAction GetActionForAnalogPossibleInteraction() = 0;
    virtual QoEditorAction GetActionForAnalogBeganInteraction() = 0;
    virtual QoEditorAction GetActionForAnalogChangedInteraction() = 0;
    virtual QoEditorAction GetActionForAnalogEndedInteraction() = 0;
};

using QoIStylusDeviceEditor_var = KryVar<QoIStylusDeviceEditor>;
