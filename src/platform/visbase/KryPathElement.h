#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <vector>

/// The host's own objects from the root of its document down to one of them. Positions count from 0.
class KryPathElement {
public:
    using Brothers = std::vector<KryBaseUnknown_var>;

    /// @param iBrothers the other objects that stand for the same place in the document
    void AddChildElement(KryBaseUnknown_var iElement, Brothers iBrothers = {}) {
        m_steps.push_back({std::move(iElement), std::move(iBrothers)});
    }

    std::size_t GetSize() const { return m_steps.size(); }
    /// May be null.
    KryBaseUnknown* operator[](std::size_t iPosition) const { return m_steps.at(iPosition).element.Get(); }
    const Brothers& GetBrotherList(std::size_t iPosition) const { return m_steps.at(iPosition).brothers; }

private:
    struct Step {
        KryBaseUnknown_var element;
        Brothers brothers;
    };

    std::vector<Step> m_steps;
};
