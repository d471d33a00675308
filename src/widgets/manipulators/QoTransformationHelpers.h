#pragma once

#include "platform/mathcore/KryMathAxis.h"
#include "platform/mathcore/KryMathTransformation.h"

/// The nearest isometry. An isometry, and a transformation that has none, are returned as they are.
inline KryMathTransformation qoMakeIsometric(const KryMathTransformation& iTransformation) {
    return iTransformation.IsIsometry() ? iTransformation : iTransformation.WithoutScale();
}

/// The motion that takes one frame to another.
inline KryMathTransformation qoRelativeTransformation(const KryMathTransformation& iFrom,
                                                      const KryMathTransformation& iTo) {
    return iTo * iFrom.Inverse();
}

/// A motion given in a frame, expressed in the frame in which that one is given.
inline KryMathTransformation qoConjugateTransformation(const KryMathTransformation& iMotion,
                                                       const KryMathTransformation& iFrame) {
    return iFrame * iMotion * iFrame.Inverse();
}

inline KryMathVector qoTranslationOf(const KryMathTransformation& iTransformation) {
    return iTransformation.GetVector();
}

/// The map that carries one axis system onto another.
inline KryMathTransformation qoAxisToAxisTransformation(const KryMathAxis& iFrom, const KryMathAxis& iTo) {
    return KryMathTransformation().SetFromOIJKToAxis(iTo) * KryMathTransformation().SetFromAxisToOIJK(iFrom);
}
