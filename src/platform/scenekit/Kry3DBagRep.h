#pragma once

#include "platform/mathcore/Kry4x4Matrix.h"
#include "platform/scenekit/Kry3DRep.h"

/// Ordered children under an optional matrix.
class Kry3DBagRep : public Kry3DRep {
    KRY_DECLARE_CLASS(Kry3DBagRep, Kry3DRep)

public:
    Kry3DBagRep() = default;
    static Kry3DBagRep* CreateRep() { return new Kry3DBagRep; }

    /// Appends the rep. Ignores null, a rep that is a child already, and one that would close a cycle.
    void AddChild(Kry3DRep* iChild) { Attach(iChild); }
    /// Never destroys the rep, and tolerates a stranger.
    void RemoveChild(Kry3DRep* iChild) { Detach(iChild); }
    /// Removes every child without destroying it.
    void Empty();

    int GetChildCount() const { return static_cast<int>(Children().size()); }
    /// Counts from 0; null when there is no such child.
    Kry3DRep* GetChild(int iIndex) const;
    /// A copy, so the bag may be changed while it is walked.
    std::vector<Kry3DRep*> GetChildren() const;

    const Kry4x4Matrix* GetMatrix() const override { return m_matrix ? &*m_matrix : nullptr; }
    void SetMatrix(const Kry4x4Matrix& iParentFromBag);
    void SetMatrix(const KryMathTransformation& iParentFromBag) { SetMatrix(Kry4x4Matrix(iParentFromBag)); }
    void ResetMatrix();
    /// The matrix as a transformation; the identity when there is none.
    KryMathTransformation GetPose() const { return m_matrix ? m_matrix->ToTransformation() : KryMathTransformation(); }

protected:
    ~Kry3DBagRep() override = default;

    KryBoundingBox MeasureExtent() const override;
    Kry3DBoundingSphere MeasureSphere() const override;
    bool KeepsGivenSphere() const override { return false; }

private:
    std::optional<Kry4x4Matrix> m_matrix;
};

/// A bag whose contents make up one object, such as a widget or a laser.
class Kry3DFinalBagRep : public Kry3DBagRep {
    KRY_DECLARE_CLASS(Kry3DFinalBagRep, Kry3DBagRep)

public:
    Kry3DFinalBagRep() = default;
    static Kry3DFinalBagRep* CreateRep() { return new Kry3DFinalBagRep; }

protected:
    ~Kry3DFinalBagRep() override = default;
};

/// A bag whose contents are drawn and picked, but left out of the bounds of the scene.
class Qo3DInfiniteBagRep final : public Kry3DBagRep {
    KRY_DECLARE_CLASS(Qo3DInfiniteBagRep, Kry3DBagRep)

public:
    static Qo3DInfiniteBagRep* CreateRep() { return new Qo3DInfiniteBagRep; }

private:
    Kry3DBoundingSphere MeasureSphere() const override { return Kry3DBoundingSphere::Unbounded(); }
};
