#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIScreen.h"
#include "platform/objkit/QoOpt.h"

#include <cstdint>
#include <utility>

/// How the viewpoints drawn on a screen are clipped. Distances are millimetres of the room.
struct QoSUIScreenClipping {
    enum Mode : std::uint32_t { Automatic = 0, FixedNear = 1, FixedFar = 2, FixedNearAndFar = 3, Range = 4 };

    Mode mode = Automatic;
    float near = 0.0F;
    float far = 0.0F;
    float rangeNear = 0.0F; ///< for Range only, like rangeFar
    float rangeFar = 0.0F;

    bool operator==(const QoSUIScreenClipping&) const = default;
};

/// An eye's field of view, as the tangents of its four half-angles. Each is positive for an extent on its own side.
struct QoSUIScreenFov {
    float up = 0.0F;
    float down = 0.0F;
    float left = 0.0F;
    float right = 0.0F;

    bool operator==(const QoSUIScreenFov&) const = default;
};

/// A display surface of the room, or the eye screen of a headset. Its origin is its centre, with +Z towards the viewer.
///
/// Wherever a side is asked for, 0 is the left and any other value the right.
class PELORN_EXPORT QoSUIScreen : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIScreen, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIScreen;
    /// Width and height, or x and y.
    using Pixels = std::pair<unsigned int, unsigned int>;

    /// How far in front of the head a split screen stands, in millimetres.
    static constexpr double kSideScreenDistance = 10000.0;

    /// In millimetres.
    HRESULT GetPhysicalSize(double& oWidth, double& oHeight) const;
    HRESULT SetPhysicalSize(double iWidth, double iHeight);
    std::pair<double, double> PhysicalSize() const { return m_physicalSize; }

    HRESULT GetDisplayResolution(unsigned int& oWidth, unsigned int& oHeight) const;
    HRESULT SetDisplayResolution(unsigned int iWidth, unsigned int iHeight);
    Pixels DisplayResolution() const { return m_displayResolution; }

    /// Where the surface lies on the desktop.
    HRESULT GetDisplayPosition(unsigned int& oX, unsigned int& oY) const;
    HRESULT SetDisplayPosition(unsigned int iX, unsigned int iY);
    Pixels DisplayPosition() const { return m_displayPosition; }

    /// Non-zero for the reference screen of a set-up with several.
    HRESULT GetMainScreen(unsigned int& oMainScreen) const;
    HRESULT SetMainScreen(unsigned int iMainScreen);
    bool IsMainScreen() const { return m_mainScreen != 0; }

    const QoSUIScreenClipping& GetClipping() const { return m_clipping; }
    void SetClipping(const QoSUIScreenClipping& iClipping) { m_clipping = iClipping; }

    QoStereoscopyMode GetStereoscopyMode() const { return _stereoscopyMode; }
    void SetStereoscopyMode(QoStereoscopyMode iMode) { _stereoscopyMode = iMode; }
    /// With or without a compositor.
    bool IsSideBySide() const;

    /// @{
    /// What a headset says about its rendering.
    HRESULT GetUseOffscreenFrameBuffer(unsigned int& oUse) const;
    void SetUseOffscreenFrameBuffer(unsigned int iUse) { m_useOffscreenFrameBuffer = iUse; }
    HRESULT GetRenderTargetFlag(unsigned int& oFlag) const;
    void SetRenderTargetFlag(unsigned int iFlag) { m_renderTargetFlag = iFlag; }
    Pixels GetRenderTargetSize() const { return m_renderTargetSize; }
    void SetRenderTargetSize(const Pixels& iSize) { m_renderTargetSize = iSize; }

    /// The stereo option of a headset through which the user sees the real room.
    static constexpr unsigned int kSeeThroughStereoOption = 1;
    /// Only a stereo screen has one.
    unsigned int GetStereoOption() const;
    void SetStereoOption(unsigned int iOption) { m_stereoOption = iOption; }
    /// @}

    const QoOpt<QoSUIScreenFov>& GetFOV(int iLeftOrRight) const;
    void SetFOV(int iLeftOrRight, const QoSUIScreenFov& iFov);

    /// Null until the screen is split.
    QoUnknownPtr<QoSUIScreen> GetSideScreen(int iLeftOrRight) const;

    /// Splits a side-by-side screen, once, into one child screen for each eye's field of view. The screen itself takes
    /// their mean size and moves to kSideScreenDistance in front of its parent.
    /// @param iEyeDistance the pupillary distance, in millimetres
    void CreateSideScreens(double iEyeDistance);

private:
    bool CheckSideBySide() const;
    QoUnknownPtr<QoSUIScreen> CreateSideScreen(int iLeftOrRight, double iEyeDistance) const;
    void FitAroundSideScreens();

    std::pair<double, double> m_physicalSize;
    Pixels m_displayResolution;
    Pixels m_displayPosition;
    QoSUIScreenClipping m_clipping;
    Pixels m_renderTargetSize;
    unsigned int m_mainScreen = 0;
    unsigned int m_stereoOption = 0;
    QoStereoscopyMode _stereoscopyMode = e_QO_Stereoscopy_None;
    QoOpt<QoSUIScreenFov> m_leftFov;
    QoOpt<QoSUIScreenFov> m_rightFov;
    unsigned int m_useOffscreenFrameBuffer = 0;
    unsigned int m_renderTargetFlag = 0;
};
