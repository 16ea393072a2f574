/*
 * Fills a combo with the column names of the dBase table belonging to a shapefile, read through
 * shapelib. The path comes from m_pPath or, without it, from the record behind m_pFileEdit.
 */
#include "maps/view/shapefiles/NazDbfPoleCb.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "maps/MapFilePaths.h"
#include "maps/RsMapPodklSoub.h"

#include <QFileInfo>
#include <shapefil.h>

QStringList CNazDbfPoleCb::FieldNames(QString shapefile)
{
    shapefile = MapLocalPath(shapefile);
    if (QFileInfo(shapefile).suffix().compare(QStringLiteral("shp"), Qt::CaseInsensitive) != 0)
        return {};
    const QString dbase = MapSiblingFile(shapefile, u"dbf");
    DBFHandle table = dbase.isEmpty() ? nullptr : DBFOpen(QFile::encodeName(dbase).constData(), "rb");
    if (!table)
        return {};
    QStringList names;
    for (int i = 0; i < DBFGetFieldCount(table); ++i) {
        // One byte longer than the longest name and zeroed, so the text is always terminated.
        // Blank names are skipped, so a list position need not equal the column number.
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
    // The empty item comes first, so the field can be left unset; without a path or a readable
    // table it is the only one.
    addItem(QString());
    QString path;
    if (m_pPath)
        path = *m_pPath;
    else if (const auto* file = m_pFileEdit ? dynamic_cast<CRsMapPodklSoub*>(m_pFileEdit->GetRecordset()) : nullptr)
        path = file->m_strNazSoub;
    if (!path.isEmpty())
        addItems(FieldNames(path));
}
