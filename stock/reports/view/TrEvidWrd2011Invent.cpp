// The inventory bodies of CTrEvidWrd2011: the inventory list of a record store or of a logistics unit,
// the store recapitulation of a bulk run, and the tables that the inventory bodies share.
#include "codelists/RsCzNuts.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reports/view/InventSum.h"
#include "stock/reports/view/TrEvidWrd2011.h"

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr int kSize = 8;
// Far enough for WriteGroupedHeader, whose widest header has two rows of 14 cells.
constexpr int kToFirstCell = 64;
constexpr int kQuantityDecimals = 5;
constexpr int kValueDecimals = 2;
constexpr int kDefaultItemsPerSheet = 15;
constexpr int kRecapRowsPerSheet = 20;
const QString kZero = QStringLiteral("0.0");
const QString kCarriedIn = QStringLiteral("Převedeno");
const QString kCarriedOut = QStringLiteral("Úhrnem - převádí se");

// The parameter types of the property layout.
const QString kTypeYear = QStringLiteral("D7512F24-1198-49A7-8043-02CC589FABEC");
const QString kTypeParcel = QStringLiteral("6FF17AC4-B4FE-4037-866B-18158FD74D00");
const QString kTypeClass = QStringLiteral("3D5CCCF0-5874-4F5D-B22A-7DD6FE484593");
const QString kTypeDepartment = QStringLiteral("37724E3D-CF1D-45A8-B9E9-AF8D244D5757");
const QString kTypeArea = QStringLiteral("B17A7DA2-C85D-4E52-AE95-E843CD7652FE");
const QString kTypeVolume = QStringLiteral("29AC4F67-7F60-4133-AC43-D74A0BF8DAF0");
const QString kTypeLength = QStringLiteral("96DFAD29-AA80-4BF4-9896-D0622021919A");

// The row writers look up their texts by these names, so the spelling here and there must agree.
const QString kItemColumns = QStringLiteral(
    "CenIndex, Jkpov, Skp.KodSkp, IdeAnZdroje, NazProstr, IdeMJ, CenJedn, MnoStav, MnoUct, CenStavCelk, CenUctCelk, "
    "Prostr.nProstr, NazOrg, NazOrgStrukt, AnZdroje.Plocha, IdeSkladu, NazSkladu");

// A plain decimal text, "0" when empty.
QString PlainOrZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// "0.00000" is zero as well.
bool IsZeroText(const QString& plain)
{
    CZyrNumber number(kQuantityDecimals);
    number.SetText(plain);
    return number.GetValue() == 0.0;
}

// The identification number of the authority that prints on the lists of its stores.
QString AuthorityIco()
{
    // Without an application core the number is empty, and its label prints alone in the heading.
    const CZyrCore* core = ZyrAppCore();
    return core ? core->ReadIniString(QStringLiteral("Tpkv"), QStringLiteral("Ico")).trimmed() : QString();
}

} // namespace

// Compares the whole code-list text that ReadInventHeading puts into m_strUctSkup. The answer
// therefore holds for the inventory read last, and a change of wording in the code list would
// switch the table layout.
bool CTrEvidWrd2011::IsBuildingsGroup() const
{
    return m_strUctSkup == QLatin1String("MAJ.21 - stavby a budovy - b");
}

bool CTrEvidWrd2011::IsLandGroup() const
{
    return m_strUctSkup == QLatin1String("MAJ.31 - pozemky - p");
}

// The inventory may bring its own number of rows per sheet; an unset one gives 15.
int CTrEvidWrd2011::ItemsPerSheet() const
{
    return ZyrIsSetKey(m_nPocPolStr) ? int(m_nPocPolStr) : kDefaultItemsPerSheet;
}

// Builds the recordset once; a later call closes it and sets the new key filter. Lookups are
// marked as used level by level, from the building's address to its ORP and on to CzNuts4, and
// this must be done before RemoveUnusedLookups drops the rest.
void CTrEvidWrd2011::OpenInvent()
{
    if (!m_pInvent) {
        m_pInvent = std::make_unique<CRsEvidInvent>(GetDatabase());
        CRsEvidInvent& inventory = *m_pInvent;
        inventory.Initialize();
        CRsBudovy* building = inventory.UseStoreBuilding();
        CRsEvidSklady* store = inventory.m_pEvidSklady;
        CRsAdresyBudovy* address = building->m_pAdresy;
        address->SetUsed();
        address->Initialize();
        CRsOrp* orp = address->m_pOrp;
        orp->SetUsed();
        orp->Initialize();
        orp->m_pCzNuts4->SetUsed();
        store->m_pDruhZasob->SetUsed();
        store->m_pRezorty->SetUsed();
        inventory.m_pUdal->SetUsed();
        inventory.m_pSklady->SetUsed();
        inventory.RemoveUnusedLookups();
    } else if (m_pInvent->IsOpen()) {
        m_pInvent->Close();
    }
    m_pInvent->SetKeyFilter(m_nEvidInvent);
}

// Copies the heading of the current inventory into members, from which the heading of each of its
// sheets is written. m_strUctSkup and m_nPocPolStr also decide the table layout and the sheet
// length, so this has to run before the first header is written.
void CTrEvidWrd2011::ReadInventHeading()
{
    const CRsEvidInvent& inventory = *m_pInvent;
    // When the heading was given beforehand, its reference, annex and copy numbers are left as
    // they are.
    if (!m_bHeadingGiven) {
        m_strCisloJednaci = inventory.m_strCisloJednaci;
        if (inventory.m_nPrilohaCislo != kPseudoNullLong)
            m_strPrilohaCislo = QString::number(inventory.m_nPrilohaCislo);
        if (inventory.m_nVytiskCislo != kPseudoNullLong)
            m_strVytiskCislo = QString::number(inventory.m_nVytiskCislo);
    }
    m_strTitle = inventory.m_strNazEvidInvent;
    // A null date becomes an empty text, and WriteSignatureLines then leaves the date out.
    m_strDate = inventory.m_DatEvidInvent.IsNullDate() ? QString() : inventory.m_DatEvidInvent.Format(true);
    m_nPocPolStr = inventory.m_nPocPolStr;
    const CRsEvidSklady* store = inventory.m_pEvidSklady;
    const CRsBudovy* building = store->m_pBudovy;
    const CRsAdresyBudovy* address = building->m_pAdresy;
    const CRsOrp* orp = address->m_pOrp;
    m_strNazOrg = building->m_pOrg->m_strNazOrg;
    m_strGroup = inventory.m_pEvidInventSkup->m_strNazEvidInventSkup;
    m_strUctSkup = CKodUctSkup().CodeListTextAt(inventory.m_pEvidInventSkup->m_nKodUctSkup);
    if (IsZukaInvent()) {
        m_strOss = inventory.m_strNazOrg1;
        m_strOjOss = inventory.m_strNazOrgStrukt1;
        m_strBranch = inventory.m_strNazOrgStrukt2;
    } else {
        m_strStorePlace = building->m_strNazBudovy;
    }
    m_strStore = store->m_strIdeEvidSkladu;
    m_bTpkv = store->m_strJeTpkv == QLatin1String("A");
    m_strRezort = store->m_pRezorty->m_strIdeRezortu;
    m_strDruhZasob = store->m_pDruhZasob->m_strNazDruhZasob;
    m_strKatUzemi = building->m_strNazKatUzemi;
    m_strOkres = orp->m_pCzNuts4->m_strNazCzNuts;
}

// Writes one inventory: heading, table header, item rows with carry rows round each break, closing
// totals and signatures. Two counters run side by side: sheet continues from m_nSheets through the
// whole run, while sheetInList starts at 1 for each list. At the end the totals go to
// m_inventSums, from which WriteStoreRecap prints.
void CTrEvidWrd2011::WriteInventList()
{
    SetLandscape();
    int sheet = m_nSheets;
    int sheetInList = 1;
    try {
        OpenInvent();
        m_pInvent->OpenOrThrow();
        if (m_pInvent->IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít inventuru!"));
        ReadInventHeading();
        if (IsPropertyGroup()) {
            PrepareAccountItemParams();
            PrepareMeansParams();
        }
        WriteInventPageHeader(sheet, sheetInList);
        WriteInventTableHeader();
        PrepareInventItems();
        CRsAnZdroje& items = GetInventItems();
        items.OpenOrThrow();
        const int perSheet = ItemsPerSheet();
        // The totals start anew for each list but not at a sheet break, since the carry rows print
        // the running sums.
        m_invTotals.fill(kZero);
        m_nAreaSum = 0;
        int rowOnSheet = 0;
        int runningNumber = 0;
        while (!items.IsEOF()) {
            const QString mnoUct = PlainOrZero(items.GetFieldTextByName(QStringLiteral("MnoUct"), true));
            const QString mnoStav = PlainOrZero(items.GetFieldTextByName(QStringLiteral("MnoStav"), true));
            // An item with neither a booked nor an actual quantity is left out. The counters grow
            // in the call itself, so the numbering has no gaps. Booked 0 with actual 3 still
            // prints, as it is a difference.
            if (!IsZeroText(mnoUct) || !IsZeroText(mnoStav))
                WriteInventRow(++runningNumber, ++rowOnSheet, sheet);
            items.MoveNextRow();
            // The break comes before knowing whether the next item prints at all.
            if (rowOnSheet == perSheet && !items.IsEOF()) {
                ++sheet;
                ++sheetInList;
                // The same running totals close this sheet and, below the heading and table header
                // of the next one, open it again; the calls follow the order on paper. rowOnSheet
                // then restarts at 0, so the carried-in row is not counted.
                WriteInventCarryRow(false);
                Word().EndOfDocument();
                Word().InsertSectionBreak();
                WriteInventPageHeader(sheet, sheetInList);
                WriteInventTableHeader();
                WriteInventCarryRow(true);
                rowOnSheet = 0;
            }
        }
        WriteInventCarryRow(false);
        WriteInventSignatures();
        // AddInventSum stores m_nSheets as the list's last sheet, so it is set first and moved on
        // afterwards. A list that starts on sheet 3 and fills two sheets is recorded with 4, and
        // the next one starts on 5.
        m_nSheets = sheet;
        AddInventSum();
        ++m_nSheets;
        items.Close();
        m_pInvent->Close();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat inventurní seznam !"));
    }
}

// Needs m_pInvent open, because its current row supplies the values of the filter. As in
// OpenInvent, the recordset is built once and closed before a new filter is set.
void CTrEvidWrd2011::PrepareInventItems()
{
    if (!m_pInventItems) {
        m_pInventItems = std::make_unique<CRsAnZdroje>(GetDatabase());
        CRsAnZdroje& items = *m_pInventItems;
        items.Initialize();
        CRsProstr* means = items.m_pProstr;
        means->SetUsed();
        means->Initialize();
        means->m_pMJ->SetUsed();
        means->m_pSkp->SetUsed();
        items.m_pOrg->SetUsed();
        items.m_pOrgStrukt->SetUsed();
        items.m_pSklady->SetUsed();
        items.RemoveUnusedLookups();
        items.SetMultiFetch(50, kItemColumns);
    } else if (m_pInventItems->IsOpen()) {
        m_pInventItems->Close();
    }
    const CRsEvidInvent& inventory = *m_pInvent;
    if (IsZukaInvent()) {
        // A logistics unit is found by nUzlu and by the names of organisation and unit, not by a
        // store key. The store is a column of its table, so the sort begins with the store name.
        m_pInventItems->SetFilter(
            SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1StringView(" = "), inventory.m_nUzlu) +
            QStringLiteral(" AND NazOrg = ") + SqlTextLiteral(inventory.m_strNazOrg1) +
            QStringLiteral(" AND NazOrgStrukt = ") + SqlTextLiteral(inventory.m_strNazOrgStrukt1));
        m_pInventItems->SetSort(QStringLiteral("NazSkladu, AnZdroje.IdeAnZdroje"));
    } else {
        m_pInventItems->SetFilter(QStringLiteral("nEvidInventSkup = ") + QString::number(inventory.m_nEvidInventSkup) +
                                  QStringLiteral(" AND nEvidSkladu = ") + QString::number(inventory.m_nEvidSkladu));
        m_pInventItems->SetSort(QStringLiteral("Prostr.NazProstr, AnZdroje.IdeAnZdroje"));
    }
}

// Both texts are cleared first, so an item without the parameter does not show the value of the
// row before. If a type occurs twice, the last row read wins.
void CTrEvidWrd2011::ReadAccountItemParams(int accountItemKey)
{
    m_strYear.clear();
    m_strParcel.clear();
    PrepareAccountItemParams();
    CRsAnZdrojePar& params = *m_pAnZdrojePar;
    params.SetFilter(SqlKeyTerm(QStringLiteral("nAnZdroje"), QLatin1StringView(" = "), accountItemKey));
    params.OpenOrThrow();
    const long year = GetDatabase()->GetTypeKey(kTypeYear);
    const long parcel = GetDatabase()->GetTypeKey(kTypeParcel);
    for (; !params.IsEOF(); params.MoveNextRow()) {
        if (params.m_nTypuPar == year)
            m_strYear = params.m_strHodnParText;
        else if (params.m_nTypuPar == parcel)
            m_strParcel = params.m_strHodnParText;
    }
    params.Close();
}

// Leaves class, department and one size with its unit in members for WriteInventRow. They are
// cleared first for the same reason as in ReadAccountItemParams.
void CTrEvidWrd2011::ReadMeansParams(int meansKey)
{
    m_strClass.clear();
    m_strDepartment.clear();
    m_strSizeUnit.clear();
    m_strSize.clear();
    PrepareMeansParams();
    CRsProstrPar& params = *m_pProstrPar;
    params.SetFilter(SqlKeyTerm(QStringLiteral("nProstr"), QLatin1StringView(" = "), meansKey));
    params.OpenOrThrow();
    const CZyrDatabase* database = GetDatabase();
    const long type[] = {database->GetTypeKey(kTypeClass), database->GetTypeKey(kTypeDepartment),
                         database->GetTypeKey(kTypeArea), database->GetTypeKey(kTypeVolume),
                         database->GetTypeKey(kTypeLength)};
    // Area wins over volume and volume over length, whatever the order of the rows.
    for (; !params.IsEOF(); params.MoveNextRow()) {
        // Rows in the order length 12, volume 300, area 80 set m, then m3, then m2, and end with
        // 80 m2. In the opposite order the area comes first, and its unit shuts out the volume and
        // the length.
        const long kind = params.m_nTypuPar;
        if (kind == type[0]) {
            m_strClass = params.m_strHodnParText;
        } else if (kind == type[1]) {
            m_strDepartment = params.m_strHodnParText;
        } else if (kind == type[2]) {
            m_strSizeUnit = QStringLiteral("m2");
            m_strSize = params.m_strHodnParNum;
        } else if (kind == type[3] && (m_strSizeUnit.isEmpty() || m_strSizeUnit == QLatin1String("m"))) {
            m_strSizeUnit = QStringLiteral("m3");
            m_strSize = params.m_strHodnParNum;
        } else if (kind == type[4] && m_strSizeUnit.isEmpty()) {
            m_strSizeUnit = QStringLiteral("m");
            m_strSize = params.m_strHodnParNum;
        }
    }
    params.Close();
}

// ---- Sheet heading.

void CTrEvidWrd2011::WriteInventPageHeader(int sheet, int sheetInList)
{
    // The heading is typed into the body of the sheet, so the callers write it again after each
    // section break, with the new sheet numbers.
    Word().SetTopMargin(1.5);
    Word().SetLeftMargin(1.5);
    Word().SetRightMargin(1.5);
    Word().SetBottomMargin(1.5);
    Word().SetFont(kArial, kSize);
    Word().AlignLeft();
    const bool zuka = IsZukaInvent();
    const bool recap = m_nKind == kInventBulk;
    const bool property = IsPropertyGroup();
    const SCell reference{QStringLiteral("K čj. ") + m_strCisloJednaci};
    const std::pair<double, SCell> annexLabel{2.0, {QStringLiteral("Příloha číslo:"), EAlign::Right}};
    const std::pair<double, SCell> annex{1.0, {m_strPrilohaCislo}};
    // With or without the identification number the row is equally wide: 3.0 and 20.5 cm take the
    // place of 23.5.
    if (m_bTpkv)
        WriteHeadingTable(
            {{3.0, {QStringLiteral("IČ TPKV: ") + AuthorityIco()}}, {20.5, reference}, annexLabel, annex});
    else
        WriteHeadingTable({{23.5, reference}, annexLabel, annex});
    Word().AlignCenter();
    Type(m_strTitle, kSize, true);
    Word().TypeParagraph();
    Type(QStringLiteral("ke dni "), kSize, false);
    Type(m_strDate, kSize, true);
    Word().TypeParagraph();
    Word().AlignLeft();
    WriteHeadingTable({{3.0, {zuka ? QStringLiteral("Název pobočky:") : QStringLiteral("Název organizace:")}},
                       {20.5, {zuka ? m_strBranch : m_strNazOrg}},
                       {2.0, {QStringLiteral("Výtisk číslo:"), EAlign::Right}},
                       {1.0, {m_strVytiskCislo}}});
    Word().AlignCenter();
    Type(m_strGroup, kSize, false);
    Word().TypeParagraph();
    Word().AlignLeft();

    const QString placeLabel = property ? QStringLiteral("Místo stavby:")
                               : zuka   ? QStringLiteral("OSS:")
                                        : QStringLiteral("Místo skladu:");
    const QString place = zuka ? m_strOss : recap ? QString() : m_strStorePlace;
    const QString sheetLabel = zuka ? QString() : QStringLiteral("Číslo listu skladu:");
    // The recapitulation passes 0, as its sheets belong to no single store, and the number stays
    // blank.
    const QString sheetText = zuka || sheetInList <= 0 ? QString() : QString::number(sheetInList);
    QString label;
    std::vector<std::pair<double, QString>> split;
    if (property) {
        label = QStringLiteral("Katastrální území:");
        // The recapitulation keeps the same three cells with empty texts, so the table below is
        // built in one way for both.
        split = recap ? std::vector<std::pair<double, QString>>{{6.0, {}}, {2.0, {}}, {6.0, {}}}
                      : std::vector<std::pair<double, QString>>{
                            {6.0, m_strKatUzemi}, {2.0, QStringLiteral("Okres:")}, {6.0, m_strOkres}};
    } else if (zuka) {
        label = QStringLiteral("OJ OSS:");
        split = {{0, m_strOjOss}, {2.0, m_strRezort}, {6.0, m_strDruhZasob}};
    } else {
        label = QStringLiteral("Číslo skladu:");
        split =
            recap
                ? std::vector<std::pair<double, QString>>{{2.0, {}}, {2.0, {}}, {6.0, {}}}
                : std::vector<std::pair<double, QString>>{{2.0, m_strStore}, {2.0, m_strRezort}, {6.0, m_strDruhZasob}};
    }
    InsertTableOfWidths({3.0, 20.0, 2.5, 1.0});
    Word().SelectRow();
    Word().ClearCellBorders();
    Word().MoveLeftCells(EZyrExtend::Move, 1);
    FillRow({{placeLabel, EAlign::Left}, {place, EAlign::Left}, {sheetLabel, EAlign::Right}, {sheetText, EAlign::Left}},
            0);
    // The second row also begins with four cells. Its second one is split into four, which gives
    // the seven cells that the last FillRow of this method fills.
    AddTableRows(1);
    MoveCells(1);
    Word().SplitCells(1, 4);
    MoveCells(1);
    MoveCells(-1);
    for (int i = 0; i < 3; ++i) {
        // A width of 0 leaves the cell as the split made it. The fourth part is not sized here.
        if (split[std::size_t(i)].first > 0)
            Word().SetCellWidth(split[std::size_t(i)].first);
        // Goes to column i + 3, reckoned from the column Word reports: in column 2 with i at 0
        // that is one step. After three rounds the caret is in column 5.
        MoveCells(i + 3 - Word().GetColumnNumber());
    }
    MoveCells(1 - Word().GetColumnNumber());
    FillRow({{label, EAlign::Left},
             {split[0].second, EAlign::Left},
             {split[1].second, EAlign::Left},
             {split[2].second, EAlign::Left},
             {QString(), EAlign::Left},
             {QStringLiteral("List číslo:"), EAlign::Right},
             {QString::number(sheet), EAlign::Left}},
            0);
    Word().EndOfDocument();
    // The paragraph keeps the heading table apart from the item table, which Word would otherwise
    // join to it.
    Word().TypeParagraph();
}

// ---- Item table.

void CTrEvidWrd2011::WriteInventTableHeader()
{
    if (IsZukaInvent()) {
        WriteZukaTableHeader();
        return;
    }
    const bool recap = m_nKind == kInventBulk;
    // Captions without a meaning in the recapitulation are blanked, but the columns stay, so that
    // its rows and the carry rows fit the same grid.
    const auto text = [recap](const char* shown) { return recap ? QString() : QString::fromUtf8(shown); };
    const SHeaderColumn number{0.9, QStringLiteral("Poř. č.")};
    const SHeaderColumn unit{1.2, text("jed. množ.")};
    // An entry with a lower width covers two cells: 3.65 with 1.35 gives 1.35 cm for the quantity
    // and 2.30 cm for the value.
    const std::vector<SHeaderColumn> states = {
        {3.65, QStringLiteral("Účetní stav"), 1.35, QStringLiteral("množ."), QStringLiteral("Kč")},
        {3.65, QStringLiteral("Aktuální stav"), 1.35, QStringLiteral("množ."), QStringLiteral("Kč")},
        {2.15, QStringLiteral("Invent. rozdíl"), 1.15, QStringLiteral("množ."), QStringLiteral("Kč")}};
    std::vector<SHeaderColumn> columns;
    if (IsPropertyGroup()) {
        const bool buildings = IsBuildingsGroup();
        columns = {number,
                   {4.8, text("Označení dle jednotného třídění    ZP 1"), 2.5, text("třída"), text("odbor")},
                   {1.6, text("Inventární číslo")},
                   {6.0, recap       ? QStringLiteral("Místo stavby")
                         : buildings ? QStringLiteral("Název stavby")
                                     : QStringLiteral("Druh pozemku")},
                   {1.75, text("Parcelní číslo")},
                   unit,
                   {1.7, recap       ? QStringLiteral("Převod z listu číslo")
                         : buildings ? QStringLiteral("Pořízeno")
                                     : QStringLiteral("cena za jednotku v Kč")}};
    } else {
        // "Index" needs 1.15 cm with the cell's margins; the name gives it the tenth it lacks.
        columns = {number,
                   {1.15, text("Index")},
                   {4.8, text("Číselné označení příslušné klasifikace"), 2.5, text("JKPOV"), text("SKP")},
                   {1.6, recap ? QStringLiteral("Číslo skladu") : QStringLiteral("Ident. zdroje")},
                   {5.9, recap ? QStringLiteral("Místo skladu") : QStringLiteral("Název výrobku, materiálové položky")},
                   unit,
                   {2.2, recap ? QStringLiteral("Převod z listu číslo") : QStringLiteral("cena za jednotku v Kč")}};
    }
    // Both layouts come to 14 cells, eight before the states and six in them. WriteInventRow,
    // WriteInventCarryRow and WriteStoreRecapRow must build rows of the same 14.
    columns.insert(columns.end(), states.begin(), states.end());
    WriteGroupedHeader(columns);
}

// Writes one item and adds it to the totals. For buildings the quantity cells show the size, the
// unit is that of the size and the year replaces the unit price, while the difference and the
// totals are still worked out from the quantities.
void CTrEvidWrd2011::WriteInventRow(int runningNumber, int rowOnSheet, int sheet)
{
    if (IsZukaInvent()) {
        WriteZukaRow(runningNumber, rowOnSheet, sheet);
        return;
    }
    CRsAnZdroje& items = GetInventItems();
    const auto plain = [&items](const char* column) {
        return items.GetFieldTextByName(QString::fromLatin1(column), true);
    };
    const bool property = IsPropertyGroup();
    const bool buildings = IsBuildingsGroup();
    if (property) {
        // Field 0 is passed on as the key of the accounting item. Both reads must come before the
        // cells, which use the members they fill.
        ReadAccountItemParams(items.GetFieldText(0, true).toInt());
        ReadMeansParams(plain("Prostr.nProstr").toInt());
    }
    const QString mnoUct = PlainOrZero(plain("MnoUct"));
    const QString mnoStav = PlainOrZero(plain("MnoStav"));
    // Actual less booked, so a shortage is negative: booked 10 and actual 8 give -2.
    const QString difference = SubtractNumberText(mnoStav, mnoUct, kQuantityDecimals);
    const QString cenUct = plain("CenUctCelk").isEmpty() ? QStringLiteral("0.00") : plain("CenUctCelk");
    const QString cenStav = plain("CenStavCelk").isEmpty() ? QStringLiteral("0.00") : plain("CenStavCelk");
    const QString valueDifference = SubtractNumberText(cenStav, cenUct, kValueDecimals);
    AddItemRow(rowOnSheet, sheet);
    std::vector<SCell> cells = {{QString::number(runningNumber) + QLatin1Char('.')}};
    if (property)
        cells.insert(cells.end(), {{m_strClass}, {m_strDepartment}});
    else
        cells.insert(cells.end(), {{plain("CenIndex")}, {plain("Jkpov")}, {plain("Skp.KodSkp")}});
    cells.push_back({plain("IdeAnZdroje")});
    cells.push_back({plain("NazProstr"), EAlign::Left});
    if (property)
        cells.push_back({m_strParcel});
    cells.push_back({buildings ? m_strSizeUnit : plain("IdeMJ"), EAlign::Center});
    if (buildings)
        cells.push_back({m_strYear, EAlign::Center});
    else
        cells.push_back({FormatCurrencyText(plain("CenJedn")), EAlign::Right});
    const QString size = Shown(m_strSize, kQuantityDecimals);
    cells.insert(cells.end(), {{buildings ? size : Shown(mnoUct, kQuantityDecimals), EAlign::Right},
                               {FormatCurrencyText(cenUct), EAlign::Right},
                               {buildings ? size : Shown(mnoStav, kQuantityDecimals), EAlign::Right},
                               {FormatCurrencyText(cenStav), EAlign::Right},
                               {Shown(difference, kQuantityDecimals), EAlign::Right},
                               {FormatCurrencyText(valueDifference), EAlign::Right}});
    FillRow(cells, 0);
    AddInventTotals(mnoUct, mnoStav, cenUct, cenStav);
    Word().EndOfDocument();
}

// Adds one row to the six running totals: three quantities, then three values, both in the order
// booked, actual, difference. The first three keep five decimals, the others two. TotalCells
// relies on this order when it pairs total i with total i + 3.
void CTrEvidWrd2011::AddInventTotals(const QString& mnoUct, const QString& mnoStav, const QString& cenUct,
                                     const QString& cenStav)
{
    const QString values[] = {mnoUct, mnoStav, SubtractNumberText(mnoStav, mnoUct, kQuantityDecimals),
                              cenUct, cenStav, SubtractNumberText(cenStav, cenUct, kValueDecimals)};
    for (std::size_t i = 0; i < m_invTotals.size(); ++i)
        m_invTotals[i] = AddNumberText(m_invTotals[i], values[i], i < 3 ? kQuantityDecimals : kValueDecimals);
}

// Puts each quantity before its value, which turns the stored order into the column order of the
// header. Without quantities the booked and actual ones become X, as in the property layout, but
// the difference is still shown.
std::vector<CTrEvidWrd2011::SCell> CTrEvidWrd2011::TotalCells(const std::array<QString, 6>& totals, bool bold,
                                                              bool quantities)
{
    std::vector<SCell> cells;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = quantities || i == 2;
        cells.push_back({shown ? Shown(totals[i], kQuantityDecimals) : QStringLiteral("X"), EAlign::Right, bold});
        cells.push_back({FormatCurrencyText(totals[i + 3]), EAlign::Right, bold});
    }
    return cells;
}

// Prints the running totals without changing them, so the same method serves at the foot of a
// sheet, at the top of the next and at the end of the list.
void CTrEvidWrd2011::WriteInventCarryRow(bool carriedIn)
{
    if (IsZukaInvent()) {
        WriteZukaCarryRow(carriedIn);
        return;
    }
    const bool property = IsPropertyGroup();
    AddCarryRow(carriedIn);
    // The blanks put the label under the name column, which is the fifth cell in the property
    // layout and the sixth in the other. The property layout adds a blank for the parcel, so both
    // rows have 14 cells.
    std::vector<SCell> cells(property ? 4 : 5);
    cells.push_back({carriedIn ? kCarriedIn : kCarriedOut, EAlign::Center, true});
    if (property)
        cells.emplace_back();
    cells.push_back({QStringLiteral("X"), EAlign::Center});
    cells.push_back({QStringLiteral("X"), EAlign::Center});
    const std::vector<SCell> totals = TotalCells(m_invTotals, true, !property);
    cells.insert(cells.end(), totals.begin(), totals.end());
    FillRow(cells, 0);
    Word().EndOfDocument();
}

void CTrEvidWrd2011::WriteSignatureLines(const QString& persons)
{
    const QString tabs(13, u'\t');
    Word().EndOfDocument();
    Word().AlignLeft();
    Word().TypeParagraph();
    Type(tabs + persons, kSize, false);
    Word().TypeParagraph();
    Type(QStringLiteral("Datum vyhotovení: "), kSize, false);
    if (!m_strDate.isEmpty())
        Type(m_strDate, kSize, true);
    Word().TypeParagraph();
    Type(tabs + QStringLiteral("Podpis předsedy komise:"), kSize, false);
}

void CTrEvidWrd2011::WriteInventSignatures()
{
    WriteSignatureLines(QStringLiteral("Podpis osob odpovědných za provedení inventury:"));
}

// Keeps a copy of the list's last sheet, store and totals, since the next list overwrites the
// members. The entries stay in the order of the lists, which is the order of the recapitulation.
void CTrEvidWrd2011::AddInventSum()
{
    auto sum = std::make_unique<CInventSum>();
    sum->m_nLastSheet = m_nSheets;
    sum->m_strIdeEvidSkladu = m_strStore;
    sum->m_strNazBudovy = m_strStorePlace;
    sum->m_strTotals = m_invTotals;
    m_inventSums.push_back(std::move(sum));
}

// ---- Logistics table.

void CTrEvidWrd2011::WriteZukaTableHeader()
{
    // None of the nine columns has lower cells, so each is merged over both header rows.
    WriteGroupedHeader({{1.1, QStringLiteral("Poř. č.")},
                        {6.4, QStringLiteral("Sklad")},
                        {2.6, QStringLiteral("Ident. zdroje")},
                        {8.4, QStringLiteral("Název výrobku, materiálové položky")},
                        {1.9, QStringLiteral("Plocha m2")},
                        {1.2, QStringLiteral("MJ")},
                        {1.8, QStringLiteral("Účetní množ.")},
                        {1.8, QStringLiteral("Aktualní množ.")},
                        {1.3, QStringLiteral("Invent. rozdíl")}});
}

// The values are not printed in this layout but are still added, so that m_invTotals holds six
// complete totals when AddInventSum copies it.
void CTrEvidWrd2011::WriteZukaRow(int runningNumber, int rowOnSheet, int sheet)
{
    CRsAnZdroje& items = GetInventItems();
    const auto plain = [&items](const char* column) {
        return items.GetFieldTextByName(QString::fromLatin1(column), true);
    };
    const QString mnoUct = PlainOrZero(plain("MnoUct"));
    const QString mnoStav = PlainOrZero(plain("MnoStav"));
    const QString cenUct = plain("CenUctCelk").isEmpty() ? QStringLiteral("0.00") : plain("CenUctCelk");
    const QString cenStav = plain("CenStavCelk").isEmpty() ? QStringLiteral("0.00") : plain("CenStavCelk");
    const QString area = plain("AnZdroje.Plocha");
    AddItemRow(rowOnSheet, sheet);
    // FillRow turns the line break between store name and identifier into two paragraphs of one
    // cell.
    FillRow({{QString::number(runningNumber) + QLatin1Char('.')},
             {plain("NazSkladu") + QLatin1Char('\n') + plain("IdeSkladu"), EAlign::Left},
             {plain("IdeAnZdroje")},
             {plain("NazProstr"), EAlign::Left},
             {Shown(area, kQuantityDecimals), EAlign::Right},
             {plain("IdeMJ"), EAlign::Center},
             {Shown(mnoUct, kQuantityDecimals), EAlign::Right},
             {Shown(mnoStav, kQuantityDecimals), EAlign::Right},
             {Shown(SubtractNumberText(mnoStav, mnoUct, kQuantityDecimals), kQuantityDecimals), EAlign::Right}},
            0);
    AddInventTotals(mnoUct, mnoStav, cenUct, cenStav);
    // Adds the text before the decimal point, so 12.75 counts as 12 square metres; an empty area
    // adds 0.
    m_nAreaSum += area.section(QLatin1Char('.'), 0, 0).toLong();
    Word().EndOfDocument();
}

void CTrEvidWrd2011::WriteZukaCarryRow(bool carriedIn)
{
    AddCarryRow(carriedIn);
    const auto total = [this](std::size_t i) {
        return SCell{Shown(m_invTotals[i], kQuantityDecimals), EAlign::Right, true};
    };
    FillRow({{},
             {},
             {carriedIn ? kCarriedIn : kCarriedOut, EAlign::Center, true},
             {QStringLiteral("X"), EAlign::Center},
             {QString::number(m_nAreaSum), EAlign::Right, true},
             {QStringLiteral("X"), EAlign::Center},
             total(0),
             total(1),
             total(2)},
            0);
    Word().EndOfDocument();
}

// ---- Store recapitulation.

void CTrEvidWrd2011::WriteStoreRecap()
{
    // Prints one row per entry of m_inventSums, so the lists have to be written first. Sheet
    // numbers go on from m_nSheets, and m_invTotals is reused for the totals over the stores.
    SetLandscape();
    int sheet = m_nSheets;
    m_strTitle = QStringLiteral("Rekapitulace skladů");
    try {
        WriteInventPageHeader(sheet, 0);
        WriteInventTableHeader();
        m_invTotals.fill(kZero);
        int rowOnSheet = 0;
        const int count = int(m_inventSums.size());
        for (int position = 1; position <= count; ++position) {
            WriteStoreRecapRow(position, ++rowOnSheet, sheet);
            // Each entry prints a row, so the position tells for certain whether another follows:
            // 25 stores give 20 rows and then 5, while exactly 20 cause no break.
            if (rowOnSheet == kRecapRowsPerSheet && position < count) {
                ++sheet;
                WriteInventCarryRow(false);
                Word().EndOfDocument();
                Word().InsertSectionBreak();
                WriteInventPageHeader(sheet, 0);
                WriteInventTableHeader();
                WriteInventCarryRow(true);
                rowOnSheet = 0;
            }
        }
        WriteInventCarryRow(false);
        WriteInventSignatures();
        m_nSheets = sheet + 1;
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat součty pro inventurní seznam !"));
    }
}

void CTrEvidWrd2011::WriteStoreRecapRow(int position, int rowOnSheet, int sheet)
{
    const CInventSum& sum = *m_inventSums[std::size_t(position - 1)];
    const bool property = IsPropertyGroup();
    AddItemRow(rowOnSheet, sheet);
    // Eight leading cells and six totals make up the 14 of the header. The property layout has the
    // building in the fifth cell; the other has the store there and the building in the sixth. The
    // eighth refers to the last sheet of the list.
    std::vector<SCell> cells = {{QString::number(position) + QLatin1Char('.')},
                                {},
                                {},
                                {},
                                {property ? sum.m_strNazBudovy : sum.m_strIdeEvidSkladu},
                                {property ? QString() : sum.m_strNazBudovy, EAlign::Left},
                                {QString(), EAlign::Center},
                                {QString::number(sum.m_nLastSheet), EAlign::Center}};
    const std::vector<SCell> totals = TotalCells(sum.m_strTotals, false, !property);
    cells.insert(cells.end(), totals.begin(), totals.end());
    FillRow(cells, 0);
    // The stored totals already contain the differences, so they are added one by one instead of
    // through AddInventTotals, which would work them out again.
    for (std::size_t i = 0; i < m_invTotals.size(); ++i)
        m_invTotals[i] = AddNumberText(m_invTotals[i], sum.m_strTotals[i], i < 3 ? kQuantityDecimals : kValueDecimals);
    Word().EndOfDocument();
}

// ---- Tables of the inventory bodies.

void CTrEvidWrd2011::WriteHeadingTable(const std::vector<std::pair<double, SCell>>& cells)
{
    std::vector<double> widths;
    std::vector<SCell> texts;
    for (const auto& [width, cell] : cells) {
        widths.push_back(width);
        texts.push_back(cell);
    }
    InsertTableOfWidths(widths);
    Word().SelectRow();
    Word().ClearCellBorders();
    Word().MoveLeftCells(EZyrExtend::Move, 1);
    // FillRow centres a cell that has no alignment. Heading cells stand left unless told
    // otherwise, so that default is filled in beforehand.
    for (SCell& cell : texts)
        cell.align = cell.align.value_or(EAlign::Left);
    FillRow(texts, 0);
    Word().EndOfDocument();
}

// Builds a header of two rows: a single column is merged over both, a split one has its heading
// above two lower cells. Positions are counted in the cells of the unmerged grid, one for a single
// column and two for a split one.
void CTrEvidWrd2011::WriteGroupedHeader(const std::vector<SHeaderColumn>& columns)
{
    std::vector<double> widths;
    for (const SHeaderColumn& column : columns) {
        if (column.lowerWidth > 0) {
            widths.push_back(column.lowerWidth);
            widths.push_back(column.width - column.lowerWidth);
        } else {
            widths.push_back(column.width);
        }
    }
    InsertTableOfWidths(widths);
    Word().SelectRow();
    Word().SetCellBorders150();
    Word().CenterCellsVertically();
    Word().AlignCenter();
    Word().SetSpaceBefore(2);
    Word().SetFont(kArial, kSize);
    Word().MoveLeftCells(EZyrExtend::Move, 1);
    // The formats are set before the second row is added, because a new row in Word takes over
    // those of the row above.
    AddTableRows(1);
    Word().MoveLeftCells(EZyrExtend::Move, kToFirstCell);
    // The single columns span both rows; then each split heading spans its two cells, from the right so
    // that the places of the cells to its left stay.
    int at = 0;
    std::vector<int> splitAt;
    for (const SHeaderColumn& column : columns) {
        if (column.lowerWidth > 0) {
            splitAt.push_back(at);
            at += 2;
            continue;
        }
        MoveCells(at + 1 - Word().GetColumnNumber());
        Word().MoveDownLines(EZyrExtend::Extend, 1);
        Word().MergeCells();
        ++at;
    }
    // In the store layout the split columns start at 2, 8, 10 and 12. Merging the pair at 2 first
    // would move the cell at 8 to 7; from the right, the places still to be handled do not change.
    for (auto split = splitAt.rbegin(); split != splitAt.rend(); ++split) {
        MoveCells(*split + 1 - Word().GetColumnNumber());
        Word().MoveRightWords(EZyrExtend::Extend, 1);
        Word().MergeCells();
    }
    Word().MoveLeftCells(EZyrExtend::Move, kToFirstCell);
    // After the merges the first row has one cell per column, so a step of one leads to the next
    // heading.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            MoveCells(1);
        Type(columns[i].text, kSize, false);
    }
    // The lower cells of the split columns, in the second row.
    MoveCells(1);
    at = 0;
    for (const SHeaderColumn& column : columns) {
        if (column.lowerWidth > 0) {
            // The second row is still counted in unmerged cells. The place of the left lower cell
            // is turned into a step from the column Word reports.
            MoveCells(at + 1 - Word().GetColumnNumber());
            Type(column.lower, kSize, false);
            MoveCells(1);
            Type(column.lowerRight, kSize, false);
            ++at;
        }
        ++at;
    }
    Word().EndOfDocument();
}

// Leaves the caret in the first cell of the new row, where FillRow expects it. With k at 1 the
// frame and thin inner verticals are set, with 2 a thin line above; from 3 on nothing is set, as a
// new row in Word copies the borders above it.
void CTrEvidWrd2011::AddItemRow(int rowOnSheet, int sheet)
{
    AddTableRows(1);
    Word().SelectRow();
    const int k = rowOnSheet + (sheet >= 2 ? 1 : 0);
    if (k == 1) {
        Word().SetCellBorders150();
        Word().SetInsideVerticalBorder075();
    } else if (k == 2) {
        Word().SetTopBorder075();
    }
    Word().CenterCellsVertically();
    Word().MoveLeftCells(EZyrExtend::Move, 1);
}

// A carry row has the heavier borders. At the top of a sheet its inner verticals are thin, so that
// it matches the item rows added below it.
void CTrEvidWrd2011::AddCarryRow(bool carriedIn)
{
    AddTableRows(1);
    Word().SelectRow();
    Word().SetCellBorders150();
    if (carriedIn)
        Word().SetInsideVerticalBorder075();
    Word().CenterCellsVertically();
    Word().MoveLeftCells(EZyrExtend::Move, 1);
}

// The caret must stand in the first cell and ends in the last. The list needs as many entries as
// the row has cells: fewer leave the rest blank, more run on into whatever follows the row. The
// alignment is set for each cell, centred when none is given.
void CTrEvidWrd2011::FillRow(const std::vector<SCell>& cells, double firstSpace)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            MoveCells(1);
        const SCell& cell = cells[i];
        switch (cell.align.value_or(EAlign::Center)) {
        case EAlign::Left:
            Word().AlignLeft();
            break;
        case EAlign::Right:
            Word().AlignRight();
            break;
        case EAlign::Center:
            Word().AlignCenter();
            break;
        }
        if (i == 0 && firstSpace > 0) {
            Word().SetSpaceBefore(firstSpace);
            Word().SetSpaceAfter(firstSpace);
        }
        // An empty text still yields one empty line, so Type also runs for a blank cell.
        const QStringList lines = cell.text.split(QLatin1Char('\n'));
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0)
                Word().TypeParagraph();
            Type(lines[line], kSize, cell.bold);
        }
    }
}
