/*
 * Runs the host program as a separate process and judges it by its exit status, its two output
 * streams and the files it leaves behind. A test usually writes an edited configuration or an
 * input file into the test directory, calls RunHost and then parses the view lines or searches the
 * messages. The expected status is 0 for success, 1 for a scenario that cannot start and 2 for a
 * bad argument or input line. Runs share the directory and reuse the names of its files, so what a
 * test needs from one run is read before the next.
 */
#include "platform/pixkit/KryTexturePixelImage.h"
#include "support/Geometry.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What one run left behind, copied out of the files so that a later run cannot change it.
struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

/// Runs the program in the test's directory, where it has to find the resources by itself.
Outcome RunHost(const std::string& iArguments) {
    // The shell changes to the test directory first, so relative paths in the arguments and the
    // output files \"1\" and \"2\" belong there. Unsetting KryInstallPath keeps a value set by
    // another test from helping the program. The arguments reach the shell as they are, so callers
    // put quotes round a path that may contain spaces.
    const std::string command = "cd \"$TMPDIR\" && env -u KryInstallPath '" PELORN_HOST "' " + iArguments + " >1 2>2";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be extracted before it
    // can be compared with 0, 1 or 2.
    return {WEXITSTATUS(status), ReadWholeFile(TestDirectory() / "1"), ReadWholeFile(TestDirectory() / "2")};
}

// One printed view: its display and eye, the eye's position and the frustum, whose four edges are
// measured on the near plane.
struct View {
    std::string name;
    KryMathPoint position;
    double left, right, bottom, top, nearDistance, farDistance;
};

// Turns the output into views, one per line. A line of any other form fails the test, so this also
// proves that nothing else was printed.
std::vector<View> ViewsIn(const std::string& iOutput) {
    const std::regex format(
        "view (display=\\d+ eye=\\w+) position=(.+),(.+),(.+) frustum=(.+),(.+),(.+),(.+),(.+),(.+)");
    std::vector<View> views;
    std::istringstream lines(iOutput);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, format)) << line;
        // Group 1 is the name, groups 2 to 4 are the position and 5 to 10 are the frustum, in the
        // order of the fields of View.
        const auto at = [&](int iIndex) { return std::stod(match[iIndex]); };
        views.push_back({match[1], {at(2), at(3), at(4)}, at(5), at(6), at(7), at(8), at(9), at(10)});
    }
    return views;
}

QoUnknownPtr<KryPixelImage> ReadPicture(const char* iPath) {
    return KryTexturePixelImage::ReadImage((TestDirectory() / iPath).string());
}

TEST(Host, PrintsTheOffAxisViewsOfACaveAndUnfoldsIt) {
    // The desktop has to grow to the left for this screen.
    EditedExample("cave4.xml", "int2(4500, 0)", "int2(-9000, 2000)");
    // The stick is pushed for the first second only, which ends the walk. The head's return to the
    // origin at 2000 milliseconds lies beyond the 100 frames, so the views still show the first
    // head pose.
    WriteTestFile("walk.input", "0 Tracking.headTracker 300 1600 -500 # a comment\n\n"
                                "0 Wand.aStickY 1\n"
                                "1000 Wand.aStickY 0\n"
                                "2000 Tracking.headTracker 0 0 0\n");
    // The output directory is nested and does not exist yet, so the host has to create both
    // levels.
    const Outcome outcome = RunHost("--config set-up.xml --input walk.input --frames 100 --out a/b");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<View> views = ViewsIn(outcome.out);
    // Four screens with two eyes each. The views come in pairs, so index 5 is display 2 with its
    // right eye.
    ASSERT_EQ(views.size(), 8U);
    for (std::size_t index = 0; index < views.size(); ++index) {
        const std::size_t display = index / 2;
        const bool isLeft = index % 2 == 0;
        // The eyes lie 32.5 to either side of the tracked head at x = 300.
        const double x = isLeft ? 267.5 : 332.5;
        // From the eye to each screen's left, right, lower and upper edge, and to its plane.
        const std::array<double, 5> screens[] = {{-1500 - x, 1500 - x, -1600, 800, 1000},
                                                 {-2000, 1000, -1600, 800, 1500 + x},
                                                 {-1000, 2000, -1600, 800, 1500 - x},
                                                 {-1500 - x, 1500 - x, -2000, 1000, 1600}};
        // The expected edges follow from the eye's place in the room. The front wall, for example,
        // is 3000 wide and centred, so its edges are at -1500 - x and 1500 - x; it is 2400 high,
        // which leaves 800 above an eye at 1600. The floor is 1600 below the eye.
        const auto [left, right, bottom, top, distance] = screens[display];
        const View& view = views[index];
        SCOPED_TRACE(view.name);
        // Besides the order, the name ties each pair of lines to one display.
        EXPECT_EQ(view.name, "display=" + std::to_string(display) + (isLeft ? " eye=left" : " eye=right"));
        // The room starts under the desktop camera, 5500 before the origin, and the user has walked 1500.
        EXPECT_TRUE(IsNear(view.position, {x, -3500, 1600}, 0.01));
        // Frustum edges grow in proportion to distance, so this factor carries them from the near
        // plane to the screen, where they can be compared in millimetres without knowing the near
        // distance.
        const double toScreen = distance / view.nearDistance;
        EXPECT_THAT(
            (std::array{view.left * toScreen, view.right * toScreen, view.bottom * toScreen, view.top * toScreen}),
            testing::Pointwise(testing::DoubleNear(0.01), std::array{left, right, bottom, top}));
        EXPECT_GT(view.farDistance, view.nearDistance);
    }

    EXPECT_TRUE(ReadPicture("a/b/cave-3-right.png"));
    const auto unfolded = ReadPicture("a/b/cave-unfolded.png");
    ASSERT_TRUE(unfolded);
    // The three walls of 3000 stand side by side above the floor, so the picture is 9000 wide for
    // a height of 2400 + 3000 = 5400. Multiplying crosswise compares the ratio exactly in
    // integers.
    EXPECT_EQ(unfolded->GetWidth() * (2400 + 3000), unfolded->GetHeight() * 3 * 3000);
}

/// Red, green and blue, from 0 to 1, of a pixel counted from the top left.
std::array<double, 3> ColorAt(const KryPixelImage& iImage, int iX, int iYFromTop) {
    // The numeric value of the format is used as the number of bytes per pixel.
    const auto channels = static_cast<std::size_t>(iImage.GetFormat());
    // Rows are stored from the bottom up: in a picture 100 high, row 0 from the top is stored row
    // 99.
    const auto row = static_cast<std::size_t>(iImage.GetHeight() - 1 - iYFromTop);
    const std::uint8_t* const pixel = &iImage.GetPixels()[(row * iImage.GetWidth() + iX) * channels];
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
}

TEST(Host, FadesTheBackgroundFromItsColourAtTheTopToAPalerOneBelow) {
    const Outcome outcome = RunHost("wall --out sky");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto picture = ReadPicture("sky/wall-0-left.png");
    ASSERT_TRUE(picture);

    // The host's sky, which fades halfway to white at the bottom; in the middle of the picture, above the hall's
    // rails and under its beams, nothing stands before it.
    constexpr std::array kTop{0.72, 0.83, 0.93};
    const int middle = picture->GetWidth() / 2;
    const int height = picture->GetHeight();
    for (const int y : {0, height / 4}) {
        SCOPED_TRACE(y);
        // Adding 0.5 takes the pixel's centre, and the final 2 limits the fade to half way at the
        // bottom. A quarter of the way down the fade is about 0.125, so red becomes 0.72 + 0.28 *
        // 0.125 = 0.755.
        const double fade = (y + 0.5) / height / 2.0;
        const std::array<double, 3> shown = ColorAt(*picture, middle, y);
        // The tolerance is one and a half steps of an 8-bit channel, which leaves room for
        // rounding.
        for (std::size_t channel = 0; channel < kTop.size(); ++channel)
            EXPECT_NEAR(shown[channel], kTop[channel] + (1.0 - kTop[channel]) * fade, 1.5 / 255.0) << channel;
    }
}

TEST(Host, GivesTheSameViewsAndPicturesTwice) {
    const Outcome first = RunHost("hmd --out first");
    const Outcome second = RunHost("hmd --out second");
    // Without this count, two empty outputs would pass as equal.
    EXPECT_EQ(ViewsIn(first.out).size(), 2U);
    EXPECT_EQ(first.out, second.out);
    ASSERT_TRUE(ReadPicture("first/hmd-0-left.png"));
    // Comparing inside EXPECT_TRUE keeps the bytes of two pictures out of the failure message,
    // where EXPECT_EQ would print them.
    EXPECT_TRUE(ReadWholeFile(TestDirectory() / "first/hmd-0-left.png") ==
                ReadWholeFile(TestDirectory() / "second/hmd-0-left.png"));
}

// A set-up's name together with a configuration but no input must leave the user at the start. The
// midpoint between the eyes stands for the head, so the distance between the eyes does not matter.
TEST(Host, PlaysNothingWithAConfigurationAlone) {
    const Outcome outcome = RunHost("wall --config '" + ExampleFile("wall.xml").Utf8() + "'");
    const std::vector<View> views = ViewsIn(outcome.out);
    ASSERT_EQ(views.size(), 2U) << outcome.errors;
    EXPECT_TRUE(IsNear(KryMidpoint(views[0].position, views[1].position), {0, -5500, 1700}, 0.01));
}

TEST(Host, RunsEverySetUpAndLeavesTheUsersPreferencesAlone) {
    const Outcome outcome = RunHost("all");
    // One process runs the whole list, so a set-up that disturbs a later one would show here too.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "cave: ok\nwall: ok\ndesktop-wall: ok\nhmd: ok\nbasic-hmd: ok\nhololens: ok\nzspace: ok\n"
                           "window-box: ok\nwindow-pedestal: ok\nmagic-window: ok\nmaster: ok\nmocap: ok\n");
    // Each set-up is valid, so neither the library nor the host has anything to tell the user.
    EXPECT_EQ(outcome.errors, "");
    EXPECT_FALSE(std::filesystem::exists(TestDirectory() / ".config"));
}

// Each case spoils one place in a valid example and expects a message that names the cause. The
// run must end with status 1 and print no view.
TEST(Host, SaysWhyAScenarioDoesNotStart) {
    const struct {
        const char* setUp;
        const char* example;
        // This text is looked up in the example and exchanged for the replacement; an empty
        // replacement removes an attribute altogether.
        const char* text;
        const char* replacement;
        const char* message;
        // True where the fault really is a device. In the other cases the message about a device
        // that could not be opened would mislead the user, so it must be absent.
        bool isTheDevices = false;
    } cases[] = {
        {"cave", "cave4.xml", "<InputDevices>", "<InputDevices", "not well-formed XML.\nset-up.xml, line "},
        {"cave", "cave4.xml", "mainScreen", "mianScreen", "does not follow its schema.\nset-up.xml, line "},
        {"cave", "cave4.xml", "type=\"VRPN\"", "type=\"Glove\"", "The device type \"Glove\" is unknown.", true},
        {"wall", "wall.xml", "type=\"Gamepad\"", "type=\"Glove\"", "The scenario could not be activated.", true},
        {"cave", "cave4.xml", "float2(3000, 3000)", "float2(0, 0)",
         "the screen \"Floor\" measures 0 x 0 millimetres. Give it a physicalSize"},
        {"cave", "cave4.xml", "physicalSize=\"float2(3000, 3000)\"", "", "the screen \"Floor\" measures 0 x 0"},
        {"wall", "wall.xml", "float2(3200, 1800)", "float2(3200, -1800)",
         "the screen \"Wall\" measures 3200 x -1800 millimetres."},
        {"cave", "cave4.xml", "</SUI>", "</SUI><SUI/>", "this is a second SUI. Keep one"},
    };
    for (const auto& [setUp, example, text, replacement, message, isTheDevices] : cases) {
        EditedExample(example, text, replacement);
        const Outcome outcome = RunHost(std::string(setUp) + " --config set-up.xml");
        EXPECT_EQ(outcome.status, 1) << replacement;
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("set-up.xml: "), HasSubstr(message)));
        if (!isTheDevices) {
            EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("could not be opened"))) << replacement;
        }
    }

    // A file that cannot be read is reported in words for the user and also as a failed check of
    // the library.
    const Outcome missing = RunHost("--config missing.xml");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.errors,
                AllOf(HasSubstr("missing.xml: "), HasSubstr("cannot be read"), HasSubstr(": check failed: ")));
}

TEST(Host, SavesTheReasonsOfARefusedSetUpInTheLibrarysLogAndSaysWhere) {
    const std::filesystem::path log = TestDirectory() / "ErrorsRecord.log";
    // An earlier log is removed so that its errors cannot be taken for those of this run.
    std::filesystem::remove(log);
    const Outcome ran = RunHost("wall");
    ASSERT_EQ(ran.status, 0) << ran.errors;
    // A run that succeeds neither mentions the log nor records an error in it.
    EXPECT_THAT(ran.errors, Not(HasSubstr("ErrorsRecord.log")));
    EXPECT_THAT(ReadWholeFile(log), Not(HasSubstr("Error")));

    EditedExample("cave4.xml", "type=\"VRPN\"", "type=\"Glove\"");
    const Outcome refused = RunHost("--config set-up.xml");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors,
                HasSubstr("set-up.xml: The library has written its steps and these errors to " + log.string() + ".\n"));
    // The log holds the step that was under way as well as the general error and its particular
    // cause.
    EXPECT_THAT(ReadWholeFile(log),
                AllOf(HasSubstr("Wall Scenario Activation"),
                      HasSubstr("Critical Error\n\nAn input device could not be opened.\n"),
                      HasSubstr("\"Tracking\" is at fault: The device type \"Glove\" is unknown.")));
}

TEST(Host, SaysWhereTheScreenOfTheRoomThatHasNoAreaIs) {
    const KryUnicodeString file = EditedExample("cave4.xml", "float2(3000, 2400)", "float2(3000, -2400)");
    const std::string content = ReadWholeFile(file.Utf8());
    // The parser gives the line on which the screen's start tag ends.
    const std::size_t end = content.find("/>", content.find("<Screen name=\"Front\""));
    const auto line = std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(end), '\n') + 1;
    const Outcome outcome = RunHost("--config set-up.xml --input '" + ExampleFile("cave.input").Utf8() + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                HasSubstr("set-up.xml, line " + std::to_string(line) + ": the screen \"Front\" measures 3000 x -2400"));
}

TEST(Host, SaysOnceThatAFileIsReadInTheEarlierFormatAndWhyInTheLibrarysWords) {
    // Only the schema's name changes. The content stays valid, so the run still succeeds and the
    // warning is the sole difference to look for.
    EditedExample("cave4.xml", "\"QoConfiguration_v1.xsd\"", "\"QoConfiguration_v2.xsd\"");
    const Outcome edited = RunHost("--config set-up.xml");
    EXPECT_EQ(edited.status, 0) << edited.errors;
    // The pattern begins and ends with a newline, so it matches whole lines and keeps the two
    // parts of the warning next to each other.
    const std::regex warning(
        "\nThe configuration file is read in the earlier format, which nothing checks\\.\n"
        "set-up\\.xml, line [0-9]+: the root element's xsi:noNamespaceSchemaLocation is "
        "\"QoConfiguration_v2\\.xsd\", not \"QoConfiguration_v1\\.xsd\", so the file is upgraded in "
        "memory and not checked against the schema[^\n]*write "
        "xsi:noNamespaceSchemaLocation=\"QoConfiguration_v1\\.xsd\"\\.\n");
    // The added newline lets the pattern match even when the warning is the very first output.
    const std::string errors = "\n" + edited.errors;
    // Counting the matches, instead of searching for one, also catches a warning that is printed
    // twice.
    EXPECT_EQ(std::distance(std::sregex_iterator(errors.begin(), errors.end(), warning), std::sregex_iterator()), 1)
        << edited.errors;
    EXPECT_THAT(edited.errors, HasSubstr("set-up.xml: without --input no tracker reports"));

    // This example names no schema, and the message then quotes an empty location.
    const Outcome old = RunHost("--config '" + ExampleFile("cave4-old.xml").Utf8() + "'");
    EXPECT_THAT(old.errors, HasSubstr("xsi:noNamespaceSchemaLocation is \"\", not \"QoConfiguration_v1.xsd\""));

    // With the current format and an input file, neither the warning nor the hint about --input
    // has a reason to appear.
    const Outcome current = RunHost("--config '" + ExampleFile("cave4.xml").Utf8() + "' --input '" +
                                    ExampleFile("cave.input").Utf8() + "'");
    EXPECT_EQ(current.status, 0);
    EXPECT_THAT(current.errors, testing::Not(HasSubstr("earlier format")));
    EXPECT_THAT(current.errors, testing::Not(HasSubstr("without --input")));
}

// Counts how often a part occurs. The search goes on one character after each hit, so overlapping
// hits count: \"aa\" occurs twice in \"aaa\".
std::size_t CountOf(const std::string& iText, const std::string& iPart) {
    std::size_t count = 0;
    for (std::size_t at = iText.find(iPart); at != std::string::npos; at = iText.find(iPart, at + 1))
        ++count;
    return count;
}

TEST(Host, SaysOnceThatATrackerIsLostAndOnceThatItIsBackWhileTheSetUpRuns) {
    // The glasses are lost at 200 and return at 600 milliseconds. The frames in between have no
    // pose either, yet they must not repeat the message. The stylus keeps its pose and so must not
    // be reported.
    WriteTestFile("lean.input", "0   Desk.glasses 0 0 0  0 -60 0\n"
                                "0   Desk.stylus  120 -260 -60  0 -60 0\n"
                                "200 Desk.glasses lost\n"
                                "600 Desk.glasses -60 10 0  0 -60 0\n");
    const Outcome outcome = RunHost("zspace --input lean.input");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const std::string lost =
        "zspace: A tracker of an input device gives no pose.\nThe device \"Tracker0\" gives no pose "
        "for its tracker 0, the glasses";
    const std::string back =
        "zspace: A tracker of an input device gives a pose again.\nThe device \"Tracker0\" gives a "
        "pose again for its tracker 0, the glasses, and the view of the desk follows it once more.";
    EXPECT_EQ(CountOf(outcome.errors, lost), 1U) << outcome.errors;
    EXPECT_EQ(CountOf(outcome.errors, back), 1U) << outcome.errors;
    // Both texts are known to occur once by now, so comparing their positions gives the order in
    // which they were printed.
    EXPECT_LT(outcome.errors.find(lost), outcome.errors.find(back));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("check failed")));
}

TEST(Host, NamesABadArgument) {
    // The file exists, so the cases that name it fail because of how it is used: \"--out file\",
    // for instance, asks for a directory where a plain file stands.
    WriteTestFile("file", "");
    // Each pair holds the arguments and the word that the message must name. A value that is
    // wrong, as in \"--frames 0\", is blamed on its option.
    const std::pair<const char*, const char*> cases[] = {
        {"cube", "cube"},
        {"--fast", "--fast"},
        {"--frames 0", "--frames"},
        {"--frames many", "--frames"},
        {"--input none", "none"},
        {"hmd --config file", "--config"},
        {"all --input file", "--input"},
        {"--out file", "--out"},
    };
    for (const auto& [arguments, culprit] : cases) {
        const Outcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(culprit));
    }

    // Asking for help is a success, so the text goes to standard output and the status is 0.
    const Outcome help = RunHost("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out,
                AllOf(HasSubstr("TIME DEVICE.TRACKER"), HasSubstr("TIME DEVICE.ANALOG   VALUE from -1 to 1"),
                      HasSubstr("up to 600000."), HasSubstr("each at most 1000000000 from the origin"),
                      HasSubstr("The host makes its desktop fit the file's screens"),
                      HasSubstr("no tracker then reports"),
                      HasSubstr("The position is the eye's in the scene, not in the room: millimetres, Z up")));
    // The help is a text of its own: it names each set-up that the host knows, as a wrong name lists them.
    const std::string refusal = RunHost("cube").errors;
    // The refusal lists the known names as {name,name}. The text between the braces is cut out and
    // split at the commas, so a new set-up is covered without changing this test.
    const auto listed = refusal.find('{');
    ASSERT_NE(listed, std::string::npos) << refusal;
    std::istringstream names(refusal.substr(listed + 1, refusal.find('}') - listed - 1));
    std::string words = help.out;
    // Punctuation becomes a space so that a name can be searched with a space on both sides.
    // Otherwise \"wall\" would be found inside \"desktop-wall\", and a name before a comma would
    // be missed.
    const auto isPunctuation = [](char iLetter) { return iLetter == ',' || iLetter == ';' || iLetter == '\n'; };
    std::ranges::replace_if(words, isPunctuation, ' ');
    for (std::string name; std::getline(names, name, ',');)
        EXPECT_THAT(words, HasSubstr(' ' + name + ' ')) << name;
}

TEST(Host, NamesABadInputLine) {
    // The lines are std::string because one of them contains a null byte, at which a plain C
    // string would end. Its length of 15 is given explicitly, and the message must show the
    // unprintable bytes as \\x00 and \\x7f.
    const std::pair<std::string, const char*> cases[] = {
        {"-5 Pad.LSX 1", "\"-5\" is not a time"},
        {"10 Pad.LSX 1", "the time goes back"},
        {"600001 Pad.LSX 1", "the time is later than 600000 milliseconds"},
        {"4294967295 Pad.LSX 1", "the time is later than 600000 milliseconds"},
        {"20", "a time must be followed"},
        {"20 Pad.Z 1", "there is no \"Pad.Z\"; this set-up has: Pad.A"},
        {"20 Pad.A 2", "a button takes 0 or 1"},
        {"20 Pad.LSX 1 2", "an analog takes one number"},
        {"20 Pad.LSX nan", "\"nan\" is not a number"},
        {"20 Pad.LSX 1.5", "an analog takes a number from -1 to 1, not 1.5"},
        {"20 Pad.LSX -1.01", "an analog takes a number from -1 to 1, not -1.01"},
        {std::string("20 Pad.LSX 1\0x\x7f", 15), "\"1\\x00x\\x7f\" is not a number"},
        {"20 Tracking.headTracker 1 2", "a tracker takes"},
        {"20 Tracking.headTracker 1 2 3mm", "\"3mm\" is not a number"},
        {"20 Tracking.headTracker 1 -1000000001 3", "a tracker lies at most 1000000000 millimetres"},
    };
    for (const auto& [line, message] : cases) {
        WriteTestFile("bad.input", "# Fine so far.\n20 Tracking.headTracker lost\n20 Pad.LSX -1\n" + line);
        const Outcome outcome = RunHost("wall --input bad.input");
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_THAT(outcome.errors, HasSubstr(std::string("bad.input, line 4: ") + message));
    }
}

} // namespace
