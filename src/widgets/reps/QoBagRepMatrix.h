#pragma once

#include "platform/objkit/Result.h"

class Kry3DBagRep;
class Kry4x4Matrix;
class KryMathTransformation;

/// E_FAIL for a null bag, as the two below.
HRESULT qoSetBagRepMatrix(Kry3DBagRep* ioBag, const KryMathTransformation& iParentFromBag);

/// @{
/// Multiplies the bag's matrix on the right: the motion is given in the bag's own frame.
HRESULT qoApplyTransformationToBagRep(Kry3DBagRep* ioBag, const KryMathTransformation& iMotion);
HRESULT qoMultiplyBagRepMatrix(Kry3DBagRep* ioBag, const Kry4x4Matrix& iMotion);
/// @}
