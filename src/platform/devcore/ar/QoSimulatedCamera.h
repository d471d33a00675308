#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

#include <vector>

/// A video camera, plugged in for as long as it lives. A test or a host feeds it images, on the thread that steps the
/// frames.
class QoSimulatedCamera {
public:
    /// In the order of plugging.
    static const std::vector<const QoSimulatedCamera*>& Plugged();

    /// @param iIsTopRowFirst whether its images come upside down for a KryPixelImage
    explicit QoSimulatedCamera(KryUnicodeString iName, bool iIsTopRowFirst = false);
    QoSimulatedCamera(const QoSimulatedCamera&) = delete;
    QoSimulatedCamera& operator=(const QoSimulatedCamera&) = delete;
    ~QoSimulatedCamera();

    const KryUnicodeString& Name() const { return m_name; }
    bool IsTopRowFirst() const { return m_isTopRowFirst; }

    /// What the camera sees from now on; null, as at first, for no image.
    void SetImage(QoUnknownPtr<KryPixelImage> iImage) { m_image = std::move(iImage); }
    const QoUnknownPtr<KryPixelImage>& Image() const { return m_image; }

private:
    KryUnicodeString m_name;
    bool m_isTopRowFirst;
    QoUnknownPtr<KryPixelImage> m_image;
};
