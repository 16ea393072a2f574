/*
 * Offers the column names of the dBASE table that accompanies a shapefile. FillFromRecordset takes
 * the path from a bound string if one is set, otherwise from the record behind a file edit, and
 * FieldNames reads the names through shapelib. A path that leads to no readable table gives no
 * names, so a bound box then gains just its blank row.
 */
#include "maps/view/NazDbfPoleCb.h"

#include "framework/platform/ProgramPath.h"
#include "framework/ui/ZyrBoundEdit.h"
#include "maps/RsMapPodklSoub.h"

#include <QDir>
#include <QFileInfo>
#include <shapefil.h>

namespace {

// The file beside the shapefile with the same name and the extension in any letter case.
QString DbaseFile(const QFileInfo& shapefile)
{
    const QDir folder = shapefile.absoluteDir();
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : candidates) {
        const QFileInfo candidate(folder.filePath(name));
        // The base names must match in letter case and keep inner dots: "Lesy.v2.shp" finds
        // "Lesy.v2.DBF" but neither "Lesy.dbf" nor "lesy.v2.dbf".
        if (candidate.completeBaseName() == shapefile.completeBaseName() &&
            candidate.suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) == 0)
            return candidate.filePath();
    }
    return QString();
}

} // namespace

QStringList CNazDbfPoleCb::FieldNames(QString shapefile)
{
    // A path that starts with the current-folder prefix is taken from the program's folder, not
    // the working directory.
    if (shapefile.startsWith(QStringLiteral(".\\")) || shapefile.startsWith(QStringLiteral("./")))
        shapefile = QDir(ProgramDirectory()).filePath(shapefile.mid(2));
    const QFileInfo shape(shapefile);
    if (shape.suffix().compare(QStringLiteral("shp"), Qt::CaseInsensitive) != 0)
        return {};
    const QString dbase = DbaseFile(shape);
    DBFHandle table = dbase.isEmpty() ? nullptr : DBFOpen(QFile::encodeName(dbase).constData(), "rb");
    if (!table)
        return {};
    QStringList names;
    for (int i = 0; i < DBFGetFieldCount(table); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(table, i, name, nullptr, nullptr);
        if (name[0])
            names << QString::fromLatin1(name);
    }
    DBFClose(table);
    return names;
}

void CNazDbfPoleCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    addItem(QString());
    QString path;
    if (m_pPath)
        path = *m_pPath;
    else if (const auto* file = m_pFileEdit ? dynamic_cast<CRsMapPodklSoub*>(m_pFileEdit->GetRecordset()) : nullptr)
        path = file->m_strNazSoub;
    if (!path.isEmpty())
        addItems(FieldNames(path));
}
