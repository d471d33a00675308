#pragma once

#include "platform/devcore/QoDeviceSample.h"
#include "platform/runcore/QoClock.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

/// The updates of a device whose events wait for a frame, reduced to what the frame needs: every button and analog
/// change in order, and of what was posted only the newest pose of each tracker before each button change and after
/// the last, and the newest repeat of each held button and of each analog that keeps its value. However fast a device
/// reports, it holds no more than a few entries for each change that waits.
class QoDeviceBacklog {
public:
    struct Update {
        QoTicks time = 0;
        std::uint64_t number = 0;    ///< counted by the device, from 1 for its first update
        std::size_t sampleCount = 0; ///< its samples, which follow those of the updates before it
        bool unplugged = false;
        /// Made on the thread that steps the frames, whose every update and sample is heard.
        bool isFed = false;
    };

    /// A sample that makes an event, and whether a newer one of its channel may take its place while it waits.
    struct Change {
        QoDeviceSample sample;
        bool isReplaceable = false;
    };

    /// Appends an update of samples that each make an event. A replaceable sample replaces the one of its channel that
    /// still waits, unless a sample of that channel that may not be replaced came between, or, for a pose, a button
    /// sample that may not. A posted update left with
    /// nothing to raise is let go of, unless it is the last or tells of the unplugging: a later one tells as much.
    /// @param iUpdate its sampleCount is that of iChanges
    void Append(Update iUpdate, std::span<const Change> iChanges);

    /// Moves the updates numbered up to iLast into oTaken, in order and without what was replaced; false when there is
    /// none. oTaken's earlier content is dropped, and its storage kept for the next time.
    bool TakeUpTo(std::uint64_t iLast, QoDeviceBacklog& oTaken);

    /// @{
    /// Of a backlog that was taken, in which nothing is replaced.
    const std::vector<Update>& Updates() const { return m_updates; }
    std::span<const QoDeviceSample> Samples() const { return m_samples; }
    /// @}

    /// How many updates and samples it holds, those replaced and those let go of but not yet dropped included.
    std::size_t StoredCount() const { return m_updates.size() + m_samples.size(); }

private:
    /// A tracker's pose, or a button's repeat.
    using Channel = std::pair<QoAtomicType::Type, QoAtomicID>;

    void Push(const QoDeviceSample& iSample, bool iIsReplaceable);
    /// Drops what was replaced, and the updates left with nothing to raise.
    void Compact();
    bool IsWorthCompacting() const;

    std::vector<Update> m_updates;
    std::vector<QoDeviceSample> m_samples; ///< a replaced one is left as an invalid sample until the next Compact
    std::size_t m_replacedCount = 0;
    /// Where, in m_samples, the samples wait that a newer one of their channel replaces.
    std::map<Channel, std::size_t> m_replaceable;
};
