#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class QoSUIInteractionContext;
class QoSUIPositionedElement;

/// Gives the context a new matrix and has every element of the model report its new pose.
void qoPlaceContext(QoSUIInteractionContext& ioContext, const KryMathTransformation& iSceneFromRoom);

/// Carries the room along a motion given in the scene's frame, and reports as qoPlaceContext does.
void qoMoveContext(QoSUIInteractionContext& ioContext, const KryMathTransformation& iMotion);

/// The scene direction of an axis given in an element's frame or, without an element, in the scene's.
/// @return a unit vector, or zero when the axis is unusable
KryMathVector qoAxisInScene(const KryMathVector& iAxis, QoSUIPositionedElement* iElement);
