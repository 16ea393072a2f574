/*
 * Finds the icon and type name of a regular file through the MIME database by its extension, and
 * leaves folders and other entries to the base class.
 */
#include "framework/ui/dialogs/ZyrFileIconProvider.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {

QMimeType MimeTypeByName(const QFileInfo& info)
{
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

} // namespace

QIcon CZyrFileIconProvider::icon(const QFileInfo& info) const
{
    if (!info.isFile())
        return icon(info.isDir() ? Folder : File);
    const QMimeType mime = MimeTypeByName(info);
    // The specific icon is tried first, then the generic one; a theme with neither gives a null
    // icon.
    const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    return themed.isNull() ? icon(File) : themed;
}

QString CZyrFileIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = MimeTypeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
