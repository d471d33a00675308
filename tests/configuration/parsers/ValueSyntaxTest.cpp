/*
 * Runs the static text parsers of the configuration base on good and malformed text and checks
 * both their return value and what they leave in their output arguments. Each output is filled
 * with a known value beforehand, so a component that the text does not give can be told from one
 * that it sets. The tables hold each input beside its expected outcome, and the input is printed
 * with a mismatch.
 */
#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "support/Geometry.h"

#include <gmock/gmock.h>

using testing::DoubleEq;
using testing::ElementsAre;

namespace {

using Syntax = QoSUIConfigurationParserBase;

// The tests read an output equal to this value as "left alone", so no case may use 42 as a number
// to be parsed.
constexpr double kOld = 42.0;
constexpr KryMathVector kOldVector = {kOld, kOld, kOld};

TEST(ValueSyntax, GivesADecimalItsTrueValueAndIgnoresAnythingElse) {
    const std::pair<const char*, double> cases[] = {{"7", 7.0},       {"1.05", 1.05},  {"-0.5", -0.5},
                                                    {".5", 0.5},      {"0.", 0.0},     {"+2", 2.0},
                                                    {" - 1.5", -1.5}, {"1.5e3", 1500}, {"0.7071067812", 0.7071067812},
                                                    {"", kOld},       {"wide", kOld},  {"1,5", kOld},
                                                    {"nan", kOld},    {"1e999", kOld}};
    for (const auto& [text, expected] : cases) {
        double value = kOld;
        // The return value must be true exactly where the expected number differs from the old
        // one: "0." returns true and gives 0.0, while "1,5" and the overflowing "1e999" return
        // false and leave 42.
        EXPECT_EQ(Syntax::ParseDecimal(text, value), expected != kOld) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(ValueSyntax, ChangesOnlyTheComponentsThatATupleGives) {
    const std::pair<const char*, KryMathVector> cases[] = {
        {"float3( 1, 2 ,3 )", {1, 2, 3}}, {"f(9,9,9).float3(1,2,3)", {1, 2, 3}}, {"float3(1,,x)", {1, kOld, kOld}},
        {"float3(1,2)", kOldVector},      {"float3(1,2,3", kOldVector},          {"Float3(1,2,3)", kOldVector}};
    for (const auto& [text, expected] : cases) {
        KryMathVector vector = kOldVector;
        // Only the rows with a complete tuple end with z equal to 3, so this comparison doubles as
        // the expected return value: "float3(1,,x)" sets x to 1 and still returns false.
        EXPECT_EQ(Syntax::ParseFloat3(text, vector), expected.z == 3) << text;
        EXPECT_TRUE(IsNear(vector, expected)) << text;
    }

    int pixels[2] = {5, 5};
    // The second number does not fit in an int, so that component keeps its 5 while the first one
    // is still stored.
    Syntax::ParseInt2("int2(-1920, 99999999999)", pixels);
    EXPECT_THAT(pixels, ElementsAre(-1920, 5));

    double angles[3] = {1.0, 1.0, 1.0};
    // Degrees become radians, and the empty middle component keeps its 1.0 unconverted.
    Syntax::ParseEulerZXY("euler_zxy(90, , -180)", angles);
    EXPECT_THAT(angles, ElementsAre(DoubleEq(KryPI / 2), 1.0, DoubleEq(-KryPI)));
}

TEST(ValueSyntax, SplitsAReferenceAtTheFirstKeywordOfItsKind) {
    const auto point = Syntax::ParsePointReference;
    const auto axis = Syntax::ParseAxisReference;
    const struct {
        decltype(point) parse;
        const char* text;
        const char* name;
        KryMathVector vector;
        // True where the text has no keyword that the parser looks for: the point parser takes
        // "Head.XAxis" whole as a name.
        bool isNameOnly = false;
    } cases[] = {{point, "Head.Origin", "Head", {}},
                 {point, "Tête . float3(0., 1.5, -1.)", "Tête", {0, 1.5, -1}},
                 {point, "Head.XAxis", "Head.XAxis", kOldVector, true},
                 {axis, "User.YAxis", "User", kAxisY},
                 {axis, "Hand.ZAxis.XAxis", "Hand.ZAxis", kAxisX},
                 {axis, "float3(0, 0, 2)", "", {0, 0, 2}},
                 {axis, "Hand.float3(1, 2", "Hand", kOldVector},
                 {axis, "Head", "Head", kOldVector, true},
                 {axis, "", "old", kOldVector}};
    for (const auto& expected : cases) {
        // Starting from "old" shows that an empty text leaves the name alone, whereas a bare
        // "float3(0, 0, 2)" clears it.
        KryUnicodeString name = "old";
        KryMathVector vector = kOldVector;
        bool isNameOnly = false;
        expected.parse(expected.text, name, vector, isNameOnly);
        EXPECT_EQ(name, expected.name) << expected.text;
        EXPECT_TRUE(IsNear(vector, expected.vector)) << expected.text;
        EXPECT_EQ(isNameOnly, expected.isNameOnly) << expected.text;
    }
}

} // namespace
