/*
 * Turns a sheet with one row per coordinate point into a chain of map object, shape and point, and
 * gives it back in the same form. Store carries state between rows: the last name, identifier and
 * kind show where an object starts, and the GUID of the shape written by the row 0/0 links the
 * rows after it. Rows of one object must therefore follow each other and begin with element 0,
 * order 0. GetRowMatch looks for that first point, so a hit tells Store that the object already
 * has geometry to replace.
 */
#include "sheets/view/places/ExcelTableQelMapObj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/objects/TrDelShpObj.h"

#include <algorithm>
#include <iterator>

namespace {

// The cell's number with a comma or a point; an empty cell is the empty number, stored NULL.
void SetCoordinate(double& field, const CZyrMsExcelColumn* column, CZyrRecordset& set)
{
    const QString text = CExcelTable::DecimalCellText(column);
    field = text.isEmpty() ? kPseudoNullDouble : text.toDouble();
    set.SetFieldNull(&field, text.isEmpty());
}

// The sheet's name of a line shape; the map shows it as a line ("Čára"), which the sheet takes too.
const QString kSegmentName = QStringLiteral("Úsek");

// A name that is no shape kind comes back as kPseudoNullLong, which Store turns into a failure of
// the row.
long ShapeKindFromName(const QString& name)
{
    return name == kSegmentName ? kShpObjLine : ShpObjKindFromName(name);
}

} // namespace

const CExcelTableQelMapObj::Columns& CExcelTableQelMapObj::GetColumns() const
{
    // A row's cells go to the object, its shape or its point by where the row stands in the
    // object's rows: the sheet's own rules read them all.
    static const Columns columns{
        Column::Field("NazShpSkup", "Název skupiny mapových objektů", 100),
        Column::Computed("varKodMapObj", "Typ mapového objektu", 100).Mandatory(),
        Column::Field("NazShp", "Název mapového objektu", 300).Mandatory(),
        Column::Field("IdeShp", "Ident.map.obj.", 100).Mandatory(),
        Column::ImportOnly("NazShpNew", "Nový název mapového objektu", 100),
        Column::ImportOnly("IdeShpNew", "Nový ident.map.obj.", 100),
        Column::Computed("varKodShpObj", "Typ fyzického tvaru", 100).Mandatory(),
        Column::Field("Obj", "Prvek", 70).Mandatory().Center(),
        Column::Field("Poradi", "Poř.souř.", 70).Mandatory().Center(),
        // A row with one coordinate fails with its own text; one without stores no point.
        Column::Field("X", "Souřadnice X", 120).Right(),
        Column::Field("Y", "Souřadnice Y", 120).Right(),
        Column::Field("Pozn", "Poznámka", 300),
    };
    return columns;
}

std::unique_ptr<CRsShpObjData> CExcelTableQelMapObj::CreateSet()
{
    auto set = NewSet();
    CRsShpObj& shape = *set->m_pShpObj;
    // The chain is set up from the point towards the group, since each record is reached through
    // the one before it.
    shape.SetUsed();
    shape.Initialize();
    CRsShp& object = *shape.m_pShp;
    object.SetUsed();
    object.Initialize();
    // The linked map object takes the sheet's values when the row is saved.
    object.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    UseFoundOrMade(*object.m_pShpSkup);
    // The lookups in use are marked above first, because what is unmarked is dropped here, from
    // the far end of the chain back to the point.
    object.RemoveUnusedLookups();
    shape.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelMapObj::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The kind columns show the names of these codes.
    m_pRecordset->AddFetchColumn(QStringLiteral("Shp.KodMapObj"), true);
    m_pRecordset->AddFetchColumn(QStringLiteral("ShpObj.KodShpObj"), true);
}

void CExcelTableQelMapObj::BeforeExportRow()
{
    CRsShpObjData& set = Set();
    // Only a line is renamed: "Čára" goes out as "Úsek", while "Bod" stays. ShapeKindFromName
    // takes the name back on import.
    if (set.m_varKodShpObj == ShpObjKindName(kShpObjLine))
        set.m_varKodShpObj = kSegmentName;
}

QString CExcelTableQelMapObj::GetExportOrderBy()
{
    // Obj and Poradi come last so that each shape's rows start with 0/0, the row Store needs
    // before the others when the sheet is imported again.
    return QStringLiteral("NazShpSkup, KodMapObj, NazShp, ShpObj.nShpObj, Obj, Poradi");
}

std::optional<CExcelTableQelMapObj::SRowMatch> CExcelTableQelMapObj::GetRowMatch()
{
    return RowMatch([this] {
        const QString source = m_pRecordset->GetSourceName();
        // Later rows of an object match its point 0/0 too, not a point of their own; Store
        // therefore never edits the point found here.
        return SRowMatch{.within = source + QStringLiteral(".Obj = 0 AND ") + source + QStringLiteral(".Poradi = 0"),
                         .column = source + QStringLiteral(".nShpObj"),
                         .value = FindShpObjKeyText(ObjectKeyText()),
                         .wholeNumber = true};
    });
}

std::vector<CZyrRecordset*> CExcelTableQelMapObj::GetMemoLookups()
{
    CRsShp& object = *Set().m_pShpObj->m_pShp;
    return {&object, object.m_pShpSkup};
}

QString CExcelTableQelMapObj::ObjectKeyText()
{
    CRsShp objects(GetExchange()->GetDatabase());
    objects.InitializeWithoutLookups();
    // Without a memo the statement at the end decides, as it also does when two or more objects
    // fit.
    if (CZyrTableMemo* memo = LookupMemo(objects)) {
        // The name and the identifier within the node and the kind, as the statement compares them.
        const QString source = objects.GetSourceName() + QLatin1Char('.');
        const QString node = MakeNodeCondition(objects);
        // An unknown kind does not fail here: kPseudoNullLong is simply searched for, and the row
        // fails later in MapObjKind.
        const CZyrParentKey kind{.column = source + QStringLiteral("KodMapObj"),
                                 .key = MapObjKindFromName(Cell("varKodMapObj")->GetValue())};
        // A copy, so that the list does not depend on what the second KeysOf call does to the
        // memo.
        const std::vector<long> named =
            memo->KeysOf(node, source + QStringLiteral("NazShp"), Cell("NazShp")->GetValue(), kind);
        const std::vector<long>& identified =
            memo->KeysOf(node, source + QStringLiteral("IdeShp"), Cell("IdeShp")->GetValue(), kind);
        // An object must fit by name and by identifier: keys {60, 61} and {61, 63} leave {61}.
        // std::set_intersection needs both lists in ascending order, so KeysOf has to deliver them
        // sorted. An empty result gives the text of kPseudoNullLong, the key of no object.
        std::vector<long> both;
        std::set_intersection(named.begin(), named.end(), identified.begin(), identified.end(),
                              std::back_inserter(both));
        // Of several objects the statement's order picks the first.
        if (both.size() < 2)
            return QString::number(both.empty() ? kPseudoNullLong : both.front());
    }
    return FindShpKeyText(Cell("NazShp"), Cell("IdeShp"), Cell("varKodMapObj"));
}

long CExcelTableQelMapObj::MapObjKind() const
{
    const long kind = MapObjKindFromName(Cell("varKodMapObj")->GetValue());
    if (kind == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ mapového objektu !"));
    return kind;
}

void CExcelTableQelMapObj::WriteNames(CRsShp& object)
{
    SetFieldRenamed(object.m_strNazShp, Cell("NazShp"), Cell("NazShpNew"));
    SetFieldRenamed(object.m_strIdeShp, Cell("IdeShp"), Cell("IdeShpNew"));
}

void CExcelTableQelMapObj::WriteDetails(CRsShp& object)
{
    // An empty cell empties the group or the note of an object that had one.
    GetCellText(object.m_pShpSkup->m_strNazShpSkup, Cell("NazShpSkup"));
    GetCellText(object.m_strPozn, Cell("Pozn"));
    object.m_strJeXY = QStringLiteral("A");
    object.m_nKodMapObj = MapObjKind();
}

bool CExcelTableQelMapObj::StartsObject() const
{
    // The texts are compared exactly, so "HYDRANT" after "Hydrant" starts a new object even if the
    // search finds the same one. The old name and identifier count, not the new ones: after a
    // renaming row the following rows go on repeating the old values.
    return Cell("NazShp")->GetValue() != m_strLastNazShp || Cell("IdeShp")->GetValue() != m_strLastIdeShp ||
           Cell("varKodMapObj")->GetValue() != m_strLastMapObjKind;
}

void CExcelTableQelMapObj::DeleteObjectData(const QString& shpKey)
{
    CZyrDatabase& database = *m_pRecordset->GetDatabase();
    if (!CTrDelShpObj::DeleteGeometry(database, CZyrRecordset::TextToLong(shpKey)))
        ZyrThrowDbError(database.GetSqlError());
}

void CExcelTableQelMapObj::Store(CRsShpObjData& set)
{
    CRsShpObj& shape = *set.m_pShpObj;
    CRsShp& object = *shape.m_pShp;
    const long element = CZyrRecordset::TextToLong(Cell("Obj")->GetValue());
    const long order = CZyrRecordset::TextToLong(Cell("Poradi")->GetValue());

    if (StartsObject()) {
        if (set.IsEditing()) {
            // The object has geometry: it is written, and its shapes and points give way to the rows.
            WriteDetails(object);
            WriteNames(object);
            object.Update();
            // The key is read before CancelUpdate and AddNew give up the record that holds it.
            const long key = shape.m_nShp;
            DeleteObjectData(QString::number(key));
            // The point being edited has just been deleted with the rest of the geometry, so a new
            // record takes its place, linked to the same object by the saved key.
            set.CancelUpdate();
            set.AddNew();
            shape.m_nShp = key;
        }
        m_strLastNazShp = Cell("NazShp")->GetValue();
        m_strLastIdeShp = Cell("IdeShp")->GetValue();
        m_strLastMapObjKind = Cell("varKodMapObj")->GetValue();
        // With the GUID empty, a row that comes before the new object's 0/0 row fails below
        // instead of joining the previous object's shape.
        m_strShpObjGuid.clear();
    }
    // Every sheet row is a new point.
    if (set.IsEditing()) {
        // The record found is the point 0/0; without a new one the row 0/1 would overwrite it.
        set.CancelUpdate();
        set.AddNew();
    }
    if (element == 0 && order == 0) {
        WriteNames(object);
        object.m_nKodMapObj = MapObjKind();
        // The shape's kind is read from the row 0/0 alone; what later rows say in this column has
        // no effect.
        const long shapeKind = ShapeKindFromName(Cell("varKodShpObj")->GetValue());
        if (shapeKind == kPseudoNullLong)
            ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ fyzického tvaru !"));
        WriteDetails(object);
        shape.m_nKodShpObj = shapeKind;
        shape.Update();
        // The GUID is taken only after Update has stored the shape, and it serves the object's
        // rows until the next object starts.
        m_strShpObjGuid = shape.m_gShpObj;
        object.Edit();
        WriteDetails(object);
        object.Update();
    }
    if (m_strShpObjGuid.isEmpty())
        ZyrThrowDbError(QStringLiteral("Mapový objekt '") + Cell("NazShp")->GetValue() +
                        QStringLiteral("' nezačíná prvkem 0 s pořadím 0 !"));
    // The link goes by GUID, so a row 0/1 finds its shape even when the row 0/0 has renamed the
    // object.
    shape.m_gShpObj = m_strShpObjGuid;
    set.m_nObj = element;
    set.m_nPoradi = order;

    const bool hasX = !Cell("X")->GetValue().isEmpty();
    const bool hasY = !Cell("Y")->GetValue().isEmpty();
    // "1" with an empty Y fails, two empty cells pass. A row 0/0 has already stored its shape by
    // now, so a failure here relies on the whole row being undone.
    if (hasX != hasY)
        ZyrThrowDbError(QStringLiteral("Byla zadána jen jedna souřadnice !"));
    if (hasX) {
        SetCoordinate(set.m_dX, Cell("X"), set);
        SetCoordinate(set.m_dY, Cell("Y"), set);
    }
}
