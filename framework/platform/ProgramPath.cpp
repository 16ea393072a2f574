#include "framework/platform/ProgramPath.h"

#include <QFileInfo>

QString ProgramFilePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramDirectory()
{
    return QFileInfo(ProgramFilePath()).absolutePath();
}
