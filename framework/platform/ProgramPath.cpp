#include "framework/platform/ProgramPath.h"

#include <QDir>
#include <QFileInfo>

QString ProgramFilePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramDirectory()
{
    return QFileInfo(ProgramFilePath()).absolutePath();
}

QString ProgramPathWithoutExtension()
{
    const QFileInfo program(ProgramFilePath());
    const QString name = program.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return program.absolutePath() + QLatin1Char('/') + (dot > 0 ? name.left(dot) : name);
}

QString XdgUserFolder(const char* variable, const QString& belowHome)
{
    const QString set = qEnvironmentVariable(variable);
    return set.isEmpty() ? QDir::homePath() + QLatin1Char('/') + belowHome : set;
}

QString ProgramPathWithExtension(const QString& extension)
{
    return ProgramPathWithoutExtension() + QLatin1Char('.') + extension;
}
