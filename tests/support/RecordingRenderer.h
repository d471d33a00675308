#pragma once

#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/visbase/VisRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KryRep;

/// What a renderer was given for one display and eye. Its pointers may dangle once the viewer has changed.
struct RecordedView : VisView {
    /// The leaves that would have been drawn, in order.
    std::vector<const KryRep*> reps;
    std::vector<std::string> overlayTexts;

    bool Shows(const KryRep* iLeaf) const;
    /// Where a point of the scene lands: -1 to 1 across the picture, Y up.
    KryMathPoint2D ToClip(const KryMathPoint& iInScene) const;
};

/// Keeps the views of the viewer's last draw.
class RecordingRenderer final : public VisRenderer {
public:
    const std::vector<RecordedView>& Views() const { return m_views; }
    /// Throws, which fails the test, when there was no such view.
    const RecordedView& View(int iDisplay = 0, QoVPRole iEye = QoVPRole::Main) const;

    void BeginFrame() override { m_views.clear(); }
    void Render(const VisView& iView) override;

private:
    std::vector<RecordedView> m_views;
};

/// EXPECT_TRUE(IsNearFrustum(view.frustum, {left, right, bottom, top, near, far}))
testing::AssertionResult IsNearFrustum(const VisFrustum& iActual, const VisFrustum& iExpected,
                                       double iTolerance = 1e-3);
