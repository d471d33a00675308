/*
 * Keeps an ordered set of manipulators alive by reference, and separately picks the one nearest to
 * a pointer. Add() guards uniqueness, on which Take() relies when it stops at the first match.
 * TakeLast() and Clear() both remove through Take().
 */
#include "widgets/manipulators/QoManipulatorList.h"

#include "widgets/manipulators/QoManipulator.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"

#include <algorithm>

bool QoManipulatorList::Add(QoManipulator* iManipulator) {
    if (!iManipulator || std::find(begin(), end(), iManipulator) != end())
        return false;
    m_entries.push_back(qoRetain(iManipulator));
    return true;
}

QoUnknownPtr<QoManipulator> QoManipulatorList::Take(const QoManipulator* iManipulator) {
    const auto entry = std::find(m_entries.begin(), m_entries.end(), iManipulator);
    if (entry == m_entries.end())
        return {};
    // The reference leaves the vector before the entry is erased, so a release happens in the
    // caller, when the list is already consistent.
    QoUnknownPtr<QoManipulator> taken = std::move(*entry);
    m_entries.erase(entry);
    return taken;
}

QoUnknownPtr<QoManipulator> QoManipulatorList::TakeLast() {
    return m_entries.empty() ? nullptr : Take(m_entries.back().Get());
}

void QoManipulatorList::Clear() {
    // Emptiness is tested anew on each pass, and no iterator is held while a manipulator is
    // released.
    while (!m_entries.empty())
        TakeLast();
}

KryListPtrQoManipulator QoManipulatorList::Pointers() const {
    KryListPtrQoManipulator pointers;
    for (const QoUnknownPtr<QoManipulator>& entry : m_entries)
        pointers.Append(entry.Get());
    return pointers;
}

QoManipulator* qoClosestManipulator(const KryMathTransformation& iPointer,
                                    const KryListPtrQoManipulator& iManipulators) {
    // A negative distance is how an area says that it has none.
    QoManipulator* closest = nullptr;
    double closestDistance = -1.0;
    for (QoManipulator* const manipulator : iManipulators) {
        const QoNRGeometricalArea* const area = manipulator ? manipulator->GeometricalArea(true) : nullptr;
        if (!area)
            continue;
        const double distance = area->SelectionDistance(iPointer);
        // Any distance replaces a negative one, and the strict comparison lets the earlier of
        // equals win. With distances -1, 5, 5, 3 the choice moves from the first to the second,
        // passes over the third and ends on the fourth.
        if (closestDistance < 0.0 || (distance >= 0.0 && distance < closestDistance)) {
            closest = manipulator;
            closestDistance = distance;
        }
    }
    return closest;
}
