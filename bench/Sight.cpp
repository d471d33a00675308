/*
 * Draws the viewer once with itself as the renderer and keeps what the left eye of display 0 was
 * given: eye position, matrix algorithm and the origins of the shown bags. The queries then answer
 * from that one drawing.
 */
#include "Sight.h"

#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/QoVPAlgoRepository.h"

#include <algorithm>

Sight::Sight(KryVuzViewer& ioViewer) {
    ioViewer.SetRenderer(this);
    ioViewer.Draw();
    // The viewer must not keep a pointer to this object, which may be a temporary.
    ioViewer.SetRenderer(nullptr);
}

bool Sight::ShowsSomethingAt(const KryMathPoint& iPoint) const {
    // Leaves room for rounding in the multiplied poses.
    constexpr double kTolerance = 0.1;
    return std::ranges::any_of(m_origins, [&](const auto& iOrigin) { return iOrigin.DistanceTo(iPoint) < kTolerance; });
}

void Sight::Render(const VisView& iView) {
    if (iView.display != 0 || iView.eye != QoVPRole::Left)
        return;
    m_eye = iView.eyePosition;
    m_matrixAlgo = QoVPAlgoRepository::Instance()->FindMatrixAlgo(iView.window->GetLetter(), iView.eye);
    for (const Kry3DViewpoint* const viewpoint : {iView.viewpoint, iView.secondViewpoint}) {
        if (viewpoint)
            NoteOrigins(*viewpoint->GetBag(), {});
    }
}

void Sight::NoteOrigins(const KryRep& iRep, const KryMathTransformation& iSceneFromParent) {
    const auto* const bag = dynamic_cast<const Kry3DBagRep*>(&iRep);
    // A hidden bag hides its whole subtree, so the recursion stops here. Reps that are not bags
    // are not noted.
    if (!bag || !bag->IsShown())
        return;
    const KryMathTransformation sceneFromBag = iSceneFromParent * bag->GetPose();
    m_origins.push_back(sceneFromBag.GetOrigin());
    for (const Kry3DRep* const child : bag->GetChildren())
        NoteOrigins(*child, sceneFromBag);
}
