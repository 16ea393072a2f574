#pragma once

#include <QString>

// The file name under which a picture is exported into a chosen folder: its name without ":", "\"
// and "/", so that no name reaches another folder, and the extension.
inline QString QelPictureFileName(const QString& name, const QString& extension)
{
    QString file = name;
    file.remove(QLatin1Char(':')).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    return file + QLatin1Char('.') + extension;
}
