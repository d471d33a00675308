#pragma once

#include "platform/visbase/VisStereoMode.h"
#include "rendering/stereo/updaters/QoStereoUpdater.h"

/// Base of the updaters that show both eyes in one window. While one lives the display's viewpoints have stereo
/// viewpoints; when it dies the window leaves stereo, whoever had turned that on.
class QoStereoWindowUpdater : public QoStereoUpdater {
public:
    ~QoStereoWindowUpdater() override;

protected:
    explicit QoStereoWindowUpdater(QoVRDisplay iDisplay) : m_display(std::move(iDisplay)) {}

    void CreateStereoViewpoints() const;

    /// A window that is in that mode already keeps its eye distance.
    void EnterStereoMode(VisStereoMode iMode, double iEyeDistance) const;

    /// Gives the window the mean of two eyes' pixel sizes, unless that is no usable size.
    void SetPixelSize(const QoVPPixelSize& iLeft, const QoVPPixelSize& iRight) const;

    const QoVRDisplay m_display;
};
