#pragma once

#include "platform/mathcore/KryMathTransformation.h"

/// How far the stylus has moved and scaled the scene. Stylus poses are in the screen's frame.
class QoZSpaceSceneGrip {
public:
    /// The interaction context's matrix.
    KryMathTransformation SceneFromRoom() const {
        return _customGlobalTransfo * KryMathTransformation::Scaling(m_interactionScale);
    }

    /// Back to no move and no scaling. A move or scaling that is under way goes on from where it began.
    void Reset();

    void BeginMove(const KryMathTransformation& iStylus, const KryMathTransformation& iSceneFromScreen);

    /// The scene follows the stylus, in position and in orientation.
    void Move(const KryMathTransformation& iStylus);

    void BeginScale(const KryMathTransformation& iStylus);

    /// The scale grows as the stylus nears the screen's centre, and shrinks as it leaves it.
    void Scale(const KryMathTransformation& iStylus);

private:
    KryMathTransformation _customGlobalTransfo; ///< the placement without the scale
    double m_interactionScale = 1.0;

    KryMathTransformation m_stylusAtStart;
    KryMathTransformation m_sceneFromScreenAtStart;
    KryMathTransformation m_placementAtStart;
    double m_scaleAtStart = 1.0;
};
