#pragma once

#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/objkit/QoOpt.h"
#include "support/Scene.h"

#include <functional>
#include <string_view>

// How a headset's user works the menus that the left controller carries: the right controller is brought up to an
// item, and the trigger presses it.

/// The middle of a text drawn under a root, with the text's axes, in the root's frame. Empty when it is not drawn.
inline QoOpt<KryMathTransformation> FindShownText(const KryRep& iRoot, std::string_view iText) {
    for (const Shown& shown : ShownUnder(iRoot)) {
        const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(shown.primitive.Get());
        if (text && text->GetText().Utf8() == iText) {
            const KryMathVector center = text->GetExtent().GetCenter().AsVector();
            return shown.worldFromLocal * KryMathTransformation::Translation(center);
        }
    }
    return {};
}

inline void ClickOn(QoSimulatedDevice& ioHeadset, QoAtomicID iButton) {
    ioHeadset.SetButton(iButton, true);
    ioHeadset.SetButton(iButton, false);
}

/// Brings the right controller squarely up to an item, a frame at a time, and pulls the trigger.
/// @param iRunFrame runs one of the host's frames
inline void PressWithRightController(QoSimulatedDevice& ioHeadset, const KryMathTransformation& iRoomFromItem,
                                     const std::function<void()>& iRunFrame) {
    for (const double distance : {100.0, 50.0}) {
        ioHeadset.SetTracker(QoHeadsetIDs::kRight.tracker, iRoomFromItem * PoseAt(0, 0, distance));
        iRunFrame();
    }
    ClickOn(ioHeadset, QoHeadsetIDs::kRight.triggerButton);
}
