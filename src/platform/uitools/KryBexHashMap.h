#pragma once

#include <unordered_map>
#include <utility>

/// A hash map that can be handed through an interface. Iteration yields (key, value) pairs in no given order.
template <class Key, class Value>
class KryBexHashMap {
public:
    /// The value of that key, or null.
    const Value* Get(const Key& iKey) const {
        const auto entry = m_entries.find(iKey);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }

    void Set(const Key& iKey, Value iValue) { m_entries.insert_or_assign(iKey, std::move(iValue)); }
    void RemoveAll() { m_entries.clear(); }
    int Size() const { return static_cast<int>(m_entries.size()); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::unordered_map<Key, Value> m_entries;
};
