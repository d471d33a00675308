#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoIRepServices.h"
#include "platform/scenekit/KryRepWeakRef.h"
#include "platform/visbase/KrySceneGraph.h"

#include <map>
#include <utility>
#include <vector>

class Kry3DViewpoint;
class QoSUIRepHandler;

/// The library's QoIRepServices. Each instance remembers its own actors and attached bags; which bags are uncut is
/// known to all of them.
///
/// A user-interface bag is a chain, from the outside in: a filter bag for the view mode, [a node group for the
/// material view mode], [an infinite bag], [a filter bag for the uncut lock], the final bag.
class PELORN_EXPORT QoERepServices final : public QoIRepServices {
    QO_DECLARE_CLASS(QoERepServices, QoIRepServices)

public:
    Kry3DFinalBagRep* CreateUIBagRep(const QoRepProperties& iProperties, Kry3DFilterBagRep*& oFilterBag) override;
    void CleanUIBagRep(Kry3DFinalBagRep* iBag) override;
    void SetUncut(Kry3DFinalBagRep* iBag, bool iUncut) override;
    void SetViewMode(Kry3DFilterBagRep* iFilterBag, const QoRepViewModeData& iData) override;
    void UseBoundingBox(Kry3DFinalBagRep* /*iBag*/, bool /*iUse*/) override {}
    void AddRepInVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) override;
    void RemoveRepFromVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) override;
    void HideSceneInVRViewpoints(KryVuzViewer* iViewer) override;
    void ShowSceneInVRViewpoints(KryVuzViewer* iViewer) override;

private:
    /// In the order of the sub-windows.
    static std::vector<Kry3DViewpoint*> GetVRViewpoints(const KryVuzViewer* iViewer);

    void RegisterActor(Kry3DViewpoint& ioViewpoint, Kry3DRep& iRep);
    void UnregisterActor(Kry3DViewpoint& ioViewpoint, const Kry3DRep& iRep) const;

    /// The id of each rep's latest actor in each viewpoint. Entries outlast the actors, whose ids are never reused.
    std::map<std::pair<KryRepWeakRef, const Kry3DViewpoint*>, KryActorId> m_actors;
    /// By the final bag that each of them moves.
    std::map<KryRepWeakRef, QoUnknownPtr<QoSUIRepHandler>> m_handlers;
};
