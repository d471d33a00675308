/*
 * Feeds a magic window damaged calibration texts, damaged preference files and an extreme model
 * scale, and checks after the frames that the viewer's camera still has usable numbers.
 * ForEachDamagedCopy hands each damaged text to a lambda that runs the scenario on it. The copies
 * share one fixture, so each pass has to set its own starting state.
 */
#include "MagicWindowFixture.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "support/Mutations.h"

using namespace QoMagicWindowSetting;

namespace {

class MagicWindowDamagedInput : public MagicWindowFixture {
protected:
    testing::AssertionResult CameraIsFinite() const {
        const Kry3DViewpoint& camera = viewer.Viewpoint();
        if (camera.GetPose().IsFinite() && std::isfinite(camera.GetAngle()))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << camera.GetPose() << " with the angle " << camera.GetAngle();
    }
};

TEST_F(MagicWindowDamagedInput, ACalibrationReplacesBothTheSettingAndTheFileOrNeither) {
    const QoSimulatedCamera camera("Rear");
    window->SetImageSource(QoImageSourceType::kVideo, "Rear");
    StartTracking();
    const std::filesystem::path file = TestDirectory() / "CameraCalibration/CameraCalibration_Rear.cal";
    const auto calibrate = [this](const std::string& iText) {
        const CapturedChecks complaints;
        Set(kCameraCalibrationMode, 1);
        tracker.ConvergeOn(iText, 0.25);
        Frame();
        tracker.SeeMarker(PoseAt(0.1, 0.2, 0.5));
        Frame();
    };

    ForEachDamagedCopy(kCalibration, 200, [&](const std::string& iText) {
        // The intact text goes first, so that setting and file start from a known value. Without
        // it, a copy accepted in an earlier pass could be what is kept, and the test below would
        // fail.
        calibrate(kCalibration);
        calibrate(iText);
        const std::string kept = Get(kCameraCalibrationParameters).Utf8();
        EXPECT_TRUE(kept == iText || kept == kCalibration) << kept;
        EXPECT_EQ(ReadWholeFile(file), kept + "\n");
        EXPECT_TRUE(window->IsCameraCalibrated());
        EXPECT_TRUE(CameraIsFinite());
    });
}

TEST_F(MagicWindowDamagedInput, PreferencesLeaveAWindowThatRunsWithAFiniteCamera) {
    QoSimulatedCamera camera("Rear");
    camera.SetImage(Picture(2, 2));
    window->SetImageSource(QoImageSourceType::kVideo, "Rear");
    Set(kCameraCalibrationParameters, kCalibration);
    window->Deactivate();
    const std::string path =
        KrySysPreferenceRepository::GetPreferenceRepository("QoMagicWindowConfiguration")->GetFilePath().Utf8();

    ForEachDamagedCopy(ReadWholeFile(path), 100, [&](const std::string& iContent) {
        const CapturedChecks complaints;
        QoISUIScenario_var previous = window;
        QoISUIManager::GetManager()->UnregisterScenario(previous);
        WriteTestFile(path, iContent);
        // Without the reload the new window would read the values in memory instead of the damaged
        // file.
        KrySysPreferenceRepository::ReloadAll();
        window = NewWindow();
        StartTracking();
        window->SetVirtualWorldOrigin(QoISUIPositionedElement_var(marker));
        Frame();
        Frame();
        EXPECT_TRUE(CameraIsFinite());
        // Deactivating stores the settings, so it has to come before the next pass writes its
        // damaged file.
        window->Deactivate();
    });
}

TEST_F(MagicWindowDamagedInput, AScaleThatPutsTheEyeAtInfinityLeavesTheCameraWhereItIs) {
    StartTracking();
    window->SetVirtualWorldOrigin(QoISUIPositionedElement_var(marker));
    Frame();
    const KryMathTransformation before = viewer.Viewpoint().GetPose();
    // Above 0, so the setting accepts it. Lengths are divided by the scale: 500 mm becomes 5e302.
    Set(kModelScale, 1e-300);
    Frame();
    EXPECT_EQ(viewer.Viewpoint().GetPose(), before);
}

} // namespace
