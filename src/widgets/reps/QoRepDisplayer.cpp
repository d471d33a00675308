/*
 * Builds and tears down the chain of bags through which named reps reach the scene. A root
 * displayer gets its filter and root bags from the rep services, while a child makes its own and
 * hangs them under its parent's local bag; the local bag itself is made on first demand. The map
 * and both bag members hold weak references, so a bag or rep can vanish between two calls, and the
 * methods ask for it anew and test it before use.
 */
#include "widgets/reps/QoRepDisplayer.h"

#include "platform/ifacekit/QoIRepServices.h"
#include "widgets/QoWidgetSurroundings.h"

namespace {

constexpr const char* kLocalBagName = "LocalBagRep";

QoRepAttachMode AttachModeOf(QoRepAttachId iId) {
    switch (iId) {
    case QoRepAttachId::Head:
        return QoRepAttachMode::Head;
    case QoRepAttachId::RightHand:
        return QoRepAttachMode::RightHand;
    case QoRepAttachId::LeftHand:
        return QoRepAttachMode::LeftHand;
    default:
        return QoRepAttachMode::None;
    }
}

QoRepAttachModeData AttachDataOf(QoRepAttachId iId, const KryVuzViewer* iViewer) {
    // Without an attachment the data stay at their defaults, and no interaction context is asked
    // for.
    if (iId == QoRepAttachId::None)
        return {};
    return {true, AttachModeOf(iId), qoGetMultipipeInteractionContext(iViewer)};
}

HRESULT ShowOrHide(KryRep* ioRep, bool iVisible) {
    if (!ioRep)
        return E_FAIL;
    ioRep->SetShowMode(iVisible ? KryRep::kShown : KryRep::kHidden);
    return S_OK;
}

} // namespace

QoRepDisplayer::QoRepDisplayer(KryUnicodeString iName, KryVuzViewer* iViewer)
    : m_name(std::move(iName)), m_viewer(qoWeakViewer(iViewer)) {
    InitVisu();
}

QoRepDisplayer::QoRepDisplayer(QoRepAttachId iAttachId, KryVuzViewer* iViewer)
    : m_attachId(iAttachId), m_viewer(qoWeakViewer(iViewer)) {
    InitVisu();
}

QoRepDisplayer::QoRepDisplayer(KryVuzViewer* iViewer) : QoRepDisplayer(QoRepAttachId::None, iViewer) {}

QoRepDisplayer::QoRepDisplayer(QoRepDisplayer* iParent) {
    if (!iParent)
        return;
    // A child shares the viewer that its parent has at this moment; a later SetVuzViewer() on the
    // parent does not reach it.
    m_viewer = iParent->m_viewer;
    m_filterBag = Kry3DFilterBagRep::CreateRep();
    m_rootBag = Kry3DFinalBagRep::CreateRep();
    FilterBag()->AddChild(RootBag());
    // Asking with true makes the parent's local bag if need be, so children can be created before
    // the parent has any rep.
    if (Kry3DBagRep* const parentBag = iParent->GetLocalBagRep(true))
        parentBag->AddChild(FilterBag());
}

QoRepDisplayer::~QoRepDisplayer() {
    DestroyVisu();
}

HRESULT QoRepDisplayer::AddRep(const KryUnicodeString& iName, Kry3DBagRep* iRep, bool /*iUpdate*/) {
    // The local bag is fetched before the name is looked up, so its own name is already taken and
    // is refused like any other in use. A null rep fails without creating the bag.
    Kry3DBagRep* const localBag = iRep ? GetLocalBagRep(true) : nullptr;
    if (!localBag || Rep(iName))
        return E_FAIL;
    // This also replaces an entry whose rep was destroyed elsewhere, since Rep() reported that
    // name as free.
    m_reps[iName] = iRep;
    localBag->AddChild(iRep);
    return S_OK;
}

Kry3DBagRep* QoRepDisplayer::GetLocalBagRep(bool iCreate) {
    // The local bag is kept among the named reps. Once it has been removed, by name or with all
    // the others, the next call with true makes a fresh one.
    Kry3DBagRep* localBag = Rep(kLocalBagName);
    if (!localBag && iCreate && RootBag()) {
        localBag = Kry3DBagRep::CreateRep();
        m_reps[kLocalBagName] = localBag;
        RootBag()->AddChild(localBag);
    }
    return localBag;
}

Kry3DBagRep* QoRepDisplayer::Rep(const KryUnicodeString& iName) const {
    const auto entry = m_reps.find(iName);
    return entry == m_reps.end() ? nullptr : entry->second.As<Kry3DBagRep>();
}

HRESULT QoRepDisplayer::GetRep(const KryUnicodeString& iName, Kry3DBagRep*& oRep) const {
    Kry3DBagRep* const rep = Rep(iName);
    if (!rep)
        return E_FAIL;
    oRep = rep;
    return S_OK;
}

HRESULT QoRepDisplayer::RemoveAndDestroyRep(const KryUnicodeString& iName) {
    // The rep must be looked up before its entry is erased. An entry whose rep is already gone is
    // erased too, but the result is then E_FAIL.
    Kry3DBagRep* const rep = Rep(iName);
    m_reps.erase(iName);
    if (!rep)
        return E_FAIL;
    rep->Destroy();
    return S_OK;
}

HRESULT QoRepDisplayer::RemoveAndDestroyAllReps() {
    m_reps.clear();
    if (const Kry3DBagRep* const rootBag = RootBag()) {
        // The count is read anew on each turn, so the loop relies on Destroy() taking the child
        // out of the root bag.
        while (rootBag->GetChildCount() > 0)
            rootBag->GetChild(rootBag->GetChildCount() - 1)->Destroy();
    }
    return S_OK;
}

HRESULT QoRepDisplayer::SetAllRepsVisibility(bool iVisible, bool /*iUpdate*/) {
    // Only the root bag's mode changes. A rep hidden by SetRepVisibility() keeps its own mode and
    // stays hidden when all are shown again.
    return ShowOrHide(RootBag(), iVisible);
}

HRESULT QoRepDisplayer::SetRepVisibility(const KryUnicodeString& iName, bool iVisible, bool /*iUpdate*/) {
    return ShowOrHide(Rep(iName), iVisible);
}

HRESULT QoRepDisplayer::SetViewMode(int iViewMode) {
    if (!FilterBag() || !m_viewer)
        return E_FAIL;
    QoIRepServices* const services = QoIRepServices::GetInstance();
    if (!services)
        return E_FAIL;
    services->SetViewMode(FilterBag(), {true, iViewMode, m_viewer.Get()});
    return S_OK;
}

void QoRepDisplayer::SetVuzViewer(KryVuzViewer* iViewer) {
    m_viewer = qoWeakViewer(iViewer);
}

void QoRepDisplayer::InitVisu() {
    KryVuzViewer* const viewer = m_viewer.Get();
    if (!viewer)
        return;
    QoIRepServices* const services = QoIRepServices::GetInstance();
    if (!services)
        return;

    const QoRepProperties properties{.attachData = AttachDataOf(m_attachId, viewer),
                                     .viewModeData = {true, KryVisRepViewModeFilter::kMaterialViewMode, viewer},
                                     .uncut = true,
                                     .boundingBox = true};
    Kry3DFilterBagRep* filterBag = nullptr;
    Kry3DFinalBagRep* const rootBag = services->CreateUIBagRep(properties, filterBag);
    services->AddRepInVRViewpoints(viewer, filterBag, false);
    if (!rootBag || !filterBag)
        return;
    // The members are set only when both bags exist, so a failed start leaves the displayer
    // without either.
    m_rootBag = rootBag;
    m_filterBag = filterBag;
    m_servicedBags.Reset(filterBag);
}

void QoRepDisplayer::DestroyVisu() {
    RemoveAndDestroyAllReps();
    if (!RootBag() && !FilterBag())
        return;

    QoIRepServices* const services = QoIRepServices::GetInstance();
    // The services are told about each bag before it is destroyed, while there is still a bag to
    // name to them. The filter bag is looked up only after the root bag is gone.
    if (Kry3DFinalBagRep* const rootBag = RootBag()) {
        if (services)
            services->CleanUIBagRep(rootBag);
        rootBag->Destroy();
    }
    if (Kry3DFilterBagRep* const filterBag = FilterBag()) {
        if (services && m_viewer)
            services->RemoveRepFromVRViewpoints(m_viewer.Get(), filterBag, false);
        filterBag->Destroy();
    }
}
