#pragma once

#include "setup/ZyrSetException.h"

#include <QString>

// The installer's work on one destination file.
namespace ZyrSetInstallFile {

// Whether the file is the program of a running process of the user.
bool IsInUse(const QString& path);

// The error of a target that cannot be written.
CZyrSetException CopyFailure(const QString& target);

// Replaces the target by a copy of the source with its permissions and modification time: the copy
// is written beside the target and renamed over it, so that a running program keeps its image.
// Throws CZyrSetException when the target cannot be written.
void Copy(const QString& source, const QString& target);

} // namespace ZyrSetInstallFile
