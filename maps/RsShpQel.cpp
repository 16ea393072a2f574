/*
 * Declares what a delete of a map object does to the rows that refer to it, and narrows the map
 * object recordset to one kind for points, segments and areas. InitForDelete registers each
 * dependant table by its nShp column, either to be deleted or to be detached, and the delete
 * itself is handed to DeleteResourceRow. The three kind classes inherit all of this and change
 * just the base filter.
 */
#include "maps/RsShpQel.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShpObj.h"
#include "maps/RsShpLink.h"
#include "maps/RsShpObr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/ResourceDelete.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"
#include "risk/places/RsRizMista.h"

#include <algorithm>

namespace {

// The base filter of a recordset narrowed to the map objects of one kind.
QString KindFilter(const QString& base, long kind)
{
    // With base "nUzlu = 5" and kind 2 the result is "nUzlu = 5 AND KodMapObj = 2"; an empty base
    // gives "KodMapObj = 2" with no leading AND.
    const QString own = QStringLiteral("KodMapObj = ") + QString::number(kind);
    return base.isEmpty() ? own : base + QStringLiteral(" AND ") + own;
}

// Whether the registered table of the name places its rows on map objects; the railway registers
// get their map object later than the map objects.
bool PlacesOnMapObjects(CZyrDatabase* pDatabase, const QString& table)
{
    // A missing database or an unregistered table answers no, and InitForDelete then leaves that
    // table out.
    const CZyrRecordsetClass* rows = pDatabase ? pDatabase->FindRecordsetClass(table) : nullptr;
    if (!rows)
        return false;
    // The object is made just to look through its column list for nShp; its rows are not needed.
    const auto created = rows->CreateObject(pDatabase);
    return std::ranges::any_of(created->GetColumns(),
                               [](const CZyrColumn& c) { return c.name == QLatin1String("nShp"); });
}

} // namespace

CRsShpQel::CRsShpQel(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

void CRsShpQel::Delete()
{
    DeleteResourceRow(*this);
}

QString CRsShpQel::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu mapový objekt odstranit,\n"
                          "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                          "- v organizacích\n"
                          "- v budovách\n"
                          "- v pracovištích\n"
                          "- ve skladech\n"
                          "- v rizikových místech\n"
                          "- v dopravnách\n"
                          "- v mostech\n"
                          "- v tunelech\n"
                          "- v úsecích\n"
                          "- ve vlacích\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsShpQel::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání mapového objektu !\n\n");
}

void CRsShpQel::InitForDelete()
{
    CRsShp::InitForDelete();
    // In this key mode none of the dependants below are registered, only what the base class set
    // up.
    if (IsOmKeyMode())
        return;
    const QString key = QStringLiteral("nShp");
    AddDeleteDependant<CRsShpObj>(key, QStringLiteral("ShpObj_nShp"));
    AddDeleteDependant<CRsShpObr>(key, QStringLiteral("ShpObr_nShp"));
    AddDeleteDependant<CRsShpLink>(key, QStringLiteral("ShpLink_nShp"));
    // Shapes, pictures and links are registered before this test, so they go with the object even
    // when the wider dependants are switched off.
    if (!IsDeleteDependants())
        return;
    // The drawing objects show nothing without the object; the registers' rows stay, unplaced.
    AddDeleteDependantOfTable(QStringLiteral("MapZakrObj"), key, EZyrDependant::Delete);
    AddDeleteDependant<CRsOrg>(key, QStringLiteral("Org_nShp"), EZyrDependant::Detach);
    AddDeleteDependant<CRsBudovy>(key, QStringLiteral("Budovy_nShp"), EZyrDependant::Detach);
    AddDeleteDependant<CRsPracov>(key, QStringLiteral("Pracov_nShp"), EZyrDependant::Detach);
    AddDeleteDependant<CRsSklady>(key, QStringLiteral("Sklady_nShp"), EZyrDependant::Detach);
    AddDeleteDependant<CRsRizMista>(key, QStringLiteral("RizMista_nShp"), EZyrDependant::Detach);
    // These registers are tested one by one, because a dependant registered on a table without the
    // nShp column would name a column that does not exist.
    for (const char* table : {"InfraDopravny", "InfraMosty", "InfraTunely", "InfraUseky", "Vlaky"}) {
        if (PlacesOnMapObjects(GetDatabase(), QLatin1String(table)))
            AddDeleteDependantOfTable(QLatin1String(table), key, EZyrDependant::Detach);
    }
}

CRsShpBody::CRsShpBody(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsShpBody::GetBaseFilter() const
{
    // The call names CRsShpQel explicitly; a plain virtual call would come back here without end.
    // The inherited restriction stays and the kind is added to it.
    return KindFilter(CRsShpQel::GetBaseFilter(), kMapObjPoint);
}

CRsShpUseky::CRsShpUseky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsShpUseky::GetBaseFilter() const
{
    return KindFilter(CRsShpQel::GetBaseFilter(), kMapObjSegment);
}

CRsShpPlochy::CRsShpPlochy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsShpPlochy::GetBaseFilter() const
{
    return KindFilter(CRsShpQel::GetBaseFilter(), kMapObjArea);
}
