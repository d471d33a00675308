#pragma once

#include "core/Export.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/syskit/KryList.h"

class KryMathTransformation;
class QoManipulator;

/// Holds no references.
using KryListPtrQoManipulator = KryListPtr<QoManipulator>;

/// Manipulators in order, each held by a reference and none twice. A copy keeps them alive while it is walked, whatever
/// their listeners do to the original.
class PELORN_EXPORT QoManipulatorList {
public:
    /// False for null and for one that is there already.
    bool Add(QoManipulator* iManipulator);
    /// The reference that the list held; null for a stranger.
    QoUnknownPtr<QoManipulator> Take(const QoManipulator* iManipulator);
    /// Null when the list is empty.
    QoUnknownPtr<QoManipulator> TakeLast();
    /// Releases them from the last to the first.
    void Clear();

    int Size() const { return static_cast<int>(m_entries.size()); }
    KryListPtrQoManipulator Pointers() const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<QoUnknownPtr<QoManipulator>> m_entries;
};

/// The manipulator whose area is nearest to the pointer, the earlier of two that are as near; null when there is none.
/// Missing areas are created.
QoManipulator* qoClosestManipulator(const KryMathTransformation& iPointer,
                                    const KryListPtrQoManipulator& iManipulators);
