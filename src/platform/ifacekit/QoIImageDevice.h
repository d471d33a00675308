#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

class KryPixelImage;

/// An open source of images: a camera, a file or a directory.
class QoIImageDevice : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIImageDevice, KryBaseUnknown)

public:
    /// The current image; null when there is none.
    virtual QoUnknownPtr<KryPixelImage> GetImage() = 0;

    /// @{
    /// Of the current image, in pixels; 0 when there is none.
    virtual int GetImageWidth() = 0;
    virtual int GetImageHeight() = 0;
    /// @}

    /// 1 when the image is to be shown with top and bottom exchanged, else 0.
    virtual int GetFlipY() const = 0;
    /// 1 when the image is to be shown with left and right exchanged, else 0.
    virtual int GetFlipX() const = 0;

    /// All the cameras of this machine, whatever the source.
    virtual KryListOfKryUnicodeString GetCameraNames() const = 0;

    /// Whether what it reads is there: a camera's source is not while the camera is unplugged, a file's always is.
    virtual bool IsSourcePlugged() const = 0;
};

using QoIImageDevice_var = KryVar<QoIImageDevice>;
