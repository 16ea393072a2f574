#pragma once

#include <QString>

// The phone contact file: the program's path without its extension, "Nokia", the suffix and
// ".csv"; when the program's folder cannot be written, the same name in the user's documents.
QString PhoneContactFilePath(const QString& suffix = QString());

// Appends the text and CR LF to the file in Windows-1250 (an empty text writes nothing); with
// truncate an existing file is removed first. Each line opens, appends and closes the file.
// Every failure throws the database exception of the framework with its Czech text, so that
// the command that writes ends as failed and no line is lost unnoticed.
void AppendLineToFile(const QString& path, const QString& text, bool truncate);
