#pragma once

#include "platform/objkit/GUID.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/objkit/Result.h"

#include <vector>

class QoSUIElement;

/// The children of an element, in the order of insertion, with a reference on each. It knows nothing of parent links.
class QoSUIChildList {
public:
    /// Appends an element that is not listed yet. E_FAIL when it is listed anywhere but last.
    HRESULT Add(QoSUIElement& iElement);
    /// Removes the first occurrence. S_FALSE when there is none, E_FAIL when another remains.
    HRESULT Remove(const QoSUIElement& iElement);
    /// Replaces, in place, the entry that Find() gives; adds the element when there is no such entry.
    HRESULT Set(QoSUIElement& iElement, const GUID& iIID, unsigned int iIndex);

    unsigned int Count() const { return static_cast<unsigned int>(m_entries.size()); }
    /// Null past the end.
    QoSUIElement* At(unsigned int iIndex) const { return iIndex < Count() ? m_entries[iIndex].Get() : nullptr; }

    /// How many entries answer the interface.
    unsigned int Count(const GUID& iIID) const;
    /// The entry of that index among those that answer the interface, or null.
    QoSUIElement* Find(const GUID& iIID, unsigned int iIndex) const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    bool Contains(const QoSUIElement& iElement) const;
    /// Count() when there is no such entry.
    unsigned int PositionOf(const GUID& iIID, unsigned int iIndex) const;

    std::vector<QoUnknownPtr<QoSUIElement>> m_entries;
};
