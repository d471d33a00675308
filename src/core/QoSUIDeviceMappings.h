#pragma once

#include "platform/ifacekit/QoISUIDeviceMappings.h"

/// Which device component drives what, as a configuration says it. It answers QoISUIDeviceMappings.
class QoSUIDeviceMappings final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIDeviceMappings, KryBaseUnknown)

public:
    void AddTrackerMapping(const TrackerMapping& iMapping) { m_trackerMappings.Append(iMapping); }
    void AddAnalogMapping(const AnalogMapping& iMapping) { m_analogMappings.Append(iMapping); }
    void AddButtonMapping(const ButtonMapping& iMapping) { m_buttonMappings.Append(iMapping); }

    const KryListValTrackerMapping& GetTrackerMappings() const { return m_trackerMappings; }
    const KryListValAnalogMapping& GetAnalogMappings() const { return m_analogMappings; }
    const KryListValButtonMapping& GetButtonMappings() const { return m_buttonMappings; }

private:
    KryListValTrackerMapping m_trackerMappings;
    KryListValAnalogMapping m_analogMappings;
    KryListValButtonMapping m_buttonMappings;
};
