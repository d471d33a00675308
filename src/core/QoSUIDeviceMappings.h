#pragma once

#include "platform/ifacekit/QoISUIDeviceMappings.h"

#include <vector>

/// Which device component drives what, as a configuration says it. It answers QoISUIDeviceMappings.
class QoSUIDeviceMappings final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIDeviceMappings, KryBaseUnknown)

public:
    /// @param iPlace where a file has the mapping, such as "room.xml, line 12"; empty for one made in code
    void AddTrackerMapping(const TrackerMapping& iMapping, const KryUnicodeString& iPlace = {}) {
        m_trackerMappings.Append(iMapping);
        m_trackerPlaces.push_back(iPlace);
    }
    void AddAnalogMapping(const AnalogMapping& iMapping) { m_analogMappings.Append(iMapping); }
    void AddButtonMapping(const ButtonMapping& iMapping) { m_buttonMappings.Append(iMapping); }

    const KryListValTrackerMapping& GetTrackerMappings() const { return m_trackerMappings; }
    const KryListValAnalogMapping& GetAnalogMappings() const { return m_analogMappings; }
    const KryListValButtonMapping& GetButtonMappings() const { return m_buttonMappings; }

    /// Where a file has the first mapping equal to this one; empty when none does.
    KryUnicodeString PlaceOf(const TrackerMapping& iMapping) const {
        const int position = m_trackerMappings.Locate(iMapping);
        return position > 0 ? m_trackerPlaces[static_cast<std::size_t>(position) - 1] : KryUnicodeString();
    }

private:
    KryListValTrackerMapping m_trackerMappings;
    KryListValAnalogMapping m_analogMappings;
    KryListValButtonMapping m_buttonMappings;
    std::vector<KryUnicodeString> m_trackerPlaces; ///< one for each tracker mapping
};
