#pragma once

#include "platform/objkit/Check.h"
#include "setups/SetUps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

/// What random input has to bring about, for a test to have tried anything.
enum class Feat { ViewMoved, RoomMoved, MenuShown, MenuItemPressed, Teleported, Jumped, Grabbed, ModelMoved };

/// One of the host's set-ups, or a variant of it that runs other behaviours.
struct Rig {
    std::string_view name;
    /// The host's set-up of the same name by default.
    SetUp setUp = *FindSetUp(name);
    /// An environment variable to set.
    const char* variable = nullptr;
    /// Its scenario can be activated only once.
    bool servesOnce = false;
    /// A drag hands the tracker's whole matrix to the room, even one that is not rigid.
    bool roomCopiesTracker = false;
    std::vector<Feat> feats = {};
    /// How the checks begin that this scenario fails by design, as when a tracker is lost.
    std::vector<std::string_view> complaints = {};
};

const std::vector<Rig>& Rigs();

/// As a test's name may hold it.
std::string NameOfRig(const testing::TestParamInfo<Rig>& iRig);
void PrintTo(const Rig& iRig, std::ostream* oStream);

/// Prepares the process for a rig's stage.
class RigTest : public testing::TestWithParam<Rig> {
protected:
    RigTest();
    ~RigTest() override;

private:
    KryCheck::Handler m_failTheTest;
    /// One report of each is enough, since most would come back in every frame.
    std::set<std::string> m_reported;
};
