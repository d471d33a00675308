#pragma once

#include "platform/objkit/Check.h"

#include <optional>

/// An optional value. Reading an empty one is a fatal assertion.
template <class T>
class QoOpt : public std::optional<T> {
public:
    using std::optional<T>::optional;

    T& operator*() {
        QO_ASSERT(this->has_value());
        return std::optional<T>::operator*();
    }

    const T& operator*() const {
        QO_ASSERT(this->has_value());
        return std::optional<T>::operator*();
    }

    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
};
