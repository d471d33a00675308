#pragma once

#include "platform/objkit/KryBaseUnknown.h"

class KryBexEvent;

/// One occurrence of an event; subclasses add what it has to tell. Arguments that no handler keeps may live on the
/// stack.
class KryBexEventArgs : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryBexEventArgs, KryBaseUnknown)

public:
    explicit KryBexEventArgs(KryBexEvent* iEvent) : m_event(iEvent) {}

    KryBexEvent* GetEvent() const { return m_event; }

    /// The sender of the dispatch in progress; null outside one.
    KryBaseUnknown* GetOrigin() const { return m_origin; }

private:
    friend class KryBexSingleEventPathBuilder;

    KryBexEvent* m_event;
    KryBaseUnknown* m_origin = nullptr;
};
