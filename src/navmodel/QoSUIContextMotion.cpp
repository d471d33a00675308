/*
 * Writes the context's matrix and reports it in one step, and turns axes into scene directions for
 * the motions.
 */
#include "navmodel/QoSUIContextMotion.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"

namespace {

/// A normalised vector has the square length 1, unless it was zero or not finite.
constexpr double kUsableSquareLength = 0.5;

} // namespace

void qoPlaceContext(QoSUIInteractionContext& ioContext, const KryMathTransformation& iSceneFromRoom) {
    // The matrix must be in place before the dispatch, or the elements would report their old
    // poses.
    ioContext.SetMatrix(iSceneFromRoom);
    ioContext.RecursiveDispatchSUIEntityUpdated();
}

void qoMoveContext(QoSUIInteractionContext& ioContext, const KryMathTransformation& iMotion) {
    qoPlaceContext(ioContext, iMotion * ioContext.GetMatrix());
}

KryMathVector qoAxisInScene(const KryMathVector& iAxis, QoSUIPositionedElement* iElement) {
    const KryMathVector axis = (iElement ? iElement->GetVirtualGlobalMatrix() * iAxis : iAxis).Normalized();
    // A NaN fails this comparison too, so callers need only test for the zero vector.
    return axis.SquareNorm() > kUsableSquareLength ? axis : KryMathVector();
}
