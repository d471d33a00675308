#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// A list of listeners that may be changed, walked again or destroyed by the listener being called.
template <class Entry>
class KryReentrantList {
public:
    KryReentrantList() = default;
    KryReentrantList(const KryReentrantList&) = delete;
    KryReentrantList& operator=(const KryReentrantList&) = delete;

    ~KryReentrantList() {
        for (Walk* walk = m_innermostWalk; walk; walk = walk->outer)
            walk->list = nullptr;
    }

    const std::vector<Entry>& Entries() const { return m_entries; }

    void Append(Entry iEntry) { m_entries.push_back(std::move(iEntry)); }

    /// Removes the first entry that matches, and answers whether there was one.
    template <class Predicate>
    bool RemoveFirst(Predicate iMatches) {
        const auto position = std::find_if(m_entries.begin(), m_entries.end(), iMatches);
        if (position == m_entries.end())
            return false;

        const auto index = static_cast<std::size_t>(position - m_entries.begin());
        for (Walk* walk = m_innermostWalk; walk; walk = walk->outer) {
            walk->next -= index < walk->next ? 1 : 0;
            walk->end -= index < walk->end ? 1 : 0;
        }
        // The entry dies last, since what it owns may call back.
        [[maybe_unused]] const Entry removed = std::move(*position);
        m_entries.erase(position);
        return true;
    }

    /// Visits, in order, a copy of each matching entry that was there at the start and has not been removed since.
    /// It ends early when the list is destroyed, and allocates nothing itself.
    template <class Predicate, class Visitor>
    void ForEach(Predicate iMatches, Visitor iVisit) {
        for (Walk walk(*this); walk.list && walk.next < walk.end;) {
            const Entry& entry = m_entries[walk.next++];
            if (iMatches(entry))
                iVisit(Entry(entry));
        }
    }

private:
    /// A ForEach in progress. It lives on the stack, where it outlasts the list if need be.
    struct Walk {
        explicit Walk(KryReentrantList& iList)
            : list(&iList), outer(std::exchange(iList.m_innermostWalk, this)), end(iList.m_entries.size()) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        ~Walk() {
            if (list)
                list->m_innermostWalk = outer;
        }

        KryReentrantList* list;
        Walk* outer;
        std::size_t next = 0;
        std::size_t end;
    };

    std::vector<Entry> m_entries;
    Walk* m_innermostWalk = nullptr;
};
