#pragma once

#include "platform/scenekit/KryPickPath.h"
#include "platform/scenekit/KryRepRender.h"

#include <limits>
#include <optional>

class Kry3DRep;
struct KryMesh;

/// In the frame of the parents of the rep that is picked.
struct KryPickRay {
    KryMathPoint origin;
    KryMathVector direction; ///< of any length; zero hits nothing
    /// @{
    /// Only hits between these distances from the origin count.
    double nearest = 0.0;
    double farthest = std::numeric_limits<double>::infinity();
    /// @}
};

/// The traversal that casts a ray at both sides of the triangles of shown, pickable reps.
class KryPickingRender final : public KryRepRender {
public:
    /// Appends one path for each leaf that the ray meets, with its nearest hit, nearest first.
    static void Pick(const Kry3DRep& iRoot, const KryPickRay& iRay, KryPickPathList& ioPaths);

    void DrawPrimitive(const KryGraphicPrimitive& iPrimitive, const KryGraphicAttributeSet& iAttributes) override;

private:
    explicit KryPickingRender(const KryPickRay& iRay);

    bool Enters(const KryRep& iRep) override;
    std::optional<KryPickPath::Hit> NearestHit(const KryMesh& iMesh, const KryMathPoint& iLocalOrigin,
                                               const KryMathVector& iLocalDirection) const;

    KryPickRay m_ray;
    std::vector<KryPickPath> m_paths;
    bool m_currentRepWasHit = false; ///< its path is then the last
};
