/*
 * Checks that product explore mode follows the behaviour's own activation, with or without camera
 * services.
 */
#include "navigation/cameras/QoProductExploreBehaviour.h"
#include "platform/ifacekit/QoMemoryCameraServices.h"

#include <gtest/gtest.h>

TEST(ProductExplore, SwitchesTheHostsModeOnlyWhenItsOwnStateChanges) {
    auto host = QoMemoryCameraServices::Install();
    const auto explore = QoProductExploreBehaviour::Create();
    EXPECT_EQ(explore->Activate(), S_OK);
    EXPECT_TRUE(host->IsProductExploreMode());
    EXPECT_EQ(explore->Deactivate(), S_OK);
    EXPECT_FALSE(host->IsProductExploreMode());

    host->SetProductExploreMode(true);
    EXPECT_EQ(explore->Deactivate(), E_FAIL);
    EXPECT_TRUE(host->IsProductExploreMode());

    host.Reset();
    EXPECT_EQ(explore->Activate(), S_OK) << "also without camera services";
    host = QoMemoryCameraServices::Install();
    // The behaviour still counts as active from the call without services, so this fails and
    // leaves the new host's mode alone.
    EXPECT_EQ(explore->Activate(), E_FAIL);
    EXPECT_FALSE(host->IsProductExploreMode());
}
