#include "core/QoSUIErrorHandler.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "platform/syskit/KryPaths.h"
#include "support/RecordedErrors.h"
#include "support/TestMain.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <thread>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kSeparator = std::string(64, '=') + "\n";

QoSUIErrorHandler& Handler() {
    return *QoSUIErrorHandler::GetInstance();
}

/// The log, with "TIME" for each well-formed time stamp.
std::string Log() {
    static const std::regex timeStamp(R"(\d{4}-\d\d-\d\d-\d\dh\d\dm\d\ds)");
    return std::regex_replace(ReadWholeFile(TestDirectory() / "ErrorsRecord.log"), timeStamp, "TIME");
}

TEST(ErrorLog, TellsTheUserOfAnUnknownDeviceInWords) {
    QoSUIBehaviourHelpers::ReportInvalidButtonMapping("Teleport", "Wand.bTrigger_1",
                                                      QoSUIBehaviourHelpers::kUnknownDevice);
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
    WriteTestFile("ErrorsRecord.log", "earlier\n");
    EXPECT_EQ(Handler().GetLogFilePath(), (TestDirectory() / "ErrorsRecord.log").c_str());
    Handler().AddMessageInLogFile("Wall Scenario Activation");
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Warning, 0, 0);
    const RecordedError error = RecordedErrors().at(0);
    Handler().SaveInLogFile();
    Handler().SaveInLogFile();
    Handler().Reset();
    Handler().SaveInLogFile();
    QoSingletonGarbageCollector::Collect();

    const std::string block = "TIME\nWarning\n\n" + error.request + "\n" + error.diagnostic + "\n\n";
    EXPECT_EQ(Log(), "earlier\n" + kSeparator + "TIME - Wall Scenario Activation\n\n" + block + block + kSeparator);
}

TEST(ErrorHandler, NumbersItsErrorsEvenWhenTheLogCannotBeWritten) {
    std::filesystem::create_directory(TestDirectory() / "ErrorsRecord.log");
    EXPECT_EQ(Handler().GetErrorMessage(), "");
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Information, 0, 0);
    EXPECT_EQ(Handler().GetErrorType(), KryErrorType::Critical);
    {
        const auto built = qoMake<QoSUIError>(QoSUIErrorKey::kDevice, kSUIErrorCatalog);
        built->SetInformationOnErrorType(KryErrorType::Fatal);
        KryError* error = built.Get();
        Handler().SetLastError(error);
    }

    EXPECT_EQ(Handler().SaveInLogFile(), S_OK);
    EXPECT_EQ(Handler().GetErrorCount(), 2U);
    EXPECT_EQ(Handler().GetErrorType(), KryErrorType::Fatal);
    EXPECT_EQ(Handler().GetErrorMessage(), "Error 1 : The input devices could not be read from the configuration.\n"
                                           "Error 2 : An input device could not be opened.\n");
}

TEST(ErrorHandler, AppliesNoneOfTooManyParameters) {
    const char* const key = QoSUIErrorKey::kInvalidElement;
    Handler().RecordError(key, KryErrorType::Critical, 3, 1, "<a>", "<b>", "<c>", "<kept>");
    Handler().RecordError(key, KryErrorType::Critical, 1, 5, "<kept>", "<a>", "<b>", "<c>", "<d>", "<e>");

    const auto errors = RecordedErrors();
    EXPECT_THAT(errors.at(0).request, Not(HasSubstr("<")));
    EXPECT_THAT(errors.at(0).diagnostic, HasSubstr("In <kept>"));
    EXPECT_THAT(errors.at(1).request, HasSubstr("<kept>"));
    EXPECT_THAT(errors.at(1).diagnostic, Not(HasSubstr("<")));
}

TEST(ErrorHandler, RecordsAFaultThatEachStepOfABuildFindsOnceInEachBuild) {
    const auto record = [](const char* iFile) {
        Handler().RecordErrorOnce(QoSUIErrorKey::kUnvalidated, KryErrorType::Warning, 0, 3, iFile, "schema", "here");
    };
    const auto recordBuilt = [] {
        const auto built = qoMake<QoSUIError>(QoSUIErrorKey::kXml, kSUIErrorCatalog);
        KryError* error = built.Get();
        Handler().SetLastErrorOnce(error);
    };
    record("a.xml");
    Handler().BeginBuild();
    for (int step = 0; step < 3; ++step) {
        record("a.xml");
        record("b.xml");
        recordBuilt();
    }
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    EXPECT_EQ(RecordedErrors().size(), 5U);

    Handler().BeginBuild();
    record("a.xml");
    recordBuilt();
    EXPECT_EQ(RecordedErrors().size(), 7U);
    Handler().Reset();
    record("a.xml");
    record("a.xml");
    EXPECT_EQ(RecordedErrors().size(), 1U);
}

TEST(ErrorHandler, ForgetsTheRepeatsOfTheThreadThatReadAgainAndLendsErrorsThatOutliveAReset) {
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    const unsigned int firstReading = Handler().GetErrorCount();
    // Another thread refuses a mesh while this one reads the same section again.
    std::thread([] {
        Handler().RecordError(QoSUIErrorKey::kModelFileMissing, KryErrorType::Critical, 0, 1, "Crate.wvr");
    }).join();
    Handler().RecordError(QoSUIErrorKey::kXml, KryErrorType::Critical, 0, 0);
    Handler().ForgetErrorsAfter(firstReading);
    EXPECT_THAT(RecordedErrorKeys(), testing::ElementsAre(QoSUIErrorKey::kXml, QoSUIErrorKey::kModelFileMissing));

    std::vector<QoUnknownPtr<KryError>> lent;
    Handler().GetErrorsList(lent);
    const KryUnicodeString request = lent.at(1)->GetNLSRequest();
    Handler().Reset();
    EXPECT_EQ(Handler().GetErrorCount(), 0U);
    ASSERT_EQ(lent.size(), 2U);
    EXPECT_EQ(lent[1]->GetNLSRequest(), request);
}

TEST(ErrorCatalog, HasTextsThatShowEveryParameter) {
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
                    {"IncompleteInteractionERR_0001", 1, 4}};
    for (const auto& [key, requestCount, diagnosticCount] : messages) {
        SCOPED_TRACE(key);
        Handler().RecordError(key, KryErrorType::Critical, requestCount, diagnosticCount, "<0>", "<1>", "<2>", "<3>",
                              "<4>", "<5>");
        const RecordedError error = RecordedErrors().back();
        EXPECT_THAT(error.request + error.diagnostic,
                    AllOf(Not(HasSubstr(key)), Not(HasSubstr("{")), Not(HasSubstr("[<")), Not(HasSubstr(">]"))));
        for (int index = 0; index < requestCount + diagnosticCount; ++index) {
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
        const std::size_t suffix = line.find(".Request =");
        if (line.starts_with("#") || suffix == std::string::npos)
            continue;
        const std::string key = line.substr(0, suffix);
        SCOPED_TRACE(key);
        Handler().RecordError(key, KryErrorType::Critical, 0, 0);
        const RecordedError error = RecordedErrors().back();
        EXPECT_THAT(error.request + error.diagnostic,
                    AllOf(Not(HasSubstr(key)), Not(HasSubstr("{")), Not(HasSubstr("[")), Not(HasSubstr("]"))));
        ++texts;
    }
    EXPECT_GT(texts, 20);

    Handler().RecordError(QoSUIErrorKey::kScenarioType, KryErrorType::Warning, 0, 2, "Immersive Wall", "CAVE");
    EXPECT_EQ(RecordedErrors().back().diagnostic, "The type \"Immersive Wall\" was expected, but the SUIScenario "
                                                  "element has the type \"CAVE\". Choose another file, or correct "
                                                  "its type.");
}

} // namespace
