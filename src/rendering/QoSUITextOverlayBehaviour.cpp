/*
 * Compares the requested text with the shown one at each step and swaps a text rep in an overlay
 * viewpoint when they differ. The viewpoint is in the viewer only while that rep exists, which
 * ShowText and HideText keep in step.
 */
#include "rendering/QoSUITextOverlayBehaviour.h"

#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"

namespace {

constexpr double kDisplayTicks = 2000.0;
/// Where the text starts, counted from the top left corner.
constexpr KryMathPoint2D kAnchorPixel{65.0, 100.0};

} // namespace

QoSUITextOverlayBehaviour::QoSUITextOverlayBehaviour(KryVuzViewer* iViewer)
    : m_pVuzViewer(iViewer), m_pViewpoint(qoMake<Kry2DViewpoint>()) {}

QoSUITextOverlayBehaviour::~QoSUITextOverlayBehaviour() {
    HideText();
}

HRESULT QoSUITextOverlayBehaviour::Activate() {
    if (m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    m_activated = true;
    return S_OK;
}

HRESULT QoSUITextOverlayBehaviour::Deactivate() {
    if (!m_activated || !QO_CHECK(m_pVuzViewer))
        return E_FAIL;
    m_activated = false;
    return S_OK;
}

void QoSUITextOverlayBehaviour::Step(double iDeltaTime) {
    QO_ASSERT_AS(m_pVuzViewer, "m_pVuzViewer != NULL && m_pViewpoint != NULL");
    // Tested before the new ticks are added. With steps of 500 the count reaches 2000 in the
    // fourth step after the change, and the fifth hides the text.
    const bool hasExpired = m_elapsed >= kDisplayTicks;
    const bool hasChanged = m_requestedText != m_shownText;
    m_elapsed += iDeltaTime;

    if (hasExpired || hasChanged)
        HideText();
    if (hasChanged) {
        // Reset after the addition above, so the ticks of the changing step do not count.
        m_elapsed = 0.0;
        m_shownText = m_requestedText;
        ShowText();
    }
}

void QoSUITextOverlayBehaviour::ShowText() {
    KryVuzViewer& viewer = *m_pVuzViewer.Get();
    viewer.AddViewpoint(m_pViewpoint.Get(), KryVuzViewer::Placement::Overlay);
    m_textRep =
        KryMakeRep<Kry2DAnnotationTextRep>(KryMathPoint2D(), m_shownText, Kry2DAnnotationTextRep::Anchor::MiddleLeft);
    m_pViewpoint->AddRep(m_textRep.Get());
    m_pViewpoint->Reframe();
    // The pixel is converted only after Reframe, as the conversion depends on the framing.
    m_pViewpoint->SetOrigin(m_pViewpoint->ComputeModelFromPixel(kAnchorPixel, viewer.GetViewport()));
}

void QoSUITextOverlayBehaviour::HideText() {
    if (!m_textRep)
        return;
    m_textRep.Reset();
    if (KryVuzViewer* const viewer = m_pVuzViewer.Get())
        viewer->RemoveViewpoint(m_pViewpoint.Get());
}
