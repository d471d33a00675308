// The magic window's devices, the camera image behind the scene, and the angle that makes the two match.

#include "platform/devcore/ar/QoARDevice.h"
#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

#include <cmath>

namespace {

constexpr double kUnknownFocalLength = -1.0;
constexpr float kUnknownAngle = -1.0F;
/// The focal length over the image's height, for a camera that is not calibrated.
constexpr double kTypicalFocalRatio = 1.125;

bool IsGpuMode() {
    static const bool isGpuMode = KryGetEnv("QO_AR_USE_GPU_MODE") != nullptr;
    return isGpuMode;
}

} // namespace

QoARDeviceConfiguration QoSUIScenarioMagicWindow::DeviceConfiguration() const {
    QoARDeviceConfiguration configuration;
    configuration.SetConfigurationParameters(_hConfigParameters);
    return configuration;
}

HRESULT QoSUIScenarioMagicWindow::InitializeDevices() {
    m_hARDevice = QoARDevice::CreateARDevice(DeviceConfiguration());
    if (!m_hARDevice)
        return E_FAIL;
    m_hImageDevice = m_hARDevice->GetImageDevice();
    return QO_CHECK(m_hImageDevice) ? S_OK : E_FAIL;
}

void QoSUIScenarioMagicWindow::UninitializeDevices() {
    RestoreViewer();
    m_hImageDevice.Reset();
    m_hARDevice.Reset();
}

KryListOfKryUnicodeString QoSUIScenarioMagicWindow::GetAvailableCameras() {
    const bool wasClosed = !m_hImageDevice;
    if (wasClosed)
        InitializeDevices();
    if (m_hImageDevice)
        m_cameraNames = m_hImageDevice->GetCameraNames();
    if (wasClosed)
        UninitializeDevices();
    return m_cameraNames;
}

HRESULT QoSUIScenarioMagicWindow::SetImageSource(const KryUnicodeString& iType, const KryUnicodeString& iName) {
    if (iType == GetImageSourceType() && iName == GetImageSourceName())
        return S_FALSE;
    if (!QO_CHECK(_hConfigParameters))
        return E_UNEXPECTED;
    Write(QoMagicWindowSetting::kImageSource, {iType, iName});
    return S_OK;
}

void QoSUIScenarioMagicWindow::CreateBGRepresentation() {
    if (IsGpuMode()) {
        QO_REPORT("GPU Mode not implemented on this platform!");
        return;
    }
    if (!QO_CHECK(m_pMain3DViewpoint) || !QO_CHECK(m_hARDevice))
        return;
    const QoUnknownPtr<KryPixelImage> image = m_hImageDevice->GetImage();
    if (!image || !qoCheckHasPixels(*image))
        return;

    m_pBgOverload =
        QoInfiniteEnvShaderBgOverload::Create(image.Get(), m_hImageDevice->GetFlipY(), m_hImageDevice->GetFlipX());
    _pVuzViewer->PushOverloadInfiniteEnvironment(m_pBgOverload.Get());
    m_resizeCallback = AddCallback(this, _pVuzViewer->GetSupport(), KryGraphicWindow::GRAPHICWINDOW_RESIZE,
                                   [this](KryNotification* iNotification) { OnResize(iNotification); });
}

void QoSUIScenarioMagicWindow::UpdateBGRepresentation() {
    Resize();
    if (const QoUnknownPtr<KryPixelImage> image = m_hImageDevice->GetImage())
        m_pBgOverload->UpdateTexture(image.Get(), m_hImageDevice->GetFlipY(), m_hImageDevice->GetFlipX());
}

void QoSUIScenarioMagicWindow::Resize() {
    const QoUnknownPtr<KryPixelImage> image = m_hImageDevice->GetImage();
    if (image && qoCheckHasPixels(*image))
        _pVuzViewer->Redraw();
}

void QoSUIScenarioMagicWindow::OnResize(KryNotification* /*iNotification*/) {
    Resize();
}

void QoSUIScenarioMagicWindow::DestroyBGRepresentation() {
    m_pBgOverload.Reset();
    RemoveCallback(_pVuzViewer->GetSupport(), std::exchange(m_resizeCallback, kNoCallback));
}

void QoSUIScenarioMagicWindow::RestoreViewer() {
    if (!_pVuzViewer || !m_pMain3DViewpoint)
        return;
    // Only the picture that this scenario pushed: what others pushed since stays theirs. Without one there is nothing
    // to take back, and a null overload would take the last of anybody's.
    const QoUnknownPtr<QoInfiniteEnvShaderBgOverload> pushed = m_pBgOverload;
    DestroyBGRepresentation();
    if (pushed)
        _pVuzViewer->PopOverloadInfiniteEnvironment(pushed.Get());
}

double QoSUIScenarioMagicWindow::GetCameraFocalLength() const {
    const double ofDevice = m_hARDevice ? m_hARDevice->GetFocalLength() : kUnknownFocalLength;
    if (ofDevice > 0.0 || !IsCameraCalibrated())
        return ofDevice;
    double horizontal = 0.0;
    double vertical = 0.0;
    DeviceConfiguration().GetFocalLength(horizontal, vertical);
    return vertical;
}

float QoSUIScenarioMagicWindow::GetCameraViewingAngle() const {
    if (!QO_CHECK(m_pMain3DViewpoint))
        return kUnknownAngle;
    double focalRatio = kTypicalFocalRatio;
    const auto focalLength = static_cast<float>(GetCameraFocalLength());
    if (focalLength > 0.0F && IsCameraCalibrated()) {
        double xSize = 0.0;
        double ySize = 0.0;
        DeviceConfiguration().GetCalibratedFrameDimensions(xSize, ySize);
        if (!QO_CHECK(ySize > 0))
            return kUnknownAngle;
        focalRatio = focalLength / ySize;
    }
    return static_cast<float>(std::atan(1.0 / (2.0 * focalRatio)) * KryRadianToDegree);
}

HRESULT QoSUIScenarioMagicWindow::UpdateViewpointAngle() {
    if (!QO_CHECK(m_pMain3DViewpoint))
        return E_UNEXPECTED;
    const float angle = GetCameraViewingAngle();
    if (angle == kUnknownAngle)
        return E_FAIL;
    m_pMain3DViewpoint->SetAngle(angle);
    return S_OK;
}
