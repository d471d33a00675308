#pragma once

#include <compare>
#include <memory>

class KryRep;

/// Designates a rep without keeping it alive, and reads null once it is destroyed.
/// References to one rep are equal and keep their order after its death, so they can be the keys of a map.
class KryRepWeakRef {
public:
    KryRepWeakRef() = default;
    /// A null rep gives an empty reference.
    KryRepWeakRef(const KryRep* iRep);

    KryRep* Get() const { return m_anchor ? *m_anchor : nullptr; }
    /// Null also for a rep of another kind.
    template <class Rep>
    Rep* As() const {
        return dynamic_cast<Rep*>(Get());
    }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { m_anchor.reset(); }

    friend auto operator<=>(const KryRepWeakRef&, const KryRepWeakRef&) = default;

private:
    std::shared_ptr<KryRep*> m_anchor;
};
