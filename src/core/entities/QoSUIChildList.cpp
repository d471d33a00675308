/*
 * Keeps counted references in a vector and finds entries by position or by the interface they
 * answer. Set and Find share PositionOf, whose answer Count() means "none": Set then appends, and
 * At() gives null.
 */
#include "core/entities/QoSUIChildList.h"

#include "core/entities/QoSUIElement.h"

#include <algorithm>

HRESULT QoSUIChildList::Add(QoSUIElement& iElement) {
    if (!Contains(iElement))
        m_entries.emplace_back(&iElement);
    return m_entries.back() == &iElement ? S_OK : E_FAIL;
}

HRESULT QoSUIChildList::Remove(const QoSUIElement& iElement) {
    const auto entry = std::find(m_entries.begin(), m_entries.end(), &iElement);
    if (entry == m_entries.end())
        return S_FALSE;
    // Moved out before the erase, the reference keeps the element alive for the check that
    // follows, even if the list held the last one.
    const QoUnknownPtr<QoSUIElement> removed = std::move(*entry);
    m_entries.erase(entry);
    return Contains(*removed) ? E_FAIL : S_OK;
}

HRESULT QoSUIChildList::Set(QoSUIElement& iElement, const GUID& iIID, unsigned int iIndex) {
    const unsigned int position = PositionOf(iIID, iIndex);
    if (position == Count())
        return Add(iElement);
    // The element is not looked for elsewhere in the list, so it can end up listed twice.
    m_entries[position] = qoRetain(&iElement);
    return S_OK;
}

unsigned int QoSUIChildList::Count(const GUID& iIID) const {
    const auto answers = [&iIID](const auto& iEntry) { return iEntry->Supports(iIID); };
    return static_cast<unsigned int>(std::ranges::count_if(m_entries, answers));
}

QoSUIElement* QoSUIChildList::Find(const GUID& iIID, unsigned int iIndex) const {
    return At(PositionOf(iIID, iIndex));
}

bool QoSUIChildList::Contains(const QoSUIElement& iElement) const {
    return std::find(m_entries.begin(), m_entries.end(), &iElement) != m_entries.end();
}

unsigned int QoSUIChildList::PositionOf(const GUID& iIID, unsigned int iIndex) const {
    unsigned int index = 0;
    for (unsigned int position = 0; position < Count(); ++position) {
        // The index advances on matching entries alone: if the first and third of three entries
        // match, index 1 gives position 2.
        if (m_entries[position]->Supports(iIID) && index++ == iIndex)
            return position;
    }
    return Count();
}
