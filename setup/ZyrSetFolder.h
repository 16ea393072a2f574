#pragma once

#include <QString>
#include <QStringList>

// The rules of the installer's target folder.
namespace ZyrSetFolder {

// The folder text as the installer takes it, read as a shell reads a path: a leading "~" or "~user" is that home
// folder, a relative path lies below the working folder, "." and ".." parts are resolved; the folder ends with "/"
// ("" gives "/").
QString Normalised(QString folder);

// Creates every missing level of the folder, adding each level it made to made when given; throws
// CZyrSetException naming the first level that could not be made.
void CreatePath(const QString& folder, QStringList* made = nullptr);

} // namespace ZyrSetFolder
