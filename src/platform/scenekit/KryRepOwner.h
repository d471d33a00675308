#pragma once

#include "platform/scenekit/KryRepWeakRef.h"

#include <concepts>
#include <utility>

/// The part of KryRepOwner that does not depend on the rep's class.
class KryRepOwnerBase {
public:
    KryRepOwnerBase(const KryRepOwnerBase&) = delete;
    KryRepOwnerBase& operator=(const KryRepOwnerBase&) = delete;

protected:
    KryRepOwnerBase() = default;
    ~KryRepOwnerBase() { Own(nullptr); }

    /// Destroys the rep owned so far.
    void Own(KryRep* iRep);
    KryRep* Disown();
    KryRep* Owned() const { return m_rep.Get(); }

private:
    KryRepWeakRef m_rep;
};

/// The one owner of a rep: destroys it, and so takes it out of the scene, when it is reset or goes out of scope.
///
/// An owned rep outlives its parents. If somebody calls Destroy() on it all the same, the owner reads null.
template <class Rep>
class KryRepOwner final : private KryRepOwnerBase {
public:
    KryRepOwner() = default;
    explicit KryRepOwner(Rep* iRep) { Own(iRep); }
    KryRepOwner(KryRepOwner&& iOther) noexcept { Own(iOther.Disown()); }
    template <std::derived_from<Rep> Derived>
    KryRepOwner(KryRepOwner<Derived>&& iOther) noexcept {
        Own(iOther.Release());
    }
    KryRepOwner& operator=(KryRepOwner&& iOther) noexcept {
        Own(iOther.Disown());
        return *this;
    }
    ~KryRepOwner() = default;

    Rep* Get() const { return static_cast<Rep*>(Owned()); }
    Rep* operator->() const { return Get(); }
    Rep& operator*() const { return *Get(); }
    explicit operator bool() const { return Owned() != nullptr; }

    void Reset() { Own(nullptr); }
    void Reset(Rep* iRep) { Own(iRep); }
    /// Leaves the rep to its parents, or to the caller when it has none.
    Rep* Release() { return static_cast<Rep*>(Disown()); }
};

template <class Rep, class... Arguments>
KryRepOwner<Rep> KryMakeRep(Arguments&&... iArguments) {
    return KryRepOwner<Rep>(new Rep(std::forward<Arguments>(iArguments)...));
}
