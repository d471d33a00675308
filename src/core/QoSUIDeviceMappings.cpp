/*
 * Lets callers that know only QoISUIDeviceMappings read a QoSUIDeviceMappings: the tie passes each
 * getter on to its target and returns the target's own lists by reference, without copying them.
 */
#include "core/QoSUIDeviceMappings.h"

#include "platform/objkit/KryModeler.h"

namespace {

template <class Impl>
class QoISUIDeviceMappingsTie : public KryTie<Impl, QoISUIDeviceMappings> {
    const KryListValTrackerMapping& GetTrackerMappings() const override { return this->Target().GetTrackerMappings(); }
    const KryListValAnalogMapping& GetAnalogMappings() const override { return this->Target().GetAnalogMappings(); }
    const KryListValButtonMapping& GetButtonMappings() const override { return this->Target().GetButtonMappings(); }
};

} // namespace

QO_BIND_TIE(QoISUIDeviceMappings, QoSUIDeviceMappings);
