/*
 * Hangs a given rep and the lines of a box side by side from one root, so that a pose moves both.
 * The box is first fitted to the rep's bounds, and each later call that sets it discards the lines
 * and draws them anew. Colour and visibility are set on the custom rep that holds the lines, so
 * they need no redrawing.
 */
#include "platform/devcore/render/QoWireBoxRenderRep.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DLineGP.h"

#include <array>

namespace {

void AddEdges(Kry3DCustomRep& ioRep, const QoBox& iBox) {
    const KryMathPoint lowest = iBox.center - iBox.size / 2.0;
    const std::array edges{kAxisX * iBox.size.x, kAxisY * iBox.size.y, kAxisZ * iBox.size.z};
    // Each axis has four parallel edges, which start at the corners of the face at its lower end.
    // For axis 0, first is the Y edge and second the Z edge; the three axes give 3 * 4 = 12 lines.
    for (std::size_t axis = 0; axis < edges.size(); ++axis) {
        const KryMathVector& first = edges[(axis + 1) % edges.size()];
        const KryMathVector& second = edges[(axis + 2) % edges.size()];
        for (const KryMathPoint& start : {lowest, lowest + first, lowest + second, lowest + first + second})
            ioRep.AddGP(Kry3DLineGP::Create({start, start + edges[axis]}));
    }
}

} // namespace

QoUnknownPtr<QoWireBoxRenderRep> QoWireBoxRenderRep::Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                            QoRenderMode iMode, Kry3DRep* iRep,
                                                            QoRepLifecycle iLifecycle) {
    if (!iRenderTarget || !iRep)
        return {};
    return qoAdopt(new QoWireBoxRenderRep(iRenderTarget, iMode, *iRep, iLifecycle));
}

QoWireBoxRenderRep::QoWireBoxRenderRep(const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoRenderMode iMode,
                                       Kry3DRep& ioRep, QoRepLifecycle iLifecycle)
    : QoRenderRep(iRenderTarget, iMode), m_boxedRep(&ioRep), m_lifecycle(iLifecycle),
      m_edges(Kry3DCustomRep::CreateRep()) {
    m_edges->SetInheritanceMode(KryRep::kInheritColor | KryRep::kInheritAlpha);
    Root().AddChild(&ioRep);
    Root().AddChild(m_edges.Get());

    const KryBoundingBox bounds = ioRep.ComputeBoundingBox();
    Box({bounds.GetCenter(), bounds.GetSize()});
}

QoWireBoxRenderRep::~QoWireBoxRenderRep() {
    // The rep is held weakly, since a borrowed one may die first; then this is null and there is
    // nothing to destroy. A living rep is detached from the root before it is destroyed or left to
    // the caller.
    auto* const rep = m_boxedRep.As<Kry3DRep>();
    Root().RemoveChild(rep);
    if (rep && m_lifecycle == QoRepLifecycle::Owned)
        rep->Destroy();
}

void QoWireBoxRenderRep::Box(const QoBox& iBox) {
    m_box = iBox;
    while (!m_edges->GetElements().empty())
        m_edges->RemoveGP(m_edges->GetElements().back().primitive.Get());
    AddEdges(*m_edges, m_box);
}

void QoWireBoxRenderRep::Color(const KryColor& iColor) {
    m_edges->SetColor(iColor);
}

void QoWireBoxRenderRep::DisplayBox(bool iShown) {
    m_edges->SetShowMode(iShown ? KryRep::kShown : KryRep::kHidden);
}
