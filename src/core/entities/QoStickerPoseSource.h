#pragma once

#include "core/Export.h"
#include "platform/devcore/avatar/QoAvatarRole.h"

/// Knows where the stickers lie on a controller's model. The avatar render model is one.
class PELORN_EXPORT QoStickerPoseSource {
public:
    /// Leaves the coordinates alone when the role has no model.
    /// @param iCount, iFlag the layout: how many slots there are, and how they are arranged
    virtual void GetStickerPose(QoAvatar::Role iRole, int iSlot, int iCount, bool iFlag, double& oX,
                                double& oY) const = 0;

protected:
    ~QoStickerPoseSource() = default;
};
