#pragma once

#include "platform/devcore/headsets/QoHMDOverlay.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/runcore/QoClock.h"

#include <map>
#include <vector>

class QoOpenVRHandle;

/// Shows one picture at a time in an OpenVR headset, and fades it out over two seconds. The overlay of a name is
/// created when it is first shown, and kept until the manager dies.
class QoOverlayManager final : public QoRefCounted {
public:
    static QoUnknownPtr<QoOverlayManager> Create(QoUnknownPtr<QoOpenVRHandle> iOpenVRHandle);
    ~QoOverlayManager() override;

    /// A name without an overlay picture is ignored.
    void Show(const KryUnicodeString& iName);
    /// @param iTexID the picture's file; neither argument may be empty
    void AddOverlay(const KryUnicodeString& iName, const KryUnicodeString& iTexID);
    /// An overlay must be showing.
    void HideCurrent();
    void Step();

    /// In name order.
    std::vector<KryUnicodeString> OverlayNames() const;

private:
    using Overlays = std::map<KryUnicodeString, QoHMDOverlay>;

    explicit QoOverlayManager(QoUnknownPtr<QoOpenVRHandle> iDevice);

    const KryUnicodeString& FileOf(const KryUnicodeString& iName);

    QoUnknownPtr<QoOpenVRHandle> m_device;
    std::map<KryUnicodeString, KryUnicodeString> m_files; ///< also remembers the names that have none
    Overlays m_overlays;
    Overlays::iterator m_currentOverlay = m_overlays.end();
    QoTicks m_startTicks = 0;
    QoTicks m_lastUpdateTicks = 0;
    QoTicks m_targetDuration = 0;
};
