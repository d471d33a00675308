#pragma once

#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/scenekit/Kry2DAnnotationTextRep.h"
#include "platform/scenekit/KryRepOwner.h"

class KryVuzViewer;
class QoMouseListener;
class QoMouseObserver;

/// What an active mouse behaviour has on its viewer, for as long as this lives: a listener, and a place on the overlay
/// for texts beside the pointer. It may outlive the viewer.
class QoMouseOverlay {
public:
    /// Shown until its owner is reset.
    using Text = KryRepOwner<Kry2DAnnotationTextRep>;
    using Anchor = Kry2DAnnotationTextRep::Anchor;

    QoMouseOverlay(KryVuzViewer& ioViewer, QoMouseObserver& ioObserver);
    QoMouseOverlay(const QoMouseOverlay&) = delete;
    ~QoMouseOverlay();

    /// A text that starts just right of the pointer. The viewer must be alive.
    /// @param iPointer pixels
    /// @param iDrop how far below the pointer, in the units of the overlay
    Text AddText(const KryUnicodeString& iText, const KryMathPoint2D& iPointer, Anchor iAnchor,
                 double iDrop = 0.0) const;

private:
    QoWeakPtr<KryVuzViewer> m_viewer;
    QoUnknownPtr<QoMouseListener> m_listener;
    KryRepOwner<Kry2DBagRep> m_2DBagRep = KryMakeRep<Kry2DBagRep>();
};
