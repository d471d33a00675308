#pragma once

#include "platform/scenekit/primitives/Kry3DFaceGP.h"

#include <vector>

/// A plate with rounded corners that faces +Z: a middle, four borders and four corners, in that order.
///
/// The middle is the lower five eighths of the given rectangle. The borders reach a few units beyond that rectangle to
/// the left, to the right and below.
std::vector<QoUnknownPtr<Kry3DPlanarFaceGP>> qoBuildPanelFaces(const KryMathPointf& iUpperLeft, float iWidth,
                                                               float iHeight);
