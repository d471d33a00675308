/*
 * Checks that a navigation mode lists its transforms and constraints by name, keeps the first
 * transform of a name, and stops the program when given a null element.
 */
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "navmodel/QoSUINavigationNone.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Key;

TEST(NavigationMode, ListsItsElementsByNameAndKeepsTheFirstOfAName) {
    const auto mode = qoMake<QoSUINavigationMode>("Walk", false);
    const auto first = qoMake<QoSUINavigationNone>("MoveBF");
    mode->AddTransform(qoMake<QoSUINavigationNone>("Turn"));
    mode->AddTransform(first);
    mode->AddTransform(qoMake<QoSUINavigationNone>("MoveBF"));
    mode->AddTransform(qoMake<QoSUINavigationNone>("Lift"));
    // Capitals sort before small letters and make a different name, so B, a and b all stay, and
    // the repeated a is listed once.
    for (const char* name : {"b", "a", "B", "a"})
        mode->AddConstraint(qoMake<QoSUILimitScaleConstraint>(name));

    EXPECT_THAT(mode->GetTransforms(), ElementsAre(Key("Lift"), Key("MoveBF"), Key("Turn")));
    EXPECT_THAT(mode->GetConstraints(), ElementsAre(Key("B"), Key("a"), Key("b")));
    EXPECT_EQ(mode->GetTransform("MoveBF").Get(), first.Get());
    EXPECT_FALSE(mode->GetTransform("movebf"));
    EXPECT_TRUE(mode->IsOverlay());
}

TEST(NavigationModeDeathTest, StopsOnANullElement) {
    const auto mode = qoMake<QoSUINavigationMode>("Walk", false);
    // The expected text contains the checked expression, so renaming the parameter in the mode
    // also means changing it here.
    EXPECT_DEATH(mode->AddTransform(nullptr), "AssertionFailed:!!ispTransform");
    EXPECT_DEATH(mode->AddConstraint(nullptr), "AssertionFailed:!!ispConstraint");
}
