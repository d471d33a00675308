#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoISUISelectionServices.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/visbase/input/VisStylusButtonStatus.h"

class QoSUISelectionBehaviour;

/// The library's QoISUISelectionServices.
class PELORN_EXPORT QoESUISelectionServices final : public QoISUISelectionServices {
    QO_DECLARE_CLASS(QoESUISelectionServices, QoISUISelectionServices)

public:
    void SetVuzViewer(KryVuzViewer* iViewer) override;
    void LaunchPicking(const KryPickPathList& iPaths, const KryMathTransformation& iPose) override;
    void ContinuePicking(const KryMathTransformation& iPose, bool iPressed, const KryPickPathList* iPaths) override;
    void StopPicking(const KryMathTransformation& iPose, const KryPickPathList* iPaths) override;
    void RestorePicking() override;
    void SetVIDPicking(KryVuzViewer* iViewer, int iMode) override;
    int GetVIDPicking(KryVuzViewer* iViewer) override;
    void ToggleSelectionLaser(bool iShow) override;
    void SetConstantPreselection(bool iOn) override;

private:
    /// That of the registered scenario that runs in the viewer (of several, as a master beside a headset, the one that
    /// has a selection), or, for a viewer in which none runs, of the one registered last; null when that one has none.
    static QoUnknownPtr<QoSUISelectionBehaviour> GetSelectionBehaviour(const KryVuzViewer* iViewer);

    /// @param iPaths take the place of the stylus device's own picking from now on; may be null
    void SendStylusEvent(const KryMathTransformation& iPose, VisStylusButtonStatus iCode,
                         const KryPickPathList* iPaths) const;

    QoWeakPtr<KryVuzViewer> m_viewer;
};
