/*
 * Chooses where the contact file lives and appends lines to it. The file is opened and closed for
 * every line, so no handle is kept between calls, and any failure leaves through an exception.
 */
#include "registers/contactexport/PhoneContactFile.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"

#include <QFile>
#include <QFileInfo>

QString PhoneContactFilePath(const QString& suffix)
{
    const QString path = ProgramPathWithoutExtension() + QStringLiteral("Nokia") + suffix + QStringLiteral(".csv");
    if (QFileInfo(ProgramDirectory()).isWritable())
        return path;
    // The folder and name are joined without a separator, so the folder text has to end with one.
    return GetDocumentsFolder() + QFileInfo(path).fileName();
}

void AppendLineToFile(const QString& path, const QString& text, bool truncate)
{
    // This comes before the removal, so an empty text leaves an existing file in place even with
    // truncate.
    if (text.isEmpty())
        return;
    if (truncate && FileExists(path) && !RemoveFile(path))
        ZyrThrowDbError(QStringLiteral("Existující soubor '") + path + QStringLiteral("' se nepodařilo vymazat !"));
    QFile file(path);
    // Tested after the removal above, so a truncated file takes the create branch. NewOnly makes
    // the open fail if the file has appeared in the meantime.
    const bool exists = FileExists(path);
    if (!file.open(exists ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ZyrThrowDbError(exists ? ZyrFormatString(kStrFileNotOpened, path)
                               : QStringLiteral("Nepodařilo se vytvořit: ") + path);
    }
    // The line end is encoded with the text, so the size compared below covers both.
    const QByteArray bytes = Cp1250::Encode(text + QStringLiteral("\r\n"));
    // Opened for appending: every write goes to the end of the file.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zapsat: ") + path);
}
