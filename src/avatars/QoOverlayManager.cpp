#include "avatars/QoOverlayManager.h"

#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/runcore/QoScheduler.h"

namespace {

constexpr QoTicks QO_MIN_DELAY_BEETWEEN_OVL_UPDATES = 50;
constexpr QoTicks kFadeDuration = 2000;

} // namespace

QoUnknownPtr<QoOverlayManager> QoOverlayManager::Create(QoUnknownPtr<QoOpenVRHandle> iOpenVRHandle) {
    if (!QO_CHECK(iOpenVRHandle.Get()))
        return {};
    return qoAdopt(new QoOverlayManager(std::move(iOpenVRHandle)));
}

QoOverlayManager::QoOverlayManager(QoUnknownPtr<QoOpenVRHandle> iDevice) : m_device(std::move(iDevice)) {}

QoOverlayManager::~QoOverlayManager() {
    if (m_currentOverlay != m_overlays.end())
        HideCurrent();
    for (const auto& [name, overlay] : m_overlays)
        m_device->DeleteOverlay(overlay);
}

void QoOverlayManager::Show(const KryUnicodeString& iName) {
    const KryUnicodeString& file = FileOf(iName);
    if (file.IsEmpty())
        return;
    if (!m_overlays.contains(iName))
        AddOverlay(iName, file);
    if (m_currentOverlay != m_overlays.end())
        HideCurrent();

    const auto newCurrentOverlay = m_overlays.find(iName);
    if (!QO_CHECK(newCurrentOverlay!=m_overlays.end()))
        return;
    newCurrentOverlay->second.visible = true;
    m_device->UpdateOverlays(newCurrentOverlay->second);
    m_currentOverlay = newCurrentOverlay;
    m_startTicks = m_lastUpdateTicks = QoScheduler::GetInstance()->GetTicks();
    m_targetDuration = kFadeDuration;
}

const KryUnicodeString& QoOverlayManager::FileOf(const KryUnicodeString& iName) {
    const auto [entry, isNew] = m_files.try_emplace(iName);
    if (isNew)
        entry->second = Qo3DRepHelpers::qoOverlayFile(iName);
    return entry->second;
}

void QoOverlayManager::AddOverlay(const KryUnicodeString& iName, const KryUnicodeString& iTexID) {
    QO_ASSERT(iName.GetLengthInChar());
    QO_ASSERT(iTexID.GetLengthInChar());
    const auto ovlCheck = m_overlays.find(iName);
    if (!QO_CHECK(ovlCheck == m_overlays.end()))
        return;
    if (QoHMDOverlay overlay = m_device->CreateOverlay(iTexID); overlay.id != 0)
        m_overlays.emplace(iName, std::move(overlay));
}

void QoOverlayManager::HideCurrent() {
    QO_ASSERT(m_currentOverlay!=m_overlays.end());
    QoHMDOverlay& overlay = std::exchange(m_currentOverlay, m_overlays.end())->second;
    overlay.alpha = 1.0F;
    overlay.visible = false;
    m_device->UpdateOverlays(overlay);
    m_startTicks = m_lastUpdateTicks = m_targetDuration = 0;
}

void QoOverlayManager::Step() {
    if (m_currentOverlay == m_overlays.end() || !QO_CHECK(m_targetDuration>=2*QO_MIN_DELAY_BEETWEEN_OVL_UPDATES))
        return;

    const QoTicks now = QoScheduler::GetInstance()->GetTicks();
    const QoTicks elapsed = now - m_startTicks;
    if (elapsed >= m_targetDuration) {
        HideCurrent();
    } else if (now - m_lastUpdateTicks > QO_MIN_DELAY_BEETWEEN_OVL_UPDATES) {
        QoHMDOverlay& overlay = m_currentOverlay->second;
        overlay.alpha = 1.0F - static_cast<float>(elapsed) / static_cast<float>(m_targetDuration);
        m_device->UpdateOverlays(overlay);
        m_lastUpdateTicks = now;
    }
}

std::vector<KryUnicodeString> QoOverlayManager::OverlayNames() const {
    std::vector<KryUnicodeString> names;
    names.reserve(m_overlays.size());
    for (const auto& [name, overlay] : m_overlays)
        names.push_back(name);
    return names;
}
