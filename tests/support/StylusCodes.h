#pragma once

#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/input/VisStylusEvent.h"

#include <vector>

/// Records the codes of the stylus events that a window receives.
class StylusCodes {
public:
    explicit StylusCodes(KryGraphicWindow& ioWindow) {
        AddCallback(m_subscriber.Get(), &ioWindow, KryGraphicWindow::GRAPHICWINDOW_STYLUS,
                    [this](KryNotification* iEvent) {
                        const auto& event = dynamic_cast<VisStylusEvent&>(*iEvent);
                        m_codes.push_back(static_cast<int>(event.GetCode()));
                        m_poses.push_back(event.GetPose());
                    });
    }
    StylusCodes(const StylusCodes&) = delete;

    /// Those received since the last call.
    std::vector<int> Take() {
        m_poses.clear();
        return std::exchange(m_codes, {});
    }

    /// Where the events received since the last Take were, in the order of their codes.
    const std::vector<KryMathTransformation>& Poses() const { return m_poses; }

    /// Likewise, without QO_MOVE_WITHOUTPICK.
    std::vector<int> TakeChanges() {
        std::erase(m_codes, static_cast<int>(QO_MOVE_WITHOUTPICK));
        return Take();
    }

private:
    std::vector<int> m_codes;
    std::vector<KryMathTransformation> m_poses;
    KryBaseUnknown_var m_subscriber = qoMake<KryBaseUnknown>();
};
