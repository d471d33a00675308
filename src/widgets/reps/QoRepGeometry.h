#pragma once

#include "platform/scenekit/primitives/Kry3DFaceGP.h"

#include <vector>

class KryMathPlane;

/// The six faces of a box, which look outwards when the edges are right-handed.
std::vector<QoUnknownPtr<Kry3DPlanarFaceGP>> qoBuildBoxFaces(const KryMathPointf& iOrigin, const KryMathVectorf& iU,
                                                             const KryMathVectorf& iV, const KryMathVectorf& iW);

enum class QoSpherePart {
    FirstHalf = -1, ///< on the side of +Z
    Whole = 0,
    SecondHalf = 1,
};

/// A sphere of meridians and parallels with its poles on the Y axis, cut into `iSubdivisions` both ways.
/// Null for fewer than one.
QoUnknownPtr<Kry3DFaceGP> qoBuildSphereGeometry(const KryMathPoint& iCenter, float iRadius, int iSubdivisions,
                                                QoSpherePart iPart);

/// A rectangle that carries one whole image, its width along the plane's first direction. The plane's origin is its
/// centre, or else its lower left corner.
QoUnknownPtr<Kry3DFaceGP> qoBuildTexturedQuad(const KryMathPlane& iPlane, double iWidth, double iHeight,
                                              bool iCentered);
