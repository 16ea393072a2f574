#pragma once

#include <QByteArray>
#include <QString>

// File names as the system keeps them: bytes, in the file-name encoding UTF-8. A name that is
// valid UTF-8 decodes as such; each byte of one that is not stands for itself as a code unit
// U+DC80-U+DCFF, so that a name read from the system, a directory or the command line names the
// same file when it is encoded again (QFile::encodeName would replace such bytes). Whatever opens,
// creates or renames a file that the user named encodes its name here.
namespace FileName {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& name);

} // namespace FileName
