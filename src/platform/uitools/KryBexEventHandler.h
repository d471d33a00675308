#pragma once

#include "platform/uitools/KryBexEventArgs.h"

#include <functional>
#include <type_traits>
#include <utility>

/// What a store calls when an event is dispatched. Make one with qoMethodHandler or qoFunctionHandler.
class KryBexEventHandler : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryBexEventHandler, KryBaseUnknown)

public:
    virtual void Invoke(KryBaseUnknown* iSender, KryBexEventArgs* iArgs) = 0;
};

/// Calls a method of a target that it holds weakly: it falls silent when the target dies.
template <class Target, class Args, class Method>
class KryBexWRefMethEventHandler final : public KryBexEventHandler {
public:
    KryBexWRefMethEventHandler(Target* iTarget, Method iMethod) : m_method(iMethod) {
        // A weak reference is always one on the whole component, never on an extension.
        if constexpr (std::derived_from<Target, KryBaseUnknown>) {
            if (iTarget && !QO_CHECK_AS(iTarget->GetImpl() == iTarget, "i_pObj->GetImpl() == i_pObj"))
                return;
        }
        m_target = iTarget;
    }

    void Invoke(KryBaseUnknown* iSender, KryBexEventArgs* iArgs) override {
        Args* const args = dynamic_cast<Args*>(iArgs);
        const QoUnknownPtr<Target> target = m_target.Lock();
        if (!target || !args)
            return;
        if constexpr (std::is_invocable_v<Method, Target&, KryBaseUnknown*, Args*>)
            std::invoke(m_method, *target, iSender, args);
        else if constexpr (std::is_invocable_v<Method, Target&, Args&>)
            std::invoke(m_method, *target, *args);
        else
            std::invoke(m_method, *target);
    }

private:
    QoWeakPtr<Target> m_target;
    Method m_method;
};

/// Calls a function that it owns.
template <class Args, class Function>
class KryBexFunctionEventHandler final : public KryBexEventHandler {
public:
    explicit KryBexFunctionEventHandler(Function iFunction) : m_function(std::move(iFunction)) {}

    void Invoke(KryBaseUnknown* iSender, KryBexEventArgs* iArgs) override {
        Args* const args = dynamic_cast<Args*>(iArgs);
        if (!args)
            return;
        if constexpr (std::is_invocable_v<Function&, KryBaseUnknown*, Args*>)
            m_function(iSender, args);
        else if constexpr (std::is_invocable_v<Function&, Args&>)
            m_function(*args);
        else
            m_function();
    }

private:
    Function m_function;
};

/// @{
/// A weak handler for a method of a counted object. Arguments of another class than the method takes do not reach it.
template <class Target, class Result, class Class, class Args>
QoUnknownPtr<KryBexEventHandler> qoMethodHandler(Target* iTarget, Result (Class::*iMethod)(KryBaseUnknown*, Args*)) {
    return qoMake<KryBexWRefMethEventHandler<Target, Args, decltype(iMethod)>>(iTarget, iMethod);
}

template <class Target, class Result, class Class, class Args>
QoUnknownPtr<KryBexEventHandler> qoMethodHandler(Target* iTarget, Result (Class::*iMethod)(Args&)) {
    return qoMake<KryBexWRefMethEventHandler<Target, Args, decltype(iMethod)>>(iTarget, iMethod);
}

template <class Target, class Result, class Class>
QoUnknownPtr<KryBexEventHandler> qoMethodHandler(Target* iTarget, Result (Class::*iMethod)()) {
    return qoMake<KryBexWRefMethEventHandler<Target, KryBexEventArgs, decltype(iMethod)>>(iTarget, iMethod);
}
/// @}

/// A handler for a function that takes (KryBaseUnknown* sender, Args*), (const Args&) or nothing.
/// Arguments of another class do not reach it.
template <class Args = KryBexEventArgs, class Function>
QoUnknownPtr<KryBexEventHandler> qoFunctionHandler(Function iFunction) {
    return qoMake<KryBexFunctionEventHandler<Args, Function>>(std::move(iFunction));
}
