#pragma once

#include "platform/uitools/KryBexEventHandler.h"
#include "platform/uitools/KryReentrantList.h"

/// The option with which handlers are usually added. No option changes anything for a direct event.
inline constexpr int kDefaultHandlerOption = 1;

/// The handlers of one object's events, each held by a reference and called in the order of adding.
class KryBexEventHandlersSupport {
public:
    /// Answers 1, or 0 for a null argument. A handler that is there already for that event stays there once.
    int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption = kDefaultHandlerOption);
    /// Answers 1, or 0 when the handler was not there.
    int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);

    int GetHandlerCount(const KryBexEvent* iEvent) const;

private:
    friend class KryBexSingleEventPathBuilder;

    struct Entry {
        KryBexEvent* event;
        QoUnknownPtr<KryBexEventHandler> handler;

        bool Is(const KryBexEvent* iEvent, const KryBexEventHandler* iHandler) const {
            return event == iEvent && handler == iHandler;
        }
    };

    void CallHandlers(KryBaseUnknown* iSender, KryBexEventArgs& iArgs);

    KryReentrantList<Entry> m_entries;
};
