#pragma once

#include "core/QoSUICollections.h"
#include "platform/devcore/QoAtomicType.h"
#include "platform/uitools/KryBexSubscription.h"

#include <functional>
#include <map>
#include <vector>

class QoDeviceHandle;
class QoEventSubscription;
class QoSimulatedDevice;

/// A device that a set-up describes and opens by itself, rather than from a file.
struct QoSUIBuiltInDevice {
    /// In the user's words, with where it is looked for, as a sentence starts: "The VRPN device of the suit (service
    /// "User0" on localhost, port 3883)".
    KryUnicodeString name;
    /// What stands still without it: "the body of the user".
    KryUnicodeString moved;
    /// Null while the device cannot be opened.
    std::function<QoUnknownPtr<QoDeviceHandle>()> open;
    /// What the user is to do, as a sentence starts.
    KryUnicodeString remedy = "Plug it in and switch it on, or start its server at that address";
};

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

    /// Whether the device gives a pose for where its tracker is now: a sample dropped as beyond what any device reports
    /// leaves the pose before it, and counts as none.
    static bool HasPose(const QoDeviceHandle& iDevice, QoAtomicID iID);

    /// The same for a tracker of the device by its id, which has a pose as HasPose tells.
    /// @return whether the tracker has such a pose
    bool NoteTracker(const QoDeviceHandle& iDevice, QoAtomicID iID, const KryUnicodeString& iTracker,
                     const KryUnicodeString& iMoved);

    /// For a device that sends no news of its own, such as a camera, which a set-up looks at every frame: tells once
    /// that it is unplugged, and once that it is plugged in again. One that has not been there yet is not told of.
    void NoteDevice(const KryUnicodeString& iAlias, bool iIsPlugged);

    /// Given a device that a set-up opened by itself, as soon as it opens.
    using TakeUp = std::function<void(const QoUnknownPtr<QoDeviceHandle>&)>;

    /// Opens a device that the set-up describes itself, and watches it as those given at creation. One that cannot be
    /// opened yet is told of once; it is opened as soon as a device is plugged in that lets it, and told of once as
    /// come. Either way iTakeUp is given it when it opens, now or later, with the latest values of its hardware. Only
    /// for the thread that steps the frames.
    ///
    ///     m_watch->Open(SuitDevice(), [this](const QoUnknownPtr<QoDeviceHandle>& iDevice) { m_suit = iDevice; });
    void Open(QoSUIBuiltInDevice iDevice, TakeUp iTakeUp);

    /// For what a set-up needs beside its devices, which sends no news, such as a headset's link, and which the set-up
    /// looks at every frame: tells once that it is missing, from the first time on, and once that it is there again.
    /// @param iName as a sentence starts: "The remoting link to the headset at "10.0.0.2""
    /// @param iMoved what stands still without it: "the holographic view"
    /// @param iRemedy what the user is to do, as a sentence starts: "Start the remoting on the headset"
    void NoteAwaited(const KryUnicodeString& iName, const KryUnicodeString& iMoved, const KryUnicodeString& iRemedy,
                     bool iIsThere);

private:
    struct Awaited {
        QoSUIBuiltInDevice device;
        TakeUp takeUp;
    };

    explicit QoSUIDeviceWatch(const QoDeviceHandles& iDevices);

    void Watch(const QoUnknownPtr<QoDeviceHandle>& iDevice);
    void OnPlugged(const QoUnknownPtr<QoSimulatedDevice>& iDevice);

    std::vector<KryBexSubscription> m_subscriptions;
    std::vector<const QoDeviceHandle*> m_watched;
    std::vector<const QoDeviceHandle*> m_unplugged;
    /// What each tracker that was told lost moves, by device and tracker.
    std::map<std::pair<const QoDeviceHandle*, KryUnicodeString>, KryUnicodeString> m_lostTrackers;
    /// Whether each device noted by its alias is plugged in, from the first time that it was.
    std::map<KryUnicodeString, bool> m_notedDevices;
    /// The devices opened by the set-up that have not opened yet, in the order of opening.
    std::vector<Awaited> m_awaited;
    /// Only while a device is awaited.
    QoUnknownPtr<QoEventSubscription> m_plugged;
    bool m_isOpening = false;
    /// Whether each need noted by its name is there.
    std::map<KryUnicodeString, bool> m_awaitedNeeds;
};
