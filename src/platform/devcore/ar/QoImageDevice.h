#pragma once

#include "platform/ifacekit/QoIImageDevice.h"

class QoImageDeviceConfiguration;

/// Base of the three kinds of image source. A device keeps the settings with which it was opened.
class QoImageDevice : public QoIImageDevice {
    KRY_DECLARE_CLASS(QoImageDevice, QoIImageDevice)

public:
    /// Null for an unknown type, and for a file or a directory that cannot be read. A video source always opens, and
    /// has no image while its camera is missing or disabled.
    static QoIImageDevice_var CreateImageDevice(const QoImageDeviceConfiguration& iConfiguration);

    int GetImageWidth() override;
    int GetImageHeight() override;
    int GetFlipY() const override { return 0; }
    /// 1 when the settings ask for a mirror.
    int GetFlipX() const override { return m_isMirrored ? 1 : 0; }
    KryListOfKryUnicodeString GetCameraNames() const override;
    bool IsSourcePlugged() const override { return true; }

protected:
    explicit QoImageDevice(const QoImageDeviceConfiguration& iConfiguration);

    bool IsMirrorAsked() const { return m_isMirrored; }

private:
    bool m_isMirrored;
};
