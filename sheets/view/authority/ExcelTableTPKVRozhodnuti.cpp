#include "sheets/view/authority/ExcelTableTPKVRozhodnuti.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/util/NumberText.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsSkp.h"
#include "registers/codes/RsUcelUziti.h"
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

namespace {

constexpr struct
{
    const char* field;
    const char* caption;
    int width;
    int alignment;
    bool mandatory;
} kColumns[] = {
    {"DatRozh", "Datum rozhodnutí", 120, kZyrAlignLeft, true},
    {"IdeRozh", "Číslo rozhodnutí", 120, kZyrAlignLeft, true},
    {"IdePoz", "Číslo požadavku", 120, kZyrAlignLeft, true},
    {"NazOrgOchr", "Ochraňovatel", 150, kZyrAlignLeft, true},
    {"NazOrgDokl", "Odběratel", 150, kZyrAlignLeft, true},
    {"IdeAnZdroje", "Ident.zdr.", 110, kZyrAlignLeft, true},
    {"Mno", "Množství", 80, kZyrAlignRight, true},
    {"NazProstr", "Název prostředku", 300, kZyrAlignLeft, false},
    {"IdeMJ", "MJ", 30, kZyrAlignLeft, false},
    {"CenJednPresn", "Cena / MJ přesná", 80, kZyrAlignRight, false},
    {"CenIndex", "C.index", 60, kZyrAlignRight, false},
    {"IdeEvidUdal", "Evid.č.kriz.sit.", 120, kZyrAlignLeft, false},
    {"IdeCzCpa", "CZ-CPA", 100, kZyrAlignLeft, false},
    {"KodSkp", "SKP", 100, kZyrAlignLeft, false},
    {"Jkpov", "JKPOV", 100, kZyrAlignLeft, false},
};

} // namespace

CExcelTableTPKVRozhodnuti::CExcelTableTPKVRozhodnuti(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKV(exchange, tableNumber)
{
    // Every row is a new plan; a faulty row asks whether the import goes on.
    m_bAppendOnly = true;
    m_bAskOnError = true;
}

CExcelTableTPKVRozhodnuti::~CExcelTableTPKVRozhodnuti() = default;

void CExcelTableTPKVRozhodnuti::DefineColumns()
{
    int index = 0;
    for (const auto& column : kColumns) {
        auto sheetColumn =
            std::make_unique<CZyrMsExcelColumn>(QString::fromLatin1(column.field), QString::fromUtf8(column.caption),
                                                column.width, column.alignment, column.mandatory);
        // The row is stored by the sheet itself.
        sheetColumn->m_bComputed = true;
        m_columns[index++] = AddColumn(std::move(sheetColumn));
    }
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVRozhodnuti::CreateRecordset()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto plans = std::make_unique<CRsEvidPlanVyd>(database);
    plans->SetEmptyFilter();
    plans->Initialize();

    m_pResources = std::make_unique<CRsAnZdroje>(database);
    CRsAnZdroje& resources = *m_pResources;
    resources.Initialize();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             resources.m_pUcelUziti, resources.m_pEvidInventSkup, resources.m_pEvidSklady, resources.m_pSmlouvy,
             resources.m_pOrg, resources.m_pOrgStrukt, resources.m_pProstr}) {
        // The inventory group is not in every edition.
        if (lookup)
            lookup->SetUsed();
    }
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

QString CExcelTableTPKVRozhodnuti::NumberText(const QString& cell, int decimals)
{
    QString text = cell;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    const QString plain = PlainTextOfUserInput(text, QStringLiteral(","), false, false);
    if (!std::any_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isDigit(); }))
        return QString();
    return RoundNumberText(plain, decimals);
}

void CExcelTableTPKVRozhodnuti::StoreRow()
{
    auto& plan = static_cast<CRsEvidPlan&>(*m_pRecordset);
    GetCellDate(plan.m_DatRozh, m_columns[kDatRozh], plan);
    GetCellText(plan.m_strIdeRozh, m_columns[kIdeRozh]);
    if (!plan.m_strIdeRozh.isEmpty()) {
        const QString reason = QStringLiteral("Rozhodnutí");
        plan.m_nKodDuvodu = CKodDuvodu().CodeListIndexOf(reason);
        plan.m_strNazDuvodu = CKodDuvodu::GetTitlePrefix(reason, QString(), plan.m_strIdeRozh);
    }
    GetCellText(plan.m_strIdePoz, m_columns[kIdePoz]);
    GetCellText(plan.m_strNazOrgOchr, m_columns[kNazOrgOchr]);
    GetCellText(plan.m_strNazOrgDokl, m_columns[kNazOrgDokl]);
    GetCellText(plan.m_strIdeAnZdroje, m_columns[kIdeAnZdroje]);
    plan.SetText(plan.m_strMno, NumberText(m_columns[kMno]->GetValue(), 5));
    GetCellText(plan.m_strNazProstr, m_columns[kNazProstr]);
    GetCellText(plan.m_strIdeMJ, m_columns[kIdeMJ]);
    plan.SetText(plan.m_strCenJednPresn, NumberText(m_columns[kCenJednPresn]->GetValue(), 9));
    GetCellLong(plan.m_nCenIndex, m_columns[kCenIndex], plan);
    GetCellText(plan.m_strIdeEvidUdal, m_columns[kIdeEvidUdal]);
    StoreEvent(plan);
    GetCellText(plan.m_strIdeCzCpa, m_columns[kIdeCzCpa]);
    GetCellText(plan.m_strKodSkp, m_columns[kKodSkp]);
    GetCellText(plan.m_strJkpov, m_columns[kJkpov]);
    StoreResource(plan);
    CQelParam* param = QelGetParam();
    if (param && plan.m_strGidUzlu.isEmpty() && !param->IsGoverningNode(0))
        plan.m_strGidUzlu = param->GetOwnNodeGuid();
    plan.m_strJeBortek = QStringLiteral("A");
}

void CExcelTableTPKVRozhodnuti::AfterRowStored()
{
    m_bImported = true;
}

void CExcelTableTPKVRozhodnuti::StoreEvent(CRsEvidPlan& plan)
{
    if (plan.m_strIdeEvidUdal.isEmpty())
        return;
    CRsUdal& events = *m_pEvents;
    if (events.IsOpen())
        events.Close();
    events.SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND ") +
                     SqlTextEquals(QStringLiteral("IdeEvidUdal"), plan.m_strIdeEvidUdal));
    if (events.Open() && !events.IsEOF())
        plan.m_strNazEvidUdal = events.m_strNazEvidUdal;
}

void CExcelTableTPKVRozhodnuti::StoreResource(CRsEvidPlan& plan)
{
    CRsAnZdroje& resources = *m_pResources;
    const QString identifier = SqlTextEquals(QStringLiteral("IdeAnZdroje"), plan.m_strIdeAnZdroje);
    if (resources.IsOpen())
        resources.Close();
    resources.SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND ") +
                        identifier);
    if (!resources.Open())
        return;
    if (!resources.IsEOF()) {
        CompleteFromResource(plan);
        return;
    }
    resources.Close();
    resources.SetFilter(identifier);
    if (!resources.Open() || resources.IsEOF())
        return;
    CompleteFromResource(plan);
    if (CQelParam* param = QelGetParam())
        plan.m_strGidUzlu = param->GetNodeGuid(resources.m_nUzlu);
}

void CExcelTableTPKVRozhodnuti::CompleteFromResource(CRsEvidPlan& plan) const
{
    const CRsAnZdroje& resource = *m_pResources;
    const CRsProstr& means = *resource.m_pProstr;
    const auto* group = dynamic_cast<const CRsEvidInventSkup*>(resource.m_pEvidInventSkup);
    plan.m_strNazAnZdroje = resource.m_strNazAnZdroje;
    plan.m_strIdeUcelUziti = resource.m_pUcelUziti->m_strIdeUcelUziti;
    plan.m_strNazEvidInventSkup = group ? group->m_strNazEvidInventSkup : QString();
    plan.m_strIdeEvidSkladu = resource.m_pEvidSklady->m_strIdeEvidSkladu;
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

void CExcelTableTPKVRozhodnuti::AfterImport()
{
    if (!m_bImported ||
        !ZyrAskYes(QStringLiteral("Při importu xls došlo ke změně plánu výdejů.\n\nPřejete si zobrazit plán výdejů?")))
        return;
    OpenOwnNodeListAfterCommit(kTplEvidPlanVydList);
}
