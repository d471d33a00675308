#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

#include <span>
#include <string_view>

class Stage;

/// One way of working in the scene: its hardware, and how an application gets its scenario.
struct SetUp {
    std::string_view name;
    /// Furnishes the stage, plugs in the devices and answers the scenario; null when it cannot be built.
    QoISUIScenario_var (*build)(Stage& ioStage);
    /// The file of examples/ that describes the room; empty for a set-up that takes none.
    std::string_view configuration = {};
};

std::span<const SetUp> SetUps();

/// Null for an unknown name.
const SetUp* FindSetUp(std::string_view iName);
