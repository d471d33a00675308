#pragma once

#include "platform/scenekit/Kry3DRep.h"
#include "platform/scenekit/primitives/KryGraphicPrimitive.h"

/// A leaf of the scene: primitives, each with attributes of its own. The rep holds a reference on each.
class Kry3DCustomRep : public Kry3DRep {
    KRY_DECLARE_CLASS(Kry3DCustomRep, Kry3DRep)

public:
    struct Element {
        QoUnknownPtr<KryGraphicPrimitive> primitive;
        KryGraphicAttributeSet attributes;
    };

    Kry3DCustomRep() = default;
    static Kry3DCustomRep* CreateRep() { return new Kry3DCustomRep; }

    /// Ignores null.
    void AddGP(QoUnknownPtr<KryGraphicPrimitive> iPrimitive, const KryGraphicAttributeSet& iAttributes = {});
    /// Tolerates a stranger.
    void RemoveGP(const KryGraphicPrimitive* iPrimitive);
    /// Puts a primitive in the place of another. False, with no change, when either is missing.
    bool Modify(const KryGraphicPrimitive* iOld, QoUnknownPtr<KryGraphicPrimitive> iNew,
                const KryGraphicAttributeSet& iAttributes);
    const std::vector<Element>& GetElements() const { return m_elements; }

    void Draw(KryRepRender& ioRender) const override;

protected:
    ~Kry3DCustomRep() override = default;

    KryBoundingBox MeasureExtent() const override;

private:
    std::vector<Element> m_elements;
};

/// A leaf made of faces.
class KrySurfacicRep final : public Kry3DCustomRep {
    KRY_DECLARE_CLASS(KrySurfacicRep, Kry3DCustomRep)

public:
    static KrySurfacicRep* CreateRep() { return new KrySurfacicRep; }
};
