#pragma once

#include "platform/objkit/KryBaseUnknown.h"

class KryMathTransformation;
class KryPickPathList;
class KryVuzViewer;

/// Lets an application pick in an immersive viewer as if a stylus were pressed, moved and released, and reach the
/// selection behaviour of the scenario registered last. It is created under the name "QoESUISelectionServices".
///
/// Poses are those of the stylus, in the scene. Without the viewer or the behaviour that it needs, an operation does
/// nothing. Viewer's thread only.
class QoISUISelectionServices : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUISelectionServices, KryBaseUnknown)

public:
    /// The viewer of the four picking operations; null for none. It is not kept alive.
    virtual void SetVuzViewer(KryVuzViewer* iViewer) = 0;

    /// Presses on what the paths name. The stylus device does no picking of its own until RestorePicking.
    virtual void LaunchPicking(const KryPickPathList& iPaths, const KryMathTransformation& iPose) = 0;
    /// @{
    /// Moves, or releases.
    /// @param iPaths take the place of the device's own picking, as in LaunchPicking; may be null
    virtual void ContinuePicking(const KryMathTransformation& iPose, bool iPressed, const KryPickPathList* iPaths) = 0;
    virtual void StopPicking(const KryMathTransformation& iPose, const KryPickPathList* iPaths) = 0;
    /// @}
    virtual void RestorePicking() = 0;

    /// Sets the mode on that viewer's stylus device. Mode 1 also switches constant preselection on.
    virtual void SetVIDPicking(KryVuzViewer* iViewer, int iMode) = 0;
    /// 0 for null.
    virtual int GetVIDPicking(KryVuzViewer* iViewer) = 0;

    virtual void ToggleSelectionLaser(bool iShow) = 0;
    virtual void SetConstantPreselection(bool iOn) = 0;
};

using QoISUISelectionServices_var = KryVar<QoISUISelectionServices>;
