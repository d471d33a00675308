#pragma once

#include "platform/devcore/render/QoRenderRep.h"

/// A straight beam, which is never picked. It draws nothing until it is given two different ends.
class QoLaserRenderRep final : public QoRenderRep {
public:
    /// Null without a render target.
    static QoUnknownPtr<QoLaserRenderRep> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode);
    static QoUnknownPtr<QoLaserRenderRep> Create(Kry3DBagRep& ioParent);

    void Span(const KryMathPoint& iStart, const KryMathPoint& iEnd, double iRadius);
    const KryMathPoint& Start() const { return m_start; }
    const KryMathPoint& End() const { return m_end; }
    double Radius() const { return m_radius; }

    void Color(const KryColor& iColor);
    const KryColor& Color() const { return m_beam->GetGraphicAttributeSet().color; }

private:
    using QoRenderRep::QoRenderRep;

    /// A cylinder of radius 1 from the origin to (0, 0, 1), hidden.
    static KryRepOwner<Kry3DBagRep> MakeBeam(Kry3DBagRep& ioParent);

    KryRepOwner<Kry3DBagRep> m_beam = MakeBeam(Root());
    KryMathPoint m_start;
    KryMathPoint m_end;
    double m_radius = 0.0;
};
