#pragma once

#include "drawing/UnfoldedRoom.h"
#include "platform/visbase/VisRenderer.h"

#include <iosfwd>
#include <string_view>

class KryVuzViewer;
class QoISUIScenario;

/// What a viewer shows at one moment, on each display and to each eye. It is the host's renderer.
class Snapshot final : private VisRenderer {
public:
    /// Has the viewer draw once.
    explicit Snapshot(KryVuzViewer& ioViewer);

    /// One line for each view.
    void Print(std::ostream& oStream) const;

    /// Writes NAME-DISPLAY-EYE.png for each view and, for a room with several screens, NAME-unfolded.png.
    /// @throws std::runtime_error when a file cannot be written
    void Save(const std::filesystem::path& iDirectory, std::string_view iName, const QoISUIScenario& iScenario) const;

private:
    struct Shot {
        int display;
        QoVPRole eye;
        KryMathPoint position;
        VisFrustum frustum;
        Picture picture;
    };

    void Render(const VisView& iView) override;
    std::vector<Wall> WallsOf(const QoISUIScenario& iScenario) const;

    std::vector<Shot> m_shots;
};
