/*
 * Builds the chains of bags that carry user-interface reps, and adds reps to, or hides the scene
 * in, the VR viewpoints behind a viewer's sub-windows. CreateUIBagRep may attach an uncut lock and
 * a handler to the final bag, and CleanUIBagRep releases both. The lock is found through the bag's
 * parent, so the shape of the chain matters to the later calls. Actors are registered inside scene
 * graph transactions, and their ids are remembered by rep and viewpoint for their removal.
 */
#include "selection/services/QoERepServices.h"

#include "platform/devcore/render/QoUncutFilterLock.h"
#include "platform/objkit/KryModeler.h"
#include "platform/scenekit/Kry3DFilterBagRep.h"
#include "platform/scenekit/Vis3DNodeGroupRep.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "rendering/representations/QoSUIRepHandler.h"

QO_BIND_BOA(QoIRepServices, QoERepServices);
QO_REGISTER_CREATOR("QoERepServices", QoERepServices);

namespace {

using UncutLocks = std::map<const Kry3DFilterBagRep*, QoUnknownPtr<QoUncutFilterLock>>;

/// Never destroyed, since widgets that die at exit still hand their bags back.
UncutLocks& TheUncutLocks() {
    static auto* const locks = new UncutLocks;
    return *locks;
}

/// Puts a new bag under another, and answers it.
template <class Bag>
Bag* AddBagUnder(Kry3DBagRep& ioParent) {
    Bag* const bag = Bag::CreateRep();
    ioParent.AddChild(bag);
    return bag;
}

/// Without a viewer to honour the filter, materials are only drawn under a node group that asks for them.
bool NeedsMaterialGroup(const QoRepViewModeData& iData) {
    // With a viewer, SetViewMode turns on the viewer's own filter handling instead, and no group
    // is needed.
    return iData.filtered && iData.viewMode == KryVisRepViewModeFilter::kMaterialViewMode && !iData.viewer;
}

/// Opens a scene graph's transaction for as long as it lives. It tests false when another one is open.
class VisuTransaction {
public:
    explicit VisuTransaction(Kry3DViewpoint& ioViewpoint)
        : m_graph(*ioViewpoint.GetSceneGraph()), m_transaction(m_graph.CreateVisuTransaction()) {}
    // A copy would close the same transaction a second time.
    VisuTransaction(const VisuTransaction&) = delete;
    ~VisuTransaction() {
        // Null means that the graph gave none, so there is nothing of ours to close.
        if (m_transaction)
            m_graph.CloseTransaction(m_transaction);
    }

    explicit operator bool() const { return m_transaction != nullptr; }
    // To be used only after the object has tested true, as the pointer is null otherwise.
    KrySGVisuTransaction* operator->() const { return m_transaction; }

private:
    // Must be declared before m_transaction: members are initialised in this order, and the
    // transaction is created from the graph.
    KrySceneGraph& m_graph;
    KrySGVisuTransaction* m_transaction;
};

/// Puts the scene, which is the first child of a VR viewpoint's root, in a bag of that viewpoint's own.
void WrapScene(Kry3DBagRep& ioRoot) {
    // A copy, since the root is emptied below. The root must have at least one child.
    std::vector<Kry3DRep*> children = ioRoot.GetChildren();
    Kry3DBagRep* const wrapper = Kry3DBagRep::CreateRep();
    // Swaps the wrapper into the scene's place and puts the scene inside it: [scene, A, B] becomes
    // [wrapper, A, B]. The wrapper has to stay first, because the functions below look for it at
    // child 0.
    wrapper->AddChild(std::exchange(children.front(), wrapper));
    ioRoot.Empty();
    for (Kry3DRep* const child : children)
        ioRoot.AddChild(child);
}

/// The scene's own bag is shared with the desktop, so that only a bag around it can be hidden.
bool ShowsBareScene(const Kry3DViewpoint& iViewpoint, const KryVuzViewer& iViewer) {
    // Turns false once WrapScene has run, as child 0 is then the wrapper; this keeps a scene from
    // being wrapped twice.
    return iViewpoint.GetBag()->GetChild(0) == iViewer.GetMain3DViewpoint()->GetBag();
}

void SetWrapperShowMode(const Kry3DViewpoint& iViewpoint, int iShowMode) {
    if (auto* const wrapper = dynamic_cast<Kry3DBagRep*>(iViewpoint.GetBag()->GetChild(0)))
        wrapper->SetShowMode(iShowMode);
}

} // namespace

Kry3DFinalBagRep* QoERepServices::CreateUIBagRep(const QoRepProperties& iProperties, Kry3DFilterBagRep*& oFilterBag) {
    oFilterBag = Kry3DFilterBagRep::CreateRep();
    SetViewMode(oFilterBag, iProperties.viewModeData);

    // Follows the inner end of the chain while bags are added. Filtered material mode without a
    // viewer, no bounding box and uncut give the longest one: filter, node group, infinite bag,
    // filter, final bag.
    Kry3DBagRep* innermost = oFilterBag;
    if (NeedsMaterialGroup(iProperties.viewModeData)) {
        auto* const group = AddBagUnder<Vis3DNodeGroupRep>(*innermost);
        group->SetAttribute(Vis3DNodeGroupRep::Attribute::ViewMode, KryVisRepViewModeFilter::kMaterialViewMode);
        innermost = group;
    }
    if (!iProperties.boundingBox)
        innermost = AddBagUnder<Qo3DInfiniteBagRep>(*innermost);
    // Has to be the last bag before the final one, because SetUncut looks for its filter bag in
    // the final bag's direct parent.
    if (iProperties.uncut)
        innermost = AddBagUnder<Kry3DFilterBagRep>(*innermost);
    auto* const bag = AddBagUnder<Kry3DFinalBagRep>(*innermost);

    // Possible only now that the final bag hangs under its filter bag.
    if (iProperties.uncut)
        SetUncut(bag, true);
    if (iProperties.attachData.attached)
        m_handlers[bag->GetRepWeakRef()] = QoSUIRepHandler::Create(iProperties.attachData, bag);
    return bag;
}

// To be called while the bag still hangs in its chain: without a parent, SetUncut cannot find the
// lock and leaves it in place.
void QoERepServices::CleanUIBagRep(Kry3DFinalBagRep* iBag) {
    if (!iBag)
        return;
    SetUncut(iBag, false);
    m_handlers.erase(iBag->GetRepWeakRef());
}

void QoERepServices::SetUncut(Kry3DFinalBagRep* iBag, bool iUncut) {
    if (!iBag || iBag->GetNbParents() == 0)
        return;
    auto* const filterBag = dynamic_cast<Kry3DFilterBagRep*>(iBag->GetRepParents().front());
    if (!filterBag)
        return;
    // Uncutting twice replaces the lock, the new one being created before the old one is let go.
    // Erasing a lock that does not exist does nothing.
    if (iUncut)
        TheUncutLocks()[filterBag] = QoUncutFilterLock::Create(filterBag, iBag);
    else
        TheUncutLocks().erase(filterBag);
}

// Can be called again to change the mode: the old filters go first, so they do not pile up, and
// unfiltered data leaves the bag with none. The node group for materials is not touched, as only
// CreateUIBagRep adds it.
void QoERepServices::SetViewMode(Kry3DFilterBagRep* iFilterBag, const QoRepViewModeData& iData) {
    if (!iFilterBag)
        return;
    iFilterBag->EmptyFilters();
    if (!iData.filtered)
        return;
    if (iData.viewer)
        iData.viewer->SetViewMode(KryVuzViewer::kViewModeRepFilters, true);
    iFilterBag->AddFilter(KryVisRepViewModeFilter::Create(iData.viewMode));
}

void QoERepServices::AddRepInVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) {
    if (!iRep)
        return;
    for (Kry3DViewpoint* const viewpoint : GetVRViewpoints(iViewer)) {
        if (iAsActor)
            RegisterActor(*viewpoint, *iRep);
        else
            viewpoint->AddRep(iRep);
    }
}

// iAsActor must be the same as when the rep was added, since actors are looked up in m_actors and
// plain reps in the viewpoint.
void QoERepServices::RemoveRepFromVRViewpoints(KryVuzViewer* iViewer, Kry3DRep* iRep, bool iAsActor) {
    if (!iRep)
        return;
    for (Kry3DViewpoint* const viewpoint : GetVRViewpoints(iViewer)) {
        if (iAsActor)
            UnregisterActor(*viewpoint, *iRep);
        else
            viewpoint->RemoveRep(iRep);
    }
}

void QoERepServices::HideSceneInVRViewpoints(KryVuzViewer* iViewer) {
    // A null viewer yields no viewpoints, so it is never dereferenced in the loop.
    for (const Kry3DViewpoint* const viewpoint : GetVRViewpoints(iViewer)) {
        if (ShowsBareScene(*viewpoint, *iViewer))
            WrapScene(*viewpoint->GetBag());
        SetWrapperShowMode(*viewpoint, KryRep::kHidden);
    }
}

void QoERepServices::ShowSceneInVRViewpoints(KryVuzViewer* iViewer) {
    for (const Kry3DViewpoint* const viewpoint : GetVRViewpoints(iViewer)) {
        // A scene that was never wrapped was never hidden here. The wrapper stays in place after
        // showing, ready for the next hiding.
        if (!ShowsBareScene(*viewpoint, *iViewer))
            SetWrapperShowMode(*viewpoint, KryRep::kShown);
    }
}

std::vector<Kry3DViewpoint*> QoERepServices::GetVRViewpoints(const KryVuzViewer* iViewer) {
    const KryGraphicWindow* const window = iViewer ? iViewer->GetSupport() : nullptr;
    if (!window)
        return {};

    std::vector<Kry3DViewpoint*> viewpoints;
    for (int index = 0; index < window->GetSubWindowCount(); ++index) {
        const VisMultipipeData& multipipe = *window->GetMultipipeData();
        const int display = multipipe.GetDisplayIndex(window->GetSubWindow(index));
        // A sub-window without a slave viewpoint is skipped, so the result may be shorter than the
        // count: of three sub-windows whose second has none, the first and third remain.
        if (Kry3DViewpoint* const viewpoint = multipipe.GetSlaveViewpoint(iViewer->GetMain3DViewpoint(), display))
            viewpoints.push_back(viewpoint);
    }
    return viewpoints;
}

void QoERepServices::RegisterActor(Kry3DViewpoint& ioViewpoint, Kry3DRep& iRep) {
    const VisuTransaction transaction(ioViewpoint);
    // If only the scene transaction fails, the outer one is still closed when the object goes out
    // of scope.
    if (!transaction || !transaction->CreateSceneTransaction())
        return;
    const KryActorId id = transaction->RegisterActor(&iRep);
    m_actors[{iRep.GetRepWeakRef(), &ioViewpoint}] = id;

    // The user interface is no part of the design: it leaves neither shadow nor reflection on it.
    KryVisActorProperties properties = transaction->GetActorProperties(id);
    properties.SetShadowMode(/*iCasts=*/false, /*iReceives=*/true);
    properties.SetReflectionMode(/*iIsReflected=*/false, /*iReflects=*/false);
    transaction->SetActorProperties(id, properties);
    // The inner transaction is closed by hand, before the destructor closes the outer one around
    // it.
    transaction->CloseSceneTransaction();
}

void QoERepServices::UnregisterActor(Kry3DViewpoint& ioViewpoint, const Kry3DRep& iRep) const {
    const auto actor = m_actors.find({iRep.GetRepWeakRef(), &ioViewpoint});
    if (actor == m_actors.end())
        return;
    // The transaction lives until the end of this statement, which closes it right after the actor
    // is taken out.
    if (const VisuTransaction transaction{ioViewpoint})
        transaction->UnregisterActor(actor->second);
}
