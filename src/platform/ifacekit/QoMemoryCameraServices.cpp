/*
 * Keeps cameras in one in-memory list, in order of arrival, with a flag on each record that tells
 * VR cameras from desktop ones.
 */
#include "platform/ifacekit/QoMemoryCameraServices.h"

QoUnknownPtr<QoMemoryCameraServices> QoMemoryCameraServices::Install() {
    auto services = qoAdopt(new QoMemoryCameraServices);
    SetInstance(services.Get());
    return services;
}

void QoMemoryCameraServices::GetCameras(bool iVR, KryListValQoCameraData& ioCameras) const {
    for (const Record& record : m_records) {
        // With one camera of each kind, true appends one and false appends both; what the list
        // already held stays.
        if (record.madeInVR || !iVR)
            ioCameras.Append(record.camera);
    }
}

void QoMemoryCameraServices::CreateCamera(const KryUnicodeString& /*iIcon*/, const KryUnicodeString& iName,
                                          const QoCameraData& iCamera) {
    m_records.push_back({.camera = iCamera, .madeInVR = true});
    // The name argument replaces the one in the copied data, and DeleteCamera matches on it.
    m_records.back().camera.name = iName;
}

void QoMemoryCameraServices::DeleteCamera(const KryUnicodeString& iName) {
    std::erase_if(m_records, [&iName](const Record& iRecord) { return iRecord.camera.name == iName; });
}

void QoMemoryCameraServices::AddDesktopCamera(QoCameraData iCamera) {
    m_records.push_back({.camera = std::move(iCamera), .madeInVR = false});
}
