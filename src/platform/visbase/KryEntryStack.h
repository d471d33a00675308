#pragma once

#include "platform/objkit/QoOpt.h"

#include <algorithm>
#include <utility>
#include <vector>

/// A stack that several owners push on: each may take back its own entry by the id that pushing it gave, wherever it
/// stands by then, without touching what others pushed since.
template <class T>
class KryEntryStack {
public:
    /// Never 0, and never given twice by one stack.
    unsigned int Push(T iValue) {
        m_entries.push_back({++m_lastId, std::move(iValue)});
        return m_lastId;
    }

    /// 0 takes the last entry, as a plain pop does; another id takes its own entry. Tolerates an empty stack and an id
    /// that is gone. Whether an entry was taken.
    bool Pop(unsigned int iId) {
        if (iId == kLast) {
            if (m_entries.empty())
                return false;
            m_entries.pop_back();
            return true;
        }
        return std::erase_if(m_entries, [iId](const Entry& iEntry) { return iEntry.id == iId; }) != 0;
    }

    /// Empty when nothing is pushed.
    QoOpt<T> Top() const { return m_entries.empty() ? QoOpt<T>() : QoOpt<T>(m_entries.back().value); }

    static constexpr unsigned int kLast = 0;

private:
    struct Entry {
        unsigned int id;
        T value;
    };

    std::vector<Entry> m_entries;
    unsigned int m_lastId = 0;
};
