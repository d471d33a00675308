#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/scenekit/Kry2DAnnotationTextRep.h"
#include "platform/scenekit/KryRepOwner.h"

class Kry2DViewpoint;
class KryVuzViewer;

/// Shows a line of text near the top left corner of a viewer, for two seconds after each change of that text.
///
/// Being active or not makes no difference to what it shows.
class QoSUITextOverlayBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUITextOverlayBehaviour, QoSUIBehaviour)

public:
    explicit QoSUITextOverlayBehaviour(KryVuzViewer* iViewer);
    ~QoSUITextOverlayBehaviour() override;

    /// Takes effect at the next step. The text that was set last may be set again in every frame.
    void SetText(const KryUnicodeString& iText) { m_requestedText = iText; }

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Must not be called without a live viewer.
    void Step(double iDeltaTime) override;

private:
    void ShowText();
    void HideText();

    KryUnicodeString m_shownText; ///< stays when it has expired, so that it is not shown again
    KryUnicodeString m_requestedText;
    QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    KryRepOwner<Kry2DAnnotationTextRep> m_textRep; ///< null while nothing is shown
    QoUnknownPtr<Kry2DViewpoint> m_pViewpoint;     ///< in the viewer only while there is a text rep
    double m_elapsed = 0.0;                        ///< ticks since the shown text changed
};
