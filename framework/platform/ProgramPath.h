#pragma once

#include <QString>

// The running program's file and folder, read from the kernel so that it holds before (and
// without) a QCoreApplication.
QString ProgramFilePath();
QString ProgramDirectory();
