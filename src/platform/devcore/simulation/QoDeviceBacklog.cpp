#include "platform/devcore/simulation/QoDeviceBacklog.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

/// What may lie unused before it is dropped, beyond as much as there is in use: dropping costs a pass over the backlog,
/// so it is done once in so many updates at the least.
constexpr std::size_t kUnusedAllowance = 64;

} // namespace

void QoDeviceBacklog::Append(Update iUpdate, std::span<const Change> iChanges) {
    for (const Change& change : iChanges)
        Push(change.sample, change.isReplaceable);
    iUpdate.sampleCount = iChanges.size();
    m_updates.push_back(iUpdate);
    if (IsWorthCompacting())
        Compact();
}

bool QoDeviceBacklog::TakeUpTo(std::uint64_t iLast, QoDeviceBacklog& oTaken) {
    oTaken.m_updates.clear();
    oTaken.m_samples.clear();
    Compact();
    const auto firstLeft =
        std::ranges::find_if(m_updates, [iLast](const Update& iUpdate) { return iUpdate.number > iLast; });
    if (firstLeft == m_updates.begin())
        return false;
    if (firstLeft == m_updates.end()) {
        // The two swap their storage, so that a steady stream allocates nothing.
        std::swap(m_updates, oTaken.m_updates);
        std::swap(m_samples, oTaken.m_samples);
        m_replaceable.clear();
        return true;
    }
    // Another thread has posted since: its updates stay for the next call.
    const std::size_t sampleCount = std::transform_reduce(m_updates.begin(), firstLeft, std::size_t{0}, std::plus<>(),
                                                          [](const Update& iUpdate) { return iUpdate.sampleCount; });
    const auto firstSampleLeft = m_samples.begin() + static_cast<std::ptrdiff_t>(sampleCount);
    oTaken.m_updates.assign(m_updates.begin(), firstLeft);
    oTaken.m_samples.assign(m_samples.begin(), firstSampleLeft);
    m_updates.erase(m_updates.begin(), firstLeft);
    m_samples.erase(m_samples.begin(), firstSampleLeft);
    for (auto waiting = m_replaceable.begin(); waiting != m_replaceable.end();) {
        if (waiting->second < sampleCount) {
            waiting = m_replaceable.erase(waiting);
        } else {
            waiting->second -= sampleCount;
            ++waiting;
        }
    }
    return true;
}

void QoDeviceBacklog::Push(const QoDeviceSample& iSample, bool iIsReplaceable) {
    const Channel channel(iSample.type, iSample.channel);
    const auto waiting = m_replaceable.find(channel);
    if (iIsReplaceable) {
        if (waiting != m_replaceable.end()) {
            m_samples[waiting->second].type = QoAtomicType::INVALID;
            ++m_replacedCount;
        }
        m_replaceable[channel] = m_samples.size();
    } else {
        // A change, or a fed sample, keeps the sample of its channel that came before it.
        if (waiting != m_replaceable.end())
            m_replaceable.erase(waiting);
        // A press or a release keeps the newest poses before it, so that it is heard where it was made.
        if (iSample.type == QoAtomicType::BUTTON)
            std::erase_if(m_replaceable,
                          [](const auto& iWaiting) { return iWaiting.first.first == QoAtomicType::TRACKER; });
    }
    m_samples.push_back(iSample);
}

void QoDeviceBacklog::Compact() {
    if (m_replacedCount == 0 && m_updates.size() <= 1)
        return;
    std::size_t read = 0;
    std::size_t write = 0;
    std::size_t keptUpdates = 0;
    for (std::size_t index = 0; index < m_updates.size(); ++index) {
        Update update = m_updates[index];
        const std::size_t firstWritten = write;
        for (const std::size_t end = read + update.sampleCount; read < end; ++read) {
            const QoDeviceSample& sample = m_samples[read];
            if (sample.type == QoAtomicType::INVALID)
                continue;
            if (const auto waiting = m_replaceable.find({sample.type, sample.channel});
                waiting != m_replaceable.end() && waiting->second == read)
                waiting->second = write;
            m_samples[write++] = sample;
        }
        update.sampleCount = write - firstWritten;
        if (update.sampleCount > 0 || update.unplugged || update.isFed || index + 1 == m_updates.size())
            m_updates[keptUpdates++] = update;
    }
    m_updates.resize(keptUpdates);
    m_samples.resize(write);
    m_replacedCount = 0;
}

bool QoDeviceBacklog::IsWorthCompacting() const {
    const std::size_t inUse = m_samples.size() - m_replacedCount;
    // Each update that is kept holds a sample in use, but for the last and the one that tells of the unplugging.
    const std::size_t surplusUpdates = m_updates.size() > inUse + 2 ? m_updates.size() - inUse - 2 : 0;
    return m_replacedCount + surplusUpdates > inUse + kUnusedAllowance;
}
