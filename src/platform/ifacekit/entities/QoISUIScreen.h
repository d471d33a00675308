#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

#include <cstdint>

/// Which eyes' images a screen shows, and how.
enum QoStereoscopyMode : std::uint32_t {
    e_QO_Stereoscopy_None = 0,
    e_QO_Stereoscopy_Active = 1, ///< frame-sequential
    e_QO_Stereoscopy_Passive_Left = 2,
    e_QO_Stereoscopy_Passive_Right = 3,
    e_QO_Stereoscopy_Passive_SideBySide = 4,
    e_QO_Stereoscopy_Passive_SideBySide_Compositor = 5, ///< delivered through a headset's compositor
};

/// A display surface. Its origin is its centre, with +Z towards the viewer.
class QoISUIScreen : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIScreen, QoISUIPositionedElement)

public:
    /// In millimetres.
    virtual HRESULT GetPhysicalSize(double& oWidth, double& oHeight) const = 0;

    /// @{
    /// In pixels of the desktop.
    virtual HRESULT GetDisplayResolution(unsigned int& oWidth, unsigned int& oHeight) const = 0;
    virtual HRESULT SetDisplayResolution(unsigned int iWidth, unsigned int iHeight) = 0;
    virtual HRESULT GetDisplayPosition(unsigned int& oX, unsigned int& oY) const = 0;
    virtual HRESULT SetDisplayPosition(unsigned int iX, unsigned int iY) = 0;
    /// @}

    /// Non-zero for the reference screen of a set-up with several.
    virtual HRESULT GetMainScreen(unsigned int& oMainScreen) const = 0;

    virtual QoStereoscopyMode GetStereoscopyMode() const = 0;
    virtual void SetStereoscopyMode(QoStereoscopyMode iMode) = 0;
};

using QoISUIScreen_var = KryVar<QoISUIScreen>;
