// The interactive calibration of the magic window's camera, and the file in which it ends.

#include "platform/devcore/ar/QoARDeviceConfiguration.h"
#include "platform/mathcore/KryMathConstants.h"
#include "platform/runcore/QoSysTools.h"
#include "platform/runcore/QoTextFile.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryMsgCatalog.h"
#include "platform/syskit/KryPaths.h"
#include "scenarios/magicwindow/QoSUIScenarioMagicWindow.h"

#include <cmath>

using namespace QoMagicWindowSetting;

namespace {

constexpr int kParameterCount = QoARDeviceConfiguration::kCalibrationParameterCount;
// Milliseconds for each image: a directory of 20 images passes in 10 seconds.
constexpr double kCalibrationRefreshRate = 500.0;

/// @{
/// In pixels.
constexpr double kUncalibratedFrameWidth = 640.0;
constexpr double kUncalibratedFrameHeight = 480.0;
// Absorbs rounding in the frame size, which is read from text.
constexpr double kFrameSizeTolerance = 0.001;
/// @}

/// @{
/// Positions of the calibration numbers, counted from 1.
constexpr int kFrameWidthPosition = 1;
constexpr int kFrameHeightPosition = 2;
constexpr int kVerticalFocalLengthPosition = 4;
/// @}

/// The viewing angle is half the vertical field of view, in degrees.
constexpr float kWidestViewingAngle = 90.0F;

/// @{
/// The kinds of information message.
constexpr const char* kProgress = "I";
constexpr const char* kSuccess = "S";
constexpr const char* kError = "E";
constexpr const char* kNoMessage = "";
/// @}

KryUnicodeString CatalogText(const KryString& iKey) {
    return KryMsgCatalog::BuildMessage("QoSUIScenarioMagicWindow", iKey);
}

/// See QoSUIScenarioMagicWindow::WhyCalibrationGivesNoAngle; the file of a calibration asks it too.
KryUnicodeString WhyNoViewingAngle(const KryUnicodeString& iParameters) {
    // The list counts from 1. Any count other than 13 means that the text is no calibration, which
    // is for the callers to refuse, so the answer is empty here.
    const KryListVal<double> numbers = QoARDeviceConfiguration::ParseCalibrationParameters(iParameters);
    if (numbers.Size() != kParameterCount)
        return "";
    const double frameHeight = numbers[kFrameHeightPosition];
    const KryUnicodeString frame = "its frame is " + KryUnicodeString::BuildFromNum(numbers[kFrameWidthPosition]) +
                                   " x " + KryUnicodeString::BuildFromNum(frameHeight) + " pixels";
    // Whatever focal length the device reports, the angle is taken from the frame's height.
    if (!(frameHeight > 0.0))
        return frame + ", not even one pixel high";
    // Without a focal length of its own the camera keeps its typical angle. As GetCameraViewingAngle takes it:
    const auto focalLength = static_cast<float>(numbers[kVerticalFocalLengthPosition]);
    // The comparison is negated so that a value that is no number also takes this way out. The
    // cast to float comes first, so a focal length too small for a float counts as absent.
    if (!(focalLength > 0.0F))
        return "";
    // Half the frame's height over the focal length is the tangent of the angle. A height of 480
    // and a focal length of 480 give atan(0.5), about 26.6 degrees, so a field of view of about 53
    // degrees.
    const auto angle = static_cast<float>(std::atan(1.0 / (2.0 * (focalLength / frameHeight))) * KryRadianToDegree);
    // The arc tangent stays below 90 degrees, but a tiny focal length rounds to exactly 90 as a
    // float, and an infinite one gives 0. Both ends are refused.
    if (angle > 0.0F && angle < kWidestViewingAngle)
        return "";
    return frame + ", and its vertical focal length of " +
           KryUnicodeString::BuildFromNum(numbers[kVerticalFocalLengthPosition]) + " pixels would give the camera " +
           (angle > 0.0F ? "a field of view of 180 degrees" : "no field of view");
}

/// Names a camera by itself, and images by their name and size.
KryUnicodeString CalibrationFileName(const QoImageDeviceConfiguration& iSource,
                                     const KryListOfKryUnicodeString& iParameters) {
    // A camera called " My Cam/1 " gives "CameraCalibration_My_Cam_1.cal"; an image "board.png"
    // calibrated at 640 by 480 gives "CameraCalibration_board_640x480.cal". The size is taken as
    // the words of the text, so the caller must have made sure that the list has at least two
    // entries.
    const KryUnicodeString name = iSource.GetImageSourceName();
    const KryUnicodeString source =
        iSource.GetImageSourceType() == QoImageSourceType::kVideo
            ? name.Strip(KryUnicodeString::StripMode::Both).ReplaceAll(" ", "_")
            : QoSysTools::GetFilenameWithoutExtensionFromPath(name) + "_" + iParameters[1] + "x" + iParameters[2];
    // Separators are replaced because a camera's name is free text, and one with a slash would
    // otherwise point into another directory.
    return "CameraCalibration_" + source.ReplaceAll("/", "_").ReplaceAll("\\", "_") + ".cal";
}

/// Answers whether the file was written.
bool qoWriteCameraCalibrationFile(const KryBaseUnknown_var& iSettings, const KryUnicodeString& iCamCalParams) {
    // The directory is created only when it cannot be read and written as it stands. If that
    // fails, nothing is written and the answer is false.
    const KryUnicodeString directory = KryMakePath(KryGetTempDirectory(), "CameraCalibration");
    if (KryFileAccess(directory, KryAccessMode::ReadWrite) != KryLibSuccess) {
        const KryLibStatus rc = KryCreateDirectory(directory);
        if (!QO_CHECK(rc == KryLibSuccess))
            return false;
    }

    KryListOfKryUnicodeString params;
    QoSysTools::SplitString(iCamCalParams, params, " ");
    // Thirteen words that are no numbers must not replace a good file either.
    const int numberCount = QoARDeviceConfiguration::ParseCalibrationParameters(iCamCalParams).Size();
    if (!QO_CHECK_AS(params.Size() == kParameterCount && numberCount == kParameterCount, "params.Size() == 13"))
        return false;
    // Asked here as well, because FinishCalibration calls this function even when the settings
    // have refused the calibration. The report then tells the user why.
    if (const KryUnicodeString why = WhyNoViewingAngle(iCamCalParams); !why.IsEmpty()) {
        QO_REPORT(
            ("The camera's new calibration is not kept: " + why + ". Calibrate the camera again.").Utf8().c_str());
        return false;
    }

    QoImageDeviceConfiguration source;
    source.SetConfigurationParameters(iSettings);
    // Opened only after all the checks, since this mode replaces the file: a refused calibration
    // leaves the earlier one in place.
    QoTextFile calibrationFile(KryMakePath(directory, CalibrationFileName(source, params)), QoTextFile::Mode::Replace);
    calibrationFile.Write(iCamCalParams + "\n");
    return QO_CHECK_AS(SUCCEEDED(calibrationFile.Close()), "calibrationFile.Open(camCalFilePath, \"w\")");
}

} // namespace

KryUnicodeString QoSUIScenarioMagicWindow::WhyCalibrationGivesNoAngle(const KryUnicodeString& iParameters) {
    return WhyNoViewingAngle(iParameters);
}

unsigned int QoSUIScenarioMagicWindow::IsCameraCalibrated() const {
    // The count of numbers alone decides; whether they give a usable viewing angle is a separate
    // question.
    return DeviceConfiguration().GetCameraCalibrationParameters().Size() == kParameterCount ? 1 : 0;
}

bool QoSUIScenarioMagicWindow::SetCameraCalibrationParameters(const KryUnicodeString& iParameters) {
    if (!WhyCalibrationGivesNoAngle(iParameters).IsEmpty())
        return false;
    // Read before the write, because afterwards the old text is gone from the settings. Putting it
    // back is a write like any other, so the reactions run a second time when the new text turns
    // out to be no calibration.
    const KryUnicodeString previous = Read(kCameraCalibrationParameters);
    Write(kCameraCalibrationParameters, iParameters);
    if (IsCameraCalibrated())
        return true;
    Write(kCameraCalibrationParameters, previous);
    return false;
}

void QoSUIScenarioMagicWindow::StartInteractiveCalibration() {
    // Set for every kind of source. Only a directory has a known number of images, so for a camera
    // or a single file the user's own calibration settings stay in force.
    m_isCalibrating = true;
    if (GetImageSourceType() != QoImageSourceType::kDirectory)
        return;
    KryListOfKryUnicodeString images;
    const HRESULT rc = DeviceConfiguration().GetImageFiles(images);
    if (!QO_CHECK(SUCCEEDED(rc)))
        return;

    Write(kCalibrationAutoGrab, 0);
    Write(kCalibrationSkipFrames, 0);
    Write(kCalibrationFixMode, 1);
    // Each image counts once: with 12 images the calibration uses 12 frames and skips none.
    Write(kCalibrationFramesToUse, images.Size());
    // A second start before the first has ended would read the hurried 500 here and lose the
    // user's own rate, so a saved value is kept.
    if (!m_savedRefreshRate)
        m_savedRefreshRate = Read(kImageRefreshRate);
    Write(kImageRefreshRate, kCalibrationRefreshRate);
}

void QoSUIScenarioMagicWindow::StopInteractiveCalibration() {
    m_isCalibrating = false;
    RestoreRefreshRate();
}

void QoSUIScenarioMagicWindow::RestoreRefreshRate() {
    // The saved rate is emptied before the write, whose reactions may lead back here. A call that
    // finds nothing saved does nothing, so it may be repeated freely.
    if (const QoOpt<double> rate = std::exchange(m_savedRefreshRate, std::nullopt))
        Write(kImageRefreshRate, *rate);
}

void QoSUIScenarioMagicWindow::Calibrate() {
    // The writes below may replace or close the scenario's device.
    const QoIARDevice_var device = m_hARDevice;
    // A frame without a pattern changes neither the count nor the message.
    if (!device || !device->IsPatternDetected())
        return;

    ++m_patternsDetected;
    // With 3 patterns found and 12 frames to use, the text ends in "3 / 12".
    SetInformationMessage(CatalogText("Calibrate.PatternsDetected") +
                              KryUnicodeString::BuildFromNum(m_patternsDetected) + " / " +
                              KryUnicodeString::BuildFromNum(Read(kCalibrationFramesToUse)),
                          kProgress);
    // During a calibration this value is taken as the RMS error, and a positive one means that the
    // parameters are ready. Until then the progress message is cleared again in the same frame;
    // listeners to the settings get both writes.
    const double rmsError = device->GetTrackingQuality();
    if (rmsError > 0.0)
        FinishCalibration(device->GetCalibrationParameters(), rmsError);
    else
        SetInformationMessage("", kNoMessage);
}

void QoSUIScenarioMagicWindow::FinishCalibration(const KryUnicodeString& iParameters, double iRmsError) {
    // The mode is left first, so the reactions to the new parameters run with the calibration
    // over.
    SetCameraCalibrationMode(false);
    RestoreRefreshRate();
    const bool isAccepted = SetCameraCalibrationParameters(iParameters);
    // Being in force and being saved are separate results. A calibration whose file could not be
    // written is still a success, and its message merely lacks the line about the path.
    const bool isSaved = qoWriteCameraCalibrationFile(_hConfigParameters, iParameters);
    if (!isAccepted) {
        SetInformationMessage("", kNoMessage);
        return;
    }

    KryUnicodeString message =
        CatalogText("Calibrate.CalibrationSucceeded") + "RMS: " + KryUnicodeString::BuildFromNum(iRmsError) + "\n";
    if (isSaved)
        message += CatalogText("Calibrate.CalibrationParametersPath");
    SetInformationMessage(message, kSuccess);
}

bool QoSUIScenarioMagicWindow::CheckCalibrationConsistency() {
    if (!m_hImageDevice)
        return false;
    // Without a calibration the image must have at least 640 by 480 pixels. One of 1280 by 720
    // passes, as both differences are negative; one of 320 by 240 fails, as 640 - 320 is far above
    // the tolerance.
    double frameWidth = kUncalibratedFrameWidth;
    double frameHeight = kUncalibratedFrameHeight;
    if (IsCameraCalibrated())
        DeviceConfiguration().GetCalibratedFrameDimensions(frameWidth, frameHeight);

    // An image that is larger than the frame passes.
    if (frameWidth - m_hImageDevice->GetImageWidth() < kFrameSizeTolerance &&
        frameHeight - m_hImageDevice->GetImageHeight() < kFrameSizeTolerance)
        return true;
    SetInformationMessage(CatalogText("CheckCalibrationConsistency.Error"), kError);
    return false;
}
