#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/scenekit/KryBoundingBox.h"
#include "platform/scenekit/primitives/KryMesh.h"

class KryRepRender;
struct KryGraphicAttributeSet;

/// A piece of geometry in the frame of the rep that holds it. It never changes: a rep is given a new one instead.
class KryGraphicPrimitive : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryGraphicPrimitive, KryBaseUnknown)

public:
    const KryMesh& GetMesh() const { return m_mesh; }
    /// The box around the vertices of the mesh.
    const KryBoundingBox& GetExtent() const { return m_extent; }

    virtual void Draw(KryRepRender& ioRender, const KryGraphicAttributeSet& iAttributes) const;

protected:
    /// The mesh must be consistent.
    explicit KryGraphicPrimitive(KryMesh iMesh = {});

private:
    KryMesh m_mesh;
    KryBoundingBox m_extent;
};

/// Stands for geometry that is made anew each time it is drawn. It has no extent, so a rep that holds nothing else
/// takes no room and is not picked.
class KryDynamicGP : public KryGraphicPrimitive {
    KRY_DECLARE_CLASS(KryDynamicGP, KryGraphicPrimitive)

public:
    /// Null draws nothing.
    virtual QoUnknownPtr<KryGraphicPrimitive> Generate() const = 0;

    void Draw(KryRepRender& ioRender, const KryGraphicAttributeSet& iAttributes) const final;
};
