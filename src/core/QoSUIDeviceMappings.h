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

    /// Where a file has the tracker mapping at this position of GetTrackerMappings, counted from 1; empty for one made
    /// in code. Two mappings alike may stand in two places.
    KryUnicodeString PlaceOfTrackerMapping(int iPosition) const {
        return m_trackerPlaces.at(static_cast<std::size_t>(iPosition) - 1);
    }

private:
    KryListValTrackerMapping m_trackerMappings;
    KryListValAnalogMapping m_analogMappings;
    KryListValButtonMapping m_buttonMappings;
    std::vector<KryUnicodeString> m_trackerPlaces; ///< one for each tracker mapping
};
