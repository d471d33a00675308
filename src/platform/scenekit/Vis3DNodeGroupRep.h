/*
 * Adds to a bag a table of integers by attribute, where one that was never set reads as nullopt,
 * not as 0.
 */
#pragma once

#include "platform/scenekit/Kry3DBagRep.h"

#include <map>

/// A bag that carries visualization attributes, which the renderer applies to its contents.
class Vis3DNodeGroupRep final : public Kry3DBagRep {
    KRY_DECLARE_CLASS(Vis3DNodeGroupRep, Kry3DBagRep)

public:
    enum class Attribute { ViewMode = 16 };

    // The new rep has neither parent nor owner yet, so it is up to the caller to give it one.
    static Vis3DNodeGroupRep* CreateRep() { return new Vis3DNodeGroupRep; }

    void SetAttribute(Attribute iAttribute, int iValue) { m_values[iAttribute] = iValue; }
    std::optional<int> GetAttribute(Attribute iAttribute) const {
        const auto found = m_values.find(iAttribute);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<Attribute, int> m_values;
};
