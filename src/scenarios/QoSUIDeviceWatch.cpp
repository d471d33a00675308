/*
 * Turns changes in the state of devices, trackers and other needs into single messages to the
 * error handler. News reaches it in three ways: change events of the watched handles, calls that a
 * set-up makes every frame, and the device manager's plugged event while a device is awaited. Each
 * way compares the news with remembered state and reports only a transition. The list of unplugged
 * devices is shared: the change events keep it, and the tracker reports consult it to stay quiet
 * while the whole device is gone.
 */
#include "scenarios/QoSUIDeviceWatch.h"

#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/devcore/QoDeviceManager.h"

#include <algorithm>
#include <utility>

namespace {

// Without a handler the message is dropped, yet the callers still update their state, so it is not
// told later. The last number passed to RecordError is the count of texts that follow it, here
// one.
void Record(const char* iKey, KryErrorType iType, const KryUnicodeString& iAlias) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(iKey, iType, 0, 1, iAlias);
}

void Record(const char* iKey, KryErrorType iType, const KryUnicodeString& iName, const KryUnicodeString& iMoved) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(iKey, iType, 0, 2, iName, iMoved);
}

void Record(const char* iKey, KryErrorType iType, const KryUnicodeString& iAlias, const KryUnicodeString& iTracker,
            const KryUnicodeString& iMoved) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(iKey, iType, 0, 3, iAlias, iTracker, iMoved);
}

void RecordAwaited(const KryUnicodeString& iName, const KryUnicodeString& iMoved, const KryUnicodeString& iRemedy) {
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance())
        handler->RecordError(QoSUIErrorKey::kDeviceAwaited, KryErrorType::Warning, 0, 3, iName, iMoved, iRemedy);
}

} // namespace

QoUnknownPtr<QoSUIDeviceWatch> QoSUIDeviceWatch::Create(const QoDeviceHandles& iDevices) {
    return qoAdopt(new QoSUIDeviceWatch(iDevices));
}

QoSUIDeviceWatch::QoSUIDeviceWatch(const QoDeviceHandles& iDevices) {
    for (const QoUnknownPtr<QoDeviceHandle>& device : iDevices) {
        // Empty handles are skipped here, since Watch dereferences what it is given.
        if (device && std::ranges::find(m_watched, device.Get()) == m_watched.end())
            Watch(device);
    }
}

void QoSUIDeviceWatch::Watch(const QoUnknownPtr<QoDeviceHandle>& iDevice) {
    m_watched.push_back(iDevice.Get());
    const KryUnicodeString alias = iDevice->GetAlias();
    // The raw pointer serves the handler below as an identity to compare, and is never
    // dereferenced there.
    const QoDeviceHandle* const device = iDevice.Get();
    // One unplugged after the set-up opened it and before it started is told now, so that its return follows a loss.
    if (!iDevice->IsPlugged()) {
        m_unplugged.push_back(device);
        Record(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, alias);
    }
    // The handler holds the watch weakly, since a listener to the same news may end the set-up.
    const auto onChange = [weakThis = QoWeakPtr<QoSUIDeviceWatch>(this), alias,
                           device](const QoDeviceHandleEvtArgs& iArgs) {
        QoSUIDeviceWatch* const watch = weakThis.Get();
        if (!watch)
            return;
        if (iArgs.GetChange() == QoDeviceChange::Unplugged) {
            // Told already when the watch began, if the news was still on its way then.
            if (std::ranges::find(watch->m_unplugged, device) != watch->m_unplugged.end())
                return;
            watch->m_unplugged.push_back(device);
            Record(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, alias);
        } else if (iArgs.GetChange() == QoDeviceChange::Replugged) {
            // Clearing the mark lets the next unplugging be told, and lets NoteTracker report this
            // device's trackers again.
            std::erase(watch->m_unplugged, device);
            Record(QoSUIErrorKey::kDeviceBack, KryErrorType::Information, alias);
        }
    };
    m_subscriptions.emplace_back(iDevice, QoDeviceHandleEvents::QoDeviceChanged(),
                                 qoFunctionHandler<QoDeviceHandleEvtArgs>(onChange));
}

// Being in m_lostTrackers is what marks a tracker as told lost. Poses of yes, no, no, yes over
// four frames give nothing, a loss, nothing, a return. A tracker that fails only while its device
// is unplugged is not entered, so its recovery is silent too; if it still has no pose after the
// device returns, the next call tells the loss.
void QoSUIDeviceWatch::NoteTracker(const QoDeviceHandle& iDevice, const KryUnicodeString& iTracker,
                                   const KryUnicodeString& iMoved, bool iHasPose) {
    const std::pair key(&iDevice, iTracker);
    const auto lost = m_lostTrackers.find(key);
    if (iHasPose) {
        if (lost == m_lostTrackers.end())
            return;
        // Uses the words stored at the loss rather than iMoved, so that both messages name the
        // same thing. It has to come before the erase, which destroys them.
        Record(QoSUIErrorKey::kTrackerBack, KryErrorType::Information, iDevice.GetAlias(), iTracker, lost->second);
        m_lostTrackers.erase(lost);
    } else if (lost == m_lostTrackers.end() && std::ranges::find(m_unplugged, &iDevice) == m_unplugged.end()) {
        Record(QoSUIErrorKey::kTrackerLost, KryErrorType::Warning, iDevice.GetAlias(), iTracker, iMoved);
        m_lostTrackers.emplace(key, iMoved);
    }
}

bool QoSUIDeviceWatch::HasPose(const QoDeviceHandle& iDevice, QoAtomicID iID) {
    return iDevice.TrackerConnected(iID) && !iDevice.TrackerRefused(iID);
}

bool QoSUIDeviceWatch::NoteTracker(const QoDeviceHandle& iDevice, QoAtomicID iID, const KryUnicodeString& iTracker,
                                   const KryUnicodeString& iMoved) {
    const bool hasPose = HasPose(iDevice, iID);
    NoteTracker(iDevice, iTracker, iMoved, hasPose);
    return hasPose;
}

// The first sighting only enters the alias. Calls with false, true, false, false, true give
// nothing, nothing, a loss, nothing, a return.
void QoSUIDeviceWatch::NoteDevice(const KryUnicodeString& iAlias, bool iIsPlugged) {
    const auto noted = m_notedDevices.find(iAlias);
    if (noted == m_notedDevices.end()) {
        if (iIsPlugged)
            m_notedDevices.emplace(iAlias, true);
        return;
    }
    // Stores the new state and compares the old one in a single step; equal states mean that there
    // is no news.
    if (std::exchange(noted->second, iIsPlugged) == iIsPlugged)
        return;
    if (iIsPlugged)
        Record(QoSUIErrorKey::kDeviceBack, KryErrorType::Information, iAlias);
    else
        Record(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, iAlias);
}

// When the device opens at once, iTakeUp runs before this returns.
void QoSUIDeviceWatch::Open(QoSUIBuiltInDevice iDevice, TakeUp iTakeUp) {
    if (const QoUnknownPtr<QoDeviceHandle> device = iDevice.open()) {
        Watch(device);
        iTakeUp(device);
        return;
    }
    // Must precede the next line, which moves the texts out of iDevice.
    RecordAwaited(iDevice.name, iDevice.moved, iDevice.remedy);
    // One subscription serves all awaited devices, so it is made only when there is none yet.
    m_awaited.push_back({std::move(iDevice), std::move(iTakeUp)});
    if (!m_plugged)
        m_plugged = QoDeviceManager::GetInstance()->Plugged().Subscribe(this, &QoSUIDeviceWatch::OnPlugged);
}

void QoSUIDeviceWatch::OnPlugged(const QoUnknownPtr<QoSimulatedDevice>& /*iDevice*/) {
    // The newcomer may serve a device at another address, or under this one through an exported service, so each
    // awaited device is looked for anew. Opening one may export it, which is news of the same kind.
    if (m_isOpening)
        return;
    // A takeUp call may release the last outside reference to this watch, while the loop still
    // needs its members afterwards.
    const auto keepAlive = qoRetain(this);
    for (std::size_t index = 0; index < m_awaited.size();) {
        // Raised around open alone, so that plugged news arriving during takeUp is still handled.
        m_isOpening = true;
        const QoUnknownPtr<QoDeviceHandle> device = m_awaited[index].device.open();
        m_isOpening = false;
        if (!device) {
            // The index advances only past a device that stays. With A, B and C awaited and only B
            // opening, A moves it to 1, B is erased there, and C slides into place 1 for the next
            // round. The size is read anew each round, since takeUp may call Open and append.
            ++index;
            continue;
        }
        // Taken from the list first, since the set-up that takes the device up may end meanwhile.
        const Awaited awaited = std::move(m_awaited[index]);
        m_awaited.erase(m_awaited.begin() + static_cast<std::ptrdiff_t>(index));
        Watch(device);
        Record(QoSUIErrorKey::kDeviceCame, KryErrorType::Information, awaited.device.name, awaited.device.moved);
        awaited.takeUp(device);
    }
    // With nothing left to wait for, the news is no longer needed; a later Open subscribes again.
    if (m_awaited.empty())
        m_plugged.Reset();
}

// Unlike NoteDevice, this tells an absence on the very first call. Calls with false, false, true
// give a warning, nothing, then the arrival; a first call with true gives nothing.
void QoSUIDeviceWatch::NoteAwaited(const KryUnicodeString& iName, const KryUnicodeString& iMoved,
                                   const KryUnicodeString& iRemedy, bool iIsThere) {
    // One not noted yet counts as there, so that its first absence is told.
    const auto noted = m_awaitedNeeds.try_emplace(iName, true).first;
    if (std::exchange(noted->second, iIsThere) == iIsThere)
        return;
    if (iIsThere)
        Record(QoSUIErrorKey::kDeviceCame, KryErrorType::Information, iName, iMoved);
    else
        RecordAwaited(iName, iMoved, iRemedy);
}
