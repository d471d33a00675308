#pragma once

#include "platform/objkit/Result.h"
#include "platform/syskit/KryUnicodeString.h"

class QoSUIErrorHandler;

/// @{
/// What the user is told about reading a configuration file.

/// Hands the platform's account of a failed load, the file, the line and the reason, over to the error handler. It is
/// taken from the platform, so that it is recorded once.
void qoRecordLoadError(HRESULT iResult, QoSUIErrorHandler& ioHandler);

/// Records that a file was read without its schema, unless that is recorded already. Every section reads the file
/// anew, and the user needs to hear it only once.
/// @param iSchema the path where the schema was looked for
/// @param iInstallation the value of KryInstallPath
void qoRecordUnvalidated(const KryUnicodeString& iFile, const KryUnicodeString& iSchema,
                         const KryUnicodeString& iInstallation);

/// Records, once, that a file is read in the earlier format, which nothing checks, since its root element names
/// another schema than the current one.
/// @param iRootLocation the file and the line of its root element, such as "room.xml, line 2"
/// @param iSchemaNamed what the root element names, empty for nothing
void qoRecordEarlierFormat(const KryUnicodeString& iRootLocation, const KryUnicodeString& iSchemaNamed,
                           const KryUnicodeString& iCurrentSchema);
/// @}
