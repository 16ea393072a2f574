#pragma once

#include <QString>
#include <string>

// The user's folders, unique temporary files and path helpers. Folders are returned with a
// trailing "/".

// The installation's owner and organisation (the default name of this node): the profile store's
// "RegisteredOwner" (else the machine's name, else the account's full name or login) and "RegisteredOrganization".
QString GetRegisteredOwner();
QString GetRegisteredOrganization();

// The running program's own temporary folder, inside the user's private one (both mode 0700, created when missing),
// where every temporary document goes; empty when either is missing and cannot be made, or is not the user's own.
QString GetTempFolder();
// A new, empty file "Zyr??????" with the extension (given with its dot) created exclusively in the
// temporary folder, or empty.
QString GetTempFileName(const QString& extension = QStringLiteral(".tmp"));
// A new, empty file of the name and extension created exclusively in the running program's temporary folder, with "
// (2)", " (3)" … after the name when one of it is there already; empty when none can be made. A document handed to the
// desktop bears a name its user knows it by, and another running copy of the program never takes it.
QString GetTempDocumentName(const QString& name, const QString& extension);
QString GetDesktopFolder();
QString GetDocumentsFolder();

// Both answer FALSE only when the path does not exist.
bool FileExistsInFolder(const QString& folder, const QString& fileName);
bool FolderExists(const QString& folder);
// Creates every missing folder of the path; a folder that cannot be made is passed over.
bool CreateFolderPath(const QString& folder);

QString FileNameFromPath(const QString& path);
// The path without its extension, followed by the new extension (given with its dot).
QString ChangeExtension(const QString& path, const QString& extension);
std::string ChangeExtensionStd(const std::string& path, const std::string& extension);

// An up-to-date copy of the file in the temporary folder, or the given path.
QString CopyToTempFolder(const QString& path);
