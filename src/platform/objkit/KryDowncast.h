#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <type_traits>

/// The object itself when it is a T, or else null. It asks the object modeler, which answers several times faster than
/// dynamic_cast, and is meant for the paths that every frame takes many times. The first question to an object of any
/// class may allocate.
template <class T, class U>
T* KryDowncast(U* iObject) {
    using Class = std::remove_const_t<T>;
    static_assert(std::is_same_v<decltype(&Class::GetMetaObject), const KryMetaClass& (Class::*)() const>,
                  "The class must itself be declared to the object modeler");
    return iObject && iObject->GetMetaObject().IsAKindOf(Class::kIID) ? static_cast<T*>(iObject) : nullptr;
}
