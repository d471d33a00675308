#pragma once

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/syskit/KryPaths.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

/// The path of a file of examples/.
inline KryUnicodeString ExampleFile(const char* iName) {
    return (SourceDirectory() / "examples" / iName).string();
}

/// Writes the test's configuration file, in place of any earlier one, and answers its path.
inline KryUnicodeString SetUpFile(const std::string& iContent) {
    // An absolute path, since the child of a death test knows the test's directory only through TMPDIR.
    return WriteTestFile(KryGetTempDirectory().Utf8() + "set-up.xml", iContent).string();
}

/// A file with these sections. It names no schema, so it is not validated.
inline KryUnicodeString UnvalidatedFile(const std::string& iSections) {
    return SetUpFile("<SetUp>" + iSections + "</SetUp>");
}

/// A copy of an example in which the first occurrence of a text is replaced.
inline KryUnicodeString EditedExample(const char* iName, const std::string& iText, const std::string& iReplacement) {
    std::string content = ReadWholeFile(ExampleFile(iName).Utf8());
    const std::size_t position = content.find(iText);
    EXPECT_NE(position, std::string::npos) << iName << " has no " << iText;
    return SetUpFile(content.replace(position, iText.size(), iReplacement));
}

/// Plugs in the display and the two devices that examples/cave4.xml describes.
struct CaveHardware {
    CaveHardware() { VisDisplayInfo::SetMonitors({{"Projectors", {0, 0, 6000, 1500}}}); }

    QoUnknownPtr<QoSimulatedDevice> tracking = QoSimulatedDevice::PlugVRPN({"Tracker0"});
    QoUnknownPtr<QoSimulatedDevice> wand = QoSimulatedDevice::PlugVRPN({"Wand0"});
};
