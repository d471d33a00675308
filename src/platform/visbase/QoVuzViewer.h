#pragma once

#include "platform/visbase/KryVuzViewer.h"

/// What the application around a viewer does for it.
class QoIVuzViewer : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIVuzViewer, KryBaseUnknown)

public:
    /// @{
    /// Tell the application that the viewer's picture goes to immersive displays, and that it no longer does.
    virtual void BeginImmersiveDisplay() = 0;
    virtual void EndImmersiveDisplay() = 0;
    /// @}

    /// @param iMode 0 leaves full screen
    virtual void SetFullScreen(int iMode) = 0;
};

using QoIVuzViewer_var = KryVar<QoIVuzViewer>;

/// Gives a viewer, on which it holds a reference, its QoIVuzViewer interface.
class QoVuzViewer final : public QoIVuzViewer {
    KRY_DECLARE_CLASS(QoVuzViewer, QoIVuzViewer)

public:
    explicit QoVuzViewer(KryVuzViewer& ioViewer) : m_viewer(&ioViewer) {}

    void BeginImmersiveDisplay() override { m_viewer->m_isImmersiveDisplay = true; }
    void EndImmersiveDisplay() override { m_viewer->m_isImmersiveDisplay = false; }
    void SetFullScreen(int iMode) override { m_viewer->SetFullScreen(iMode); }

private:
    QoUnknownPtr<KryVuzViewer> m_viewer;
};
