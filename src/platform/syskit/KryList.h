#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

/// A list of values. Positions count from 1; 0 stands for "absent".
template <class T>
class KryListVal {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    KryListVal() = default;
    KryListVal(std::initializer_list<T> iItems) : m_items(iItems) {}

    int Size() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    /// @throws std::out_of_range unless the position is within 1 to Size()
    T& operator[](int iPosition) { return m_items.at(static_cast<std::size_t>(iPosition) - 1); }
    const T& operator[](int iPosition) const { return m_items.at(static_cast<std::size_t>(iPosition) - 1); }

    void Append(T iItem) { m_items.push_back(std::move(iItem)); }

    /// The position of the first equal item at or after `iFrom`.
    int Locate(const T& iItem, int iFrom = 1) const {
        for (int position = iFrom < 1 ? 1 : iFrom; position <= Size(); ++position) {
            if ((*this)[position] == iItem)
                return position;
        }
        return 0;
    }

    /// Does nothing for a position outside the list.
    void RemovePosition(int iPosition) {
        if (iPosition >= 1 && iPosition <= Size())
            m_items.erase(m_items.begin() + (iPosition - 1));
    }

    /// Removes the first equal item and answers the position it had.
    int RemoveValue(const T& iItem) {
        const int position = Locate(iItem);
        RemovePosition(position);
        return position;
    }

    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const KryListVal& iOther) const { return m_items == iOther.m_items; }

private:
    std::vector<T> m_items;
};

/// A list of pointers. It takes no references: whoever fills one says who owns the entries.
template <class T>
using KryListPtr = KryListVal<T*>;

class KryBaseUnknown;
using KryListPtrKryBaseUnknown = KryListPtr<KryBaseUnknown>;
