#pragma once

#include "platform/ifacekit/QoCameraData.h"
#include "platform/objkit/KryBaseUnknown.h"

/// The cameras of the host's document. Viewer's thread only.
class QoICameraServices : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoICameraServices, KryBaseUnknown)

public:
    /// Null while the host offers none.
    static QoUnknownPtr<QoICameraServices> GetInstance();
    /// The services stay the instance for as long as the host holds them.
    static void SetInstance(QoICameraServices* iServices);

    /// Appends the cameras that were recorded in VR or, without `iVR`, those that the desktop knows.
    virtual void GetCameras(bool iVR, KryListValQoCameraData& ioCameras) const = 0;
    virtual void CreateCamera(const KryUnicodeString& iIcon, const KryUnicodeString& iName,
                              const QoCameraData& iCamera) = 0;
    virtual void DeleteCamera(const KryUnicodeString& iName) = 0;
    /// Tells the host that a camera navigation has gone for good.
    virtual void Terminate() = 0;

    /// Whether the left grip opens the menu of the cameras, rather than the right.
    virtual bool UseAlternateMenuButton() const = 0;

    virtual void SetProductExploreMode(bool iOn) = 0;
};

using QoICameraServices_var = KryVar<QoICameraServices>;
