/*
 * Checks that boxed values and the dictionary built on them keep to the exact type stored, with no
 * conversion between numbers. Mismatches are a failure code from Unbox, an empty result from Find
 * and the end of the program from Get.
 */
#include "platform/streamkit/QoDictionary.h"

#include <gtest/gtest.h>

TEST(Boxing, OpensAndEqualsOnlyABoxOfTheSameType) {
    const KryBaseUnknown_var one = KryBoxingOfint::Box(1);
    double number = 7.0;
    EXPECT_EQ(KryBoxingOfdouble::Unbox(one, number), E_FAIL);
    EXPECT_EQ(KryBoxingOfdouble::Unbox(NULL_var, number), E_FAIL);
    // A failed Unbox leaves the caller's variable as it was.
    EXPECT_EQ(number, 7.0);

    const KryIBexValues_var box = one;
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Equals(KryBoxingOfint::Box(1)));
    EXPECT_FALSE(box->Equals(KryBoxingOfint::Box(2)));
    EXPECT_FALSE(box->Equals(KryBoxingOfdouble::Box(1.0)));
}

TEST(Dictionary, ReplacesAValueWithoutTouchingItsCopies) {
    QoDictionary settings;
    settings.Set("axis", KryMathVector(0, 0, 1));
    const QoDictionary copy = settings;
    // Replaces both the value and its type; the copy taken before keeps the vector.
    settings.Set("axis", "up");

    EXPECT_EQ(settings.Get<KryUnicodeString>("axis"), "up");
    EXPECT_FALSE(settings.Find<KryMathVector>("axis"));
    EXPECT_EQ(copy.Get<KryMathVector>("axis").z, 1.0);
    EXPECT_FALSE(settings.Has("Axis"));
}

TEST(DictionaryDeathTest, StopsAtAGetOfAnAbsentKeyOrAnotherType) {
    QoDictionary settings;
    settings.Set("scale", 1);
    // The key exists but holds an int, and Get does not widen it to a double.
    EXPECT_DEATH(settings.Get<double>("scale"), "AssertionFailed:");
    EXPECT_DEATH(settings.Get<int>("speed"), "AssertionFailed:");
}
