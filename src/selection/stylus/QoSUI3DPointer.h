#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/objkit/Result.h"

#include <memory>

class KryVuzViewer;
class QoStylusRepresentation;

/// A tracked stylus with three buttons, each non-zero while pressed.
struct QoSUI3DPointerState {
    KryMathTransformation P_POSE{}; ///< in the scene
    unsigned int P_LEFT = 0;
    unsigned int P_MIDDLE = 0;
    unsigned int P_RIGHT = 0;
};

/// Lets a tracked stylus point into a viewer's scene and press with its middle button, and draws it there.
class QoSUI3DPointer {
public:
    /// The viewer is held weakly.
    explicit QoSUI3DPointer(KryVuzViewer* iViewer);
    virtual ~QoSUI3DPointer();

    /// Tells the viewer's window what the stylus has done since the previous call.
    HRESULT SendStylusEvent(const QoSUI3DPointerState& iState);
    /// Draws the stylus where it last was, with its beam bent to the picked point. A drawing that fails is reported,
    /// but is no failure of this call.
    HRESULT UpdateRepresentation();

private:
    QoSUI3DPointerState m_lastState;
    std::unique_ptr<QoStylusRepresentation> _pStylusRepr;
    QoWeakPtr<KryVuzViewer> _VuzViewer;
};
