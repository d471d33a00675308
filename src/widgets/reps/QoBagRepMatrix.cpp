/*
 * Sets a bag's matrix or multiplies it on the right, the variant for transformations leaving the
 * null check to the one for matrices.
 */
#include "widgets/reps/QoBagRepMatrix.h"

#include "platform/scenekit/Kry3DBagRep.h"

HRESULT qoSetBagRepMatrix(Kry3DBagRep* ioBag, const KryMathTransformation& iParentFromBag) {
    if (!ioBag)
        return E_FAIL;
    ioBag->SetMatrix(iParentFromBag);
    return S_OK;
}

HRESULT qoApplyTransformationToBagRep(Kry3DBagRep* ioBag, const KryMathTransformation& iMotion) {
    return qoMultiplyBagRepMatrix(ioBag, Kry4x4Matrix(iMotion));
}

HRESULT qoMultiplyBagRepMatrix(Kry3DBagRep* ioBag, const Kry4x4Matrix& iMotion) {
    if (!ioBag)
        return E_FAIL;
    const Kry4x4Matrix* const matrix = ioBag->GetMatrix();
    // Without a matrix the bag counts as unmoved, so the motion alone becomes its matrix.
    ioBag->SetMatrix(matrix ? *matrix * iMotion : iMotion);
    return S_OK;
}
