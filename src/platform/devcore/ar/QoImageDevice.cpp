/*
 * Opens the image source that a configuration names and serves its current image.
 * CreateImageDevice picks one of three classes by the source type: a live camera, a single file,
 * or a directory whose files follow the clock. The base class derives width and height from the
 * virtual GetImage, so they describe the image that is current at that call. A video source does
 * not hold its camera but looks it up among the plugged ones each time, so it can lose the camera
 * and find it again.
 */
#include "platform/devcore/ar/QoImageDevice.h"

#include "platform/devcore/ar/QoARDeviceSettings.h"
#include "platform/devcore/ar/QoImageDeviceConfiguration.h"
#include "platform/devcore/ar/QoSimulatedCamera.h"
#include "platform/objkit/KryModeler.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/runcore/QoClock.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"

#include <cmath>

QO_BIND_BOA(QoIImageDevice, QoImageDevice);

namespace {

class QoVideoCapture final : public QoImageDevice {
public:
    // The enable flag is read once, here, as is the mirror flag in the base class; later changes
    // to the settings block do not reach an open device.
    explicit QoVideoCapture(const QoImageDeviceConfiguration& iConfiguration)
        : QoImageDevice(iConfiguration), m_cameraName(iConfiguration.GetImageSourceName()),
          m_isEnabled(iConfiguration.IsCameraEnabled()) {}

    QoUnknownPtr<KryPixelImage> GetImage() override {
        const QoSimulatedCamera* const camera = Camera();
        return camera && m_isEnabled ? camera->Image() : nullptr;
    }

    int GetFlipY() const override {
        const QoSimulatedCamera* const camera = Camera();
        return camera && camera->IsTopRowFirst() ? 1 : 0;
    }

    /// A mirror asked of a camera that mirrors already gives its images back the right way round.
    int GetFlipX() const override {
        // A missing camera counts as unmirrored, so the settings alone decide then.
        const QoSimulatedCamera* const camera = Camera();
        const bool isCameraMirrored = camera && camera->IsMirrored();
        return isCameraMirrored != IsMirrorAsked() ? 1 : 0;
    }

    // A disabled camera still counts as plugged, although GetImage gives nothing for it.
    bool IsSourcePlugged() const override { return Camera() != nullptr; }

private:
    /// The camera of that name, or else the one that the name numbers.
    const QoSimulatedCamera* Camera() const {
        // A match by name returns at once, whereas a match by number waits until all the names
        // have been tried. Numbers start at 0 in plugging order: "1" is the second camera, unless
        // some camera is itself named "1". Of two cameras with the same name, the one plugged
        // first answers.
        const QoSimulatedCamera* numbered = nullptr;
        int number = 0;
        for (const QoSimulatedCamera* camera : QoSimulatedCamera::Plugged()) {
            if (camera->Name() == m_cameraName)
                return camera;
            if (KryUnicodeString::BuildFromNum(number++) == m_cameraName)
                numbered = camera;
        }
        return numbered;
    }

    KryUnicodeString m_cameraName;
    bool m_isEnabled;
};

class QoImageFileCapture final : public QoImageDevice {
public:
    static QoIImageDevice_var Open(const QoImageDeviceConfiguration& iConfiguration) {
        // A file that is not where it is named is looked for among the installation's textures; found in neither
        // place, it is told by the name that it was given.
        KryUnicodeString path = iConfiguration.GetImageSourceName();
        if (KryFileAccess(path, KryAccessMode::Exists) != KryLibSuccess) {
            if (KryUnicodeString installed = KryFindInstalledFile("resources/graphic/textures/" + path);
                !installed.IsEmpty())
                path = std::move(installed);
        }
        // The image is read once and kept, so later changes to the file do not show. If nothing
        // can be read, no device is made.
        const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(path);
        return image ? qoMake<QoImageFileCapture>(iConfiguration, image) : nullptr;
    }

    QoImageFileCapture(const QoImageDeviceConfiguration& iConfiguration, QoUnknownPtr<KryPixelImage> iImage)
        : QoImageDevice(iConfiguration), m_image(std::move(iImage)) {}

    QoUnknownPtr<KryPixelImage> GetImage() override { return m_image; }

private:
    QoUnknownPtr<KryPixelImage> m_image;
};

/// Goes round and round its files by the clock. With a period below one tick it stays on the first.
class QoImageDirectoryCapture final : public QoImageDevice {
public:
    static QoIImageDevice_var Open(const QoImageDeviceConfiguration& iConfiguration) {
        KryListOfKryUnicodeString files;
        // A listing that succeeds without any file still opens a device, whose GetImage then
        // answers null.
        if (FAILED(iConfiguration.GetImageFiles(files)))
            return NULL_var;
        return qoMake<QoImageDirectoryCapture>(iConfiguration, std::move(files));
    }

    QoImageDirectoryCapture(const QoImageDeviceConfiguration& iConfiguration, KryListOfKryUnicodeString iFiles)
        : QoImageDevice(iConfiguration), m_files(std::move(iFiles)), m_period(iConfiguration.GetImageRefreshRate()) {}

    QoUnknownPtr<KryPixelImage> GetImage() override {
        // With no files, DuePosition would take fmod by zero, which gives NaN, and converting that
        // to int is undefined.
        if (m_files.IsEmpty())
            return {};
        const int due = DuePosition();
        // The file is read only when the due position changes, so a null from ReadImage also stays
        // until the next change. The initial m_position of 0 is no position in the list, which
        // makes the first call read.
        if (std::exchange(m_position, due) != due)
            m_image = KryTexturePixelImage::ReadImage(m_files[due]);
        return m_image;
    }

private:
    int DuePosition() const {
        // With a period of 40 and three files, 90 ticks after opening give 2.25 periods and
        // position 3; 130 ticks give 3.25, which fmod brings back to 0.25 and position 1. Wrapping
        // before the cast also keeps the value within int, however long the device stays open.
        const double periods = m_period >= 1.0 ? static_cast<double>(QoClock::Now() - m_openingTime) / m_period : 0.0;
        return 1 + static_cast<int>(std::fmod(periods, m_files.Size()));
    }

    KryListOfKryUnicodeString m_files;
    double m_period;
    QoTicks m_openingTime = QoClock::Now();
    int m_position = 0; ///< of m_image's file in the list
    QoUnknownPtr<KryPixelImage> m_image;
};

} // namespace

QoIImageDevice_var QoImageDevice::CreateImageDevice(const QoImageDeviceConfiguration& iConfiguration) {
    const KryUnicodeString type = iConfiguration.GetImageSourceType();
    if (type == QoARDeviceSettings::kVideoCapture)
        return qoMake<QoVideoCapture>(iConfiguration);
    if (type == QoARDeviceSettings::kImageFileCapture)
        return QoImageFileCapture::Open(iConfiguration);
    if (type == QoARDeviceSettings::kImageDirectoryCapture)
        return QoImageDirectoryCapture::Open(iConfiguration);
    return NULL_var;
}

QoImageDevice::QoImageDevice(const QoImageDeviceConfiguration& iConfiguration)
    : m_isMirrored(iConfiguration.IsMirrored()) {}

int QoImageDevice::GetImageWidth() {
    // On a directory source this call may itself load the next file, so a width and a height asked
    // for in turn can belong to different images.
    const QoUnknownPtr<KryPixelImage> image = GetImage();
    return image ? image->GetWidth() : 0;
}

int QoImageDevice::GetImageHeight() {
    const QoUnknownPtr<KryPixelImage> image = GetImage();
    return image ? image->GetHeight() : 0;
}

KryListOfKryUnicodeString QoImageDevice::GetCameraNames() const {
    KryListOfKryUnicodeString names;
    // The order is the one that QoVideoCapture numbers by, so the first name belongs to camera
    // "0".
    for (const QoSimulatedCamera* camera : QoSimulatedCamera::Plugged())
        names.Append(camera->Name());
    return names;
}
