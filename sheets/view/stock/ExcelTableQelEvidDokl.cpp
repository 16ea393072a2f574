#include "sheets/view/stock/ExcelTableQelEvidDokl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsSkp.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"

namespace {

using EColumn = CExcelTableQelEvidDokl::EColumn;

struct SColumnSpec
{
    EColumn column;
    const char* field;
    // The receipt sheet's header (none: the issue sheet's alone) and the issue sheet's when it differs.
    const char* receipt;
    const char* issue;
    int width;
    int alignment;
    bool mandatory;
};

constexpr int kLeft = kZyrAlignLeft;
constexpr int kRight = kZyrAlignRight;

// The item's own fields, those of its document, its resource and the resource's means, and of
// the rows these name.
constexpr SColumnSpec kColumns[] = {
    {EColumn::kDat, "DatEvidDokl", "Datum", nullptr, 80, kLeft, true},
    {EColumn::kIde, "IdeEvidDokl", "Ident.příjmu", "Ident.výdeje", 80, kLeft, true},
    {EColumn::kEvidSklad, "EvidSklady.IdeEvidSkladu", "Evidenční sklad", nullptr, 100, kLeft, true},
    {EColumn::kIdeZdroj, "IdeAnZdroje", "Ident.zdr.", nullptr, 110, kLeft, true},
    {EColumn::kNazZdroj, "NazAnZdroje", "Název zdroje", nullptr, 350, kLeft, true},
    {EColumn::kPodpol, "Podpol", "Podpol.", nullptr, 60, kLeft, false},
    {EColumn::kPartie, "Partie", "Partie", nullptr, 60, kLeft, false},
    {EColumn::kSarze, "Sarze", "Šarže", nullptr, 60, kLeft, false},
    {EColumn::kCenIndex, "CenIndex", "C.index", nullptr, 60, kRight, true},
    {EColumn::kNazProstr, "NazProstr", "Název prostředku", nullptr, 300, kLeft, true},
    {EColumn::kMJ, "MJ.IdeMJ", "MJ", nullptr, 30, kLeft, true},
    {EColumn::kMno, "Mno", "Množství", nullptr, 80, kRight, true},
    {EColumn::kCenJednPresn, "CenJednPresn", "Cena / MJ přesná", nullptr, 130, kRight, true},
    {EColumn::kCenJednProd, "CenJednProd", nullptr, "Cena / MJ prod.", 130, kRight, false},
    {EColumn::kCzCpa, "CzCpa.IdeCzCpa", "CZ-CPA", nullptr, 100, kLeft, false},
    {EColumn::kSkp, "Skp.KodSkp", "SKP", nullptr, 100, kLeft, false},
    {EColumn::kJkpov, "Jkpov", "JKPOV", nullptr, 100, kLeft, false},
    {EColumn::kNd, "IdeNd", "Kód CND", nullptr, 100, kLeft, false},
    {EColumn::kNomen, "Nomen.IdeNomen", "Nomenklatura", nullptr, 100, kLeft, false},
    {EColumn::kOrg, "Org.NazOrg", "Název organizace zdroje", nullptr, 190, kLeft, false},
    {EColumn::kUdal, "IdeEvidUdal", "Evid.č.kriz.sit.", nullptr, 120, kLeft, false},
    {EColumn::kInventSkup, "EvidInventSkup.NazEvidInventSkup", "Na invent. skup.", "Z invent. skup.", 120, kLeft, true},
    {EColumn::kSmlouva, "Smlouvy.IdeSmlouvy", "Smlouva dokl.", nullptr, 130, kLeft, false},
    {EColumn::kDud, "IdeDud", "DÚD č.", nullptr, 80, kLeft, false},
    {EColumn::kKodDuvodu, "varKodDuvodu", "Typ důvodu", nullptr, 90, kLeft, true},
    {EColumn::kNazDuvodu, "NazDuvodu", "Důvod", nullptr, 150, kLeft, true},
    {EColumn::kPozn, "EvidDokl.Pozn", "Poznámka", nullptr, 100, kLeft, false},
    {EColumn::kNazOrg1, "NazOrg1", "Ochraňovatel", nullptr, 150, kLeft, true},
    {EColumn::kIco1, "Ico1", "IČO ochr.", nullptr, 60, kLeft, false},
    {EColumn::kDic1, "Dic1", "DIČ ochr.", nullptr, 60, kLeft, false},
    {EColumn::kUlice1, "Ulice1", "Ulice a č.p. ochr.", nullptr, 100, kLeft, false},
    {EColumn::kPsc1, "PSC1", "PSČ ochr.", nullptr, 50, kLeft, false},
    {EColumn::kMisto1, "Misto1", "Obec ochr.", nullptr, 80, kLeft, false},
    {EColumn::kNazOrg2, "NazOrg2", "Dodavatel", "Odběratel", 150, kLeft, true},
    {EColumn::kIco2, "Ico2", "IČO dod.", "IČO odb.", 60, kLeft, true},
    {EColumn::kDic2, "Dic2", "DIČ dod.", "DIČ odb.", 60, kLeft, false},
    {EColumn::kUlice2, "Ulice2", "Ulice a č.p. dod.", "Ulice a č.p. odb.", 100, kLeft, false},
    {EColumn::kPsc2, "PSC2", "PSČ dod.", "PSČ odb.", 50, kLeft, false},
    {EColumn::kMisto2, "Misto2", "Obec dod.", "Obec odb.", 80, kLeft, false},
    {EColumn::kNazOsoby1, "NazOsoby1", "Osoba přijal", "Osoba vydal", 100, kLeft, false},
    {EColumn::kNazFunkce1, "NazFunkce1", "Funkce osoby přijal", "Funkce osoby vydal", 120, kLeft, false},
    {EColumn::kDat1, "Dat1", "Datum přijetí", "Datum vydani", 100, kLeft, false},
    {EColumn::kNazOsoby2, "NazOsoby2", "Osoba předal", "Osoba převzal", 100, kLeft, false},
    {EColumn::kNazFunkce2, "NazFunkce2", "Funkce osoby předal", "Funkce osoby převzal", 120, kLeft, false},
    {EColumn::kDat2, "Dat2", "Datum předání", "Datum převzetí", 100, kLeft, false},
    {EColumn::kNazOsoby3, "NazOsoby3", "Osoba vyhotovil", nullptr, 100, kLeft, false},
    {EColumn::kNazOsoby4, "NazOsoby4", "Osoba schválil", nullptr, 100, kLeft, false},
    {EColumn::kZkrMista, "ZkrMista", "Zkr.místa", nullptr, 80, kLeft, false},
};

QString CellValue(const CZyrMsExcelColumn* column)
{
    return column && column->IsFound() ? column->GetValue() : QString();
}

} // namespace

CExcelTableQelEvidDokl::CExcelTableQelEvidDokl(CExcelExchange* exchange, int tableNumber, long kind, bool issue)
    : CExcelTable(exchange, tableNumber), m_nKind(kind), m_bIssue(issue)
{
    // Every row adds an item; the first failing row ends the sheet.
    m_bAppendOnly = true;
    m_bStopOnError = true;
}

CExcelTableQelEvidDokl::~CExcelTableQelEvidDokl() = default;

CExcelTableQelEvidDoklPri::CExcelTableQelEvidDoklPri(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQelEvidDokl(exchange, tableNumber, CRsEvidDokl::kReceipt, false)
{
}

CExcelTableQelEvidDoklVyd::CExcelTableQelEvidDoklVyd(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQelEvidDokl(exchange, tableNumber, CRsEvidDokl::kIssue, true)
{
}

void CExcelTableQelEvidDokl::DefineColumns()
{
    for (const SColumnSpec& spec : kColumns) {
        const char* header = m_bIssue && spec.issue ? spec.issue : spec.receipt;
        if (!header)
            continue;
        auto column = spec.column == EColumn::kKodDuvodu
                          ? ComputedTextColumn(spec.field, header, spec.width, spec.mandatory, spec.alignment)
                          : SheetColumn(spec.field, header, spec.width, spec.mandatory, spec.alignment);
        // A note keeps to its line.
        if (spec.column == EColumn::kPozn)
            column->SetWrap(0);
        m_cells.at(spec.column) = column.get();
        AddColumn(std::move(column));
    }
}

std::unique_ptr<CZyrRecordset> CExcelTableQelEvidDokl::CreateRecordset()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = std::make_unique<CRsEvidDoklPol>(database);
    set->Initialize();
    CRsEvidDokl& document = *set->m_pEvidDokl;
    UseFoundOrMade(document);
    document.SetKind(m_nKind);
    document.SetZnam(m_nKind == CRsEvidDokl::kReceipt ? 1 : 0);
    UseFoundOrMade(*document.m_pEvidSklady);
    document.m_pEvidSklady->SetSourceName(QStringLiteral("DoklEvidSklady"));
    UseFoundOrMade(*document.m_pUdal);
    UseFoundOrMade(*document.m_pEvidInventSkup);
    document.m_pEvidInventSkup->SetSourceName(QStringLiteral("DoklEvidInventSkup"));
    UseFoundOrMade(*document.m_pSmlouvy);
    CRsAnZdroje& resource = *set->m_pAnZdroje;
    UseFoundOrMade(resource);
    UseFoundOrMade(*resource.m_pEvidSklady);
    CRsProstr& means = *resource.m_pProstr;
    UseFoundOrMade(means);
    means.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{means.m_pMJ, means.m_pCzCpa, means.m_pSkp, means.m_pNd, means.m_pNomen})
        UseFoundOrMade(*code);
    UseOrgByName(*resource.m_pOrg);
    if (resource.m_pEvidInventSkup)
        UseFoundOrMade(*resource.m_pEvidInventSkup);
    set->RemoveUnusedLookups();

    m_pDocuments = std::make_unique<CRsEvidDokl>(database);
    m_pDocuments->Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{m_pDocuments->m_pEvidSklady, m_pDocuments->m_pEvidInventSkup}) {
        lookup->SetUsed();
        lookup->InitializeWithoutLookups();
    }
    m_pDocuments->RemoveUnusedLookups();
    m_pResources = std::make_unique<CRsAnZdroje>(database);
    m_pResources->Initialize();
    m_pResources->m_pEvidSklady->SetUsed();
    m_pResources->m_pEvidSklady->InitializeWithoutLookups();
    if (m_pResources->m_pEvidInventSkup) {
        m_pResources->m_pEvidInventSkup->SetUsed();
        m_pResources->m_pEvidInventSkup->InitializeWithoutLookups();
    }
    m_pResources->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelEvidDokl::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The reason's text is made of the stored code.
    m_pRecordset->AddFetchColumn(QStringLiteral("EvidDokl.KodDuvodu"), true);
}

QString CExcelTableQelEvidDokl::GetExportOrderBy()
{
    return QStringLiteral("DatEvidDokl, IdeEvidDokl, nEvidDoklPol");
}

long CExcelTableQelEvidDokl::FindEvidDokl(const QString& ident)
{
    const QString source = m_pDocuments->GetSourceName();
    return FirstKey(*m_pDocuments,
                    SqlAnd(SqlAnd(MakeNodeCondition(*m_pDocuments), SqlKeyTerm(source + QStringLiteral(".KodEvidDokl"),
                                                                               QLatin1StringView(" = "), m_nKind)),
                           SqlTextEquals(source + QStringLiteral(".IdeEvidDokl"), ident)));
}

long CExcelTableQelEvidDokl::FindZdrojProstrByIde()
{
    const QString source = m_pResources->GetSourceName();
    return FirstKey(
        *m_pResources,
        SqlAnd(SqlAnd(MakeNodeCondition(*m_pResources),
                      SqlKeyTerm(source + QStringLiteral(".KodTypu"), QLatin1StringView(" = "), CRsAnZdroje::kMeans)),
               SqlTextEquals(source + QStringLiteral(".IdeAnZdroje"), CellValue(Cell(EColumn::kIdeZdroj)))));
}

void CExcelTableQelEvidDokl::FillHeader(CRsEvidDokl& document)
{
    GetCellDate(document.m_DatEvidDokl, Cell(EColumn::kDat), document);
    GetCellText(document.m_strIdeEvidDokl, Cell(EColumn::kIde));
    GetCellText(document.m_pEvidSklady->m_strIdeEvidSkladu, Cell(EColumn::kEvidSklad));
    GetCellText(document.m_pUdal->m_strIdeEvidUdal, Cell(EColumn::kUdal));
    GetCellText(document.m_pEvidInventSkup->m_strNazEvidInventSkup, Cell(EColumn::kInventSkup));
    GetCellText(document.m_pSmlouvy->m_strIdeSmlouvy, Cell(EColumn::kSmlouva));
    GetCellText(document.m_strIdeDud, Cell(EColumn::kDud));
    const QString reason = CellValue(Cell(EColumn::kKodDuvodu));
    const long code = CKodDuvodu().CodeListIndexOf(reason);
    if (code == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nesprávný typ důvodu '") + reason + QStringLiteral("'!"));
    SetLongOrNull(document.m_nKodDuvodu, code, document);
    for (const auto& [field, column] : {
             std::pair{&document.m_strNazDuvodu, EColumn::kNazDuvodu},
             std::pair{&document.m_strPozn, EColumn::kPozn},
             std::pair{&document.m_strNazOrg1, EColumn::kNazOrg1},
             std::pair{&document.m_strIco1, EColumn::kIco1},
             std::pair{&document.m_strDic1, EColumn::kDic1},
             std::pair{&document.m_strUlice1, EColumn::kUlice1},
             std::pair{&document.m_strPSC1, EColumn::kPsc1},
             std::pair{&document.m_strMisto1, EColumn::kMisto1},
             std::pair{&document.m_strNazOrg2, EColumn::kNazOrg2},
             std::pair{&document.m_strIco2, EColumn::kIco2},
             std::pair{&document.m_strDic2, EColumn::kDic2},
             std::pair{&document.m_strUlice2, EColumn::kUlice2},
             std::pair{&document.m_strPSC2, EColumn::kPsc2},
             std::pair{&document.m_strMisto2, EColumn::kMisto2},
             std::pair{&document.m_strNazOsoby1, EColumn::kNazOsoby1},
             std::pair{&document.m_strNazFunkce1, EColumn::kNazFunkce1},
             std::pair{&document.m_strNazOsoby2, EColumn::kNazOsoby2},
             std::pair{&document.m_strNazFunkce2, EColumn::kNazFunkce2},
             std::pair{&document.m_strNazOsoby3, EColumn::kNazOsoby3},
             std::pair{&document.m_strNazOsoby4, EColumn::kNazOsoby4},
             std::pair{&document.m_strZkrMista, EColumn::kZkrMista},
         })
        GetCellText(*field, Cell(column));
    GetCellDate(document.m_Dat1, Cell(EColumn::kDat1), document);
    GetCellDate(document.m_Dat2, Cell(EColumn::kDat2), document);
}

void CExcelTableQelEvidDokl::FillNewZdroj(CRsAnZdroje& resource)
{
    FillLookupTextIfEmpty(*resource.m_pEvidSklady, resource.m_pEvidSklady->m_strIdeEvidSkladu,
                          Cell(EColumn::kEvidSklad));
    GetCellText(resource.m_strIdeAnZdroje, Cell(EColumn::kIdeZdroj));
    FillTextIfEmpty(resource.m_strNazAnZdroje, Cell(EColumn::kNazZdroj));
    FillTextIfEmpty(resource.m_strPodpol, Cell(EColumn::kPodpol));
    FillTextIfEmpty(resource.m_strPartie, Cell(EColumn::kPartie));
    FillTextIfEmpty(resource.m_strSarze, Cell(EColumn::kSarze));
    if (resource.m_nCenIndex == kPseudoNullLong)
        GetCellLong(resource.m_nCenIndex, Cell(EColumn::kCenIndex), resource);
    CRsProstr& means = *resource.m_pProstr;
    const bool inCatalogue = ZyrIsSetKey(FindProstrKeyText(Cell(EColumn::kNazProstr)).toLong());
    SetProstrWithUnit(Cell(EColumn::kNazProstr), means);
    if (!inCatalogue)
        GetCellText(means.m_pMJ->m_strIdeMJ, Cell(EColumn::kMJ));
    FillTextIfEmpty(resource.m_strCenJednPresn, Cell(EColumn::kCenJednPresn));
    if (!inCatalogue) {
        GetCellText(means.m_pCzCpa->m_strIdeCzCpa, Cell(EColumn::kCzCpa));
        GetCellText(means.m_pSkp->m_strKodSkp, Cell(EColumn::kSkp));
        GetCellText(means.m_strJkpov, Cell(EColumn::kJkpov));
        GetCellText(means.m_pNd->m_strIdeNd, Cell(EColumn::kNd));
        GetCellText(means.m_pNomen->m_strIdeNomen, Cell(EColumn::kNomen));
    }
    FillLookupTextIfEmpty(*resource.m_pOrg, resource.m_pOrg->m_strNazOrg, Cell(EColumn::kOrg));
    if (auto* group = dynamic_cast<CRsEvidInventSkup*>(resource.m_pEvidInventSkup))
        FillLookupTextIfEmpty(*group, group->m_strNazEvidInventSkup, Cell(EColumn::kInventSkup));
}

void CExcelTableQelEvidDokl::StoreRow()
{
    auto& set = static_cast<CRsEvidDoklPol&>(*m_pRecordset);
    const QString ident = CellValue(Cell(EColumn::kIde));
    if (ident.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen identifikátor dokladu!"));
    const bool imported = m_importedDokl.contains(ident);
    const bool inDatabase = ZyrIsSetKey(FindEvidDokl(ident));
    CRsEvidDokl& document = *set.m_pEvidDokl;
    QString headerStore;
    QString headerGroup;
    if (!imported) {
        if (inDatabase)
            ZyrThrowDbError((m_bIssue ? QStringLiteral("Výdejka '") : QStringLiteral("Příjemka '")) +
                            m_pDocuments->m_strIdeEvidDokl + QStringLiteral("' již v databázi existuje!"));
        FillHeader(document);
        headerStore = CellValue(Cell(EColumn::kEvidSklad));
        headerGroup = CellValue(Cell(EColumn::kInventSkup));
    } else {
        document.m_strIdeEvidDokl = m_pDocuments->m_strIdeEvidDokl;
        headerStore = m_pDocuments->m_pEvidSklady->m_strIdeEvidSkladu;
        headerGroup = m_pDocuments->m_pEvidInventSkup->m_strNazEvidInventSkup;
    }
    CRsAnZdroje& resource = *set.m_pAnZdroje;
    QString resourceStore;
    QString resourceGroup;
    if (ZyrIsSetKey(FindZdrojProstrByIde())) {
        resource.m_strIdeAnZdroje = m_pResources->m_strIdeAnZdroje;
        resourceStore = m_pResources->m_pEvidSklady->m_strIdeEvidSkladu;
        if (auto* group = dynamic_cast<CRsEvidInventSkup*>(m_pResources->m_pEvidInventSkup))
            resourceGroup = group->m_strNazEvidInventSkup;
    } else {
        FillNewZdroj(resource);
        resourceStore = CellValue(Cell(EColumn::kEvidSklad));
        resourceGroup = CellValue(Cell(EColumn::kInventSkup));
    }
    if (resourceStore != headerStore)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jiný evidenční sklad ('") + resourceStore +
                        QStringLiteral("') než je na hlavičce dokladu ('") + headerStore + QStringLiteral("')!"));
    if (resourceGroup != headerGroup)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jinou inv. skupinu ('") + resourceGroup +
                        QStringLiteral("') než je na hlavičce dokladu ('") + headerGroup + QStringLiteral("')!"));
    GetCellDecimal(set.m_strMno, Cell(EColumn::kMno), set);
    if (m_bIssue)
        GetCellDecimal(set.m_strCenJednProd, Cell(EColumn::kCenJednProd), set);
}

void CExcelTableQelEvidDokl::AfterRowStored()
{
    const QString ident = CellValue(Cell(EColumn::kIde));
    if (!m_importedDokl.contains(ident))
        m_importedDokl.insert(ident, static_cast<CRsEvidDoklPol&>(*m_pRecordset).m_nEvidDokl);
}
