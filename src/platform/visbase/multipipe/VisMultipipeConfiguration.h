#pragma once

#include "platform/visbase/VisViewport.h"

#include <vector>

/// One display of a multipipe viewer.
class VisDisplayProperties {
public:
    /// On the desktop, in pixels.
    void SetScreenPosition(int iX, int iY) {
        m_rect.x = iX;
        m_rect.y = iY;
    }

    void SetScreenResolution(int iWidth, int iHeight) {
        m_rect.width = iWidth;
        m_rect.height = iHeight;
    }

    const VisRect& GetScreenRect() const { return m_rect; }

    /// Pixels per millimetre.
    float GetMMInSupportUnit() const { return m_mmInSupportUnit; }
    void SetMMInSupportUnit(float iDensity) { m_mmInSupportUnit = iDensity; }
    /// A pixel's width over its height.
    float GetRatioWH() const { return m_ratioWH; }
    void SetRatioWH(float iAspect) { m_ratioWH = iAspect; }

    /// Whether it is one of the walls that the audience faces.
    bool IsRefWall() const { return m_isRefWall; }
    void SetAsRefWall(bool iIsRefWall) { m_isRefWall = iIsRefWall; }
    bool UsesOffscreenFrameBuffer() const { return m_usesOffscreenFrameBuffer; }
    void SetUseOffscreenFrameBufferMode() { m_usesOffscreenFrameBuffer = true; }

    VisViewport GetViewport() const {
        return {static_cast<float>(m_rect.width), static_cast<float>(m_rect.height), m_mmInSupportUnit, m_ratioWH};
    }

private:
    VisRect m_rect;
    float m_mmInSupportUnit = 1.0F;
    float m_ratioWH = 1.0F;
    bool m_isRefWall = false;
    bool m_usesOffscreenFrameBuffer = false;
};

/// The displays of a multipipe viewer, in order.
class VisMultipipeConfiguration {
public:
    void AddDisplay(const VisDisplayProperties& iDisplay) { m_displays.push_back(iDisplay); }
    int GetDisplayCount() const { return static_cast<int>(m_displays.size()); }
    const std::vector<VisDisplayProperties>& GetDisplays() const { return m_displays; }

private:
    std::vector<VisDisplayProperties> m_displays;
};
