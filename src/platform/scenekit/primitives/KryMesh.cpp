/*
 * Assembles indexed triangles from strips, fans, polygons and boxes. AddVertex() appends a point
 * with its normal and returns the index that strips and fans are then built from; a box is made of
 * polygons, and a polygon becomes a fan. The lists are public and can be filled directly, so
 * IsConsistent() checks that they still fit together.
 */
#include "platform/scenekit/primitives/KryMesh.h"

#include <algorithm>

KryMesh::Index KryMesh::AddVertex(const KryMathPoint& iPoint, const KryMathVector& iNormal) {
    vertices.emplace_back(iPoint);
    normals.emplace_back(iNormal);
    return static_cast<Index>(vertices.size() - 1);
}

// Each index after the second adds a triangle with the two before it. Odd steps swap those two to
// keep the winding: 0, 1, 2, 3 gives {0, 1, 2} and {2, 1, 3}. Fewer than three indices add
// nothing.
void KryMesh::AddStrip(const std::vector<Index>& iIndices) {
    for (std::size_t last = 2; last < iIndices.size(); ++last) {
        if (last % 2 == 0)
            triangles.push_back({iIndices[last - 2], iIndices[last - 1], iIndices[last]});
        else
            triangles.push_back({iIndices[last - 1], iIndices[last - 2], iIndices[last]});
    }
}

void KryMesh::AddFan(const std::vector<Index>& iIndices) {
    for (std::size_t last = 2; last < iIndices.size(); ++last)
        triangles.push_back({iIndices[0], iIndices[last - 1], iIndices[last]});
}

void KryMesh::AddPolygon(const std::vector<KryMathPoint>& iCorners) {
    KryMathVector normal;
    // Summing over the whole fan lets a triangle with corners in one line add zero instead of
    // spoiling the normal.
    for (std::size_t last = 2; last < iCorners.size(); ++last)
        normal += (iCorners[last - 1] - iCorners[0]).Cross(iCorners[last] - iCorners[0]);
    normal.Normalize();

    std::vector<Index> fan;
    fan.reserve(iCorners.size());
    for (const KryMathPoint& corner : iCorners)
        fan.push_back(AddVertex(corner, normal));
    AddFan(fan);
}

void KryMesh::AddBox(const KryMathPoint& iMin, const KryMathPoint& iMax) {
    const KryMathVector size = iMax - iMin;
    const std::array edges{kAxisX * size.x, kAxisY * size.y, kAxisZ * size.z};
    for (std::size_t axis = 0; axis < edges.size(); ++axis) {
        const KryMathVector& first = edges[(axis + 1) % edges.size()];
        const KryMathVector& second = edges[(axis + 2) % edges.size()];
        // For the X axis, first is along Y and second along Z, so this face turns from Z to Y and
        // looks along -X, while the one at iMax looks along +X. This relies on iMin not exceeding
        // iMax on any axis.
        AddPolygon({iMin, iMin + second, iMin + second + first, iMin + first});
        AddPolygon({iMax, iMax - first, iMax - first - second, iMax - second});
    }
}

bool KryMesh::IsConsistent() const {
    // Indices are unsigned, so testing the largest is enough. An empty mesh passes, as there is
    // nothing to test.
    const auto namesVertices = [this](const auto& iIndices) { return std::ranges::max(iIndices) < vertices.size(); };
    const auto fitsVertices = [this](const auto& iValues) {
        return iValues.empty() || iValues.size() == vertices.size();
    };
    return std::ranges::all_of(triangles, namesVertices) && std::ranges::all_of(segments, namesVertices) &&
           fitsVertices(normals) && fitsVertices(textureCoordinates);
}
