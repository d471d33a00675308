#pragma once

#include "platform/scenekit/KryRep.h"

/// A rep of a flat overlay. It lies in the plane z = 0 of its 2D viewpoint, has no bounds and is never picked.
class Kry2DRep : public KryRep {
    KRY_DECLARE_CLASS(Kry2DRep, KryRep)

protected:
    Kry2DRep() = default;
    ~Kry2DRep() override = default;
};

/// Ordered children of an overlay; they come and go as those of a Kry3DBagRep do.
class Kry2DBagRep final : public Kry2DRep {
    KRY_DECLARE_CLASS(Kry2DBagRep, Kry2DRep)

public:
    static Kry2DBagRep* CreateRep() { return new Kry2DBagRep; }

    void AddChild(Kry2DRep* iChild) { Attach(iChild); }
    void RemoveChild(Kry2DRep* iChild) { Detach(iChild); }
    int GetChildCount() const { return static_cast<int>(Children().size()); }
};
