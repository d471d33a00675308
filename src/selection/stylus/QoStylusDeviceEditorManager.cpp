/*
 * Asks the registered editors for their actions, queues the answers, and runs them in a second
 * step. CollectActions returns RunActions as the one action for its caller to invoke; collecting
 * again before that discards the queue.
 */
#include "selection/stylus/QoStylusDeviceEditorManager.h"

#include <algorithm>

namespace {

auto RefersTo(const QoIStylusDeviceEditor* iEditor) {
    return [iEditor](const QoWeakPtr<QoIStylusDeviceEditor>& iEntry) { return iEditor->IsEqual(iEntry.Get()); };
}

} // namespace

HRESULT QoStylusDeviceEditorManager::AddEditor(QoIStylusDeviceEditor* ipIEditor) {
    if (!QO_CHECK(ipIEditor))
        return E_FAIL;
    if (std::ranges::any_of(m_editors, RefersTo(ipIEditor)))
        return S_FALSE;
    m_editors.emplace_back(ipIEditor);
    return S_OK;
}

HRESULT QoStylusDeviceEditorManager::RemoveEditor(const QoIStylusDeviceEditor* ipIEditor) {
    if (!QO_CHECK(ipIEditor))
        return E_FAIL;
    // Expired entries are swept only here; until then CollectActions steps over them.
    std::erase_if(m_editors, [](const auto& iEntry) { return !iEntry; });
    return std::erase_if(m_editors, RefersTo(ipIEditor)) > 0 ? S_OK : E_FAIL;
}

template <class Ask>
QoEditorAction QoStylusDeviceEditorManager::CollectActions(Ask iAsk) {
    m_pendingActions.clear();
    for (const auto& entry : m_editors) {
        QoIStylusDeviceEditor* const editor = entry.Get();
        if (!editor)
            continue;
        // Reset for each editor, so one that leaves the state alone is queued at the back.
        auto state = QoGestureRecognizerState::Possible;
        const QoEditorAction action = iAsk(*editor, state);
        if (!action)
            continue;
        // The queue is run from its back, so Changed actions come last. If A, B, C and D were
        // added in that order and B and D report Changed, the queue is D, B, A, C and the run
        // order C, A, B, D.
        if (state == QoGestureRecognizerState::Changed)
            m_pendingActions.push_front({entry, action});
        else
            m_pendingActions.push_back({entry, action});
    }
    return m_pendingActions.empty() ? nullptr : qoEditorAction(&QoStylusDeviceEditorManager::RunActions);
}

QoEditorAction QoStylusDeviceEditorManager::GetActionForInteraction(KryNotification* iEvent, KryManipulator* iFirst,
                                                                    KryManipulator* iSecond) {
    return CollectActions([&](QoIStylusDeviceEditor& ioEditor, QoGestureRecognizerState& oState) {
        return ioEditor.GetActionForInteraction(iEvent, iFirst, iSecond, oState);
    });
}

// The state is not reported here, so the editor added last runs first.
QoEditorAction QoStylusDeviceEditorManager::GetActionForBehaviorStep(KryManipulator* iFirst, KryManipulator* iSecond) {
    return CollectActions([&](QoIStylusDeviceEditor& ioEditor, QoGestureRecognizerState& /*oState*/) {
        return ioEditor.GetActionForBehaviorStep(iFirst, iSecond);
    });
}

int QoStylusDeviceEditorManager::RunActions(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond) {
    // Taken out first, since an action that moves the user starts a dispatch of its own during a behaviour step.
    for (auto pending = std::exchange(m_pendingActions, {}); !pending.empty(); pending.pop_back()) {
        // An earlier action may have released this editor, so the weak entry is locked just before
        // use, and passed over if it has expired. A stop drops the actions still queued.
        const auto editor = pending.back().editor.Lock();
        if (editor && (editor->GetImpl()->*pending.back().action)(iEvent, iFirst, iSecond) == kStopActions)
            return kStopActions;
    }
    return kContinueActions;
}
