#pragma once

#include "core/Export.h"
#include "platform/scenekit/Kry3DFilterBagRep.h"
#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>
#include <map>

class KryVuzViewer;

/// What the reps of a root displayer follow. The first three are the ids of a headset's trackers.
enum class QoRepAttachId : std::uint32_t { Head = 0, RightHand = 1, LeftHand = 2, None = 0xFFFFFFFF };

/// The reps of one manipulator, by name, in a subtree of their own: filter bag, root bag, local bag, named reps.
///
/// A root displayer is shown in the VR viewpoints of a viewer; a child hangs under the local bag of its parent, so the
/// scene graph mirrors the tree of manipulators. Without a viewer or a parent a displayer has no bags, and refuses
/// reps. The `iUpdate` arguments have no effect: every change shows in the next frame.
class PELORN_EXPORT QoRepDisplayer final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoRepDisplayer, KryBaseUnknown)

public:
    QoRepDisplayer(KryUnicodeString iName, KryVuzViewer* iViewer);
    QoRepDisplayer(QoRepAttachId iAttachId, KryVuzViewer* iViewer);
    explicit QoRepDisplayer(KryVuzViewer* iViewer);
    /// The child of a parent without bags has bags of its own, which hang nowhere.
    explicit QoRepDisplayer(QoRepDisplayer* iParent);
    QoRepDisplayer(const QoRepDisplayer&) = delete;
    QoRepDisplayer& operator=(const QoRepDisplayer&) = delete;
    ~QoRepDisplayer() override;

    const KryUnicodeString& Name() const { return m_name; }

    /// Leaves the rep to the local bag. It stays the caller's on E_FAIL: for a name in use, and without bags.
    HRESULT AddRep(const KryUnicodeString& iName, Kry3DBagRep* iRep, bool iUpdate = true);
    /// The bag that carries the manipulator's position in its father's frame. Null without bags.
    Kry3DBagRep* GetLocalBagRep(bool iCreate);

    /// A rep that was destroyed elsewhere counts as absent.
    Kry3DBagRep* Rep(const KryUnicodeString& iName) const;
    HRESULT GetRep(const KryUnicodeString& iName, Kry3DBagRep*& oRep) const;

    HRESULT RemoveAndDestroyRep(const KryUnicodeString& iName);
    /// Takes the bags of the child displayers along.
    HRESULT RemoveAndDestroyAllReps();

    /// Reaches the child displayers too.
    HRESULT SetAllRepsVisibility(bool iVisible, bool iUpdate = true);
    HRESULT SetRepVisibility(const KryUnicodeString& iName, bool iVisible, bool iUpdate = true);
    /// Has the reps drawn in this view mode, whatever the viewer's.
    HRESULT SetViewMode(int iViewMode);

    /// Rebuilds nothing.
    void SetVuzViewer(KryVuzViewer* iViewer);
    QoWeakPtr<KryVuzViewer> GetVuzViewer() const { return m_viewer; }

private:
    void InitVisu();
    void DestroyVisu();

    Kry3DFinalBagRep* RootBag() const { return m_rootBag.As<Kry3DFinalBagRep>(); }
    Kry3DFilterBagRep* FilterBag() const { return m_filterBag.As<Kry3DFilterBagRep>(); }

    std::map<KryUnicodeString, KryRepWeakRef> m_reps;
    KryRepWeakRef m_rootBag;
    KryRepWeakRef m_filterBag;
    /// Keeps the bags of a root displayer when their viewpoints die first, so that the rep services can still be told
    /// to let go of them.
    KryRepOwner<Kry3DFilterBagRep> m_servicedBags;
    QoRepAttachId m_attachId = QoRepAttachId::None;
    KryUnicodeString m_name;
    QoWeakPtr<KryVuzViewer> m_viewer;
};
