/*
 * Gathers the selection lasers in a scene graph depth first, so that tests can look at them or
 * just count them.
 */
#pragma once

#include "platform/scenekit/Kry3DBagRep.h"

#include <vector>

/// The selection lasers under a rep, shown or not.
inline std::vector<const Kry3DRep*> LasersUnder(const Kry3DRep& iRep) {
    // A match ends the descent, so anything beneath a laser is left out.
    if (iRep.IsAKindOf("QoSelectRep"))
        return {&iRep};
    std::vector<const Kry3DRep*> lasers;
    if (const auto* const bag = dynamic_cast<const Kry3DBagRep*>(&iRep)) {
        for (const Kry3DRep* const child : bag->GetChildren()) {
            const std::vector<const Kry3DRep*> below = LasersUnder(*child);
            lasers.insert(lasers.end(), below.begin(), below.end());
        }
    }
    return lasers;
}

inline int CountLasers(const Kry3DRep& iRep) {
    return static_cast<int>(LasersUnder(iRep).size());
}
