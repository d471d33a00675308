#pragma once

#include "platform/streamkit/KryIBexIntrospectable.h"

/// What an image device reads in a settings block with the properties of QoARDeviceSettings. Without a block it names
/// no source.
class QoImageDeviceConfiguration {
public:
    void SetConfigurationParameters(const KryBaseUnknown_var& iSettings) { m_settings = iSettings; }

    /// One of the kinds in QoARDeviceSettings.
    KryUnicodeString GetImageSourceType() const;
    KryUnicodeString GetImageSourceName() const;
    /// The images of a source that is a directory, in order. E_FAIL when it cannot be read.
    HRESULT GetImageFiles(KryListOfKryUnicodeString& oFiles) const;
    /// Milliseconds for each of those images.
    double GetImageRefreshRate() const;

    bool IsCameraEnabled() const;
    bool IsMirrored() const;

protected:
    KryIBexIntrospectable_var m_settings;

private:
    /// Always the two of them.
    KryListOfKryUnicodeString TypeAndName() const;
};
