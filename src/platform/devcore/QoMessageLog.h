#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <utility>
#include <vector>

/// One thing that is wrong with the description of a device.
struct QoMessage {
    KryUnicodeString subject; ///< which device
    KryUnicodeString reason;
    KryUnicodeString where = {}; ///< where a file describes the device, such as "room.xml, line 12"; empty for code
};

/// The messages that reading and completing device configurations gave, oldest first.
class QoMessageLog {
public:
    void Add(QoMessage iMessage) { m_messages.push_back(std::move(iMessage)); }
    const std::vector<QoMessage>& Messages() const { return m_messages; }

private:
    std::vector<QoMessage> m_messages;
};
