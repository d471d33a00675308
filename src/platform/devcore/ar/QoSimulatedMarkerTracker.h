#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/syskit/KryUnicodeString.h"

/// Stands for the analysis of the images: a test or a host says what AR devices find in them, on the thread that steps
/// the frames. Each finding holds until the next. Only one tracker may live at a time; without any, nothing is found.
class QoSimulatedMarkerTracker {
public:
    struct Finding {
        enum class Pattern { None, Marker, Calibration };

        Pattern pattern = Pattern::None;
        KryMathTransformation cameraFromMarker{};
        double quality = 0.0; ///< of a calibration, its RMS error
        KryUnicodeString calibration{};
    };

    /// Null while none lives.
    static QoSimulatedMarkerTracker* Plugged();

    QoSimulatedMarkerTracker();
    QoSimulatedMarkerTracker(const QoSimulatedMarkerTracker&) = delete;
    QoSimulatedMarkerTracker& operator=(const QoSimulatedMarkerTracker&) = delete;
    ~QoSimulatedMarkerTracker();

    /// A pose that is not finite is dropped.
    /// @param iCameraFromMarker in metres, with the camera's X to the right, Y down and Z forward
    void SeeMarker(const KryMathTransformation& iCameraFromMarker, double iQuality = 1.0);
    /// A view that is not yet enough for a calibration.
    void SeeCalibrationPattern();
    /// The view that completes a calibration.
    /// @param iParameters see QoARDeviceConfiguration
    /// @param iRmsError above 0
    void ConvergeOn(const KryUnicodeString& iParameters, double iRmsError);
    void SeeNothing() { m_finding = {}; }

    const Finding& CurrentFinding() const { return m_finding; }

    /// In pixels, for a lens that tells it; 0, as at first, for one that does not.
    void SetFocalLength(double iFocalLength) { m_focalLength = iFocalLength; }
    double FocalLength() const { return m_focalLength; }

    /// How many AR devices have been opened during the tracker's life.
    int OpeningCount() const { return m_openingCount; }

private:
    friend class QoARDevice;

    Finding m_finding;
    double m_focalLength = 0.0;
    int m_openingCount = 0;
};
