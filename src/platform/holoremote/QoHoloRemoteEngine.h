#pragma once

#include "platform/devcore/headsets/QoHMDProperties.h"
#include "platform/objkit/QoUnknownPtr.h"

#include <array>
#include <mutex>

struct VisOffscreenTexture;

/// One eye of a holographic headset. Both matrices are column-major.
struct QoHoloEyeData {
    std::array<double, 16> view{}; ///< from the room to the eye, in metres
    std::array<double, 16> projection{};
    bool valid = false;

    /// @param iRoomFromEye in millimetres
    static QoHoloEyeData For(const KryMathTransformation& iRoomFromEye, const QoHMDFieldOfView& iFov);
};

struct QoHoloRemoteParameters {
    QoHMDStereoMode stereoMode = QO_SIDEBYSIDE_TIMEWARP_COMPOSITOR;
    QoHMDClipping clippingMode{QO_CLIPPING_MINIMUM_NEAR_FAR, 100.0F, 20000.0F};
};

/// The link that carries finished frames to a see-through headset and its eye poses back. The headset is simulated: a
/// test or a host connects an engine and says what it reports. Any thread may use it.
class QoHoloRemoteEngine final : public QoRefCounted {
public:
    static constexpr int kLeftEye = 0;
    static constexpr int kRightEye = 1;

    /// What the headset reports.
    struct State {
        std::array<QoHoloEyeData, 2> eyes;
        QoHMDRenderTarget renderTarget{1280, 720}; ///< for each eye
        QoHoloRemoteParameters parameters;
        bool canBeginFrame = true;
        bool canCommitFrame = true;
    };

    /// Null while no headset is connected.
    static QoUnknownPtr<QoHoloRemoteEngine> Instance();

    /// A new engine, which is the instance for as long as the caller holds it.
    [[nodiscard]] static QoUnknownPtr<QoHoloRemoteEngine> Connect(const State& iState);

    bool CanBeginFrame() const;
    /// False when the frame was not taken.
    bool CommitHoloFrame(const VisOffscreenTexture* iTexture, int iWidth, int iHeight);
    bool CanCommitFrame() const;
    void GetEyeData(int iEye, QoHoloEyeData& oData) const;
    void GetRenderTarget(QoHMDRenderTarget& oRenderTarget) const;
    void GetParameters(QoHoloRemoteParameters& oParameters) const;

    void SetState(const State& iState);
    int GetCommittedFrameCount() const;

private:
    explicit QoHoloRemoteEngine(const State& iState) : m_state(iState) {}

    mutable std::mutex m_mutex;
    State m_state;
    int m_committedFrameCount = 0;
};
