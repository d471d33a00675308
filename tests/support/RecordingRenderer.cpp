/*
 * Records what a viewer hands its renderer instead of drawing it. Render copies each view and
 * lists the leaves and overlay texts found under its viewpoints, which tests then look up by
 * display and eye until BeginFrame clears them.
 */
#include "support/RecordingRenderer.h"

#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "support/Scene.h"

#include <algorithm>
#include <array>
#include <stdexcept>

bool RecordedView::Shows(const KryRep* iLeaf) const {
    return std::ranges::find(reps, iLeaf) != reps.end();
}

KryMathPoint2D RecordedView::ToClip(const KryMathPoint& iInScene) const {
    const KryMathPoint inEye = eyeFromScene * iInScene;
    // The eye looks along -Z, so a point in front of it has a negative z. In perspective, (1, 0,
    // -2) with the near plane at 1 shrinks to x 0.5, which a frustum from -1 to 1 maps to 0.5. A
    // parallel projection does not shrink with depth.
    const double toNearPlane = projectionType == KryProjectionType::Parallel ? 1.0 : frustum.nearDistance / -inEye.z;
    return {2.0 * (inEye.x * toNearPlane - frustum.left) / (frustum.right - frustum.left) - 1.0,
            2.0 * (inEye.y * toNearPlane - frustum.bottom) / (frustum.top - frustum.bottom) - 1.0};
}

const RecordedView& RecordingRenderer::View(int iDisplay, QoVPRole iEye) const {
    for (const RecordedView& view : m_views) {
        if (view.display == iDisplay && view.eye == iEye)
            return view;
    }
    throw std::out_of_range("display " + std::to_string(iDisplay) + " was not drawn for eye " +
                            std::to_string(static_cast<int>(iEye)));
}

void RecordingRenderer::Render(const VisView& iView) {
    // The reference stays valid because nothing else is added to m_views before the function ends.
    RecordedView& recorded = m_views.emplace_back(RecordedView{iView, {}, {}});
    for (const Kry3DViewpoint* const viewpoint : {iView.viewpoint, iView.secondViewpoint}) {
        if (!viewpoint)
            continue;
        for (const Shown& shown : ShownUnder(*viewpoint->GetBag()))
            recorded.reps.push_back(shown.rep);
    }
    for (const Kry2DViewpoint* const overlay : iView.overlays)
        std::ranges::copy(TextsUnder(*overlay->GetBag()), std::back_inserter(recorded.overlayTexts));
}

testing::AssertionResult IsNearFrustum(const VisFrustum& iActual, const VisFrustum& iExpected, double iTolerance) {
    const auto values = [](const VisFrustum& iFrustum) {
        // The binding has to name every member, so a member added to VisFrustum stops the build
        // here instead of going uncompared.
        const auto& [left, right, bottom, top, nearDistance, farDistance] = iFrustum;
        return std::array{left, right, bottom, top, nearDistance, farDistance};
    };
    // The tolerance holds for each value separately. A NaN is near to nothing, nor are two equal
    // infinities, whose difference is NaN.
    const auto isNear = [&](double iFirst, double iSecond) { return std::abs(iFirst - iSecond) <= iTolerance; };
    if (std::ranges::equal(values(iActual), values(iExpected), isNear))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(values(iActual)) << " is not "
                                       << testing::PrintToString(values(iExpected));
}
