#pragma once

#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/ifacekit/factories/QoSUIExternalBehaviourFactory.h"

#include <algorithm>
#include <iterator>
#include <vector>

/// The behaviours that a scenario knows only by their interface.
using QoSUIExternalBehaviours = std::vector<QoISUIBehaviour_var>;

/// Leaves out empty handles, which no scenario could step.
inline void qoAppendExternalBehaviours(const QoSUIExternalBehaviours& iBehaviours, QoSUIExternalBehaviours& ioList) {
    std::ranges::copy_if(iBehaviours, std::back_inserter(ioList),
                         [](const QoISUIBehaviour_var& iBehaviour) { return iBehaviour != NULL_var; });
}

/// The behaviour factories that a host has given to a scenario factory.
class QoSUIExternalBehaviourFactories {
public:
    void Add(QoSUIExternalBehaviourFactory* iBehaviourFactory) {
        if (QO_CHECK(iBehaviourFactory))
            m_factories.push_back(qoRetain(iBehaviourFactory));
    }

    /// One new behaviour of each, in the order of adding; an empty handle where a factory made none.
    QoSUIExternalBehaviours CreateBehaviours() const {
        QoSUIExternalBehaviours behaviours;
        for (const auto& factory : m_factories)
            behaviours.emplace_back(qoAdopt(factory->CreateBehaviour()));
        return behaviours;
    }

private:
    std::vector<QoUnknownPtr<QoSUIExternalBehaviourFactory>> m_factories;
};
