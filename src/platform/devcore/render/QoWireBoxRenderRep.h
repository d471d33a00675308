#pragma once

#include "platform/devcore/render/QoRenderRep.h"

class Kry3DCustomRep;

/// A box along the axes of its frame.
struct QoBox {
    KryMathPoint center;
    KryMathVector size; ///< the full lengths of its edges

    constexpr bool operator==(const QoBox&) const = default;
};

/// What becomes of a rep when the render rep that shows it dies.
enum class QoRepLifecycle {
    Borrowed = 0, ///< it is left to the caller
    Owned = 1,    ///< it is destroyed
};

/// Shows a rep inside the edges of a box, which at first fits it exactly. The two are posed together.
class QoWireBoxRenderRep final : public QoRenderRep {
public:
    /// Null without a target or a rep.
    static QoUnknownPtr<QoWireBoxRenderRep> Create(const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                   QoRenderMode iMode, Kry3DRep* iRep, QoRepLifecycle iLifecycle);
    ~QoWireBoxRenderRep() override;

    void Box(const QoBox& iBox);
    const QoBox& Box() const { return m_box; }
    void Color(const KryColor& iColor);
    void Pose(const KryMathTransformation& iPose) { Root().SetMatrix(iPose); }
    /// Shows or hides the edges, and not the rep inside them.
    void DisplayBox(bool iShown);

private:
    QoWireBoxRenderRep(const QoUnknownPtr<QoRenderTarget>& iRenderTarget, QoRenderMode iMode, Kry3DRep& ioRep,
                       QoRepLifecycle iLifecycle);

    KryRepWeakRef m_boxedRep;
    QoRepLifecycle m_lifecycle;
    QoBox m_box;
    KryRepOwner<Kry3DCustomRep> m_edges;
};
