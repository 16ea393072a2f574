/*
 * Turns a stock document laid out as a printed form into one receipt or issue with its items.
 * ImportRows goes through the sheet; ClassifyRow moves a state along the form, and by it ImportRow
 * passes the row to TakeHeaderCells or TakeItemRow, which gather texts in members and m_rows.
 * Writing starts once the reading has ended: AfterImport refuses a number already in use, saves
 * the document and then its items, which need its key, store and group. CreateSet has to run
 * before the reading, which uses its recordsets for length checks.
 */
#include "sheets/view/authority/ExcelTableTpkvContDokl.h"

#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "product/core/KodEnums.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/authority/ExcelTableTPKVResource.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"

namespace {

// Marks the title row of the form in column G; the text after it is the document's number.
const QString kTitleMarker = QStringLiteral("PKW č. ");
// More empty rows in a row than these end the form.
constexpr int kEmptyRowsTolerated = 40;

// The column equal to the text; an empty text matches a column that holds none.
QString TextCondition(const QString& column, const QString& text)
{
    return text.isEmpty() ? SqlTextTerm(column, text) : SqlTextEquals(column, text);
}

// The date read in the user's locale; NULL when it is empty or cannot be read.
void ParsedDate(const QString& text, CZyrRecordset& set, CZyrDateTime& field)
{
    // Starts from NULL, so a text that cannot be read leaves no date and raises no error here.
    field = CZyrDateTime::NullDate();
    if (CZyrDateTime parsed; !text.trimmed().isEmpty() && parsed.ParseText(text.trimmed(), true) &&
                             parsed.GetStatus() == COleDateTime::valid)
        field = parsed;
    set.SetFieldNull(&field, field.IsNullDate());
}

// The resource of the item as its sheet row names it: the name, the sub-item and the batch.
QString ItemText(const CContDoklRow& row)
{
    // The sub-item is left out when the row has none: "Deka (podpoložka 01, partie 7)", otherwise
    // "Deka (partie 7)".
    const QString subItem =
        row.subItem.isEmpty() ? QString() : QStringLiteral("podpoložka ") + row.subItem + QStringLiteral(", ");
    return row.name + QStringLiteral(" (") + subItem + QStringLiteral("partie ") + row.batch + u')';
}

} // namespace

CExcelTableTpkvContDokl::CExcelTableTpkvContDokl(CExcelExchange* exchange, int tableNumber, long kind)
    : CExcelTpkvSheetOf(exchange, tableNumber), m_nKind(kind)
{
}

CExcelTableTpkvContDokl::~CExcelTableTpkvContDokl() = default;

QString CExcelTableTpkvContDokl::GetKindText(long kind)
{
    if (kind == CRsEvidDokl::kReceipt)
        return QStringLiteral("Příjemka");
    if (kind == CRsEvidDokl::kIssue)
        return QStringLiteral("Výdejka");
    // A kind other than receipt or issue has no text, so messages built with it would lack the
    // document's name.
    return QString();
}

// Appends the contract store's name from the settings to the caption, so "Doklad" with the store
// "Sever" gives "Doklad Sever". Without an application, a core or a configured name the caption
// stays unchanged.
QString CExcelTableTpkvContDokl::SheetCaption(const QString& caption)
{
    CZyrDataApp* app = CZyrDataApp::Current();
    const CZyrCore* core = app ? app->GetCore() : nullptr;
    const QString firm =
        core ? core->ReadIniString(QStringLiteral("Tpkv"), QStringLiteral("NazSmluvSkladu")).trimmed() : QString();
    return firm.isEmpty() ? caption : caption + QLatin1Char(' ') + firm;
}

// The form has no row of column names, so the columns are the sheet's letters from A to L, and the
// rest of the class addresses cells by letter.
const CExcelTableTpkvContDokl::Columns& CExcelTableTpkvContDokl::GetColumns() const
{
    static const Columns columns = [] {
        Columns letters;
        for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
            letters.push_back(Column::Computed(letter, letter, 80));
        return letters;
    }();
    return columns;
}

void CExcelTableTpkvContDokl::ReadHeaderRow()
{
    // Nothing is searched for: the columns are marked as found and listed in their declared order.
    // The order of the letters in GetColumns must therefore follow the sheet.
    m_sheetColumns.clear();
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        column->MarkFound();
        m_sheetColumns.push_back(column.get());
    }
}

// Returns the recordset of the items, which SaveItem reaches through Set(), and keeps the others
// in members. m_pNewDocument is written to, while m_pDocuments, m_pResources, m_pStores,
// m_pGroups, m_pMeans, m_pContractItems and m_pContracts serve for searching, so a search does not
// disturb the document being built.
std::unique_ptr<CRsEvidDoklPol> CExcelTableTpkvContDokl::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto items = std::make_unique<CRsEvidDoklPol>(database);
    items->InitializeWithoutLookups();
    // A refused duplicate names the items as the document's form does, the document by its kind and the resource by
    // the sheet's cells that named it (SaveItem).
    items->SetShownCaption(m_nKind == CRsEvidDokl::kReceipt ? QStringLiteral("Položky příjmu")
                                                            : QStringLiteral("Položky výdeje"));
    items->SetColumnCaption(QStringLiteral("nEvidDokl"), GetKindText(m_nKind));
    items->SetColumnCaption(QStringLiteral("nAnZdroje"), QStringLiteral("Položka"));

    m_pNewDocument = std::make_unique<CRsEvidDokl>(database);
    CRsEvidDokl& document = *m_pNewDocument;
    // Kind and sign are set before Initialize, and the lookups are renamed and marked before the
    // unused ones are removed; SaveDocument fills both the store and the group.
    document.SetKind(m_nKind);
    document.SetZnam(m_nKind == CRsEvidDokl::kReceipt ? 1 : 0);
    document.Initialize();
    document.m_pEvidSklady->SetSourceName(QStringLiteral("DoklEvidSklady"));
    document.m_pEvidInventSkup->SetSourceName(QStringLiteral("DoklEvidInventSkup"));
    UseFoundOrMade(*document.m_pEvidSklady);
    UseFoundOrMade(*document.m_pEvidInventSkup);
    document.RemoveUnusedLookups();

    m_pDocuments = std::make_unique<CRsEvidDokl>(database);
    m_pDocuments->SetKind(m_nKind);
    m_pDocuments->InitializeWithoutLookups();

    m_pResources = std::make_unique<CRsAnZdrojeProstr>(database);
    m_pResources->InitializeWithoutLookups();
    // The order by key decides which of several fitting resources is the first, and so from which
    // one an issue takes its stock before it moves to the next.
    m_pResources->SetSort(m_pResources->GetSourceName() + QStringLiteral(".nAnZdroje"));
    m_pStores = std::make_unique<CRsEvidSklady>(database);
    m_pStores->InitializeWithoutLookups();
    m_pGroups = std::make_unique<CRsEvidInventSkup>(database);
    m_pGroups->InitializeWithoutLookups();

    m_pMeans = std::make_unique<CRsProstr>(database);
    m_pMeans->InitializeWithoutLookups();
    m_pContractItems = std::make_unique<CRsSmlouvyProstr>(database);
    m_pContractItems->InitializeWithoutLookups();
    m_pContracts = std::make_unique<CRsSmlouvy>(database);
    m_pContracts->InitializeWithoutLookups();
    return items;
}

// ---- Reading the form.

bool CExcelTableTpkvContDokl::ImportRows()
{
    try {
        int row = 1;
        // An empty first row ends the reading at once, and the form is then refused as having no
        // data.
        ReadRow(row);
        while (!IsRowEmpty()) {
            // The form is one document: a cell without a value refuses it whole.
            if (!GetCellRefusal().isEmpty())
                ZyrThrowDbError(QStringLiteral("V listu se jménem: '") + SheetName() + QStringLiteral("': ") +
                                GetCellRefusal());
            ImportRow();
            ReadRow(++row);
            // Empty rows are skipped without reaching ImportRow, so they do not move the state.
            // With 40 empty rows in between the reading goes on at the next filled one; a 41st
            // empty row ends it.
            for (int passed = 0; passed < kEmptyRowsTolerated && IsRowEmpty(); ++passed)
                ReadRow(++row);
        }
        // A sheet that is no form would otherwise give a document without a number.
        if (m_nState == kNoForm || m_nState == kExpectTitle)
            ZyrThrowDbError(QStringLiteral("V listu se jménem: '") + SheetName() +
                            QStringLiteral("' nebyla nalezena žádná data!"));
        if (CZyrMsExcelExchangeTemplate* counted = Template()) {
            // Both counts are the item rows gathered from the sheet, not the items written: an
            // issue may split one row into two items.
            counted->m_nRowsRead = int(m_rows.size());
            counted->m_nRowsImported = int(m_rows.size());
        }
        AfterImport();
        return true;
    } catch (const CZyrComError&) {
        // A COM failure alone is reported by the result; other exceptions pass on to the caller.
        return false;
    }
}

// Moves the state by one row of the form. It is called once for a row that is not empty, and the
// header and footer states depend on this count, so the order of the state values must match the
// order of the rows.
void CExcelTableTpkvContDokl::ClassifyRow()
{
    switch (m_nState) {
    case kNoForm:
        return;
    case kExpectTitle:
        // The first row read decides: without the marker in G the state becomes kNoForm, which no
        // later row leaves.
        m_nState = Letter("G").contains(kTitleMarker) ? kTitle : kNoForm;
        return;
    case kItem:
        // Item rows have no fixed number; they last until the row whose column H holds the sum,
        // and the footer is counted from there.
        if (Letter("H").contains(QStringLiteral("Součet:")))
            m_nState = kSum;
        return;
    case kThirdDate:
        // The row after the last footer row is taken as the title of a next page. The flag is set
        // here and not a row earlier, so that the third date and the person beside it are still
        // read from the first page.
        m_nState = kTitle;
        m_bFirstPageDone = true;
        return;
    default:
        // The rows of the header and of the footer follow one another; the ninth row after the
        // title is an item row whatever it holds.
        ++m_nState;
        return;
    }
}

void CExcelTableTpkvContDokl::ImportRow()
{
    ClassifyRow();
    // Items are gathered from all pages, whereas header and footer cells come from the first page
    // alone, so later pages cannot overwrite them.
    if (m_nState == kItem)
        TakeItemRow();
    else if (!m_bFirstPageDone)
        TakeHeaderCells();
}

QString CExcelTableTpkvContDokl::Letter(const char* letter) const
{
    return Cell(letter)->GetValue();
}

void CExcelTableTpkvContDokl::TakeHeaderCells()
{
    switch (m_nState) {
    case kTitle: {
        const QString title = Letter("G");
        // "PKW č. 123" gives the number "123". ClassifyRow has already found the marker in this
        // row, so indexOf does not return -1.
        m_strNumber = title.mid(title.indexOf(kTitleMarker) + kTitleMarker.size());
        break;
    }
    case kStore:
        m_strStore = Letter("D");
        break;
    case kOrganisation:
        m_strOrgName = Letter("B");
        break;
    case kContract:
        m_strContract = Letter("E");
        m_strReasonText = Letter("G");
        break;
    case kReasonName:
        m_strReasonName = Letter("E");
        break;
    case kDocumentDate:
        m_strDocumentDate = Letter("I");
        // Stops the import while nothing has been written yet, because the document is saved after
        // the last row.
        if (m_strDocumentDate.trimmed().isEmpty())
            ZyrThrowDbError(QStringLiteral("Není vyplněno datum dokladu!"));
        break;
    case kSecondDate:
        m_strSecondDate = Letter("E");
        m_strPerson4 = Letter("I");
        break;
    case kThirdDate:
        m_strThirdDate = Letter("L");
        m_strPerson1 = Letter("E");
        break;
    default:
        break;
    }
}

// Checks an item row and appends it to m_rows. The organisation and the sheet row are stored with
// it, the first for a new resource, the second for error messages when the items are saved later.
void CExcelTableTpkvContDokl::TakeItemRow()
{
    CContDoklRow row;
    row.sheetRow = m_nCurrentRow;
    row.orgName = m_strOrgName;
    row.subItem = CheckLength(Letter("B"), *m_pResources, QStringLiteral("Podpol"));
    row.batch = CheckLength(Letter("E"), *m_pResources, QStringLiteral("Partie"));
    row.name = CheckLength(Letter("A"), *m_pMeans, QStringLiteral("NazProstr"));
    // Column D is padded with zeros on the left to six characters: C "123" and D "45" give
    // "123000045". A longer D is not cut.
    row.jkpov = Letter("C") + Letter("D").rightJustified(6, QLatin1Char('0'));
    row.unit = Letter("J").toLower();
    // Lower case lets SaveNewMeans recognise a unit by its beginning, however the sheet writes it.
    row.handlingUnit = Letter("G").toLower();
    const struct
    {
        QString value;
        const char* message;
    } required[] = {
        {row.name, "Není vyplněn název položky!"},
        {row.batch, "Není vyplněna partie!"},
        {row.unit, "Není vyplněna MJ!"},
        {Letter("I"), "Není vyplněno množství!"},
        {Letter("H"), "Není vyplněna cena za MJ!"},
        {Letter("K"), "Není vyplněna cena za celkem!"},
    };
    // Tested in the order of the table, so a row that lacks several values is refused for the
    // first of them. Blanks count as no value. The sub-item, the handling unit and the handling
    // quantity may be missing.
    for (const auto& check : required) {
        if (check.value.trimmed().isEmpty())
            ZyrThrowDbError(QString::fromUtf8(check.message));
    }
    row.quantity = DecimalCellText(Cell("I"));
    row.handlingQuantity = DecimalCellText(Cell("F"));
    row.unitPrice = DecimalCellText(Cell("H"));
    row.totalPrice = DecimalCellText(Cell("K"));
    m_rows.push_back(row);
}

// ---- The document.

void CExcelTableTpkvContDokl::AfterImport()
{
    CheckNumberIsNew();
    // A contract that is not found is no error: the document and its new resources are then saved
    // without one.
    m_nContract = FirstKey(
        *m_pContracts, MakeNodeCondition(*m_pContracts) + QStringLiteral(" AND ") +
                           SqlTextEquals(m_pContracts->GetSourceName() + QStringLiteral(".IdeSmlouvy"), m_strContract));
    CRsEvidDokl& document = *m_pNewDocument;
    // One snapshot for the document: its items find the means and check the means, resources and
    // items they add against the tables read once, not by a scan for each item.
    WriteThroughMemos({m_pMeans.get(), m_pResources.get(), &Set()}, [&] {
        // The document goes first, because its key, store and group are filled by the time the
        // items are saved.
        SaveDocument(document);
        SaveItems(document);
    });
}

void CExcelTableTpkvContDokl::CheckNumberIsNew()
{
    CRsEvidDokl& documents = *m_pDocuments;
    const QString source = documents.GetSourceName();
    // A hit leaves the recordset on the existing document, whose own identifier the message then
    // shows.
    if (ZyrIsSetKey(FirstKey(documents, MakeNodeCondition(documents) + QStringLiteral(" AND ") +
                                            SqlTextEquals(source + QStringLiteral(".IdeEvidDokl"), m_strNumber))))
        ZyrThrowDbError(GetKindText(m_nKind) + QStringLiteral(" '") + ZyrQuotedValue(documents.m_strIdeEvidDokl) +
                        QStringLiteral("' již v databázi existuje!"));
    documents.Close();
}

void CExcelTableTpkvContDokl::SaveDocument(CRsEvidDokl& document)
{
    document.SetEmptyFilter();
    // Opened with the empty filter, since the recordset is needed for adding and not for reading
    // rows.
    document.OpenOrThrow();
    document.AddNew();
    document.m_nKodEvidDokl = m_nKind;
    ParsedDate(m_strDocumentDate, document, document.m_DatEvidDokl);
    document.m_strIdeEvidDokl = m_strNumber;
    CExcelTableTPKVResource::ResetLookup(document.m_nEvidSkladu, *document.m_pEvidSklady);
    // The store and the group are given by their texts after the reset. PrepareNewResource later
    // copies their keys from the saved document.
    document.m_pEvidSklady->m_strIdeEvidSkladu = m_strStore;
    CExcelTableTPKVResource::ResetLookup(document.m_nEvidInventSkup, *document.m_pEvidInventSkup);
    document.m_pEvidInventSkup->m_strNazEvidInventSkup = kInventoryGroup;
    SetLongOrNull(document.m_nSmlouvy, m_nContract, document);
    SetReason(document);
    SetParties(document);
    ParsedDate(m_strSecondDate, document, document.m_Dat3);
    ParsedDate(m_strThirdDate, document, document.m_Dat4);
    // The person beside the third date fills two places of the document, the first and the third;
    // the one beside the second date fills the fourth.
    document.SetText(document.m_strNazOsoby1, m_strPerson1);
    document.SetText(document.m_strNazOsoby3, m_strPerson1);
    document.SetText(document.m_strNazOsoby4, m_strPerson4);
    // A missing key counts as a failure too, since the items could not refer to the document. The
    // started record is cancelled before the error is raised.
    if (!document.Update() || !ZyrIsSetKey(document.m_nEvidDokl)) {
        document.CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit hlavičku dokladu '") + ZyrQuotedValue(m_strNumber) +
                        QStringLiteral("'!"));
    }
}

void CExcelTableTpkvContDokl::SetReason(CRsEvidDokl& document) const
{
    // The text of the reason must be in the code list, whereas its name from the next row is free
    // text and is taken as it stands.
    const long reason = CKodDuvodu().CodeListIndexOf(m_strReasonText);
    if (reason == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nesprávný typ důvodu '") + ZyrQuotedValue(m_strReasonText) +
                        QStringLiteral("'!"));
    document.m_nKodDuvodu = reason;
    document.SetText(document.m_strNazDuvodu, m_strReasonName);
}

void CExcelTableTpkvContDokl::SetParties(CRsEvidDokl& document)
{
    CRsOrg orgs(GetExchange()->GetDatabase());
    orgs.Initialize();
    // The address lookup has to be marked before the unused ones are removed, so that it stays
    // with the organisation handed to SetPartyOrg.
    orgs.m_pAdresy->SetUsed();
    orgs.RemoveUnusedLookups();
    if (ZyrIsSetKey(
            FirstKey(orgs, MakeNodeCondition(orgs) + QStringLiteral(" AND ") +
                               SqlTextEquals(orgs.GetSourceName() + QStringLiteral(".NazOrg"), m_strOrgName)))) {
        // The form names one organisation, which becomes both parties of the document.
        document.SetPartyOrg(1, orgs);
        document.SetPartyOrg(2, orgs);
    }
    // Written whether or not the organisation was found, so an unknown one still appears on the
    // document by name.
    document.SetText(document.m_strNazOrg1, m_strOrgName);
    document.SetText(document.m_strNazOrg2, m_strOrgName);
}

// ---- The items.

void CExcelTableTpkvContDokl::SaveItems(const CRsEvidDokl& document)
{
    for (CContDoklRow& row : m_rows) {
        try {
            SaveRowItems(document, row);
        } catch (const CDBException& e) {
            // Puts the sheet row in front of the message and raises it again; the first row that
            // fails ends the saving.
            ZyrThrowDbError(RowPrefix(row.sheetRow) + e.m_strError);
        }
    }
}

void CExcelTableTpkvContDokl::SaveRowItems(const CRsEvidDokl& document, CContDoklRow& row)
{
    const bool issue = m_nKind == CRsEvidDokl::kIssue;
    // Total and quantity are rounded before the division, so the unit price belongs to the values
    // that are stored. A total of 100.00 for a quantity of 8 gives 12.5.
    row.totalPrice = RoundNumberText(row.totalPrice, 2);
    row.quantity = RoundNumberText(row.quantity, 5);
    if (row.handlingQuantity.isEmpty())
        row.handlingQuantity = QStringLiteral("0");
    row.computedUnitPrice = DivideNumberText(row.totalPrice, row.quantity, 9);
    row.itemPrice = row.computedUnitPrice;
    // The computed price is written on items of an issue; a receipt passes an empty text, which
    // SaveItem stores as NULL.
    const QString price = issue ? row.itemPrice : QString();

    const long means = FindMeans(row.name);
    // Known means without a fitting resource also count as not found; the new resource then uses
    // these means instead of adding others.
    const bool found = ZyrIsSetKey(means) && FindResources(means, row);
    if (!found) {
        // A new resource takes the document's store and group.
        SaveItem(row, PrepareNewResource(row, means, document), row.quantity, price);
        return;
    }
    CheckResource();
    CRsAnZdroje& resources = *m_pResources;
    // The key and the quantity are copied, because MoveNext replaces the fields of the recordset
    // with those of the next resource.
    const long first = resources.m_nAnZdroje;
    const QString held = resources.m_strMnoUct;
    // An issue takes what the first resource holds and the rest from the next one.
    if (issue && !held.isEmpty() && row.quantity.toDouble() > held.toDouble()) {
        resources.MoveNext();
        if (!resources.IsEOF()) {
            CheckResource();
            const long next = resources.m_nAnZdroje;
            SaveItem(row, first, held, price);
            // With 5 held by the first resource, an issue of 8 gives an item of 5 and an item of 3
            // from the second. If there is no second resource, the item below takes the whole 8
            // from the first.
            SaveItem(row, next, SubtractNumberText(row.quantity, held, 5), price);
            return;
        }
    }
    SaveItem(row, first, row.quantity, price);
}

// The memo can answer without a statement when it knows the one key of the name; without a memo or
// such an answer the database is asked.
long CExcelTableTpkvContDokl::FindMeans(const QString& name)
{
    const QString node = MakeNodeCondition(*m_pMeans);
    const QString column = m_pMeans->GetSourceName() + QStringLiteral(".NazProstr");
    if (CZyrTableMemo* memo = LookupMemo(*m_pMeans)) {
        if (const std::optional<long> key = memo->OnlyKeyOf(node, column, name))
            return *key;
    }
    // Of several means of the name the statement's order picks the first.
    return FirstKey(*m_pMeans, SqlAnd(node, SqlTextEquals(column, name)));
}

// Looks for resources by means, batch and sub-item, where an empty sub-item matches resources that
// have none. On success m_pResources stays open on the first hit, from which SaveRowItems reads
// and moves on.
bool CExcelTableTpkvContDokl::FindResources(long means, const CContDoklRow& row)
{
    CRsAnZdroje& resources = *m_pResources;
    const QString source = resources.GetSourceName() + QLatin1Char('.');
    QString condition = SqlAnd(SqlAnd(MakeNodeCondition(resources),
                                      SqlKeyTerm(source + QStringLiteral("nProstr"), QLatin1StringView(" = "), means)),
                               SqlAnd(TextCondition(source + QStringLiteral("Partie"), row.batch),
                                      TextCondition(source + QStringLiteral("Podpol"), row.subItem)));
    // A receipt brings the stock at its own price: another price is another resource.
    if (m_nKind == CRsEvidDokl::kReceipt)
        condition = SqlAnd(condition, source + QStringLiteral("CenJedn = ") + SqlNumberText(row.unitPrice));
    return ZyrIsSetKey(FirstKey(resources, condition));
}

void CExcelTableTpkvContDokl::CheckResource()
{
    // The store and the group are searched in recordsets of their own, so m_pResources keeps its
    // position for the MoveNext in SaveRowItems.
    const CRsAnZdroje& resources = *m_pResources;
    const auto key = [](CZyrRecordset& set, long value) {
        return SqlKeyTerm(set.GetSourceName() + QLatin1Char('.') + set.GetKeyColumn(), QLatin1StringView(" = "), value);
    };
    const bool store = ZyrIsSetKey(FirstKey(*m_pStores, key(*m_pStores, resources.m_nEvidSkladu)));
    const bool group = ZyrIsSetKey(FirstKey(*m_pGroups, key(*m_pGroups, resources.m_nEvidInventSkup)));
    CheckPlace(store ? m_pStores->m_strIdeEvidSkladu : QString(),
               group ? m_pGroups->m_strNazEvidInventSkup : QString());
}

// Refuses a resource that lies elsewhere than the document says. A resource without a store comes
// here with an empty text, so it passes only if the form names no store either.
void CExcelTableTpkvContDokl::CheckPlace(const QString& store, const QString& group) const
{
    if (store != m_strStore)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jiný evidenční sklad ('") + ZyrQuotedValue(store) +
                        QStringLiteral("') než je na hlavičce dokladu ('") + ZyrQuotedValue(m_strStore) +
                        QStringLiteral("')!"));
    if (group != kInventoryGroup)
        ZyrThrowDbError(QStringLiteral("Zdroj prostředku má jinou inv. skupinu ('") + ZyrQuotedValue(group) +
                        QStringLiteral("') než je na hlavičce dokladu ('") + kInventoryGroup + QStringLiteral("')!"));
}

// Adds a resource for an item that found none and returns its key. It takes the store and group
// keys from the saved document, so SaveDocument must have succeeded before.
long CExcelTableTpkvContDokl::PrepareNewResource(const CContDoklRow& row, long means, const CRsEvidDokl& document)
{
    CRsAnZdrojeProstr resource(GetExchange()->GetDatabase());
    resource.Initialize();
    UseOrgByName(*resource.m_pOrg);
    resource.RemoveUnusedLookups();
    resource.SetEmptyFilter();
    resource.OpenOrThrow();
    resource.AddNew();
    resource.m_nEvidSkladu = document.m_nEvidSkladu;
    resource.m_nEvidInventSkup = document.m_nEvidInventSkup;
    SetLongOrNull(resource.m_nSmlouvy, m_nContract, resource);
    resource.m_strPodpol = row.subItem;
    resource.SetFieldNull(&resource.m_strPodpol, row.subItem.isEmpty());
    resource.m_strPartie = row.batch;
    // The price index is 1 unless the contract has an item of this name, whose own index and
    // purpose of use then replace the defaults.
    resource.m_nCenIndex = 1;
    resource.m_nProstr = ZyrIsSetKey(means) ? means : SaveNewMeans(row);
    // Besides giving the key, the search leaves m_pContractItems on the item found, from which the
    // index and the purpose are read.
    if (ZyrIsSetKey(m_nContract) && ZyrIsSetKey(FindSmlouvyProstr(*m_pContractItems, m_nContract, row.name))) {
        resource.m_nCenIndex = m_pContractItems->m_nCenIndexSml;
        CRsUcelUziti purposes(GetExchange()->GetDatabase());
        const long purpose =
            KeyTextByName(purposes, QString(), QStringLiteral("IdeUcelUziti"), m_pContractItems->m_strIdeUcelUzitiSml)
                .toLong();
        SetLongOrNull(resource.m_nUcelUziti, purpose, resource);
    }
    CExcelTableTPKVResource::ResetLookup(resource.m_nOrg, *resource.m_pOrg);
    resource.m_pOrg->m_strNazOrg = row.orgName;
    resource.m_strCenJednPresn = row.computedUnitPrice;
    resource.SetFieldNull(&resource.m_strCenJednPresn, row.computedUnitPrice.isEmpty());
    // The identifier must be assigned before the name is built, because the name ends with it.
    resource.AssignIdentifier();
    resource.m_strNazAnZdroje = row.name + QStringLiteral(" - ") + resource.m_strIdeAnZdroje;
    Save(resource);
    return resource.m_nAnZdroje;
}

long CExcelTableTpkvContDokl::SaveNewMeans(const CContDoklRow& row)
{
    CRsProstr means(GetExchange()->GetDatabase());
    means.Initialize();
    UseFoundOrMade(*means.m_pMJ);
    // The same condition guards the filling of this lookup below. Without a handling unit it stays
    // unmarked and is removed, so it must not be touched then.
    if (!row.handlingUnit.isEmpty())
        UseFoundOrMade(*means.m_pMJMan);
    means.RemoveUnusedLookups();
    means.SetEmptyFilter();
    means.OpenOrThrow();
    means.AddNew();
    means.m_strNazProstr = row.name;
    CExcelTableTPKVResource::ResetLookup(means.m_nMJ, *means.m_pMJ);
    means.m_pMJ->m_strIdeMJ = row.unit;
    if (!row.handlingUnit.isEmpty()) {
        CExcelTableTPKVResource::ResetLookup(means.m_nMJMan, *means.m_pMJMan);
        means.m_pMJMan->m_strIdeMJ = row.handlingUnit;
    }
    // Handling units for one unit of the goods: 2 pallets for a quantity of 500 give 0.004.
    // SaveRowItems has replaced a missing handling quantity with "0", so the division has a number
    // to work on.
    means.m_strKoefMJMan = DivideNumberText(row.handlingQuantity, row.quantity, 4);
    means.SetFieldNull(&means.m_strKoefMJMan, means.m_strKoefMJMan.isEmpty());
    // The flag is set for units that begin with "pal", such as "paleta"; TakeItemRow has already
    // put the unit in lower case.
    if (row.handlingUnit.startsWith(QLatin1String("pal")))
        means.m_strJeZaokrMJMan = QStringLiteral("A");
    means.m_strJkpov = row.jkpov;
    Save(means);
    return means.m_nProstr;
}

void CExcelTableTpkvContDokl::SaveItem(const CContDoklRow& row, long resource, const QString& quantity,
                                       const QString& price)
{
    CRsEvidDoklPol& item = Set();
    CZyrRecordset& set = item;
    // Opened for the first item and kept open for the following ones, which are added to the same
    // recordset.
    if (!set.IsOpen()) {
        set.SetEmptyFilter();
        set.OpenOrThrow();
    }
    set.AddNew();
    item.m_nEvidDokl = m_pNewDocument->m_nEvidDokl;
    item.m_nAnZdroje = resource;
    // A refusal can thus name the document by its number and the resource by the sheet's texts
    // instead of by their keys.
    set.SetShownValue(QStringLiteral("nEvidDokl"), m_strNumber);
    set.SetShownValue(QStringLiteral("nAnZdroje"), ItemText(row));
    // The same sign as on the document: 1 for a receipt, 0 for an issue.
    item.m_nZnam = m_nKind == CRsEvidDokl::kReceipt ? 1 : 0;
    item.m_strMno = quantity;
    item.m_strCenJednProd = price;
    set.SetFieldNull(&item.m_strCenJednProd, price.isEmpty());
    Save(set);
}
