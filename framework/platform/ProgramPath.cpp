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

QString ProgramPathWithoutExtension()
{
    const QFileInfo program(ProgramFilePath());
    const QString name = program.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return program.absolutePath() + QLatin1Char('/') + (dot > 0 ? name.left(dot) : name);
}

QString ProgramPathWithExtension(const QString& extension)
{
    return ProgramPathWithoutExtension() + QLatin1Char('.') + extension;
}
