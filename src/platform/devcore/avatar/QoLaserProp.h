#pragma once

#include "platform/scenekit/KryGraphicAttributeSet.h"

/// Who sees a laser on the avatar.
enum class QoCollabVisibility {
    Everybody = 0,
    PeersOnly = 2, ///< for a laser that its user already sees drawn by other means
};

/// The look of an avatar's laser.
struct QoLaserProp {
    constexpr QoLaserProp() = default;
    constexpr QoLaserProp(double iWidth, unsigned char iRed, unsigned char iGreen, unsigned char iBlue,
                          unsigned char iAlpha, QoCollabVisibility iVisibility)
        : width(iWidth), color{iRed, iGreen, iBlue, iAlpha}, visibility(iVisibility) {}

    constexpr bool operator==(const QoLaserProp&) const = default;

    double width = 2.0; ///< millimetres in the room
    KryColor color{136, 189, 213};
    QoCollabVisibility visibility = QoCollabVisibility::Everybody;
};
