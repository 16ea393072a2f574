#include "sheets/view/places/ExcelTableQelMapObj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/objects/TrDelShpObj.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EMapObjColumn : size_t
{
    kMapObjNazShpSkup,
    kMapObjKodMapObj,
    kMapObjNazShp,
    kMapObjIdeShp,
    kMapObjNazShpNew,
    kMapObjIdeShpNew,
    kMapObjKodShpObj,
    kMapObjObj,
    kMapObjPoradi,
    kMapObjX,
    kMapObjY,
    kMapObjPozn,
};

// The cell's number with a comma or a point; an empty cell is the empty number, stored NULL.
void SetCoordinate(double& field, const CZyrMsExcelColumn* column, CZyrRecordset& set)
{
    const QString text = CExcelTable::DecimalCellText(column);
    field = text.isEmpty() ? kPseudoNullDouble : text.toDouble();
    set.SetFieldNull(&field, text.isEmpty());
}

} // namespace

void CExcelTableQelMapObj::DefineColumns()
{
    AddColumn(SheetColumn("NazShpSkup", "Název skupiny mapových objektů", 100));
    AddColumn(ComputedColumn("varKodMapObj", "Typ mapového objektu", 100, true));
    AddColumn(SheetColumn("NazShp", "Název mapového objektu", 300, true));
    AddColumn(SheetColumn("IdeShp", "Ident.map.obj.", 100, true));
    AddColumn(RenameColumn("NazShpNew", "Nový název mapového objektu", 100));
    AddColumn(RenameColumn("IdeShpNew", "Nový ident.map.obj.", 100));
    AddColumn(ComputedColumn("varKodShpObj", "Typ fyzického tvaru", 100, true));
    AddColumn(SheetColumn("Obj", "Prvek", 70, true, kZyrAlignCenter));
    AddColumn(SheetColumn("Poradi", "Poř.souř.", 70, true, kZyrAlignCenter));
    // A row with one coordinate fails with its own text; one without stores no point.
    AddColumn(SheetColumn("X", "Souřadnice X", 120, false, kZyrAlignRight));
    AddColumn(SheetColumn("Y", "Souřadnice Y", 120, false, kZyrAlignRight));
    AddColumn(SheetColumn("Pozn", "Poznámka", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelMapObj::CreateRecordset()
{
    auto set = std::make_unique<CRsShpObjData>(GetExchange()->GetDatabase());
    set->Initialize();
    CRsShpObj& shape = *set->m_pShpObj;
    shape.SetUsed();
    shape.Initialize();
    CRsShp& object = *shape.m_pShp;
    object.SetUsed();
    object.Initialize();
    // The linked map object takes the sheet's values when the row is saved.
    object.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    UseFoundOrMade(*object.m_pShpSkup);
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

QString CExcelTableQelMapObj::GetExportOrderBy()
{
    return QStringLiteral("NazShpSkup, KodMapObj, NazShp, ShpObj.nShpObj, Obj, Poradi");
}

QString CExcelTableQelMapObj::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    const QString shapeKey =
        FindShpObjKeyText(FindShpKeyText(At(kMapObjNazShp), At(kMapObjIdeShp), At(kMapObjKodMapObj)));
    return source + QStringLiteral(".nShpObj = ") + shapeKey + QStringLiteral(" AND ") + source +
           QStringLiteral(".Obj = 0 AND ") + source + QStringLiteral(".Poradi = 0");
}

long CExcelTableQelMapObj::MapObjKind() const
{
    const long kind = MapObjKindFromName(At(kMapObjKodMapObj)->GetValue());
    if (kind == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ mapového objektu !"));
    return kind;
}

void CExcelTableQelMapObj::WriteNames(CRsShp& object)
{
    SetFieldRenamed(object.m_strNazShp, At(kMapObjNazShp), At(kMapObjNazShpNew));
    SetFieldRenamed(object.m_strIdeShp, At(kMapObjIdeShp), At(kMapObjIdeShpNew));
}

void CExcelTableQelMapObj::WriteDetails(CRsShp& object)
{
    GetCellText(object.m_pShpSkup->m_strNazShpSkup, At(kMapObjNazShpSkup));
    GetCellText(object.m_strPozn, At(kMapObjPozn));
    object.m_strJeXY = QStringLiteral("A");
    object.m_nKodMapObj = MapObjKind();
}

bool CExcelTableQelMapObj::StartsObject() const
{
    return At(kMapObjNazShp)->GetValue() != m_strLastNazShp || At(kMapObjIdeShp)->GetValue() != m_strLastIdeShp ||
           At(kMapObjKodMapObj)->GetValue() != m_strLastMapObjKind;
}

void CExcelTableQelMapObj::DeleteObjectData(const QString& shpKey)
{
    CZyrDatabase& database = *m_pRecordset->GetDatabase();
    if (!CTrDelShpObj::DeleteGeometry(database, CZyrRecordset::TextToLong(shpKey)))
        ZyrThrowDbError(database.GetSqlError());
}

void CExcelTableQelMapObj::StoreRow()
{
    auto& set = static_cast<CRsShpObjData&>(*m_pRecordset);
    CRsShpObj& shape = *set.m_pShpObj;
    CRsShp& object = *shape.m_pShp;
    const long element = CZyrRecordset::TextToLong(At(kMapObjObj)->GetValue());
    const long order = CZyrRecordset::TextToLong(At(kMapObjPoradi)->GetValue());

    if (StartsObject()) {
        if (set.IsEditing()) {
            // The object has geometry: it is written, and its shapes and points give way to the rows.
            WriteDetails(object);
            WriteNames(object);
            object.Update();
            const long key = shape.m_nShp;
            DeleteObjectData(QString::number(key));
            set.CancelUpdate();
            set.AddNew();
            shape.m_nShp = key;
        }
        m_strLastNazShp = At(kMapObjNazShp)->GetValue();
        m_strLastIdeShp = At(kMapObjIdeShp)->GetValue();
        m_strLastMapObjKind = At(kMapObjKodMapObj)->GetValue();
        m_strShpObjGuid.clear();
    }
    // Every sheet row is a new point.
    if (set.IsEditing()) {
        set.CancelUpdate();
        set.AddNew();
    }
    if (element == 0 && order == 0) {
        WriteNames(object);
        object.m_nKodMapObj = MapObjKind();
        const long shapeKind = ShpObjKindFromName(At(kMapObjKodShpObj)->GetValue());
        if (shapeKind == kPseudoNullLong)
            ZyrThrowDbError(QStringLiteral("Nebyl zadán správný typ fyzického tvaru !"));
        WriteDetails(object);
        shape.m_nKodShpObj = shapeKind;
        shape.Update();
        m_strShpObjGuid = shape.m_gShpObj;
        object.Edit();
        WriteDetails(object);
        object.Update();
    }
    if (m_strShpObjGuid.isEmpty())
        ZyrThrowDbError(QStringLiteral("Mapový objekt '") + At(kMapObjNazShp)->GetValue() +
                        QStringLiteral("' nezačíná prvkem 0 s pořadím 0 !"));
    shape.m_gShpObj = m_strShpObjGuid;
    set.m_nObj = element;
    set.m_nPoradi = order;

    const bool hasX = !At(kMapObjX)->GetValue().isEmpty();
    const bool hasY = !At(kMapObjY)->GetValue().isEmpty();
    if (hasX != hasY)
        ZyrThrowDbError(QStringLiteral("Byla zadána jen jedna souřadnice !"));
    if (hasX) {
        SetCoordinate(set.m_dX, At(kMapObjX), set);
        SetCoordinate(set.m_dY, At(kMapObjY), set);
    }
}
