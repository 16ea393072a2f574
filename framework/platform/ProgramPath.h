#pragma once

#include <QString>

// The running program's file and folder, read from the kernel so that it holds before (and
// without) a QCoreApplication.
QString ProgramFilePath();
QString ProgramDirectory();
// The program's path with its extension (if any) replaced: "INI" gives the settings file, "log"
// the log. The program has no extension here, so the new one is appended after a ".".
QString ProgramPathWithExtension(const QString& extension);
// The program's path without its extension.
QString ProgramPathWithoutExtension();
// A folder of the user's, as the XDG variable names it, else the path below the home folder.
QString XdgUserFolder(const char* variable, const QString& belowHome);
