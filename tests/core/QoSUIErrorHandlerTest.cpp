/*
 * Tests the error handler, the log that it writes and the catalog that gives each error its texts.
 * An error is recorded under a key with two counts, which divide the parameters that follow
 * between its request and its diagnostic. The handler merges repeats into a count, keeps its list
 * within a bound, and writes a block for each listed error when the log is saved. It is one shared
 * instance, so each step of a test sees what the earlier steps recorded, and the order of calls
 * matters.
 */
#include "core/QoSUIErrorHandler.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/syskit/KryPaths.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/TestMain.h"

#include <gmock/gmock.h>

#include <malloc.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <thread>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// One such line opens a run in the log and another closes it.
const std::string kSeparator = std::string(64, '=') + "\n";

// Asks for the instance at each call, so no reference is kept across a collection of the
// singletons.
QoSUIErrorHandler& Handler() {
    return *QoSUIErrorHandler::GetInstance();
}

/// The log, with "TIME" for each well-formed time stamp.
std::string Log() {
    // A stamp of another form, such as one with a month of one digit, is not replaced and makes
    // the comparison fail.
    static const std::regex timeStamp(R"(\d{4}-\d\d-\d\d-\d\dh\d\dm\d\ds)");
    return std::regex_replace(ReadWholeFile(TestDirectory() / "ErrorsRecord.log"), timeStamp, "TIME");
}

TEST(ErrorLog, TellsTheUserOfAnUnknownDeviceInWords) {
    QoSUIBehaviourHelpers::ReportInvalidButtonMapping("Teleport", "Wand.bTrigger_1",
                                                      QoSUIBehaviourHelpers::kUnknownDevice);
    // Recording writes nothing about the error yet; until the save, the file has only the opening
    // line.
    EXPECT_EQ(Log(), kSeparator);
    EXPECT_EQ(Handler().SaveInLogFile(), S_OK);

    EXPECT_THAT(RecordedErrorKeys(), testing::ElementsAre("InvalidElementInConfERR_0001"));
    EXPECT_EQ(Log(), kSeparator +
                         "TIME\nCritical Error\n\n"
                         "The configuration has an invalid device in DeviceMapping/ButtonMapping.\n"
                         "In DeviceMapping/ButtonMapping, the entry bTrigger_1(Teleport) refers to \"Wand\", which is "
                         "not a valid device. Check the spelling, and that the set-up has it.\n\n");
}

TEST(ErrorLog, AppendsStepsAndEverySaveBetweenTheLinesOfARun) {
    // Written before the handler is first used here, so that the opening separator has an earlier
    // text to follow.
    WriteTestFile("ErrorsRecord.log", "earlier\n");
    EXPECT_EQ(Handler().GetLogFilePath(), (TestDirectory() / "ErrorsRecord.log").c_str());
    Handler().AddMessageInLogFile("Wall Scenario Activation");
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Warning, 0, 0);
    // Copied now, because Reset empties the list before the texts are compared.
    const RecordedError error = RecordedErrors().at(0);
    Handler().SaveInLogFile();
    // Saving does not empty the list, so this repeats the block; the save after Reset adds none.
    Handler().SaveInLogFile();
    Handler().Reset();
    Handler().SaveInLogFile();
    // Ends the run, which adds the closing separator.
    QoSingletonGarbageCollector::Collect();

    const std::string block = "TIME\nWarning\n\n" + error.request + "\n" + error.diagnostic + "\n\n";
    EXPECT_EQ(Log(), "earlier\n" + kSeparator + "TIME - Wall Scenario Activation\n\n" + block + block + kSeparator);
}

TEST(ErrorHandler, NumbersItsErrorsEvenWhenTheLogCannotBeWritten) {
    // A directory of the same name keeps the log file from being opened for writing.
    std::filesystem::create_directory(TestDirectory() / "ErrorsRecord.log");
    EXPECT_EQ(Handler().GetErrorMessage(), "");
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Information, 0, 0);
    // A milder error does not lower the overall type: it stays Critical after an Information, and
    // the Fatal error below raises it.
    EXPECT_EQ(Handler().GetErrorType(), KryErrorType::Critical);
    {
        // This pointer is gone at the end of the block, so the handler must hold a reference of
        // its own for the message to be read later.
        const auto built = qoMake<QoSUIError>(QoSUIErrorKey::kDevice, kSUIErrorCatalog);
        built->SetInformationOnErrorType(KryErrorType::Fatal);
        KryError* error = built.Get();
        Handler().SetLastError(error);
    }

    // Saving reports success even though nothing can be written.
    EXPECT_EQ(Handler().SaveInLogFile(), S_OK);
    EXPECT_EQ(Handler().GetErrorCount(), 2U);
    EXPECT_EQ(Handler().GetErrorType(), KryErrorType::Fatal);
    EXPECT_EQ(Handler().GetErrorMessage(), "Error 1 : The input devices could not be read from the configuration.\n"
                                           "Error 2 : An input device could not be opened.\n");
}

TEST(ErrorHandler, AppliesNoneOfTooManyParameters) {
    const char* const key = QoSUIErrorKey::kInvalidElement;
    // The text for this key takes up to 2 request and 4 diagnostic parameters. Three for the
    // request is one too many, so none of them is applied, while the diagnostic still gets its
    // own; the next call does the reverse with five for the diagnostic.
    Handler().RecordError(key, KryErrorType::Critical, 3, 1, "<a>", "<b>", "<c>", "<kept>");
    Handler().RecordError(key, KryErrorType::Critical, 1, 5, "<kept>", "<a>", "<b>", "<c>", "<d>", "<e>");

    const auto errors = RecordedErrors();
    EXPECT_THAT(errors.at(0).request, Not(HasSubstr("<")));
    EXPECT_THAT(errors.at(0).diagnostic, HasSubstr("In <kept>"));
    EXPECT_THAT(errors.at(1).request, HasSubstr("<kept>"));
    EXPECT_THAT(errors.at(1).diagnostic, Not(HasSubstr("<")));
}

TEST(ErrorHandler, RecordsAFaultThatEachStepOfABuildFindsOnceInEachBuildAndCountsItsOtherRepeats) {
    const auto record = [](const char* iFile) {
        Handler().RecordErrorOnce(QoSUIErrorKey::kUnvalidated, KryErrorType::Warning, 0, 3, iFile, "schema", "here");
    };
    const auto recordBuilt = [] {
        // Builds a new object at each call, so a repeat has to be recognised by what the error
        // says and not by its address.
        const auto built = qoMake<QoSUIError>(QoSUIErrorKey::kXml, kSUIErrorCatalog);
        KryError* error = built.Get();
        Handler().SetLastErrorOnce(error);
    };
    // Positions follow the order of first recording: a.xml, b.xml, then the error without
    // parameters.
    const auto times = [](std::size_t iIndex) {
        std::vector<KryError*> errors;
        Handler().GetErrorsList(errors);
        return Handler().GetTimesRecorded(*errors.at(iIndex));
    };
    record("a.xml");
    Handler().BeginBuild();
    for (int step = 0; step < 3; ++step) {
        record("a.xml");
        record("b.xml");
        recordBuilt();
    }
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    EXPECT_THAT(RecordedErrorKeys(),
                testing::ElementsAre(QoSUIErrorKey::kUnvalidated, QoSUIErrorKey::kUnvalidated, QoSUIErrorKey::kXml));
    // a.xml counts once before the build and once in it, b.xml once, and the third error once in
    // the build and once through the plain RecordError. The second and third steps of the loop add
    // nothing.
    EXPECT_EQ(std::vector({times(0), times(1), times(2)}), std::vector<unsigned long long>({2, 1, 2}));

    Handler().BeginBuild();
    record("a.xml");
    recordBuilt();
    EXPECT_EQ(RecordedErrors().size(), 3U);
    // The new build lets a fault count once more, 2 + 1 = 3, without a new entry; b.xml did not
    // recur and stays at 1.
    EXPECT_EQ(std::vector({times(0), times(1), times(2)}), std::vector<unsigned long long>({3, 1, 3}));
    Handler().Reset();
    record("a.xml");
    record("a.xml");
    EXPECT_EQ(RecordedErrors().size(), 1U);
    EXPECT_EQ(times(0), 1U) << "a reset begins a build";
}

TEST(ErrorHandler, TellsAndForgetsWhatTheThreadThatReadAgainRecordedAndLendsErrorsThatOutliveAReset) {
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    // The state to which this thread later returns; one error has been recorded by then.
    const QoSUIErrorHandler::Mark firstReading = Handler().MarkErrors();
    // Another thread refuses a mesh while this one reads the same section again.
    std::thread([] {
        // Joined at once, so this error has a fixed place in the list, between those of the main
        // thread.
        Handler().RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1, "Crate.wvr");
    }).join();
    Handler().RecordError(QoSUIErrorKey::kUnvalidated, KryErrorType::Warning, 0, 3, "a.xml", "schema", "here");
    // Two errors came after the mark, yet neither counts: one was recorded by another thread, and
    // the other is only a warning.
    EXPECT_FALSE(Handler().RecordedAFaultSince(firstReading));
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    // This fault merely repeats the first error, so it adds no entry; the handler must still see
    // that it was recorded after the mark.
    EXPECT_TRUE(Handler().RecordedAFaultSince(firstReading));
    Handler().ForgetErrorsAfter(firstReading);
    // The warning is gone, while the other thread's error stays although it is also later than the
    // mark.
    EXPECT_THAT(RecordedErrorKeys(), testing::ElementsAre(QoSUIErrorKey::kXml, QoSUIErrorKey::kModelFileMissing));

    // These pointers own references, so the errors can still be read once the handler has dropped
    // them.
    std::vector<QoUnknownPtr<KryError>> lent;
    Handler().GetErrorsList(lent);
    EXPECT_EQ(Handler().GetTimesRecorded(*lent.at(0)), 1U) << "the repeat is taken back";
    const KryUnicodeString request = lent.at(1)->GetNLSRequest();
    Handler().Reset();
    EXPECT_EQ(Handler().GetErrorCount(), 0U);
    ASSERT_EQ(lent.size(), 2U);
    EXPECT_EQ(lent[1]->GetNLSRequest(), request);
    // The handler no longer lists this error, and so gives it a count of 0.
    EXPECT_EQ(Handler().GetTimesRecorded(*lent[1]), 0U);
}

TEST(ErrorHandler, KeepsABoundedListThatCountsRepeatsAndKeepsTheFirstOfEachKind) {
    constexpr std::size_t kLimit = QoSUIErrorHandler::kMaxRecordedErrors;
    const auto refuse = [](std::size_t iMesh) {
        Handler().RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1,
                              "mesh" + std::to_string(iMesh) + ".wvr");
    };
    for (int read = 0; read < 5000; ++read)
        refuse(0);
    // Offers twice as many names as there are places: mesh0 is a repeat, the names up to kLimit -
    // 1 fill the list, and the later ones are left out.
    for (std::size_t mesh = 0; mesh < 2 * kLimit; ++mesh)
        refuse(mesh);
    // Past the limit, a key not yet in the list still comes in; its repeats and another of its key do not.
    for (int read = 0; read < 3; ++read)
        Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    // The other type makes this a new error instead of a repeat, but its key is already listed and
    // the list is full, so it is left out.
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Warning, 0, 0);

    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(errors.size(), kLimit + 1);
    EXPECT_EQ(Handler().GetErrorCount(), kLimit + 1);
    EXPECT_THAT(errors.front().diagnostic, HasSubstr("mesh0.wvr"));
    EXPECT_THAT(errors[kLimit - 1].diagnostic, HasSubstr("mesh" + std::to_string(kLimit - 1) + ".wvr"));
    EXPECT_EQ(errors.back().key, QoSUIErrorKey::kXml);
    // The kLimit meshes that came too late, and the one warning.
    EXPECT_EQ(Handler().GetOmittedCount(), kLimit + 1);
    std::vector<KryError*> listed;
    Handler().GetErrorsList(listed);
    // 5000 refusals in the first loop and one more in the second.
    EXPECT_EQ(Handler().GetTimesRecorded(*listed.front()), 5001U);
    EXPECT_EQ(Handler().GetTimesRecorded(*listed.back()), 3U);

    // The log says so once, in a block for each error of the list.
    Handler().SaveInLogFile();
    const std::string log = Log();
    // One line for the opening separator, six for each block, one more in each of the two blocks
    // that tell a count, and two for the note on the errors left out. With a limit of 1000 that is
    // 1 + 6006 + 2 + 2 = 6011.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), static_cast<std::ptrdiff_t>(1 + 6 * (kLimit + 1) + 2 + 2));
    EXPECT_THAT(log, HasSubstr(errors.front().diagnostic + "\nRecorded 5001 times\n\n"));
    EXPECT_THAT(log, HasSubstr(" - 1001 more errors were left out of the list, which keeps 1000 and the first of "
                               "each kind: correct those above, and start again to see the rest\n\n"));
    Handler().Reset();
    EXPECT_EQ(Handler().GetOmittedCount(), 0U);
}

TEST(ErrorHandler, TellsADeviceThatFlapsAtEachChangeSoThatItsNewestErrorSaysHowItIs) {
    const auto lost = [](const char* iDevice) {
        Handler().RecordError(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, 0, 1, iDevice);
    };
    const auto back = [](const char* iDevice) {
        Handler().RecordError(QoSUIErrorKey::kDeviceBack, KryErrorType::Information, 0, 1, iDevice);
    };
    const auto refuse = [] {
        Handler().RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1, "Crate.wvr");
    };
    // What a host prints of the errors after the last one that it has shown.
    std::size_t shown = 0;
    std::vector<std::string> printed;
    // Remembers only how many errors it has shown, so it notices a change only when that change is
    // appended; a count raised on an older entry would pass unseen.
    const auto print = [&] {
        std::vector<KryError*> errors;
        Handler().GetErrorsList(errors);
        for (; shown < errors.size(); ++shown)
            printed.push_back(errors[shown]->GetNLSDiagnostic().Utf8());
    };
    lost("Wand");
    lost("Wand");
    refuse();
    print();
    // The return separates the losses: the two before it share one entry with a count of 2, and
    // the next loss gets a new entry.
    back("Wand");
    refuse();
    lost("Wand");
    lost("Gamepad");
    refuse();
    print();
    // The wand is already lost, so this only raises the count of its latest loss, even though the
    // gamepad's entry came in between.
    lost("Wand");
    back("Gamepad");
    back("Wand");
    print();

    const std::vector<RecordedError> errors = RecordedErrors();
    ASSERT_EQ(KeysOf(errors), (std::vector<std::string>{QoSUIErrorKey::kDeviceLost, QoSUIErrorKey::kModelFileMissing,
                                                        QoSUIErrorKey::kDeviceBack, QoSUIErrorKey::kDeviceLost,
                                                        QoSUIErrorKey::kDeviceLost, QoSUIErrorKey::kDeviceBack,
                                                        QoSUIErrorKey::kDeviceBack}));
    std::vector<unsigned long long> times;
    for (const RecordedError& error : errors)
        times.push_back(error.times);
    EXPECT_EQ(times, (std::vector<unsigned long long>{2, 3, 1, 2, 1, 1, 1}))
        << "a fault is counted on its one error, a change of state is a new one";
    EXPECT_THAT(errors[6].diagnostic, HasSubstr("\"Wand\""));
    EXPECT_THAT(errors[5].diagnostic, HasSubstr("\"Gamepad\""));
    EXPECT_EQ(printed.size(), errors.size()) << "each new error is printed once";
}

TEST(ErrorHandler, PastItsBoundStillTellsHowAFlappingDeviceIsAndKeepsTheFirstOfEachKind) {
    constexpr std::size_t kLimit = QoSUIErrorHandler::kMaxRecordedErrors;
    constexpr int kChanges = 3001; ///< lost at the end
    for (std::size_t mesh = 0; mesh < kLimit; ++mesh) {
        Handler().RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1,
                              "mesh" + std::to_string(mesh) + ".wvr");
    }
    for (int change = 0; change < kChanges; ++change) {
        // Even steps lose the device and odd ones bring it back; step 3000 is the last, which
        // makes 1501 losses and 1500 returns.
        if (change % 2 == 0)
            Handler().RecordError(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, 0, 1, "Wand");
        else
            Handler().RecordError(QoSUIErrorKey::kDeviceBack, KryErrorType::Information, 0, 1, "Wand");
    }
    const std::vector<RecordedError> errors = RecordedErrors();
    // The first of each key came in beyond the bound, and each later change took the place of an older error.
    ASSERT_EQ(errors.size(), kLimit + 2);
    // The 2999 changes after the first two displace mesh1 to mesh999 and then older changes. What
    // stays is mesh0, the first loss, the first return and the newest 999 changes, 1002 in all.
    EXPECT_THAT(errors[0].diagnostic, HasSubstr("mesh0.wvr"));
    EXPECT_EQ(errors[1].key, QoSUIErrorKey::kDeviceLost);
    EXPECT_EQ(errors[2].key, QoSUIErrorKey::kDeviceBack);
    EXPECT_EQ(errors.back().key, QoSUIErrorKey::kDeviceLost);
    EXPECT_EQ(errors[errors.size() - 2].key, QoSUIErrorKey::kDeviceBack);
    // Each displaced error counts as omitted: 3001 - 2 = 2999.
    EXPECT_EQ(Handler().GetOmittedCount(), static_cast<unsigned long long>(kChanges - 2));
    Handler().Reset();
}

TEST(ErrorHandler, KeepsOneErrorAndNoMoreMemoryForAMeshRefusedThousandsOfTimes) {
    // The reader refuses the second line, and the message must name it.
    const KryUnicodeString mesh = WriteTestFile("Crate.wvr", "wvr 1\nv 1 2\n").c_str();
    const CapturedChecks reports;
    const auto refuse = [&](int iTimes) {
        for (int read = 0; read < iTimes; ++read)
            EXPECT_EQ(KryReadWvr(mesh), nullptr);
    };
    // Runs first so that what is allocated only once, the entry in the list included, is already
    // in place when the heap is measured.
    refuse(100);
    // The bytes in use by allocated blocks, as the C library counts them.
    const std::size_t heapBefore = mallinfo2().uordblks;
    refuse(5000);
    const std::size_t heapAfter = mallinfo2().uordblks;

    // 64 KiB over 5000 refusals is about 13 bytes each, so even one small block kept for each
    // refusal would exceed it.
    EXPECT_LT(heapAfter, heapBefore + (std::size_t{64} << 10));
    ASSERT_THAT(RecordedErrorKeys(), testing::ElementsAre(QoSUIErrorKey::kModelFile));
    std::vector<KryError*> errors;
    Handler().GetErrorsList(errors);
    EXPECT_EQ(Handler().GetTimesRecorded(*errors.at(0)), 5100U);
    const RecordedError error = RecordedErrors().at(0);
    EXPECT_THAT(error.request + error.diagnostic, HasSubstr("Crate.wvr, line 2"));
    // A refused mesh belongs in the error list alone and must not raise a check as well.
    EXPECT_THAT(reports.Texts(), testing::IsEmpty());
}

TEST(ErrorCatalog, HasTextsThatShowEveryParameter) {
    // Each row gives the number of parameters for the request and for the diagnostic. The scenario
    // key comes twice, as its diagnostic must also read well without its third parameter.
    const struct {
        const char* key;
        int requestCount;
        int diagnosticCount;
    } messages[] = {{"InvalidElementInConfERR_0001", 2, 4},
                    {"MinMaxERR_0001", 0, 2},
                    {"ScenarioTypeERR_0001", 0, 3},
                    {"ScenarioTypeERR_0001", 0, 2},
                    {"ScreenERR_0001", 0, 4},
                    {"InputDevicesERR_0001", 1, 3},
                    {"DeviceERR_0001", 0, 2},
                    {"XMLERR_0001", 0, 0},
                    {"EarlierFormatERR_0001", 0, 3},
                    {"ModelFileERR_0001", 0, 2},
                    {"ModelFileMissingERR_0001", 0, 1},
                    {"PictureFileERR_0001", 0, 2},
                    {"IncompleteInteractionERR_0001", 1, 4}};
    for (const auto& [key, requestCount, diagnosticCount] : messages) {
        SCOPED_TRACE(key);
        // Six parameters are passed for each row, which covers the largest, 2 + 4; the two counts
        // tell how many of them are used.
        Handler().RecordError(key, KryErrorType::Critical, requestCount, diagnosticCount, "<0>", "<1>", "<2>", "<3>",
                              "<4>", "<5>");
        const RecordedError error = RecordedErrors().back();
        // A key, a brace or a bracket beside a parameter would mean that raw catalog text had
        // reached the user.
        EXPECT_THAT(error.request + error.diagnostic,
                    AllOf(Not(HasSubstr(key)), Not(HasSubstr("{")), Not(HasSubstr("[<")), Not(HasSubstr(">]"))));
        for (int index = 0; index < requestCount + diagnosticCount; ++index) {
            // The parameters are numbered through both texts: with counts of 2 and 4, "<0>" and
            // "<1>" belong in the request and "<2>" to "<5>" in the diagnostic.
            EXPECT_THAT(index < requestCount ? error.request : error.diagnostic,
                        HasSubstr("<" + std::to_string(index) + ">"));
        }
    }
}

TEST(ErrorCatalog, LeavesOutOfEachTextWhatAnErrorIsNotGiven) {
    const KryUnicodeString path = KryFindInstalledFile("resources/msgcatalog/QoSUIErrorCatalog.txt");
    std::istringstream catalog(ReadWholeFile(path.Utf8()));
    int texts = 0;
    for (std::string line; std::getline(catalog, line);) {
        // Takes each key from its request line alone, so a key is tested once and its other lines
        // are skipped.
        const std::size_t suffix = line.find(".Request =");
        if (line.starts_with("#") || suffix == std::string::npos)
            continue;
        const std::string key = line.substr(0, suffix);
        SCOPED_TRACE(key);
        // No parameters at all, so every optional part of the text has to drop out together with
        // its brackets.
        Handler().RecordError(key, KryErrorType::Critical, 0, 0);
        const RecordedError error = RecordedErrors().back();
        EXPECT_THAT(error.request + error.diagnostic,
                    AllOf(Not(HasSubstr(key)), Not(HasSubstr("{")), Not(HasSubstr("[")), Not(HasSubstr("]"))));
        ++texts;
    }
    // Keeps the test from passing without having tried anything, as it would if no line matched
    // the pattern above.
    EXPECT_GT(texts, 20);

    // Two parameters of a possible three: the part that needs the third is left out, and the
    // sentences around it still read as a whole.
    Handler().RecordError(QoSUIErrorKey::kScenarioType, KryErrorType::Warning, 0, 2, "Immersive Wall", "CAVE");
    EXPECT_EQ(RecordedErrors().back().diagnostic, "The type \"Immersive Wall\" was expected, but the SUIScenario "
                                                  "element has the type \"CAVE\". Choose another file, or correct "
                                                  "its type.");
}

} // namespace
