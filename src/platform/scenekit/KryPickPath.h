#pragma once

#include "platform/mathcore/Kry4x4Matrix.h"
#include "platform/mathcore/KryMathSinglePrecision.h"
#include "platform/scenekit/KryRepWeakRef.h"

#include <vector>

/// A chain of reps, from the top of the scene down to a leaf. It holds them weakly: a destroyed one reads null.
class KryRepPath {
public:
    KryRepPath() = default;
    explicit KryRepPath(const std::vector<const KryRep*>& iReps) : m_reps(iReps.begin(), iReps.end()) {}

    int Size() const { return static_cast<int>(m_reps.size()); }
    /// False for null.
    bool Contains(const KryRep* iRep) const;

    /// Starts a walk down the path and answers its top rep; null for an empty path.
    KryRep* InitToTopRep();
    /// Null past the leaf.
    KryRep* NextChildRep();

private:
    std::vector<KryRepWeakRef> m_reps;
    std::size_t m_next = 0;
};

/// Where a ray met a leaf rep. Local values are in the leaf's frame, global ones in the frame of the ray.
/// Normals are of unit length and point out of the face, whichever side the ray came from.
class KryPickPath : public KryRepPath {
public:
    static constexpr float kSurfaceDimension = 2.0F;

    struct Hit {
        KryMathTransformation globalFromLocal;
        KryMathPoint localPoint;
        KryMathVector localNormal;
        double distance = 0.0; ///< from the ray's origin
        float dimension = kSurfaceDimension;
    };

    /// Of size 0.
    KryPickPath() = default;
    KryPickPath(const std::vector<const KryRep*>& iReps, const Hit& iHit) : KryRepPath(iReps), m_hit(iHit) {}

    KryMathPointf GetIntersection() const { return KryMathPointf(m_hit.localPoint); }
    KryMathVectorf GetNormal() const { return KryMathVectorf(m_hit.localNormal); }
    /// From local to global.
    Kry4x4Matrix GetMatrix() const { return Kry4x4Matrix(m_hit.globalFromLocal); }

    KryMathPointf GetGlobalIntersection() const { return KryMathPointf(GetGlobalIntersectionPoint()); }
    KryMathPoint GetGlobalIntersectionPoint() const { return m_hit.globalFromLocal * m_hit.localPoint; }
    KryMathVectorf GetGlobalNormal() const;

    double GetDistance() const { return m_hit.distance; }
    /// Of what was hit: 0 a point, 1 a line, 2 a surface.
    float GetDimension() const { return m_hit.dimension; }

private:
    Hit m_hit;
};

/// The hits of a pick, nearest first.
class KryPickPathList {
public:
    int GetPathCount() const { return static_cast<int>(m_paths.size()); }
    /// Positions count from 1, like those of every other list here; null outside 1 to GetPathCount().
    const KryPickPath* GetPath(int iPosition) const {
        return iPosition >= 1 && iPosition <= GetPathCount() ? &m_paths[static_cast<std::size_t>(iPosition) - 1]
                                                             : nullptr;
    }

    void Append(KryPickPath iPath) { m_paths.push_back(std::move(iPath)); }
    void Empty() { m_paths.clear(); }

    auto begin() const { return m_paths.begin(); }
    auto end() const { return m_paths.end(); }

private:
    std::vector<KryPickPath> m_paths;
};
