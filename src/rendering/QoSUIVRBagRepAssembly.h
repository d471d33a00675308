#pragma once

#include "rendering/QoSUIUncutBagRepAssembly.h"

/// Carries avatars, widgets and lasers: root, uncut filter, view-mode filter, material node, leaf.
class QoSUIVRBagRepAssembly final : public QoSUIUncutBagRepAssembly {
public:
    static QoUnknownPtr<QoSUIVRBagRepAssembly> Create();

private:
    QoSUIVRBagRepAssembly();
};
