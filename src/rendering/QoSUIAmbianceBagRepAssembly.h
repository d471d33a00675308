#pragma once

#include "rendering/QoSUIUncutBagRepAssembly.h"

/// Carries the 3D ambiance: root, uncut filter, material node, leaf.
class QoSUIAmbianceBagRepAssembly final : public QoSUIUncutBagRepAssembly {
public:
    static QoUnknownPtr<QoSUIAmbianceBagRepAssembly> Create();

private:
    QoSUIAmbianceBagRepAssembly();
};
