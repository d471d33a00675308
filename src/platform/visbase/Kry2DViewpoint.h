#pragma once

#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/scenekit/Kry2DBagRep.h"
#include "platform/visbase/KryViewpoint.h"
#include "platform/visbase/VisViewport.h"

/// A flat overlay on a window. The window's height is one unit, X goes right and Y up.
class Kry2DViewpoint final : public KryViewpoint {
    KRY_DECLARE_CLASS(Kry2DViewpoint, KryViewpoint)

public:
    /// Never null.
    Kry2DBagRep* GetBag() const { return m_bag.Get(); }
    void AddRep(Kry2DRep* iRep) { m_bag->AddChild(iRep); }
    void RemoveRep(Kry2DRep* iRep) { m_bag->RemoveChild(iRep); }

    /// Where the model's (0, 0) is drawn, counted from the centre of the window.
    const KryMathPoint2D& GetOrigin() const { return m_origin; }
    void SetOrigin(const KryMathPoint2D& iOrigin);
    /// Puts the model's (0, 0) back at the centre of the window.
    void Reframe() { SetOrigin({}); }

    KryMathPoint2D ComputeModelFromPixel(const KryMathPoint2D& iPixel, const VisViewport& iViewport) const;
    KryMathPoint2D ComputePixelFromModel(const KryMathPoint2D& iPoint, const VisViewport& iViewport) const;

private:
    KryRepOwner<Kry2DBagRep> m_bag{Kry2DBagRep::CreateRep()};
    KryMathPoint2D m_origin;
};
