/*
 * Ties an observer to a viewer's mouse for the lifetime of one object, and places texts on that
 * viewer's overlay as children of a single bag.
 */
#include "core/input/QoMouseOverlay.h"

#include "core/input/QoMouseListener.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"

#include <cmath>

namespace {

constexpr KryColor kTextColor{0, 64, 128, 200};
constexpr double kTextOffsetInPixels = 10.0;

} // namespace

QoMouseOverlay::QoMouseOverlay(KryVuzViewer& ioViewer, QoMouseObserver& ioObserver)
    : m_viewer(&ioViewer), m_listener(qoMake<QoMouseListener>(&ioObserver)) {
    m_listener->SetViewer(&ioViewer);
    ioViewer.GetOverlayViewpoint()->AddRep(m_2DBagRep.Get());
}

QoMouseOverlay::~QoMouseOverlay() {
    // The listener keeps a plain pointer to the observer, so it must leave the viewer before the
    // observer can go.
    m_listener->SetViewer(nullptr);
}

QoMouseOverlay::Text QoMouseOverlay::AddText(const KryUnicodeString& iText, const KryMathPoint2D& iPointer,
                                             Anchor iAnchor, double iDrop) const {
    QO_ASSERT(m_viewer);
    QO_ASSERT(m_2DBagRep);
    const KryVuzViewer& viewer = *m_viewer.Get();
    Kry2DViewpoint& overlay = *viewer.GetOverlayViewpoint();
    overlay.Reframe();
    // A pointer at (100.7, 50.2) gives the pixel (110, 50): the fraction is dropped before the
    // offset is added.
    const KryMathPoint2D pixel(std::trunc(iPointer.x) + kTextOffsetInPixels, std::trunc(iPointer.y));
    const KryMathPoint2D start = overlay.ComputeModelFromPixel(pixel, viewer.GetViewport());

    Text text = KryMakeRep<Kry2DAnnotationTextRep>(KryMathPoint2D(start.x, start.y - iDrop), iText, iAnchor);
    text->SetColor(kTextColor);
    m_2DBagRep->AddChild(text.Get());
    return text;
}
