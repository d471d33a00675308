#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/objkit/Result.h"
#include "platform/visbase/VisViewport.h"

#include <memory>

class Kry3DViewpoint;
class KryMathTransformation;
class QoBoxRepresentation;

/// Makes a viewer's main viewpoint the head-tracked stereo view of a desk display: off-axis projections from the head
/// and from each eye onto the screen. An optional view box stands behind the screen, and bounds what is drawn.
///
/// Poses are in the scene, so that the box, the projections and the distance between the eyes follow its scale.
class QoStereoViewpoint final {
public:
    enum ViewboxState {
        VIEWBOX_ON = 0,
        VIEWBOX_OFF = 1,
        VIEWBOX_NEXT = 2 ///< asks for the other one of the two
    };

    /// Null without a viewpoint.
    static std::unique_ptr<QoStereoViewpoint> Create(Kry3DViewpoint* iVp);
    QoStereoViewpoint(const QoStereoViewpoint&) = delete;
    /// Takes the eyes, the off-axis projection and the clipping off the viewpoint, unless they are somebody else's: the
    /// viewer is in stereo, and this pair has neither started nor updated it. It does not stop the stereo mode.
    ~QoStereoViewpoint();

    /// The box is neither shown nor hidden before the next ToggleViewboxRepresentation.
    HRESULT SetViewboxRepresentation(std::unique_ptr<QoBoxRepresentation> iBox);
    HRESULT ToggleViewboxRepresentation(ViewboxState iState);

    /// Switches the viewer to active stereo and the viewpoint to perspective. E_FAIL when it is in stereo already.
    HRESULT StartStereoMode();
    HRESULT StopStereoMode();

    /// For glasses that are out of step with the display.
    void SwapEyes() { m_eyeSign = -m_eyeSign; }

    /// Once a frame. S_FALSE, with the viewpoints as they were, while an eye is not in front of the screen: behind
    /// it, or in its plane, it would see the picture inside out.
    /// @param iScreenW, iScreenH in the screen's own frame
    HRESULT UpdateStereoViewpoint(const KryMathTransformation& iVirtualHeadTransfo,
                                  const KryMathTransformation& iVirtualScreenTransfo, double iScreenW, double iScreenH);

private:
    explicit QoStereoViewpoint(Kry3DViewpoint& ioVp);

    /// False when the viewpoint has been given one eye without the other.
    bool ProvideEyeViewpoints();
    void Update3DViewpointNearFar(Kry3DViewpoint& ioViewpoint, const KryMathTransformation& iSceneFromEye) const;
    /// Somebody else draws in stereo through the viewpoint.
    bool IsSomebodyElsesStereo() const;

    QoUnknownPtr<Kry3DViewpoint> _vp;
    std::unique_ptr<QoBoxRepresentation> _pBoxRepr;
    ViewboxState m_boxState = VIEWBOX_OFF;
    int m_eyeSign = 1;
    KryProjectionType m_savedProjectionType;
    bool m_hasTakenViewpoint = false; ///< started or updated
};
