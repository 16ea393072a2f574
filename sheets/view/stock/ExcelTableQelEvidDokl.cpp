/*
 * Exchanges stock documents and their items with a worksheet, one row per item, with one
 * implementation behind the receipt and the issue sheet. CreateSet prepares the recordset that
 * rows are written through and separate recordsets for searching. For each row Store takes the
 * header from the cells or from a document made earlier in the run, links or fills the resource,
 * and compares the two before reading the item's own cells. The searches leave m_pDocuments and
 * m_pResources on the row they found, and Store reads names from there, so a search must come
 * before such a read. AfterRowStored remembers the identifier, which lets later rows add items to
 * the same document.
 */
#include "sheets/view/stock/ExcelTableQelEvidDokl.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"

// The two arguments must agree: m_nKind filters the document search and is written to the
// document, while m_bIssue picks the column list and the word in the error message. The derived
// classes pass the matching pairs.
CExcelTableQelEvidDokl::CExcelTableQelEvidDokl(CExcelExchange* exchange, int tableNumber, long kind, bool issue)
    : CExcelSheetOf(exchange, tableNumber), m_nKind(kind), m_bIssue(issue)
{
    // Every row adds an item; the first failing row ends the sheet.
    m_bAppendOnly = true;
    m_bStopOnError = true;
}

// Defined here because the header only forward-declares the classes held by its unique pointers,
// and deleting them needs the full definitions included above.
CExcelTableQelEvidDokl::~CExcelTableQelEvidDokl() = default;

CExcelTableQelEvidDoklPri::CExcelTableQelEvidDoklPri(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQelEvidDokl(exchange, tableNumber, CRsEvidDokl::kReceipt, false)
{
}

CExcelTableQelEvidDoklVyd::CExcelTableQelEvidDoklVyd(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQelEvidDokl(exchange, tableNumber, CRsEvidDokl::kIssue, true)
{
}

// Returns the list by value because the two sheets differ in length as well as in captions. Only
// captions go through the kind helper; the field names stay the same, so Cell finds a column by
// one name on both sheets.
CExcelTableQelEvidDokl::Columns CExcelTableQelEvidDokl::DeclareColumns(bool issue)
{
    // The header of the receipts, or of the issues.
    const auto kind = [issue](const char* receipt, const char* issued) { return issue ? issued : receipt; };
    // The item's own fields, those of its document, its resource and the resource's means, and of
    // the rows these name. A document's header and a new resource are filled by the sheet's own
    // rules; the item's quantity and price are read once the row's document and resource agree.
    Columns columns{
        Column::Field("DatEvidDokl", "Datum", 80).Mandatory(),
        Column::Field("IdeEvidDokl", kind("Ident.příjmu", "Ident.výdeje"), 80).Mandatory(),
        Column::Field("EvidSklady.IdeEvidSkladu", "Evidenční sklad", 100).Mandatory(),
        Column::Field("IdeAnZdroje", "Ident.zdr.", 110).Mandatory(),
        Column::Field("NazAnZdroje", "Název zdroje", 350).Mandatory(),
        Column::Field("Podpol", "Podpol.", 60),
        Column::Field("Partie", "Partie", 60),
        Column::Field("Sarze", "Šarže", 60),
        Column::Field("CenIndex", "C.index", 60).Right().Mandatory(),
        Column::Field("NazProstr", "Název prostředku", 300).Mandatory(),
        Column::Field("MJ.IdeMJ", "MJ", 30).Mandatory(),
        Column::Field("Mno", "Množství", 80).Right().Mandatory().Decimal(&CRsEvidDoklPol::m_strMno),
        Column::Field("CenJednPresn", "Cena / MJ přesná", 130).Right().Mandatory(),
    };
    // An issue alone has the selling price.
    if (issue)
        columns.push_back(
            Column::Field("CenJednProd", "Cena / MJ prod.", 130).Right().Decimal(&CRsEvidDoklPol::m_strCenJednProd));
    // Appended after the optional column so that the selling price stands directly behind the
    // exact price on issues, while on receipts CZ-CPA follows the exact price.
    columns.insert(
        columns.end(),
        {
            Column::Field("CzCpa.IdeCzCpa", "CZ-CPA", 100),
            Column::Field("Skp.KodSkp", "SKP", 100),
            Column::Field("Jkpov", "JKPOV", 100),
            Column::Field("IdeNd", "Kód CND", 100),
            Column::Field("Nomen.IdeNomen", "Nomenklatura", 100),
            Column::Field("Org.NazOrg", "Název organizace zdroje", 190),
            Column::Field("IdeEvidUdal", "Evid.č.kriz.sit.", 120),
            Column::Field("EvidInventSkup.NazEvidInventSkup", kind("Na invent. skup.", "Z invent. skup."), 120)
                .Mandatory(),
            Column::Field("Smlouvy.IdeSmlouvy", "Smlouva dokl.", 130),
            Column::Field("IdeDud", "DÚD č.", 80),
            Column::ComputedText("varKodDuvodu", "Typ důvodu", 90).Mandatory(),
            Column::Field("NazDuvodu", "Důvod", 150).Mandatory(),
            // A note keeps to its line.
            Column::Field("EvidDokl.Pozn", "Poznámka", 100).NoWrap(),
            Column::Field("NazOrg1", "Ochraňovatel", 150).Mandatory(),
            Column::Field("Ico1", "IČO ochr.", 60),
            Column::Field("Dic1", "DIČ ochr.", 60),
            Column::Field("Ulice1", "Ulice a č.p. ochr.", 100),
            Column::Field("PSC1", "PSČ ochr.", 50),
            Column::Field("Misto1", "Obec ochr.", 80),
            Column::Field("NazOrg2", kind("Dodavatel", "Odběratel"), 150).Mandatory(),
            Column::Field("Ico2", kind("IČO dod.", "IČO odb."), 60).Mandatory(),
            Column::Field("Dic2", kind("DIČ dod.", "DIČ odb."), 60),
            Column::Field("Ulice2", kind("Ulice a č.p. dod.", "Ulice a č.p. odb."), 100),
            Column::Field("PSC2", kind("PSČ dod.", "PSČ odb."), 50),
            Column::Field("Misto2", kind("Obec dod.", "Obec odb."), 80),
            Column::Field("NazOsoby1", kind("Osoba přijal", "Osoba vydal"), 100),
            Column::Field("NazFunkce1", kind("Funkce osoby přijal", "Funkce osoby vydal"), 120),
            Column::Field("Dat1", kind("Datum přijetí", "Datum vydani"), 100),
            Column::Field("NazOsoby2", kind("Osoba předal", "Osoba převzal"), 100),
            Column::Field("NazFunkce2", kind("Funkce osoby předal", "Funkce osoby převzal"), 120),
            Column::Field("Dat2", kind("Datum předání", "Datum převzetí"), 100),
            Column::Field("NazOsoby3", "Osoba vyhotovil", 100),
            Column::Field("NazOsoby4", "Osoba schválil", 100),
            Column::Field("ZkrMista", "Zkr.místa", 80),
        });
    return columns;
}

const CExcelTableQelEvidDokl::Columns& CExcelTableQelEvidDokl::GetColumns() const
{
    // Each list is built once and shared by all instances. Two statics are needed: a single one
    // would keep the layout of whichever sheet asked first.
    static const Columns receipts = DeclareColumns(false);
    static const Columns issues = DeclareColumns(true);
    return m_bIssue ? issues : receipts;
}

// Builds the set to be written first, then two positioned search recordsets, then two more that
// serve the search by name. FillNewZdroj, the find methods and Store all rely on the members
// assigned here.
std::unique_ptr<CRsEvidDoklPol> CExcelTableQelEvidDokl::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = NewSet();
    CRsEvidDokl& document = *set->m_pEvidDokl;
    UseFoundOrMade(document);
    document.SetKind(m_nKind);
    // Depends on m_nKind and not on m_bIssue: a receipt gets 1, any other kind 0.
    document.SetZnam(m_nKind == CRsEvidDokl::kReceipt ? 1 : 0);
    UseFoundOrMade(*document.m_pEvidSklady);
    // Record stores and inventory groups are reached both from the document and from the resource.
    // The document's ones get source names of their own so that both can stand in one query
    // without clashing.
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
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{means.m_pMJ, means.m_pCzCpa, means.m_pSkp, means.m_pNd, means.m_pNomen})
        UseFoundOrMade(*code);
    UseOrgByName(*resource.m_pOrg);
    // Keeps the typed lookup because FillNewZdroj writes the group's name through it. It belongs
    // to this set, so it has to be taken again whenever a new set is created.
    m_pItemGroup = resource.LookupAs<CRsEvidInventSkup>(*resource.m_pEvidInventSkup);
    UseFoundOrMade(*m_pItemGroup);
    // Comes after every lookup of the set has been configured; one configured later could already
    // have been dropped.
    set->RemoveUnusedLookups();

    // A recordset apart from the one being written, so that searching does not disturb the row
    // under construction. Of its lookups only the record store and the inventory group are kept,
    // since their names are what Store compares.
    m_pDocuments = std::make_unique<CRsEvidDokl>(database);
    m_pDocuments->Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{m_pDocuments->m_pEvidSklady, m_pDocuments->m_pEvidInventSkup}) {
        // Has to precede RemoveUnusedLookups, which would otherwise have no reason to keep these
        // two.
        lookup->SetUsed();
        lookup->InitializeWithoutLookups();
    }
    m_pDocuments->RemoveUnusedLookups();
    m_pResources = std::make_unique<CRsAnZdroje>(database);
    // The typed group is needed by the loop below and later by Store, which reads the found
    // resource's group name from it.
    m_pFoundGroup = m_pResources->LookupAs<CRsEvidInventSkup>(*m_pResources->m_pEvidInventSkup);
    m_pResources->Initialize();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{m_pResources->m_pEvidSklady, m_pFoundGroup}) {
        lookup->SetUsed();
        lookup->InitializeWithoutLookups();
    }
    m_pResources->RemoveUnusedLookups();
    // These two are passed to KeyTextByName only. The rows Store reads from stay in m_pDocuments
    // and m_pResources.
    m_pDocumentNames = std::make_unique<CRsEvidDokl>(database);
    m_pResourceNames = std::make_unique<CRsAnZdroje>(database);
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
    // Keeps the items of a document together and in key order, also when several documents share a
    // date.
    return QStringLiteral("DatEvidDokl, IdeEvidDokl, nEvidDoklPol");
}

std::vector<CZyrRecordset*> CExcelTableQelEvidDokl::GetMemoLookups()
{
    return {Set().m_pEvidDokl, Set().m_pAnZdroje};
}

// Selects by the recordset's own source name and key column, so it serves documents and resources
// alike; for key 15 the condition compares that column with 15. Without a set key it returns early
// and does not touch the recordset, which then still shows its previous row, so test the returned
// key before trusting the fields.
long CExcelTableQelEvidDokl::PositionOn(CZyrRecordset& set, long key)
{
    if (!ZyrIsSetKey(key))
        return kPseudoNullLong;
    return FirstKey(
        set, SqlKeyTerm(set.GetSourceName() + QLatin1Char('.') + set.GetKeyColumn(), QLatin1StringView(" = "), key));
}

// Works in two steps: the name gives the key as text, and the key positions m_pDocuments. The
// condition on the kind means that a receipt and an issue may carry the same identifier without
// being taken for each other.
long CExcelTableQelEvidDokl::FindEvidDokl(const QString& ident)
{
    CRsEvidDokl& documents = *m_pDocumentNames;
    const long key = KeyTextByName(documents,
                                   SqlKeyTerm(documents.GetSourceName() + QStringLiteral(".KodEvidDokl"),
                                              QLatin1StringView(" = "), m_nKind),
                                   QStringLiteral("IdeEvidDokl"), ident)
                         .toLong();
    return PositionOn(*m_pDocuments, key);
}

// Takes the identifier from the current row itself. Only resources of type kMeans count, so one of
// another type with the same identifier is not found and the row goes on to FillNewZdroj.
long CExcelTableQelEvidDokl::FindZdrojProstrByIde()
{
    CRsAnZdroje& resources = *m_pResourceNames;
    const long key = KeyTextByName(resources,
                                   SqlKeyTerm(resources.GetSourceName() + QStringLiteral(".KodTypu"),
                                              QLatin1StringView(" = "), CRsAnZdroje::kMeans),
                                   QStringLiteral("IdeAnZdroje"), ValueOf(Cell("IdeAnZdroje")))
                         .toLong();
    return PositionOn(*m_pResources, key);
}

// Called by Store only for the first row of an identifier. Store, event, group and contract are
// given by name to lookups that CreateSet set up to be found or made.
void CExcelTableQelEvidDokl::FillHeader(CRsEvidDokl& document)
{
    GetCellDate(document.m_DatEvidDokl, Cell("DatEvidDokl"), document);
    GetCellText(document.m_strIdeEvidDokl, Cell("IdeEvidDokl"));
    GetCellText(document.m_pEvidSklady->m_strIdeEvidSkladu, Cell("EvidSklady.IdeEvidSkladu"));
    GetCellText(document.m_pUdal->m_strIdeEvidUdal, Cell("IdeEvidUdal"));
    GetCellText(document.m_pEvidInventSkup->m_strNazEvidInventSkup, Cell("EvidInventSkup.NazEvidInventSkup"));
    GetCellText(document.m_pSmlouvy->m_strIdeSmlouvy, Cell("Smlouvy.IdeSmlouvy"));
    GetCellText(document.m_strIdeDud, Cell("IdeDud"));
    const QString reason = ValueOf(Cell("varKodDuvodu"));
    // The cell must hold a text of the code list. Any text without an index raises an error, and
    // as m_bStopOnError is set, this ends the sheet and not just the row.
    const long code = CKodDuvodu().CodeListIndexOf(reason);
    if (code == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nesprávný typ důvodu '") + ZyrQuotedValue(reason) + QStringLiteral("'!"));
    SetLongOrNull(document.m_nKodDuvodu, code, document);
    // Pairs each plain text field with its column. A name used here must also be declared in
    // DeclareColumns; a new text field of the header needs an entry in both places.
    for (const auto& [field, column] : {
             std::pair{&document.m_strNazDuvodu, "NazDuvodu"}, std::pair{&document.m_strPozn, "EvidDokl.Pozn"},
             std::pair{&document.m_strNazOrg1, "NazOrg1"},     std::pair{&document.m_strIco1, "Ico1"},
             std::pair{&document.m_strDic1, "Dic1"},           std::pair{&document.m_strUlice1, "Ulice1"},
             std::pair{&document.m_strPSC1, "PSC1"},           std::pair{&document.m_strMisto1, "Misto1"},
             std::pair{&document.m_strNazOrg2, "NazOrg2"},     std::pair{&document.m_strIco2, "Ico2"},
             std::pair{&document.m_strDic2, "Dic2"},           std::pair{&document.m_strUlice2, "Ulice2"},
             std::pair{&document.m_strPSC2, "PSC2"},           std::pair{&document.m_strMisto2, "Misto2"},
             std::pair{&document.m_strNazOsoby1, "NazOsoby1"}, std::pair{&document.m_strNazFunkce1, "NazFunkce1"},
             std::pair{&document.m_strNazOsoby2, "NazOsoby2"}, std::pair{&document.m_strNazFunkce2, "NazFunkce2"},
             std::pair{&document.m_strNazOsoby3, "NazOsoby3"}, std::pair{&document.m_strNazOsoby4, "NazOsoby4"},
             std::pair{&document.m_strZkrMista, "ZkrMista"},
         })
        GetCellText(*field, Cell(column));
    // The same two fields serve both sheets under different captions: Dat1 is the date of
    // acceptance on a receipt and the date of issue on an issue.
    GetCellDate(document.m_Dat1, Cell("Dat1"), document);
    GetCellDate(document.m_Dat2, Cell("Dat2"), document);
}

// Fills a resource whose identifier was not found. Store and group come from the same cells as the
// document's header, so on the first row of a document a new resource agrees with it by
// construction.
void CExcelTableQelEvidDokl::FillNewZdroj(CRsAnZdroje& resource)
{
    FillLookupTextIfEmpty(*resource.m_pEvidSklady, resource.m_pEvidSklady->m_strIdeEvidSkladu,
                          Cell("EvidSklady.IdeEvidSkladu"));
    GetCellText(resource.m_strIdeAnZdroje, Cell("IdeAnZdroje"));
    FillTextIfEmpty(resource.m_strNazAnZdroje, Cell("NazAnZdroje"));
    FillTextIfEmpty(resource.m_strPodpol, Cell("Podpol"));
    FillTextIfEmpty(resource.m_strPartie, Cell("Partie"));
    FillTextIfEmpty(resource.m_strSarze, Cell("Sarze"));
    // A missing number is kPseudoNullLong, so an index of 0 already in the field counts as a value
    // and is kept.
    if (resource.m_nCenIndex == kPseudoNullLong)
        GetCellLong(resource.m_nCenIndex, Cell("CenIndex"), resource);
    CRsProstr& means = *resource.m_pProstr;
    // Asked before the means is filled, because the answer steers the policy, the unit and the
    // codes below. The policy is set on each call in both directions, since one recordset serves
    // many rows: after a row with a new means, a row with a known one must switch back to
    // FindOrInsert.
    const bool inCatalogue = ZyrIsSetKey(FindProstrKeyText(Cell("NazProstr")).toLong());
    // A means the catalogue has is linked as it stands: the row names it, and writing it back would
    // reset its kind and codes to what the row leaves unread.
    means.SetLookupPolicy(inCatalogue ? EZyrLookupPolicy::FindOrInsert : EZyrLookupPolicy::FindOrInsertAndUpdate);
    SetProstrWithUnit(Cell("NazProstr"), means);
    if (!inCatalogue)
        GetCellText(means.m_pMJ->m_strIdeMJ, Cell("MJ.IdeMJ"));
    FillTextIfEmpty(resource.m_strCenJednPresn, Cell("CenJednPresn"));
    // For a known means these cells are not read, even if they differ from the catalogue.
    if (!inCatalogue) {
        GetCellText(means.m_pCzCpa->m_strIdeCzCpa, Cell("CzCpa.IdeCzCpa"));
        GetCellText(means.m_pSkp->m_strKodSkp, Cell("Skp.KodSkp"));
        GetCellText(means.m_strJkpov, Cell("Jkpov"));
        GetCellText(means.m_pNd->m_strIdeNd, Cell("IdeNd"));
        GetCellText(means.m_pNomen->m_strIdeNomen, Cell("Nomen.IdeNomen"));
    }
    FillLookupTextIfEmpty(*resource.m_pOrg, resource.m_pOrg->m_strNazOrg, Cell("Org.NazOrg"));
    FillLookupTextIfEmpty(*m_pItemGroup, m_pItemGroup->m_strNazEvidInventSkup,
                          Cell("EvidInventSkup.NazEvidInventSkup"));
}

// For example, two rows carry the new identifier P1. The first is neither imported nor in the
// database, so it fills the header, and AfterRowStored records P1. The second finds P1 in the
// database too, but as imported, and only adds its item. Had P1 existed before the run, the first
// row would be refused.
void CExcelTableQelEvidDokl::Store(CRsEvidDoklPol& set)
{
    const QString ident = ValueOf(Cell("IdeEvidDokl"));
    if (ident.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen identifikátor dokladu!"));
    const bool imported = m_importedDokl.contains(ident);
    // Must run for imported identifiers as well: the result is not tested then, but the call moves
    // m_pDocuments to the document that the else branch reads.
    const bool inDatabase = ZyrIsSetKey(FindEvidDokl(ident));
    CRsEvidDokl& document = *set.m_pEvidDokl;
    QString headerStore;
    QString headerGroup;
    if (!imported) {
        if (inDatabase)
            ZyrThrowDbError((m_bIssue ? QStringLiteral("Výdejka '") : QStringLiteral("Příjemka '")) +
                            m_pDocuments->m_strIdeEvidDokl + QStringLiteral("' již v databázi existuje!"));
        FillHeader(document);
        headerStore = ValueOf(Cell("EvidSklady.IdeEvidSkladu"));
        headerGroup = ValueOf(Cell("EvidInventSkup.NazEvidInventSkup"));
    } else {
        // The document is named by its stored identifier alone. Header cells of later rows are not
        // compared with it, so a different date there changes nothing and raises no error.
        document.m_strIdeEvidDokl = m_pDocuments->m_strIdeEvidDokl;
        headerStore = m_pDocuments->m_pEvidSklady->m_strIdeEvidSkladu;
        headerGroup = m_pDocuments->m_pEvidInventSkup->m_strNazEvidInventSkup;
    }
    CRsAnZdroje& resource = *set.m_pAnZdroje;
    QString resourceStore;
    QString resourceGroup;
    // A found resource is likewise only named; its price, batch and catalogue cells in the row are
    // ignored.
    if (ZyrIsSetKey(FindZdrojProstrByIde())) {
        resource.m_strIdeAnZdroje = m_pResources->m_strIdeAnZdroje;
        resourceStore = m_pResources->m_pEvidSklady->m_strIdeEvidSkladu;
        resourceGroup = m_pFoundGroup->m_strNazEvidInventSkup;
    } else {
        FillNewZdroj(resource);
        resourceStore = ValueOf(Cell("EvidSklady.IdeEvidSkladu"));
        resourceGroup = ValueOf(Cell("EvidInventSkup.NazEvidInventSkup"));
    }
    // Compares the names exactly, including letter case. If the header lies in store A and the
    // found resource in store B, the row fails even when its own cell says A.
    if (resourceStore != headerStore)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jiný evidenční sklad ('") + resourceStore +
                        QStringLiteral("') než je na hlavičce dokladu ('") + headerStore + QStringLiteral("')!"));
    if (resourceGroup != headerGroup)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jinou inv. skupinu ('") + resourceGroup +
                        QStringLiteral("') než je na hlavičce dokladu ('") + headerGroup + QStringLiteral("')!"));
    // Left to the end so that a row failing a check above has not yet touched the item's quantity
    // and selling price.
    ReadCells(set);
}

// Runs after the save, when the document's key is known; a row that failed never registers its
// identifier. The identifier is read from the cell just as in Store, so both use the same
// spelling, and the first key recorded is kept.
void CExcelTableQelEvidDokl::AfterRowStored()
{
    const QString ident = ValueOf(Cell("IdeEvidDokl"));
    if (!m_importedDokl.contains(ident))
        m_importedDokl.insert(ident, Set().m_nEvidDokl);
}
