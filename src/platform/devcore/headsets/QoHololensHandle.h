#pragma once

#include "platform/devcore/headsets/QoHeadsetHandle.h"

/// A holographic headset reached over the network. It has the components of QoStandardLayouts::HeadAndHands.
class QoHololensHandle final : public QoHeadsetHandle {
    KRY_DECLARE_CLASS(QoHololensHandle, QoHeadsetHandle)

public:
    /// Null when no headset answers at that address.
    /// @param iSamplingPeriod milliseconds between samples
    static QoUnknownPtr<QoHololensHandle> Create(const KryUnicodeString& iAddress, unsigned int iSamplingPeriod);

    /// Tells the headset the point of the room at which holograms should be steadiest.
    void Focus(const KryMathPoint& iPoint);

private:
    explicit QoHololensHandle(QoUnknownPtr<QoSimulatedDevice> iHardware);
};
