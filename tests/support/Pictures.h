#pragma once

#include "support/TestMain.h"

/// Makes the test's directory the installation, and puts a white pixel there as resources/graphic/<iPath>.
inline void InstallPicture(const std::string& iPath) {
    SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
    // The image reader goes by the content, and a grey map is the shortest picture to write.
    WriteTestFile("resources/graphic/" + iPath, "P5 1 1 255\n\xFF");
}
