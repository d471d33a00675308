#pragma once

#include "platform/scenekit/Kry3DBagRep.h"

/// The selection lasers under a rep, shown or not.
inline int CountLasers(const Kry3DRep& iRep) {
    if (iRep.IsAKindOf("QoSelectRep"))
        return 1;
    int count = 0;
    if (const auto* const bag = dynamic_cast<const Kry3DBagRep*>(&iRep)) {
        for (const Kry3DRep* const child : bag->GetChildren())
            count += CountLasers(*child);
    }
    return count;
}
