/*
 * Keeps pairs of event and handler in one list and, on dispatch, invokes the handlers whose event
 * is the one named by the arguments.
 */
#include "platform/uitools/KryBexEventHandlersSupport.h"

int KryBexEventHandlersSupport::AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int /*iOption*/) {
    if (!iEvent || !iHandler)
        return 0;
    // Adding a pair again leaves the one entry and still returns 1, so callers cannot tell a
    // repeat from a first addition.
    if (std::ranges::none_of(m_entries.Entries(), [&](const Entry& iEntry) { return iEntry.Is(iEvent, iHandler); }))
        m_entries.Append({iEvent, qoRetain(iHandler)});
    return 1;
}

int KryBexEventHandlersSupport::RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_entries.RemoveFirst([&](const Entry& iEntry) { return iEntry.Is(iEvent, iHandler); }) ? 1 : 0;
}

int KryBexEventHandlersSupport::GetHandlerCount(const KryBexEvent* iEvent) const {
    return static_cast<int>(std::ranges::count(m_entries.Entries(), iEvent, &Entry::event));
}

void KryBexEventHandlersSupport::CallHandlers(KryBaseUnknown* iSender, KryBexEventArgs& iArgs) {
    // The filter compares event addresses, so two events of the same name do not share handlers.
    m_entries.ForEach([&](const Entry& iEntry) { return iEntry.event == iArgs.GetEvent(); },
                      [&](const Entry& iEntry) { iEntry.handler->Invoke(iSender, &iArgs); });
}
