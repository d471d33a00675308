#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/visbase/multipipe/VisMultipipeConfiguration.h"

class Kry3DViewpoint;
class KryGraphicWindow;

/// The displays of a viewer that has a multipipe configuration. In multipipe mode each has a window, and a slave of
/// each of the viewer's 3D viewpoints. Displays count from 0.
class VisMultipipeData {
public:
    struct Size {
        int width = 0;
        int height = 0;

        constexpr bool operator==(const Size&) const = default;
    };

    /// @param iConfiguration with at least one display
    explicit VisMultipipeData(VisMultipipeConfiguration iConfiguration) : m_configuration(std::move(iConfiguration)) {}

    const VisMultipipeConfiguration& GetConfiguration() const { return m_configuration; }

    /// 0 outside multipipe mode.
    int GetDisplayWindowCount() const { return static_cast<int>(m_displays.size()); }
    /// Null when there is no such window.
    KryGraphicWindow* GetDisplayWindow(int iDisplay) const;
    /// -1 for a stranger.
    int GetDisplayIndex(const KryGraphicWindow* iWindow) const;
    /// The viewpoint that stands for the master on a display; null when there is none. At first it has the master's
    /// camera, and the master's bag as its only rep.
    Kry3DViewpoint* GetSlaveViewpoint(const Kry3DViewpoint* iMaster, int iDisplay) const;

    /// Whether the pictures go to a headset's compositor.
    bool GetCompositorMode() const { return m_compositorMode; }
    void SetCompositorMode(bool iOn) { m_compositorMode = iOn; }
    /// Of the offscreen picture, in pixels: the size that was set, or else the first display's.
    Size GetRenderSize() const;
    void SetRenderSize(const Size& iSize) { m_renderSize = iSize; }
    /// Whether the headset reads its picture from a render target of its own.
    bool GetRenderTargetFlag() const { return m_renderTargetFlag; }
    void SetRenderTargetFlag(bool iOn) { m_renderTargetFlag = iOn; }

private:
    friend class KryVuzViewer;

    struct Slave {
        QoWeakPtr<Kry3DViewpoint> master;
        QoUnknownPtr<Kry3DViewpoint> viewpoint;
    };

    struct Display {
        QoUnknownPtr<KryGraphicWindow> window;
        std::vector<Slave> slaves;
    };

    /// @param iMasters may hold nulls
    void OpenDisplays(KryGraphicWindow& ioVirtualWindow, std::initializer_list<Kry3DViewpoint*> iMasters);
    void CloseDisplays() { m_displays.clear(); }
    const Display* FindDisplay(int iDisplay) const;

    VisMultipipeConfiguration m_configuration;
    std::vector<Display> m_displays;
    bool m_compositorMode = false;
    QoOpt<Size> m_renderSize;
    bool m_renderTargetFlag = false;
};
