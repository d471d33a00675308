#pragma once

#include "platform/mathcore/KryMathSinglePrecision.h"

#include <array>
#include <cstdint>
#include <vector>

/// (0, 0) is the lower left corner of an image, (1, 1) its upper right.
struct KryTextureCoordinate {
    float s = 0.0F;
    float t = 0.0F;

    constexpr bool operator==(const KryTextureCoordinate&) const = default;
};

/// Triangles and line segments over shared vertices, which count from 0.
struct KryMesh {
    using Index = std::uint32_t;
    using Triangle = std::array<Index, 3>;
    using Segment = std::array<Index, 2>;

    std::vector<KryMathPointf> vertices;
    std::vector<KryMathVectorf> normals;                  ///< none, or one for each vertex
    std::vector<KryTextureCoordinate> textureCoordinates; ///< none, or one for each vertex
    std::vector<Triangle> triangles;
    std::vector<Segment> segments;

    Index AddVertex(const KryMathPoint& iPoint, const KryMathVector& iNormal);
    /// Every triangle of a strip or a fan gets the winding of the first.
    void AddStrip(const std::vector<Index>& iIndices);
    void AddFan(const std::vector<Index>& iIndices);
    /// A flat convex face on vertices of its own, counter-clockwise seen from the front.
    void AddPolygon(const std::vector<KryMathPoint>& iCorners);
    /// Six faces that look outwards.
    void AddBox(const KryMathPoint& iMin, const KryMathPoint& iMax);

    /// Whether every index names a vertex, and normals and texture coordinates come in the right numbers.
    bool IsConsistent() const;
};
