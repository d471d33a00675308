#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

#include <vector>

/// How a camera's images come out of it, as a KryPixelImage sees them.
struct QoCameraOrientation {
    bool isTopRowFirst = false; ///< upside down
    bool isMirrored = false;    ///< left and right swapped, as a front camera gives them
};

/// A video camera, plugged in for as long as it lives. A test or a host feeds it images, on the thread that steps the
/// frames.
class QoSimulatedCamera {
public:
    /// In the order of plugging.
    static const std::vector<const QoSimulatedCamera*>& Plugged();

    using Orientation = QoCameraOrientation;

    explicit QoSimulatedCamera(KryUnicodeString iName, Orientation iOrientation = {});
    QoSimulatedCamera(const QoSimulatedCamera&) = delete;
    QoSimulatedCamera& operator=(const QoSimulatedCamera&) = delete;
    ~QoSimulatedCamera();

    const KryUnicodeString& Name() const { return m_name; }
    bool IsTopRowFirst() const { return m_orientation.isTopRowFirst; }
    bool IsMirrored() const { return m_orientation.isMirrored; }

    /// What the camera sees from now on; null, as at first, for no image.
    void SetImage(QoUnknownPtr<KryPixelImage> iImage) { m_image = std::move(iImage); }
    const QoUnknownPtr<KryPixelImage>& Image() const { return m_image; }

private:
    KryUnicodeString m_name;
    Orientation m_orientation;
    QoUnknownPtr<KryPixelImage> m_image;
};
