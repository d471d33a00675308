#pragma once

#include "platform/ifacekit/stylus/QoIStylusDeviceEditor.h"

#include <deque>
#include <vector>

/// Chooses and runs the actions of a stylus device's editors, which it holds weakly.
///
/// The editor registered last acts first, except that the actions for a gesture that merely changes run after all the
/// others, in the order of registration.
class QoStylusDeviceEditorManager final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoStylusDeviceEditorManager, KryBaseUnknown)

public:
    /// S_FALSE when it is there already.
    HRESULT AddEditor(QoIStylusDeviceEditor* ipIEditor);
    /// E_FAIL for a stranger.
    HRESULT RemoveEditor(const QoIStylusDeviceEditor* ipIEditor);

    /// @{
    /// Collects the editors' actions. Answers RunActions, to be called on this manager, or null when there is none.
    QoEditorAction GetActionForInteraction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);
    QoEditorAction GetActionForBehaviorStep(KryManipulator* iFirst, KryManipulator* iSecond);
    /// @}

    /// Runs the collected actions until one answers kStopActions, and forgets them all.
    int RunActions(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);

private:
    struct PendingAction {
        QoWeakPtr<QoIStylusDeviceEditor> editor;
        QoEditorAction action;
    };

    /// @param iAsk takes an editor and a state to report, and answers the editor's action
    template <class Ask>
    QoEditorAction CollectActions(Ask iAsk);

    std::vector<QoWeakPtr<QoIStylusDeviceEditor>> m_editors;
    std::deque<PendingAction> m_pendingActions; ///< run from the back
};
