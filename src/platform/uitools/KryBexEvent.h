#pragma once

#include <string>
#include <utility>

class KryMetaClass;

/// How far an event travels.
enum class KryBexPropagation {
    Direct = 2 ///< to the handlers of the object that raises it, and no further
};

/// A kind of event. Events are told apart by their address; KryBexEventFactory makes them.
class KryBexEvent {
public:
    KryBexEvent(std::string iName, KryBexPropagation iPropagation, const KryMetaClass& iArgsClass,
                const KryMetaClass& iOwnerClass)
        : m_name(std::move(iName)), m_propagation(iPropagation), m_argsClass(iArgsClass), m_ownerClass(iOwnerClass) {}
    KryBexEvent(const KryBexEvent&) = delete;
    KryBexEvent& operator=(const KryBexEvent&) = delete;

    const std::string& GetName() const { return m_name; }
    KryBexPropagation GetPropagation() const { return m_propagation; }
    const KryMetaClass& GetArgsClass() const { return m_argsClass; }
    const KryMetaClass& GetOwnerClass() const { return m_ownerClass; }

private:
    std::string m_name;
    KryBexPropagation m_propagation;
    const KryMetaClass& m_argsClass;
    const KryMetaClass& m_ownerClass;
};
