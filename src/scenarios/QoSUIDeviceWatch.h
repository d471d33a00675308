#pragma once

#include "core/QoSUICollections.h"
#include "platform/uitools/KryBexSubscription.h"

#include <map>
#include <vector>

class QoDeviceHandle;

/// Tells the user, through the error handler, of the devices that a running set-up opened: once each time one is
/// unplugged and once each time it is plugged in again, by the alias that the set-up gave it. A set-up keeps one for as
/// long as it runs, and whatever it holds of its devices goes on working meanwhile.
class QoSUIDeviceWatch final : public QoRefCounted {
public:
    /// A device listed twice is told of once. One that is unplugged already is told of at once.
    static QoUnknownPtr<QoSUIDeviceWatch> Create(const QoDeviceHandles& iDevices);

    /// For a set-up that reads a tracker every frame: tells once that it gives no pose, and once that it gives one
    /// again. While its device is unplugged, the report of the device says it all.
    /// @param iTracker which tracker of the device, in the user's words: "its tracker 0, the glasses"
    /// @param iMoved what stands still while it gives no pose: "the view"
    void NoteTracker(const QoDeviceHandle& iDevice, const KryUnicodeString& iTracker, const KryUnicodeString& iMoved,
                     bool iHasPose);

    /// For a device that sends no news of its own, such as a camera, which a set-up looks at every frame: tells once
    /// that it is unplugged, and once that it is plugged in again. One that has not been there yet is not told of.
    void NoteDevice(const KryUnicodeString& iAlias, bool iIsPlugged);

private:
    explicit QoSUIDeviceWatch(const QoDeviceHandles& iDevices);

    void Watch(const QoUnknownPtr<QoDeviceHandle>& iDevice);

    std::vector<KryBexSubscription> m_subscriptions;
    std::vector<const QoDeviceHandle*> m_watched;
    std::vector<const QoDeviceHandle*> m_unplugged;
    /// What each tracker that was told lost moves, by device and tracker.
    std::map<std::pair<const QoDeviceHandle*, KryUnicodeString>, KryUnicodeString> m_lostTrackers;
    /// Whether each device noted by its alias is plugged in, from the first time that it was.
    std::map<KryUnicodeString, bool> m_notedDevices;
};
