#pragma once

#include <QString>

// The rules of the installer's target folder.
namespace ZyrSetFolder {

// The folder text as the installer takes it: ending with "/", and a text of at least two characters
// that does not start with "/" put below the root ("Apps" gives "/Apps/", "" gives "/").
QString Normalised(QString folder);

// Creates every missing level of the folder; throws CZyrSetException naming the first level that
// could not be made.
void CreatePath(const QString& folder);

} // namespace ZyrSetFolder
