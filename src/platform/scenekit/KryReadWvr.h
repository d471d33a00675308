#pragma once

#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/syskit/KryUnicodeString.h"

/// Reads a ".wvr" mesh into a new bag, which the caller owns. Null for a file that is missing, malformed or empty,
/// told to the refusal handler or, where none is set, reported as a failed check that names the file and says what is
/// wrong: "Mesh not read: crate.wvr: line 4: a vertex is three numbers"; its control bytes are written \xHH, as
/// KryEscapeControls writes them. An empty path, which names nothing, gives null without a report.
///
/// The file is text, one statement a line, with lengths in millimetres. "#" starts a comment.
///
///     wvr 1                            the first statement
///     color R G B [A]                  0 to 255, for the shapes that follow; white to begin with
///     v X Y Z                          a vertex; they count from 1
///     f I J K...                       a flat convex face on earlier vertices, counter-clockwise from outside
///     box X0 Y0 Z0 X1 Y1 Z1            between its lowest and its highest corner
///     cylinder X Y Z RADIUS HEIGHT     from the centre of its base along +Z
Kry3DBagRep* KryReadWvr(const KryUnicodeString& iPath);

/// Learns of each file that KryReadWvr refuses, instead of the report, so that the user can be told in words.
/// @param iLine of the statement refused, counted from 1; 0 when the file as a whole is
/// @param iReason such as "a vertex is three numbers", quoting the file's words as they stand
using KryWvrRefusalHandler = void (*)(const KryUnicodeString& iPath, int iLine, const KryUnicodeString& iReason);

/// Any thread may read meshes meanwhile. Answers the handler that it replaces; null stands for none.
KryWvrRefusalHandler KrySetWvrRefusalHandler(KryWvrRefusalHandler iHandler);
