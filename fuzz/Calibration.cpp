// The magic window's camera calibration, as the user's preferences keep it and as an interactive calibration ends in
// it: a text of thirteen numbers is taken or refused whole, and the window's camera stays finite either way.

#include "Harness.h"

#include "platform/devcore/ar/QoARDeviceSettings.h"
#include "platform/devcore/ar/QoSimulatedMarkerTracker.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMagicWindow.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "scenarios/magicwindow/QoMagicWindowSetting.h"

#include <cmath>

using namespace QoMagicWindowSetting;

namespace {

constexpr const char* kRepository = "QoMagicWindowConfiguration";
constexpr const char* kStoredCalibration = "QoMagicWindowConfig.cameraCalibrationParameters";
constexpr const char* kStoredImageSourceSize = "QoMagicWindowConfig.imageSourceSize";
constexpr const char* kStoredImageSource = "QoMagicWindowConfig.imageSource";
constexpr QoTicks kFrame = 16;

const KryMathTransformation kMarkerAhead = KryMathTransformation::Translation({0.1, 0.2, 0.5});

/// A magic window that tracks its marker on a viewer of its own, until it dies.
class Window {
public:
    Window() {
        FUZZ_REQUIRE(window && SUCCEEDED(window->AddMarker(window->CreateMarker("Pattern"))));
        isActive = SUCCEEDED(window->Activate(viewer.get()));
        tracker.SeeMarker(kMarkerAhead);
    }

    ~Window() {
        window->Deactivate();
        QoISUIManager::GetManager()->UnregisterScenario(scenario);
        QoSingletonGarbageCollector::Reset();
    }

    KryUnicodeString Calibration() const {
        return kCameraCalibrationParameters.Read(window->GetConfigurationParameters()).value_or("");
    }

    /// Runs a frame with the marker in view, and answers whether the camera is sound.
    bool ShowsASoundCamera() {
        tracker.SeeMarker(kMarkerAhead);
        viewer->RunFrame(kFrame);
        const Kry3DViewpoint& viewpoint = *viewer->GetMain3DViewpoint();
        const float angle = window->GetCameraViewingAngle();
        return viewpoint.GetPose().IsFinite() && std::isfinite(viewpoint.GetAngle()) && std::isfinite(angle) &&
               angle > 0.0F && angle < 90.0F;
    }

    /// Has the tracker end an interactive calibration with the text.
    void Calibrate(const KryUnicodeString& iResult) {
        kCameraCalibrationMode.Write(window->GetConfigurationParameters(), 1);
        tracker.ConvergeOn(iResult, 0.25);
        viewer->RunFrame(kFrame);
    }

    QoSimulatedMarkerTracker tracker;
    KryViewerOwner viewer = KryVuz3DViewer::Create(640, 480);
    QoISUIScenario_var scenario = QoISUIManager::GetManager()->RegisterScenario(QoISUIScenarioMagicWindow::kIID, "");
    QoISUIScenarioMagicWindow_var window = scenario;
    bool isActive = false;
};

/// A still picture of 64 x 48 grey pixels, as an uncompressed bitmap: the window's video, of the shape of its own
/// 640 x 480 picture but a hundredth of its size, which each frame copies.
KryUnicodeString SmallPicture() {
    static const KryUnicodeString path = [] {
        constexpr int kWidth = 64;
        constexpr int kHeight = 48;
        const auto number = [](std::uint32_t iValue, int iSize) {
            std::string bytes;
            for (int byte = 0; byte < iSize; ++byte)
                bytes += static_cast<char>(iValue >> (8 * byte) & 0xFF);
            return bytes;
        };
        const std::string pixels(std::size_t{kWidth} * kHeight * 3, '\x80');
        const std::string bitmap = "BM" + number(54 + pixels.size(), 4) + number(0, 4) + number(54, 4) + number(40, 4) +
                                   number(kWidth, 4) + number(kHeight, 4) + number(1, 2) + number(24, 2) +
                                   std::string(24, '\0') + pixels;
        return KryUnicodeString(WriteScratchFile("video.bmp", bitmap).string());
    }();
    return path;
}

void Store(const KryUnicodeString& iCalibration) {
    KrySysPreferenceRepository& preferences = *KrySysPreferenceRepository::GetPreferenceRepository(kRepository);
    KryListOfKryUnicodeString imageSource;
    imageSource.Append(QoARDeviceSettings::kImageFileCapture);
    imageSource.Append(SmallPicture());
    preferences.WritePreference(kStoredImageSourceSize, imageSource.Size());
    preferences.WritePreference(kStoredImageSource, imageSource);
    preferences.WritePreference(kStoredCalibration, iCalibration);
    FUZZ_REQUIRE(SUCCEEDED(preferences.SaveRepository()));
    KrySysPreferenceRepository::ReloadAll();
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    const KryUnicodeString text(std::string(TextOf(iInput)));
    Store(text);
    Window window;
    if (!window.isActive)
        return;
    FUZZ_REQUIRE(window.ShowsASoundCamera());

    const KryUnicodeString before = window.Calibration();
    window.Calibrate(text);
    if (window.Calibration() != before)
        FUZZ_REQUIRE(window.Calibration() == text && window.window->IsCameraCalibrated());
    FUZZ_REQUIRE(window.ShowsASoundCamera());
}
