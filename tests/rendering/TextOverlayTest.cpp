/*
 * Drives a text overlay through SetText and Step on a live viewer and judges it by the texts that
 * are really drawn. Time passes only by the ticks given to Step, so a test can place the moment of
 * expiry exactly. Viewpoints are counted against those the viewer had before the overlay was made.
 */
#include "rendering/QoSUITextOverlayBehaviour.h"

#include "platform/visbase/Kry2DViewpoint.h"
#include "support/Checks.h"
#include "support/Viewer.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

class TextOverlay : public testing::Test {
protected:
    Texts Drawn() const {
        viewer->Draw();
        return viewer.renderer.View().overlayTexts;
    }

    void Show(const char* iText) const {
        overlay->SetText(iText);
        overlay->Step(16);
    }

    std::size_t AddedViewpoints() const { return viewer->Get2DViewpoints().size() - ownViewpoints; }

    // The order matters: the viewpoints are counted before the overlay exists, and the overlay is
    // destroyed before its viewer.
    TestViewer viewer;
    std::size_t ownViewpoints = viewer->Get2DViewpoints().size();
    QoUnknownPtr<QoSUITextOverlayBehaviour> overlay = qoMake<QoSUITextOverlayBehaviour>(viewer.Get());
};

TEST_F(TextOverlay, ShowsATextThatIsSetInEveryFrameOnceFor2016Ticks) {
    Show("");
    EXPECT_EQ(AddedViewpoints(), 0U);

    int shownFor = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Show("Fly");
        shownFor += Drawn() == Texts{"Fly"} ? 16 : 0;
    }
    // 126 frames of 16 ticks; setting the same text in the remaining frames does not bring it
    // back.
    EXPECT_EQ(shownFor, 2016);
    EXPECT_EQ(AddedViewpoints(), 0U);
}

TEST_F(TextOverlay, ReplacesTheTextAtTheSamePixelAndStartsItsTimeAfresh) {
    Show("Fly");
    overlay->Step(1500);
    Show("Walk");
    // 16 + 1999 + 1 makes 2016 ticks for Walk, which is still drawn then and goes with the next
    // step, even one of 0 ticks.
    overlay->Step(1999);
    overlay->Step(1);
    EXPECT_EQ(Drawn(), Texts{"Walk"});

    ASSERT_EQ(AddedViewpoints(), 1U);
    const KryMathPoint2D anchor = viewer->Get2DViewpoints().back()->ComputePixelFromModel({}, viewer->GetViewport());
    EXPECT_NEAR(anchor.x, 65, 1e-6);
    EXPECT_NEAR(anchor.y, 100, 1e-6);

    overlay->Step(0);
    EXPECT_EQ(Drawn(), Texts());
}

TEST_F(TextOverlay, KeepsItsTextWhenDeactivatedAndTakesItAlongWhenDestroyed) {
    EXPECT_EQ(overlay->Deactivate(), E_FAIL);
    EXPECT_EQ(overlay->Activate(), S_OK);
    EXPECT_EQ(overlay->Activate(), E_FAIL);
    Show("Fly");
    EXPECT_EQ(overlay->Deactivate(), S_OK);
    EXPECT_EQ(Drawn(), Texts{"Fly"});

    overlay.Reset();
    EXPECT_EQ(AddedViewpoints(), 0U);
}

TEST_F(TextOverlay, OutlivesItsViewerButCannotRunWithoutOne) {
    overlay->Activate();
    Show("Fly");
    viewer.Destroy();

    // One check for each of the two failing calls; the death happens in a child process and adds
    // none here.
    const ExpectedChecks checks{"m_pVuzViewer", "m_pVuzViewer"};
    EXPECT_EQ(overlay->Deactivate(), E_FAIL);
    EXPECT_EQ(qoMake<QoSUITextOverlayBehaviour>(nullptr)->Activate(), E_FAIL);
    EXPECT_DEATH(overlay->Step(16), "AssertionFailed:m_pVuzViewer != NULL && m_pViewpoint != NULL");
}

} // namespace
