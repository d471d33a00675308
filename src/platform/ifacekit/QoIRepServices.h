#pragma once

#include "platform/ifacekit/QoRepProperties.h"

class Kry3DFilterBagRep;
class Kry3DFinalBagRep;
class Kry3DRep;

/// Makes the bags that carry user-interface geometry, and shows reps in the VR viewpoints of a viewer: those of its
/// sub-windows, as opposed to the desktop's. Null arguments are ignored. Viewer's thread only.
class QoIRepServices : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIRepServices, KryBaseUnknown)

public:
    /// The instance that lasts as long as the process, without an added reference. Null when no library offers one.
    static QoIRepServices* GetInstance();

    /// Answers the innermost bag, for the caller to fill.
    /// @param oFilterBag the outermost bag, for the caller to show and, after CleanUIBagRep(), to destroy
    virtual Kry3DFinalBagRep* CreateUIBagRep(const QoRepProperties& iProperties, Kry3DFilterBagRep*& oFilterBag) = 0;
    /// Lets go of what keeps the bag uncut and attached. It destroys no rep.
    virtual void CleanUIBagRep(Kry3DFinalBagRep* iBag) = 0;

    virtual void SetUncut(Kry3DFinalBagRep* iBag, bool iUncut) = 0;
    /// Replaces the filters of the bag.
    virtual void SetViewMode(Kry3DFilterBagRep* iFilterBag, const QoRepViewModeData& iData) = 0;
    /// Changes nothing: the choice is made at creation.
    virtual void UseBoundingBox(Kry3DFinalBagRep* iBag, bool iUse) = 0;

    /// @{
    /// @param iAsActor as an actor of each viewpoint's scene graph rather than as a child of its root bag
    virtual void AddRepInVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) = 0;
    virtual void RemoveRepFromVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) = 0;
    /// @}

    /// @{
    /// The model only; it stays visible on the desktop.
    virtual void HideSceneInVRViewpoints(KryVuzViewer* iViewer) = 0;
    virtual void ShowSceneInVRViewpoints(KryVuzViewer* iViewer) = 0;
    /// @}
};

using QoIRepServices_var = KryVar<QoIRepServices>;
