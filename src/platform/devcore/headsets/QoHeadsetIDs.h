#pragma once

#include "platform/devcore/QoAtomicType.h"

#include <cstdint>

enum class QoHandId : std::uint32_t { Left = 0, Right = 1, Invalid = 2 };

/// The components of one hand-held controller.
struct QoControllerIDs {
    QoAtomicID tracker;
    QoAtomicID padX; ///< analog, -1 at the left edge and 1 at the right; both axes are 0 while the pad is not touched
    QoAtomicID padY; ///< analog, -1 at the near edge and 1 at the far
    QoAtomicID triggerValue; ///< analog, from 0 to 1
    QoAtomicID menuButton;
    QoAtomicID gripButton;
    QoAtomicID padButton;
    QoAtomicID triggerButton; ///< also the pinch of a bare hand
};

/// The components that have the same id on every headset.
namespace QoHeadsetIDs {

inline constexpr QoAtomicID kHead = 0;
inline constexpr QoAtomicID kFirstGenericTracker = 100;
inline constexpr QoAtomicID kLastGenericTracker = 163;

inline constexpr QoControllerIDs kRight{.tracker = 1,
                                        .padX = 0,
                                        .padY = 1,
                                        .triggerValue = 2,
                                        .menuButton = 1,
                                        .gripButton = 2,
                                        .padButton = 3,
                                        .triggerButton = 4};

inline constexpr QoControllerIDs kLeft{.tracker = 2,
                                       .padX = 10,
                                       .padY = 11,
                                       .triggerValue = 12,
                                       .menuButton = 9,
                                       .gripButton = 10,
                                       .padButton = 11,
                                       .triggerButton = 12};

constexpr const QoControllerIDs& Of(QoHandId iHand) {
    return iHand == QoHandId::Left ? kLeft : kRight;
}

} // namespace QoHeadsetIDs
