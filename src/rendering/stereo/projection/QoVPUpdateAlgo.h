#pragma once

#include "platform/visbase/QoVPMatrixAlgo.h"
#include "rendering/stereo/projection/QoVPScreenSensor.h"

#include <memory>

class Kry3DViewpoint;
class QoVPAlgoContext;

/// How one eye sees one screen, in the scene's frame and units.
struct QoVPViewingData {
    KryMathPoint eye;
    KryMathVector up;           ///< the screen's +Y, of unit length
    KryMathVector sight;        ///< the screen's -Z, of unit length
    KryMathVector screenVector; ///< from the eye to the screen's centre
    double angle = 0.0;         ///< half the vertical angle, in radians, were the eye in front of the centre
    double distance = 0.0;      ///< from the eye to the screen's plane
    QoVPClipping clipping;
    QoVPExtent extent; ///< still in millimetres of the room
    QoVPResolution resolution;
};

/// Why an eye has no view through its screen.
enum class QoVPViewFault {
    None,
    NoPose,         ///< a sensor has no pose
    UnusableScreen, ///< the screen has no size or no resolution
    EyeNotInFront,  ///< the eye is behind the screen, or in its plane
};

/// The off-axis view of one eye through one screen. Compute and ComputeMatrices allocate nothing, and may be called on
/// any thread.
class QoVPUpdateAlgo {
public:
    static std::shared_ptr<QoVPUpdateAlgo> Create(const QoUnknownPtr<QoVPSensor>& iEyeSensor,
                                                  const QoUnknownPtr<QoVPScreenSensor>& iScreenSensor,
                                                  const std::shared_ptr<QoVPAlgoContext>& iContext);

    /// Empty while a sensor has no pose, the screen has no size or resolution, or the eye is not in front of the
    /// screen: behind it, or in its plane, it would see the picture inside out.
    QoOpt<QoVPViewingData> Compute() const;
    /// @param oFault why the result is empty; None when it is not
    /// @param oEyeDistance if not null, and the eye is in front of the screen, its distance to the screen's plane in
    /// the screen's own units, millimetres of the room
    QoOpt<QoVPViewingData> Compute(QoVPViewFault& oFault, double* oEyeDistance = nullptr) const;

    /// Writes the view into a viewpoint. False, with the viewpoint untouched, when there is none to write.
    /// @param oFault if not null, why there was none
    /// @param oEyeDistance as for Compute
    bool Update(Kry3DViewpoint* iViewpoint, QoVPViewFault* oFault = nullptr, double* oEyeDistance = nullptr) const;

    /// The view as the renderer needs it, with the free clipping planes fitted to what it is about to draw.
    QoOpt<QoVPMatrixResult> ComputeMatrices(const QoVPMatrixRequest& iRequest) const;

private:
    QoVPUpdateAlgo(QoUnknownPtr<QoVPSensor> iEyeSensor, QoUnknownPtr<QoVPScreenSensor> iScreenSensor,
                   std::shared_ptr<QoVPAlgoContext> iContext);

    const QoUnknownPtr<QoVPSensor> m_eyeSensor;
    const QoUnknownPtr<QoVPScreenSensor> m_screenSensor;
    const std::shared_ptr<QoVPAlgoContext> m_context;
};
