/*
 * Finds a map object's key by its name, identifier and kind, and the key of the shape row that
 * refers to such an object.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

// All three columns are read without a test, so none may be null. Identifier and kind narrow the
// search before the name is compared.
QString CExcelTable::FindShpKeyText(const CZyrMsExcelColumn* name, const CZyrMsExcelColumn* ident,
                                    const CZyrMsExcelColumn* kind)
{
    CRsShp objects(GetExchange()->GetDatabase());
    objects.InitializeWithoutLookups();
    const QString source = objects.GetSourceName();
    const QString within =
        SqlAnd(SqlTextEquals(source + QStringLiteral(".IdeShp"), ident->GetValue()),
               source + QStringLiteral(".KodMapObj = ") + QString::number(MapObjKindFromName(kind->GetValue())));
    return KeyTextByName(objects, within, QStringLiteral("NazShp"), name->GetValue());
}

QString CExcelTable::FindShpObjKeyText(const QString& shpKey)
{
    CRsShpObj shapes(GetExchange()->GetDatabase());
    shapes.InitializeWithoutLookups();
    // The text goes into the condition as it stands, so it must be a decimal key such as
    // FindShpKeyText returns.
    const long key = FirstKey(shapes, shapes.GetSourceName() + QStringLiteral(".nShp = ") + shpKey);
    shapes.Close();
    return QString::number(key);
}
