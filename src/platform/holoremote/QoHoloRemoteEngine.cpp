/*
 * Keeps a simulated headset's state behind a mutex in each engine, and finds the current engine
 * through a weak global pointer with a mutex of its own. Connect() sets that pointer and
 * Instance() turns it into a counted reference. Getters copy under the lock, so none sees half of
 * a SetState().
 */
#include "platform/holoremote/QoHoloRemoteEngine.h"

#include "platform/mathcore/KryMathUnits.h"
#include "platform/objkit/QoWeakPtr.h"

namespace {

constinit std::mutex gInstanceMutex;
constinit QoWeakPtr<QoHoloRemoteEngine> gInstance;

} // namespace

QoHoloEyeData QoHoloEyeData::For(const KryMathTransformation& iRoomFromEye, const QoHMDFieldOfView& iFov) {
    QoHoloEyeData eye{.valid = true};
    KryMathTransformation eyeFromRoom = iRoomFromEye.Inverse();
    // Only the translation is scaled, since a rotation has no unit: an unrotated eye at x = 1000
    // mm gives -1 m.
    eyeFromRoom.SetVector(eyeFromRoom.GetVector() * kMetresPerMillimetre);
    eyeFromRoom.GetCoefficients(eye.view.data(), KryMathTransformation::kHomogeneousCoefficientCount);

    const double width = static_cast<double>(iFov.left) + iFov.right;
    const double height = static_cast<double>(iFov.up) + iFov.down;
    eye.projection[0] = 2.0 / width;
    eye.projection[5] = 2.0 / height;
    // Zero for a symmetric field. With left 1 and right 3, width is 4, so the scale and this shift
    // are both 0.5.
    eye.projection[8] = (iFov.right - iFov.left) / width;
    eye.projection[9] = (iFov.up - iFov.down) / height;
    // Column 2, row 3: w becomes -z, so the eye looks along negative z.
    eye.projection[11] = -1.0;
    return eye;
}

QoUnknownPtr<QoHoloRemoteEngine> QoHoloRemoteEngine::Instance() {
    const std::scoped_lock lock(gInstanceMutex);
    return gInstance.Lock();
}

QoUnknownPtr<QoHoloRemoteEngine> QoHoloRemoteEngine::Connect(const State& iState) {
    auto engine = qoAdopt(new QoHoloRemoteEngine(iState));
    const std::scoped_lock lock(gInstanceMutex);
    // An earlier engine lives on with its holders, but Instance() no longer finds it.
    gInstance = engine;
    return engine;
}

bool QoHoloRemoteEngine::CanBeginFrame() const {
    const std::scoped_lock lock(m_mutex);
    return m_state.canBeginFrame;
}

bool QoHoloRemoteEngine::CommitHoloFrame(const VisOffscreenTexture* iTexture, int iWidth, int iHeight) {
    const std::scoped_lock lock(m_mutex);
    if (!m_state.canCommitFrame || !iTexture || iWidth <= 0 || iHeight <= 0)
        return false;
    // The frame is only counted; the texture is not read.
    ++m_committedFrameCount;
    return true;
}

bool QoHoloRemoteEngine::CanCommitFrame() const {
    const std::scoped_lock lock(m_mutex);
    return m_state.canCommitFrame;
}

void QoHoloRemoteEngine::GetEyeData(int iEye, QoHoloEyeData& oData) const {
    const std::scoped_lock lock(m_mutex);
    // Any other index yields an eye whose valid flag is false.
    oData = iEye == kLeftEye || iEye == kRightEye ? m_state.eyes[iEye] : QoHoloEyeData();
}

void QoHoloRemoteEngine::GetRenderTarget(QoHMDRenderTarget& oRenderTarget) const {
    const std::scoped_lock lock(m_mutex);
    oRenderTarget = m_state.renderTarget;
}

void QoHoloRemoteEngine::GetParameters(QoHoloRemoteParameters& oParameters) const {
    const std::scoped_lock lock(m_mutex);
    oParameters = m_state.parameters;
}

void QoHoloRemoteEngine::SetState(const State& iState) {
    const std::scoped_lock lock(m_mutex);
    // The frame count lies outside State and so carries on.
    m_state = iState;
}

int QoHoloRemoteEngine::GetCommittedFrameCount() const {
    const std::scoped_lock lock(m_mutex);
    return m_committedFrameCount;
}
