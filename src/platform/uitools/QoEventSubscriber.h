#pragma once

#include "platform/uitools/KryEventSubscriber.h"

/// Calls a method of a target on each event of a source, until it is released. It holds both weakly.
template <class Target>
class QoEventSubscriber final : public KryEventSubscriber {
public:
    using Method = void (Target::*)();

    /// Null, after a failed check, without a source or a target.
    static QoUnknownPtr<QoEventSubscriber> Create(KryCallbackSource* iSrc, KryCallbackEvent iEvt, Target* iTarget,
                                                  Method iMethod) {
        if (!QO_CHECK(iSrc) || !QO_CHECK(iTarget))
            return {};
        QoUnknownPtr<QoEventSubscriber> listener = qoAdopt(new QoEventSubscriber(iTarget, iMethod));
        if (!QO_CHECK(listener->Listen(iSrc, iEvt)))
            return {};
        return listener;
    }

    ~QoEventSubscriber() override { RemoveCallback(m_source.Get(), m_CB); }

private:
    QoEventSubscriber(Target* iTarget, Method iMethod) : m_target(iTarget), m_method(iMethod) {}

    bool Listen(KryCallbackSource* iSource, KryCallbackEvent iEvent) {
        m_source = iSource;
        m_CB = AddCallback(iSource, iEvent, [this](KryNotification*) {
            if (const QoUnknownPtr<Target> target = m_target.Lock())
                std::invoke(m_method, *target);
        });
        return QO_CHECK_AS(m_CB != kNoCallback, "m_CB>0");
    }

    QoWeakPtr<KryCallbackSource> m_source;
    QoWeakPtr<Target> m_target;
    Method m_method;
    KryCallbackId m_CB = kNoCallback;
};
