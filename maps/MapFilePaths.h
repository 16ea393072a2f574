#pragma once

#include <QString>
#include <QStringView>

// A base-file name as the profiles store it (the Windows form: ".\" for the program folder and
// backslashes), as a path of this machine; programDir ends with a slash.
QString MapLocalPath(const QString& stored, const QString& programDir);
// The same in the running program's folder.
QString MapLocalPath(const QString& stored);
// The file beside the given one with the same name and the extension in any letter case, since
// this file system tells "x.DBF" from "x.dbf"; empty when there is none.
QString MapSiblingFile(const QString& path, QStringView extension);
