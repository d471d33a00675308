/*
 * Boxes a list of cameras, unboxes it again, and checks that boxes compare by content and that
 * foreign values are refused.
 */
#include "core/KryBoxingOfKryListValQoCameraData.h"
#include "platform/streamkit/QoBoxer.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace {

using Boxing = KryBoxingOfKryListValQoCameraData;

const KryListValQoCameraData kCameras{{QoCameraType::Standing, "door", {1, 2, 3}, {0, 1, 0}, {0, 0, 1}}};

TEST(CameraDataBoxing, CarriesAndComparesAList) {
    const KryIBexValues_var box = Boxing::Box(kCameras);
    KryListValQoCameraData cameras;
    EXPECT_EQ(Boxing::Unbox(box, cameras), S_OK);
    EXPECT_EQ(cameras, kCameras);
    EXPECT_TRUE(box->Equals(Boxing::Box(cameras)));
    // The list counts from 1, so this changes its only camera, and the earlier box must no longer
    // equal a new one.
    cameras[1].origin.x = 7;
    EXPECT_FALSE(box->Equals(Boxing::Box(cameras)));
}

TEST(CameraDataBoxing, RefusesOtherValuesAndBinaryStreams) {
    for (const KryBaseUnknown_var& other : {KryBaseUnknown_var(), KryBoxingOfint::Box(1)}) {
        KryListValQoCameraData cameras = kCameras;
        EXPECT_EQ(Boxing::Unbox(other, cameras), E_FAIL);
        // A refused unboxing must leave the caller's list as it was, for a null value as well as
        // for a boxed int.
        EXPECT_EQ(cameras, kCameras);
        EXPECT_FALSE(KryIBexValues_var(Boxing::Box(kCameras))->Equals(other));
    }
    const ExpectedChecks checks{"Should not be called"};
    EXPECT_EQ(KryBexKryListValQoCameraDataBinaryUnstreamer(), nullptr);
}

} // namespace
