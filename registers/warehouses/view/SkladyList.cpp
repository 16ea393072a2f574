/*
 * Lists warehouses with data joined from their building, address, processor, map object and
 * workplace, and shows the chosen ones in the map. The constructor takes the building and
 * workplace keys from the context, and AcceptRecord turns them into filters and switches on the
 * lookups that DefineColumns draws from. A column of a further table therefore needs its lookup in
 * AcceptRecord too. ShowInMap reads the warehouses afresh and hands their map objects to the map
 * document.
 */
#include "registers/warehouses/view/SkladyList.h"

#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

constexpr int kQrySklady = 1340;
// The map data type of warehouses.
constexpr long kMapDataSklady = 2;
// The logistics designations show no processor, store flags or map object.
constexpr long kLogisticsDesignations[] = {4, 5};

// Computed columns have no database column behind them; what they are worked out from is read
// through the key columns at the end of DefineColumns.
constexpr CZyrColumnDecl kLeadingColumns[] = {
    {.column = "IdeSkladu", .captionId = kCapIdeSkladu, .align = kColumnLeft, .width = 90},
    {.column = "NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 250},
    {.column = "varKodSkladu", .captionId = kCapKodSkladu, .align = kColumnLeft, .width = 160, .computed = true},
    {.column = "varJeObr", .captionId = kCapJeObr, .align = kColumnCentre, .width = 50, .computed = true},
    {.column = "Sklady.Plocha", .captionId = kCapPlochaSkladu, .align = kColumnRight, .width = 95},
    {.column = "Sklady.PlochaVolna", .captionId = kCapPlochaVolna, .align = kColumnRight, .width = 95},
};

constexpr CZyrColumnDecl kBuildingColumns[] = {
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "varBudovyAdresa", .captionId = kCapAdresa, .align = kColumnLeft, .width = 180, .computed = true},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
};

// Left out on the logistics designations.
constexpr CZyrColumnDecl kHoldingColumns[] = {
    {.column = "NazOrg", .captionId = kCapOrgZpracovatele, .align = kColumnLeft, .width = 150},
    {.column = "JeZdroje", .captionId = kCapJeZdroje, .align = kColumnCentre, .width = 70},
    {.column = "JeNebLatky", .captionId = kCapJeNebLatky, .align = kColumnCentre, .width = 75},
    {.column = "JeMobRez", .captionId = kCapJeMobRez, .align = kColumnCentre, .width = 70},
    {.column = "JePohotZas", .captionId = kCapJePohotZas, .align = kColumnCentre, .width = 75},
    {.column = "JeHumanPomoc", .captionId = kCapJeHumanPomoc, .align = kColumnCentre, .width = 90},
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 85},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
};

constexpr CZyrColumnDecl kClosingColumns[] = {
    {.column = "NazPracov", .captionId = kCapNazPracovVys, .align = kColumnLeft, .width = 160},
    {.column = "Sklady.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Sklady.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description and the main picture: columns of the full column set.
constexpr CZyrColumnDecl kFullSetColumns[] = {
    {.column = "nDocPopSkladu",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "Sklady.nObr",
     .captionId = kCapObr,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::Picture},
};

} // namespace

// Negative keys become 0, so -1 and 0 both mean "not set" for the tests in AcceptRecord. The keys
// are copied once, so a later change of the context does not alter a list already open.
CSkladyList::CSkladyList()
{
    m_nBuilding = std::max(0L, GetContext().CurBudovyPopis);
    m_nManaging = std::max(0L, GetContext().CurBudovy);
    SetNewTemplateId(kTplSkladyFormAdd);
    SetDetailTemplateId(kTplSkladyForm);
    SetSearchTemplateId(kQrySklady);
    SetReportTemplateId(kRptSkladyReport);
}

// The two filters are independent: either, both or neither may be added, and with neither the
// method does not narrow the list.
bool CSkladyList::AcceptRecord(CRsSklady& warehouses)
{
    warehouses.Initialize();
    // The building and its address get no SetUsed of their own below, unlike the processor and the
    // municipality; this call stands for them.
    warehouses.SetWithBuildingAddress();
    CRsBudovy& building = *warehouses.m_pBudovy;
    building.m_pOrg->SetUsed();
    building.m_pOrg->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.m_pAdresy->m_pOrp->Initialize();
    if (m_nBuilding > 0)
        warehouses.AddFilter(SqlKeyTerm(QStringLiteral("Budovy.nBudovy"), QLatin1StringView("="), m_nBuilding));
    if (m_nManaging > 0)
        warehouses.AddFilter(SqlKeyTerm(QStringLiteral("Pracov.nPracov"), QLatin1StringView("="), m_nManaging));
    // The workplace filter above names the Pracov table, so this lookup has to be in use by the
    // time the records are read.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{warehouses.m_pShp, warehouses.m_pPracov}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    return true;
}

// Columns appear in the order of the calls. The expression column gives the occupied area: with
// Plocha 500 and PlochaVolna 120 it shows 380.
void CSkladyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kLeadingColumns);
    // Empty when either area is empty.
    AddExpressionColumn(QStringLiteral("Sklady.Plocha - Sklady.PlochaVolna"), QStringLiteral("PlochaObsaz"), 5332,
                        kColumnRight, 95);
    AddColumns(kBuildingColumns);
    // The search returns the end of the array when the designation is not in it, so the columns
    // are added for every value except 4 and 5.
    if (std::ranges::find(kLogisticsDesignations, GetNodeRole().m_nDesignation) == std::end(kLogisticsDesignations))
        AddColumns(kHoldingColumns);
    AddColumns(kClosingColumns);
    // The picture key is read either way: as a visible picture column in the full set, otherwise
    // as a key column only.
    if (GetExtraColumnsFlag())
        AddColumns(kFullSetColumns);
    else
        AddKeyColumn(QStringLiteral("Sklady.nObr"));
    // Read for the building's address and the kind's text.
    for (const char* column : {"gSkladu", "Ulice", "Misto", "PSC", "Sklady.KodSkladu"})
        AddKeyColumn(QString::fromLatin1(column));
}

// With m_bShowsInMap off, the command goes to the base class like any other.
bool CSkladyList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdShowInMap && m_bShowsInMap) {
        ShowInMap();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

// Only a current row is asked for here. Whether it has a map object with coordinates is found out
// when the command runs, because that takes a query.
bool CSkladyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap || !m_bShowsInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    cmdUI.Enable(GetCurrentKey() > 0);
    return true;
}

// The current row decides whether the command goes ahead: it must have a map object, and that
// object coordinates, or the user is told why not. Other selected rows are not checked for
// coordinates, and those without a map object are left out silently.
void CSkladyList::ShowInMap()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key) || !GetRecordset())
        return;
    // A separate recordset on the same database, so the list's own one keeps its position and
    // filter.
    CRsSklady warehouse(GetRecordset()->GetDatabase());
    warehouse.Initialize();
    warehouse.m_pShp->SetUsed();
    warehouse.m_pShp->Initialize();
    warehouse.SetKeyFilter(key);
    if (!warehouse.Open() || warehouse.IsEOF())
        return;
    if (!ZyrIsSetKey(warehouse.m_nShp)) {
        ZyrWarn(QStringLiteral("U skladu nebyl zadán název mapového objektu!"));
        return;
    }
    if (warehouse.m_pShp->m_strJeXY != u"A") {
        ZyrWarn(QStringLiteral("Mapový objekt nemá souřadnice!"));
        return;
    }
    QelGetParam()->SetMapObjKind(kMapDataSklady);
    QelGetParam()->SetMapObjId(warehouse.m_nShp);
    CQelShowInMapParam request;
    // For one warehouse the condition holds the key itself, for example "Sklady.nShp = 17". For
    // more, "%" stands for the key and the values go into m_keys.
    if (GetSelectedCount() < 2) {
        request.m_strFilter = QStringLiteral("Sklady.nShp = ") + QString::number(warehouse.m_nShp);
    } else {
        request.m_strFilter = QStringLiteral("Sklady.nShp = %");
        // Creates the empty key list; until then m_keys holds no value and nothing could be
        // appended.
        request.m_keys.emplace();
        QModelIndexList selected = selectionModel()->selectedRows();
        // The selection model promises no row order, so the rows are sorted to give the keys in
        // the order of the list.
        std::ranges::sort(selected, {}, &QModelIndex::row);
        for (const QModelIndex& index : selected) {
            // One recordset is reused for all rows: the new key filter replaces the previous one
            // and takes effect with Requery.
            warehouse.SetKeyFilter(GetRowKey(index.row()));
            // A row that cannot be read abandons the command.
            if (!warehouse.Requery())
                return;
            // Two warehouses on the same map object put its key in twice.
            if (!warehouse.IsEOF() && ZyrIsSetKey(warehouse.m_nShp))
                request.m_keys->push_back(warehouse.m_nShp);
        }
        request.m_pSourceList = this;
    }
    // The request is a local object, so its address holds only for the duration of this call.
    OpenDocument(kCmdShowDataInMap, &request);
}
