#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/visbase/QoVPMatrixAlgo.h"

#include <vector>

class Kry2DViewpoint;
class Kry3DViewpoint;
class KryGraphicWindow;

/// One picture to draw: what one eye sees on one display. The pointers hold only while it is being drawn.
struct VisView {
    /// The viewer's own window, drawn beside the displays of multipipe mode.
    static constexpr int kVirtualWindow = -1;

    /// Counts from 0, in the order of the configuration. Outside multipipe mode the viewer's own window is display 0.
    int display = 0;
    QoVPRole eye = QoVPRole::Main;
    /// It has the size, the surroundings and the clipping planes.
    const KryGraphicWindow* window = nullptr;

    /// The view matrix.
    KryMathTransformation eyeFromScene;
    KryMathPoint eyePosition;
    /// It has depth and a window (VisFrustum::HasDepthAndWindow). Where all that is drawn, or a fixed far plane, lies
    /// nearer than the near plane, the far plane lies at twice the near distance. A scene with nothing in it is taken
    /// as the point at its origin, so the planes may lie only a fraction of a millimetre apart around it.
    VisFrustum frustum;
    KryProjectionType projectionType = KryProjectionType::Perspective;

    /// Its bag holds the reps to draw; both eyes get the same.
    const Kry3DViewpoint* viewpoint = nullptr;
    /// Reps to draw over those, from the same eye; may be null.
    const Kry3DViewpoint* secondViewpoint = nullptr;
    /// Flat pictures to draw last, in order. Only the viewer's own window has any.
    std::vector<const Kry2DViewpoint*> overlays;
};

/// Turns views into pixels. A host installs one on its viewer; without one, drawing does all but that.
class VisRenderer {
public:
    virtual ~VisRenderer() = default;

    /// Called at the start of each draw of the viewer.
    virtual void BeginFrame() {}
    /// Called for each display in order, for the left eye before the right; an eye that has no view that could be drawn
    /// through is left out of that draw. It must change neither viewer nor scene.
    virtual void Render(const VisView& iView) = 0;
};
