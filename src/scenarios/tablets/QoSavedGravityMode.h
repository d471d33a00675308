#pragma once

#include "platform/visbase/Kry3DViewpoint.h"

/// Lets a viewpoint tilt with a tablet for a while, where the host otherwise keeps it upright.
class QoSavedGravityMode {
public:
    void Suspend(Kry3DViewpoint& ioViewpoint) {
        m_mode = ioViewpoint.GetGravityMode();
        ioViewpoint.SetGravityMode(kOff);
    }

    void Restore(Kry3DViewpoint& ioViewpoint) const {
        if (m_mode == kOff)
            return;
        ioViewpoint.SetGravityMode(m_mode);
        ioViewpoint.SetVertical(ioViewpoint.GetGravityDirection());
    }

private:
    static constexpr unsigned int kOff = 0;

    unsigned int m_mode = kOff;
};
