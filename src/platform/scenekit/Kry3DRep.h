#pragma once

#include "platform/scenekit/KryBoundingBox.h"
#include "platform/scenekit/KryRep.h"

#include <optional>

class KryGraphicMaterial;

/// A rep of the 3D scene. Its bounds are given in its parents' frame, that is with its own matrix applied.
class Kry3DRep : public KryRep {
    KRY_DECLARE_CLASS(Kry3DRep, KryRep)

public:
    /// @{
    /// How far a material reaches.
    static constexpr int kMaterialOnOwnPrimitives = 0;
    static constexpr int kMaterialOnSubtree = 2;
    /// @}

    /// The sphere that was set, or else one around the contents, hidden ones included.
    const Kry3DBoundingSphere& GetBoundingElement() const;
    /// A bag keeps this sphere until it is invalidated, any other rep for good. Picking does not rely on it.
    void SetBoundingElement(const Kry3DBoundingSphere& iSphere);
    /// @param iForce forget a sphere that was set
    void ComputeBoundingElement(bool iForce);
    /// Has the sphere of this rep and of those above it computed again when it is next read.
    virtual void SetInvalid();

    /// The tight box around the triangles and lines of the rep, without those of hidden or unbounded reps below it.
    KryBoundingBox ComputeBoundingBox() const;
    /// A loose box around all the geometry in and below the rep, which is kept between calls.
    const KryBoundingBox& GetExtent() const;

    /// Takes a reference; null removes the material.
    void SetGraphicMaterial(KryGraphicMaterial* iMaterial);
    KryGraphicMaterial* GetGraphicMaterial() const { return m_material.Get(); }
    void SetMaterialInheritance(int iMode) { m_materialInheritance = iMode; }
    int GetMaterialInheritance() const { return m_materialInheritance; }

protected:
    Kry3DRep();
    ~Kry3DRep() override;

    virtual KryBoundingBox MeasureExtent() const = 0;
    virtual Kry3DBoundingSphere MeasureSphere() const { return GetExtent().GetEnclosingSphere(); }
    virtual bool KeepsGivenSphere() const { return true; }

    void OnContentsChanged() override;

private:
    void InvalidateParents();
    void ForgetExtent();

    std::optional<Kry3DBoundingSphere> m_givenSphere;
    mutable std::optional<Kry3DBoundingSphere> m_measuredSphere;
    mutable std::optional<KryBoundingBox> m_extent;
    QoUnknownPtr<KryGraphicMaterial> m_material;
    int m_materialInheritance = kMaterialOnOwnPrimitives;
};
