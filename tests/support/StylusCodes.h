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
                        m_codes.push_back(static_cast<int>(dynamic_cast<VisStylusEvent&>(*iEvent).GetCode()));
                    });
    }
    StylusCodes(const StylusCodes&) = delete;

    /// Those received since the last call.
    std::vector<int> Take() { return std::exchange(m_codes, {}); }

    /// Likewise, without QO_MOVE_WITHOUTPICK.
    std::vector<int> TakeChanges() {
        std::erase(m_codes, static_cast<int>(QO_MOVE_WITHOUTPICK));
        return Take();
    }

private:
    std::vector<int> m_codes;
    KryBaseUnknown_var m_subscriber = qoMake<KryBaseUnknown>();
};
