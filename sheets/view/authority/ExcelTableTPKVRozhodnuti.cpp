/*
 * Turns each workbook row into a new issue plan and fills it up from the event and the resource
 * the row names. CreateSet prepares the plans to be written and two search recordsets, kept as
 * members and filtered anew for the rows that need them. Store then works in a fixed order: the
 * cells first, because the later steps search by the identifiers read from them, then the numbers,
 * the event, the resource and the node. A stored row sets a flag, and after the sheet that flag
 * decides whether the user is offered the plan list.
 */
#include "sheets/view/authority/ExcelTableTPKVRozhodnuti.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/util/NumberText.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/plans/RsEvidPlan.h"
#include "stock/view/StockTemplateIds.h"

CExcelTableTPKVRozhodnuti::CExcelTableTPKVRozhodnuti(CExcelExchange* exchange, int tableNumber)
    : CExcelTpkvSheetOf(exchange, tableNumber)
{
    // Every row is a new plan; a faulty row asks whether the import goes on.
    m_bAppendOnly = true;
    m_bAskOnError = true;
}

CExcelTableTPKVRozhodnuti::~CExcelTableTPKVRozhodnuti() = default;

// "Mno" and "CenJednPresn" name no plan field, because Store converts their text itself. Columns
// such as "NazProstr", "IdeMJ" or "KodSkp" are optional: their cell values stand when no resource
// is found and are replaced when one is.
const CExcelTableTPKVRozhodnuti::Columns& CExcelTableTPKVRozhodnuti::GetColumns() const
{
    // The row is stored by the sheet itself: no column is fetched.
    static const Columns columns{
        Column::Computed("DatRozh", "Datum rozhodnutí", 120).Mandatory().Date(&CRsEvidPlanVyd::m_DatRozh),
        Column::Computed("IdeRozh", "Číslo rozhodnutí", 120).Mandatory().Text(&CRsEvidPlanVyd::m_strIdeRozh),
        Column::Computed("IdePoz", "Číslo požadavku", 120).Mandatory().Text(&CRsEvidPlanVyd::m_strIdePoz),
        Column::Computed("NazOrgOchr", "Ochraňovatel", 150).Mandatory().Text(&CRsEvidPlanVyd::m_strNazOrgOchr),
        Column::Computed("NazOrgDokl", "Odběratel", 150).Mandatory().Text(&CRsEvidPlanVyd::m_strNazOrgDokl),
        Column::Computed("IdeAnZdroje", "Ident.zdr.", 110).Mandatory().Text(&CRsEvidPlanVyd::m_strIdeAnZdroje),
        // The numbers in the user's notation, a point taken as the decimal comma.
        Column::Computed("Mno", "Množství", 80).Right().Mandatory(),
        Column::Computed("NazProstr", "Název prostředku", 300).Text(&CRsEvidPlanVyd::m_strNazProstr),
        Column::Computed("IdeMJ", "MJ", 30).Text(&CRsEvidPlanVyd::m_strIdeMJ),
        Column::Computed("CenJednPresn", "Cena / MJ přesná", 80).Right(),
        Column::Computed("CenIndex", "C.index", 60).Right().Long(&CRsEvidPlanVyd::m_nCenIndex),
        Column::Computed("IdeEvidUdal", "Evid.č.kriz.sit.", 120).Text(&CRsEvidPlanVyd::m_strIdeEvidUdal),
        Column::Computed("IdeCzCpa", "CZ-CPA", 100).Text(&CRsEvidPlanVyd::m_strIdeCzCpa),
        Column::Computed("KodSkp", "SKP", 100).Text(&CRsEvidPlanVyd::m_strKodSkp),
        Column::Computed("Jkpov", "JKPOV", 100).Text(&CRsEvidPlanVyd::m_strJkpov),
    };
    return columns;
}

// Builds the plan recordset that is returned and, beside it, the resource and event recordsets
// that StoreResource and StoreEvent search. Those two must exist before the first Store, which
// uses them without a check.
std::unique_ptr<CRsEvidPlanVyd> CExcelTableTPKVRozhodnuti::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto plans = std::make_unique<CRsEvidPlanVyd>(database);
    plans->SetEmptyFilter();
    plans->Initialize();

    m_pResources = std::make_unique<CRsAnZdroje>(database);
    CRsAnZdroje& resources = *m_pResources;
    // The typed pointer is kept because CompleteFromResource reads the group's name, a field of
    // the group's own class, through it.
    m_pGroup = resources.LookupAs<CRsEvidInventSkup>(*resources.m_pEvidInventSkup);
    resources.Initialize();
    // Marking comes before RemoveUnusedLookups, which would otherwise drop these joins.
    // CompleteFromResource reads its texts through them, so a lookup it newly reads has to be
    // marked here or among the means' lookups below.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             resources.m_pUcelUziti, m_pGroup, resources.m_pEvidSklady, resources.m_pSmlouvy, resources.m_pOrg,
             resources.m_pOrgStrukt, resources.m_pProstr})
        lookup->SetUsed();
    CRsProstr& means = *resources.m_pProstr;
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{means.m_pTypy, means.m_pMJ, means.m_pMJPom, means.m_pMJMan, means.m_pNd,
                                               means.m_pNomen, means.m_pCzCpa, means.m_pSkp})
        lookup->SetUsed();
    means.RemoveUnusedLookups();
    resources.RemoveUnusedLookups();
    // The most recently changed resource comes first.
    resources.SetSort(QStringLiteral("w_datupd DESC"));

    m_pEvents = std::make_unique<CRsUdal>(database);
    m_pEvents->Initialize();
    return plans;
}

// Works in two stages: the text is brought to one decimal sign and stripped to a plain number,
// then rounded to the wanted decimals. A cell "12.5" is thus read as "12,5", the same as if the
// user had typed the comma.
QString CExcelTableTPKVRozhodnuti::NumberText(const QString& cell, int decimals)
{
    QString text = cell;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    const QString plain = PlainTextOfUserInput(text, QStringLiteral(","), false, false);
    // A text without a digit, such as "-", counts as no number and gives an empty text. "0" passes
    // this test and is rounded like other numbers, so zero stays distinct from a missing value.
    if (!std::any_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isDigit(); }))
        return QString();
    return RoundNumberText(plain, decimals);
}

void CExcelTableTPKVRozhodnuti::Store(CRsEvidPlanVyd& plan)
{
    // Has to come first: the decision number, the event number and the resource identifier used
    // below are taken from the cells here.
    ReadCells(plan);
    // The reason is coded by its place in the code list, and its title is built from the decision
    // number, so without a number both are left alone.
    if (!plan.m_strIdeRozh.isEmpty()) {
        const QString reason = QStringLiteral("Rozhodnutí");
        plan.m_nKodDuvodu = CKodDuvodu().CodeListIndexOf(reason);
        plan.m_strNazDuvodu = CKodDuvodu::GetTitlePrefix(reason, QString(), plan.m_strIdeRozh);
    }
    // Quantities carry five decimals and exact prices nine. The price set here is provisional:
    // StoreResource replaces it with the resource's own when it finds one.
    plan.SetText(plan.m_strMno, NumberText(Cell("Mno")->GetValue(), 5));
    plan.SetText(plan.m_strCenJednPresn, NumberText(Cell("CenJednPresn")->GetValue(), 9));
    StoreEvent(plan);
    StoreResource(plan);
    // Runs after StoreResource, which may already have entered the node of a resource found
    // elsewhere; the test for an empty GUID keeps that one. Otherwise the plan gets the own node's
    // GUID, unless the governing-node test holds.
    CQelParam* param = QelGetParam();
    if (param && plan.m_strGidUzlu.isEmpty() && !param->IsGoverningNode(0))
        plan.m_strGidUzlu = param->GetOwnNodeGuid();
    plan.m_strJeBortek = QStringLiteral("A");
}

// One stored row is enough for the offer in AfterImport, and nothing here clears the flag again.
void CExcelTableTPKVRozhodnuti::AfterRowStored()
{
    m_bImported = true;
}

// Looks up the event's name among the own node's events. A number that is not found does not fail
// the row: the plan keeps the number and its name is not set.
void CExcelTableTPKVRozhodnuti::StoreEvent(CRsEvidPlan& plan)
{
    if (plan.m_strIdeEvidUdal.isEmpty())
        return;
    CRsUdal& events = *m_pEvents;
    // The recordset is reused from row to row, so the previous row's result is closed before the
    // new filter is set and opened.
    if (events.IsOpen())
        events.Close();
    events.SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND ") +
                     SqlTextEquals(QStringLiteral("IdeEvidUdal"), plan.m_strIdeEvidUdal));
    if (events.Open() && !events.IsEOF())
        plan.m_strNazEvidUdal = events.m_strNazEvidUdal;
}

// Searches in two steps, the own node first, then all nodes by the identifier alone. A resource
// that is found nowhere leaves the plan with the values of its cells and raises no error here.
void CExcelTableTPKVRozhodnuti::StoreResource(CRsEvidPlan& plan)
{
    CRsAnZdroje& resources = *m_pResources;
    const QString identifier = SqlTextEquals(QStringLiteral("IdeAnZdroje"), plan.m_strIdeAnZdroje);
    if (resources.IsOpen())
        resources.Close();
    resources.SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND ") +
                        identifier);
    // A failed opening ends the search; the wider one follows only when the own node's search
    // opened and came back empty.
    if (!resources.Open())
        return;
    if (!resources.IsEOF()) {
        // The node's GUID is not touched for an own resource, so Store decides on it afterwards.
        CompleteFromResource(plan);
        return;
    }
    resources.Close();
    // Without the node condition several nodes may hold the same identifier. The sort set in
    // CreateSet puts the latest change first, and that first record is the one used.
    resources.SetFilter(identifier);
    if (!resources.Open() || resources.IsEOF())
        return;
    CompleteFromResource(plan);
    // The plan is assigned to the node that holds the resource, taken from the record just found.
    if (CQelParam* param = QelGetParam())
        plan.m_strGidUzlu = param->GetNodeGuid(resources.m_nUzlu);
}

// Copies from the record m_pResources stands on, so the caller must have opened it and checked
// that it is not at its end. Name, unit, price, price index and codes overwrite what the cells
// gave, even with an empty value; the quantity, the dates and the event stay as read.
void CExcelTableTPKVRozhodnuti::CompleteFromResource(CRsEvidPlan& plan) const
{
    const CRsAnZdroje& resource = *m_pResources;
    const CRsProstr& means = *resource.m_pProstr;
    plan.m_strNazAnZdroje = resource.m_strNazAnZdroje;
    plan.m_strIdeUcelUziti = resource.m_pUcelUziti->m_strIdeUcelUziti;
    plan.m_strNazEvidInventSkup = m_pGroup->m_strNazEvidInventSkup;
    plan.m_strIdeEvidSkladu = resource.m_pEvidSklady->m_strIdeEvidSkladu;
    // The resource's owner goes to fields of its own and leaves the two organisations named by the
    // row, "NazOrgOchr" and "NazOrgDokl", as they are.
    plan.m_strNazOrgZdr = resource.m_pOrg->m_strNazOrg;
    plan.m_strNazOrgStruktZdr = resource.m_pOrgStrukt->m_strNazOrgStrukt;
    plan.m_strPodpol = resource.m_strPodpol;
    plan.m_strPartie = resource.m_strPartie;
    plan.m_strSarze = resource.m_strSarze;
    plan.m_nCenIndex = resource.m_nCenIndex;
    plan.m_strCenJednPresn = resource.m_strCenJednPresn;
    plan.m_strNazProstr = means.m_strNazProstr;
    plan.m_strNazTypuProstr = means.m_pTypy->m_strNazTypu;
    plan.m_strIdeMJ = means.m_pMJ->m_strIdeMJ;
    plan.m_strIdeNd = means.m_pNd->m_strIdeNd;
    plan.m_strIdeNomen = means.m_pNomen->m_strIdeNomen;
    plan.m_strIdeCzCpa = means.m_pCzCpa->m_strIdeCzCpa;
    plan.m_strKodSkp = means.m_pSkp->m_strKodSkp;
    plan.m_strJkpov = means.m_strJkpov;
}

// The question is put only when a row was stored; the flag is tested first, so an import without
// new plans ends silently.
void CExcelTableTPKVRozhodnuti::AfterImport()
{
    if (!m_bImported ||
        !ZyrAskYes(QStringLiteral("Při importu xls došlo ke změně plánu výdejů.\n\nPřejete si zobrazit plán výdejů?")))
        return;
    OpenOwnNodeListAfterCommit(kTplEvidPlanVydList);
}
