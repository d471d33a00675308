#pragma once

#include "core/Export.h"
#include "platform/devcore/QoAtomicType.h"

/// Turns the navigation that is bound to one device component on or off. The navigation behaviour is one.
class PELORN_EXPORT QoSUIComponentSwitch {
public:
    virtual void ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iIndex) = 0;

protected:
    ~QoSUIComponentSwitch() = default;
};
