#pragma once

#include "framework/ui/docview/ZyrParamCreate.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CZyrListView;
class CZyrDatabase;
class CZyrRecordView;
class CRsShp;

// "Zobrazit v mapě" of a form whose record has the map object nShp: the object must exist and
// have coordinates; the record is saved first when it is being edited; then the context map kind
// and object are set and the show-in-map command gets the condition table + "." + column + " = " + key (a
// record with several map objects names the column of the one shown).
void QelShowRecordInMap(CZyrRecordView& form, const CRsShp* shape, long nShp, long nMapKind, const QString& table,
                        const QString& column = QStringLiteral("nShp"));

// "Seznam rizikových míst" of a form whose record has the map object nShp: the risk places (1311) around
// it, through the context map object; nothing for a record without one.
void QelOpenRiskPlaces(CZyrRecordView& form, long nShp);

// What a list row says of its map object: its key (0: none) and whether it has coordinates.
struct SQelRowMapObject
{
    bool found = true;
    long nShp = 0;
    bool hasCoordinates = false;
};
// Reads the map object of the row with the key; empty when the row cannot be read.
using CQelRowMapObjectReader = std::function<std::optional<SQelRowMapObject>(long key)>;

// The keys of the list's selected rows in the list's order.
std::vector<long> QelSelectedRowKeys(const CZyrListView& list);

// "Zobrazit v mapě" of a list: the current row must have a map object with coordinates (else the list's own
// message); then the context map kind and object are set and the show-in-map command gets the condition
// table + ".nShp = " + key, or with several rows selected table + ".nShp = %" and the map objects of the
// selected rows that have one (a row that cannot be read ends the command). A list whose row keys are
// map objects hands over only itself as the source list.
void QelShowListInMap(CZyrListView& list, const CQelRowMapObjectReader& read, long nMapKind, const QString& table,
                      const QString& noObjectText, const QString& noCoordinatesText,
                      bool bRowKeysAreMapObjects = false);

// The map object of the row of Rs with the key, read with the row's map-object lookup.
template <typename Rs> std::optional<SQelRowMapObject> QelRowMapObject(CZyrDatabase* pDatabase, long key)
{
    Rs row(pDatabase);
    row.Initialize();
    row.m_pShp->SetUsed();
    row.SetKeyFilter(key);
    if (!row.Open())
        return std::nullopt;
    SQelRowMapObject shown{.found = !row.IsEOF()};
    if (shown.found) {
        shown.nShp = row.m_nShp;
        shown.hasCoordinates = row.m_pShp->m_strJeXY == QLatin1String("A");
    }
    row.Close();
    return shown;
}
