#pragma once

#include <QString>

// The program's entries in the user's menu and on the desktop: freedesktop entry files.
namespace ZyrSetShortcuts {

// The entry's file name: the title, the version, the edition word when there is one, " Archiv" for
// the archive's entry, and ".desktop".
QString LinkName(const QString& addPath, bool archive);

// The desktop folder named in the user's user-dirs.dirs, else the default "$HOME/Desktop", ending
// with "/"; empty when the folder is not there.
QString DesktopFolder();

// Writes the program's entries (and the archive's, when it was installed) into the menu's folder of
// the program, created when missing, and onto the desktop. An entry that cannot be written is left
// out.
void Create(const QString& targetFolder, const QString& addPath, bool archive);

} // namespace ZyrSetShortcuts
