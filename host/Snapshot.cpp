/*
 * Has a viewer draw once with this object as its renderer, and keeps a painted picture of each
 * view with the eye and frustum it was drawn for. Printing and saving work later from those kept
 * shots alone and do not draw again. For the unfolded picture, a shot's display number is matched
 * with the index of a screen in the scenario's room.
 */
#include "Snapshot.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "drawing/GlPainter.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"
#include "platform/visbase/KryVuzViewer.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <stdexcept>

namespace {

constexpr int kSignificantDigits = 8;

const char* NameOf(QoVPRole iEye) {
    if (iEye == QoVPRole::Main)
        return "main";
    return iEye == QoVPRole::Left ? "left" : "right";
}

void Write(const Picture& iPicture, const std::filesystem::path& iPath) {
    if (!iPicture.WritePng(iPath))
        throw std::runtime_error("cannot write " + iPath.string());
}

} // namespace

Snapshot::Snapshot(KryVuzViewer& ioViewer) {
    // The shots come in through Render() while Draw() runs, so the renderer has to be set before
    // it. It is taken off again because the viewer may outlive this object.
    ioViewer.SetRenderer(this);
    ioViewer.Draw();
    ioViewer.SetRenderer(nullptr);
}

void Snapshot::Render(const VisView& iView) {
    if (iView.display != VisView::kVirtualWindow)
        m_shots.push_back({iView.display, iView.eye, iView.eyePosition, iView.frustum, PaintView(iView)});
}

void Snapshot::Print(std::ostream& oStream) const {
    // The precision stays set on the caller's stream. With 8 digits, 1234.56789 is printed as
    // 1234.5679.
    oStream << std::setprecision(kSignificantDigits);
    for (const Shot& shot : m_shots) {
        // Adding zero turns -0 into 0.
        const auto [x, y, z] = shot.position + KryMathVector();
        const auto& [left, right, bottom, top, nearDistance, farDistance] = shot.frustum;
        oStream << "view display=" << shot.display << " eye=" << NameOf(shot.eye) << " position=" << x << ',' << y
                << ',' << z << " frustum=" << left << ',' << right << ',' << bottom << ',' << top << ',' << nearDistance
                << ',' << farDistance << '\n';
    }
}

void Snapshot::Save(const std::filesystem::path& iDirectory, std::string_view iName,
                    const QoISUIScenario& iScenario) const {
    // A name of "room" gives "room-0-left.png" for the left eye on display 0.
    const std::string prefix = (iDirectory / iName).string() + '-';
    for (const Shot& shot : m_shots)
        Write(shot.picture, prefix + std::to_string(shot.display) + '-' + NameOf(shot.eye) + ".png");
    if (const std::vector<Wall> walls = WallsOf(iScenario); walls.size() > 1)
        Write(Unfold(walls), prefix + "unfolded.png");
}

/// None for a single display. The main screen comes first. Of a stereo screen, the left eye's picture is taken.
std::vector<Wall> Snapshot::WallsOf(const QoISUIScenario& iScenario) const {
    if (m_shots.empty() || m_shots.back().display == 0)
        return {};
    const auto context = qoCast<QoSUIInteractionContext>(iScenario.GetInteractionContext());
    const auto room = context ? context->PhysicalEnvironment() : nullptr;
    std::vector<Wall> walls;
    for (unsigned int index = 0; room && index < room->GetScreenCount(); ++index) {
        const QoUnknownPtr<QoSUIScreen> screen = room->Screen(index);
        const auto [width, height] = screen->PhysicalSize();
        // This finds the first shot of the display, which is the left eye's as long as that eye is
        // rendered before the right.
        const auto shot = std::ranges::find(m_shots, static_cast<int>(index), &Shot::display);
        if (shot != m_shots.end() && width > 0.0 && height > 0.0) {
            // The main screen goes to the front because Unfold() lays the other walls into the
            // plane of the first. Each wall points at a picture inside m_shots, so it must not
            // outlive this object.
            walls.insert(screen->IsMainScreen() ? walls.begin() : walls.end(),
                         {screen->GetPhysicalGlobalMatrix(), width, height, &shot->picture});
        }
    }
    return walls;
}
