// The inventory of stock events of CTrEvidWrd2011: per event the movements of the inventory's group,
// summed by custodian, organisation, product and unit, and the recapitulation of the events.
#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "measures/RsUdal.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reports/view/MimUdalSum.h"
#include "stock/reports/view/TrEvidWrd2011.h"

namespace {

// Shared by the heading tables and the page fields. Text put in through FillRow or Type is given
// its format there, but a field is inserted bare and needs the font set beforehand.
const QString kArial = QStringLiteral("Arial");
constexpr int kSize = 8;
constexpr int kQuantityDecimals = 5;
// Lists round each quantity to three decimals before adding it, while the recapitulation adds at
// the five of kQuantityDecimals. Both use kValueDecimals for money.
constexpr int kListQuantityDecimals = 3;
constexpr int kValueDecimals = 2;
constexpr double kRowSpace = 7;
// The totals are kept as decimal text, so an empty list still prints a proper zero in its closing
// row.
const QString kZero = QStringLiteral("0.0");
const QString kItemsRelation = QStringLiteral("EvidDokl_nEvidDokl_Mf");

// The group columns, qualified where two joined tables share a name.
const QString kGroupColumns = QStringLiteral("EvidInventSkup.NazEvidInventSkup, Udal.IdeEvidUdal, EvidDokl.NazOrg1, "
                                             "EvidDokl.NazOrg2, Prostr.NazProstr, MJ.IdeMJ");
// Received, issued and held quantity; received, issued and held value, in the order of the totals.
const char* const kSums[] = {
    "(sum(EvidDoklPol.Mno * EvidDoklPol.Znam)) AS MnoPrijem",
    "(sum(-1 * EvidDoklPol.Mno * (EvidDoklPol.Znam - 1))) AS MnoVydej",
    "(sum((EvidDoklPol.Mno * EvidDoklPol.Znam) + (EvidDoklPol.Mno * (EvidDoklPol.Znam - 1)))) AS MnoStav",
    "(sum(AnZdroje.CenJednPresn * EvidDoklPol.Mno * EvidDoklPol.Znam)) AS CenPrijem",
    "(sum(AnZdroje.CenJednPresn * -1 * EvidDoklPol.Mno * (EvidDoklPol.Znam - 1))) AS CenVydej",
    // One element in two lines.
    ("(sum((AnZdroje.CenJednPresn * EvidDoklPol.Mno * EvidDoklPol.Znam) + "
     "(AnZdroje.CenJednPresn * EvidDoklPol.Mno * (EvidDoklPol.Znam - 1)))) AS CenStav"),
};
// The aliases of kSums in the same order, by which WriteUdalRow reads the sums back. A sum moved
// or renamed in one array has to change in the other, and indexes below 3 have to stay quantities
// because the rounding depends on it.
const char* const kSumNames[] = {"MnoPrijem", "MnoVydej", "MnoStav", "CenPrijem", "CenVydej", "CenStav"};

// The stock movements with their event and, joined, their items with the accounting item and its
// inventory group; the means and their unit when asked.
CRsEvidDoklPol& JoinItems(CRsEvidDoklPoh& movements, bool withMeans)
{
    movements.Initialize();
    // Marked as used before RemoveUnusedLookups runs. Both callers name Udal.IdeEvidUdal in their
    // columns and filters, so the join has to stay in the statement.
    movements.m_pUdal->SetUsed();
    movements.RemoveUnusedLookups();
    auto* items = movements.AddDetail(QStringLiteral("nEvidDokl"), kItemsRelation,
                                      std::make_unique<CRsEvidDoklPol>(movements.GetDatabase()));
    items->Initialize();
    CRsAnZdrojeProstr* accounting = items->m_pAnZdroje;
    accounting->SetUsed();
    accounting->Initialize();
    // The filters of both callers can name EvidInventSkup, so its join is requested here and not
    // by them.
    if (CZyrRecordset* group = accounting->m_pEvidInventSkup)
        group->SetUsed();
    // PrepareUdalItems groups by Prostr and MJ and needs these joins. The search for distinct
    // events does without them.
    if (withMeans) {
        CRsProstr* means = accounting->m_pProstr;
        means->SetUsed();
        means->Initialize();
        means->m_pMJ->SetUsed();
    }
    items->RemoveUnusedLookups();
    movements.SetSelectListOnly(true);
    return *items;
}

} // namespace

// Everything printed starts from the inventory record: its group limits the movements, and its
// event decides the shape of the document. The lists pass their results to the recapitulation
// through m_udalSums and m_nSheets.
void CTrEvidWrd2011::WriteUdalInventory()
{
    SetLandscape();
    try {
        OpenInvent();
        m_pInvent->OpenOrThrow();
        if (m_pInvent->IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít záznam inventury pro mimořádné události !"));
        m_bAppend = false;
        m_strGroup = m_pInvent->m_pEvidInventSkup->m_strNazEvidInventSkup;
        m_strUdal = m_pInvent->m_pUdal->m_strIdeEvidUdal;
        // An inventory tied to one event gives a single list and no recapitulation. Without an
        // event number, every event found gets its own list and the recapitulation closes the
        // document.
        if (!m_strUdal.isEmpty()) {
            WriteUdalList();
        } else {
            CRsEvidDoklPoh events(GetDatabase());
            JoinItems(events, false);
            // An event can have many movements, and the joined items multiply the rows further.
            // DISTINCT over the single fetched column leaves one row per event number, so no event
            // is listed twice.
            events.SetSelectPrefix(QStringLiteral("DISTINCT"));
            events.SetMultiFetch(5, QStringLiteral("Udal.IdeEvidUdal"));
            // Movements without an event are left out here, so they appear in neither the lists
            // nor the recapitulation.
            QString filter = QStringLiteral("Udal.IdeEvidUdal IS NOT NULL");
            if (!m_strGroup.isEmpty())
                filter += QStringLiteral(" AND EvidInventSkup.NazEvidInventSkup = ") + SqlTextLiteral(m_strGroup);
            events.SetFilter(filter);
            events.SetSort(QStringLiteral("Udal.IdeEvidUdal"));
            events.OpenOrThrow();
            for (; !events.IsEOF(); events.MoveNextRow()) {
                // WriteUdalList takes the event from this member, not as an argument: both the
                // search for the name and the filter of the items read it.
                m_strUdal = events.GetFieldTextByName(QStringLiteral("Udal.IdeEvidUdal"), true);
                WriteUdalList();
                // From the second list on, the page header goes into a section of its own. If no
                // event is found the flag stays false, and the recapitulation then sets the
                // margins as the first thing in the document.
                m_bAppend = true;
            }
            events.Close();
            WriteUdalRecap();
        }
        m_pInvent->Close();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vygenerovat inventuru mimořádných událostí !"));
    }
}

// Sets m_strUdalName for m_strUdal by walking through the distinct events and comparing the
// numbers in memory. A number that is not found leaves the name empty.
void CTrEvidWrd2011::FindUdalName()
{
    m_strUdalName.clear();
    if (m_strUdal.isEmpty()) {
        m_strUdalName = QStringLiteral("Bez evidenčního čísla mimořádné události");
        return;
    }
    CRsEvidDoklPoh events(GetDatabase());
    events.Initialize();
    events.m_pUdal->SetUsed();
    events.RemoveUnusedLookups();
    events.SetSelectListOnly(true);
    events.SetSelectPrefix(QStringLiteral("DISTINCT"));
    events.SetMultiFetch(5, QStringLiteral("Udal.IdeEvidUdal, Udal.NazEvidUdal"));
    // Sorting by name within the number settles which name wins when one number occurs with
    // several: the loop stops at the first match, so it is the lowest in the sort.
    events.SetSort(QStringLiteral("Udal.IdeEvidUdal, Udal.NazEvidUdal"));
    events.OpenOrThrow();
    for (; !events.IsEOF(); events.MoveNextRow()) {
        if (events.GetFieldTextByName(QStringLiteral("Udal.IdeEvidUdal"), true) == m_strUdal) {
            m_strUdalName = events.GetFieldTextByName(QStringLiteral("Udal.NazEvidUdal"), true);
            break;
        }
    }
    events.Close();
}

// The recordset is built once and kept, because its joins, groups and sums are the same for every
// event. Later calls replace the filter alone, and the caller opens it.
void CTrEvidWrd2011::PrepareUdalItems()
{
    if (!m_pUdalItems) {
        m_pUdalItems = std::make_unique<CRsEvidDoklPoh>(GetDatabase());
        JoinItems(*m_pUdalItems, true);
        // A grouped select can be sorted only by what it groups or aggregates, so the key order
        // has to go before the group columns become the sort.
        m_pUdalItems->DisableKeyOrder();
        m_pUdalItems->SetGroupBy(kGroupColumns);
        m_pUdalItems->SetMultiFetch(50, kGroupColumns);
        // Znam switches each movement between the two sides. With Mno 5 and Znam 1 the sums gain 5
        // received, 0 issued and 5 held; with Znam 0 they gain 0 received, -1 * 5 * (0 - 1) = 5
        // issued and 0 + 5 * (0 - 1) = -5 held.
        for (const char* sum : kSums)
            m_pUdalItems->AddFetchColumn(QString::fromUtf8(sum), false);
        // Ordered by the groups, so that a run repeats itself on every kind of database.
        m_pUdalItems->SetSort(kGroupColumns);
    } else if (m_pUdalItems->IsOpen()) {
        m_pUdalItems->Close();
    }
    // A missing event needs IS NULL, since a comparison with = is never true for NULL in SQL. The
    // texts pass through SqlTextLiteral, so a quote in a name cannot end the literal.
    m_pUdalItems->SetFilter(QStringLiteral("EvidInventSkup.NazEvidInventSkup = ") + SqlTextLiteral(m_strGroup) +
                            QStringLiteral(" AND ") +
                            (m_strUdal.isEmpty() ? QStringLiteral("Udal.IdeEvidUdal IS NULL")
                                                 : QStringLiteral("Udal.IdeEvidUdal = ") + SqlTextLiteral(m_strUdal)));
}

void CTrEvidWrd2011::WriteUdalList()
{
    // On entry m_nSheets is the number of the sheet this list starts on. The local copy counts the
    // breaks, and the member is updated once the list is complete.
    int sheet = m_nSheets;
    FindUdalName();
    const CRsEvidInvent& inventory = *m_pInvent;
    // A reference number that is already set wins over the one of the inventory, and it then stays
    // for all later lists.
    if (m_strCisloJednaci.isEmpty())
        m_strCisloJednaci = inventory.m_strCisloJednaci;
    // The pseudo null marks a number that was not entered. The text then keeps what it held
    // before, so the marker itself is never printed.
    if (inventory.m_nPrilohaCislo != kPseudoNullLong)
        m_strPrilohaCislo = QString::number(inventory.m_nPrilohaCislo);
    if (inventory.m_nVytiskCislo != kPseudoNullLong)
        m_strVytiskCislo = QString::number(inventory.m_nVytiskCislo);
    m_strTitle = inventory.m_strNazEvidInvent;
    m_strDate = inventory.m_DatEvidInvent.IsNullDate() ? QString() : inventory.m_DatEvidInvent.Format(true);
    m_nPocPolStr = inventory.m_nPocPolStr;
    // The page header prints the title, date, numbers and event name from members, so it has to
    // come after all the assignments above.
    WriteUdalPageHeader();
    WriteUdalTableHeader();
    PrepareUdalItems();
    CRsEvidDoklPoh& items = *m_pUdalItems;
    items.OpenOrThrow();
    const int perSheet = ItemsPerSheet();
    m_udalTotals.fill(kZero);
    int rowOnSheet = 0;
    int runningNumber = 0;
    while (!items.IsEOF()) {
        WriteUdalRow(++runningNumber, ++rowOnSheet, sheet);
        items.MoveNextRow();
        // A new sheet is started only when another row is waiting. With 20 rows per sheet, 40 rows
        // give one break and 41 give two, so a full last sheet is not followed by an empty one.
        if (rowOnSheet == perSheet && !items.IsEOF()) {
            ++sheet;
            WriteUdalCarryRow(false);
            Word().EndOfDocument();
            // The new section keeps the page header of the list.
            Word().InsertSectionBreak();
            WriteUdalTableHeader();
            // The totals are not reset at a break: the same amounts close one sheet and open the
            // next, and the running number goes on too. The carried row does not count towards
            // rowOnSheet.
            WriteUdalCarryRow(true);
            rowOnSheet = 0;
        }
    }
    WriteUdalCarryRow(false);
    WriteUdalSignatures();
    // AddUdalSum records m_nSheets as the last sheet of the list, so it has to run between this
    // line and the increment. A list starting on sheet 4 with two breaks records 6 and leaves 7
    // for the next one.
    m_nSheets = sheet;
    AddUdalSum();
    ++m_nSheets;
    items.Close();
}

void CTrEvidWrd2011::WriteUdalPageHeader()
{
    if (m_bAppend) {
        Word().EndOfDocument();
        Word().InsertSectionBreak();
        Word().ShowPageHeader();
        // A linked header shares its content with the section before. Without unlinking first,
        // clearing it would also wipe the heading of the previous list.
        Word().SetLinkToPrevious(false);
        // Out of the heading tables first: the emptied header keeps no cell to stand in.
        Word().EndOfDocument();
        Word().ClearStory();
    } else {
        Word().SetTopMargin(1.5);
        Word().SetLeftMargin(1.5);
        Word().SetRightMargin(1.5);
        Word().SetBottomMargin(1.5);
        Word().ShowPageHeader();
    }
    const bool list = m_nKind == kInventUdal;
    Word().SetFont(kArial, kSize);
    Word().AlignLeft();
    // The widths of every heading table add up to 26.5, here 23.5 + 2.0 + 1.0, which keeps their
    // right edges in line.
    WriteHeadingTable({{23.5, {QStringLiteral("K čj. ") + m_strCisloJednaci}},
                       {2.0, {QStringLiteral("Příloha číslo:")}},
                       {1.0, {m_strPrilohaCislo}}});
    Word().AlignCenter();
    Type(m_strTitle, kSize, true);
    Word().TypeParagraph();
    Type(QStringLiteral("ke dni "), kSize, false);
    Type(m_strDate, kSize, true);
    Word().TypeParagraph();
    Word().AlignLeft();
    WriteHeadingTable({{3.0, {}}, {20.5, {}}, {2.0, {QStringLiteral("Výtisk číslo:")}}, {1.0, {m_strVytiskCislo}}});
    Word().AlignCenter();
    Type(m_strGroup, kSize, false);
    Word().TypeParagraph();
    Word().AlignLeft();
    // The event and the sheet numbers, which are fields: they count the pages of the whole document.
    InsertTableOfWidths({3.0, 20.5, 2.0, 1.0});
    Word().SelectRow();
    Word().ClearCellBorders();
    Word().MoveLeftCells(EZyrExtend::Move, 1);
    Word().AlignLeft();
    // The two rows are filled from the bottom up: the cursor is in the added lower row, which
    // takes the event name and the page number, and only then goes back to the upper one.
    AddTableRows(1);
    FillRow({{list ? QStringLiteral("Název mim.udál.:") : QString(), EAlign::Left},
             {m_strUdalName, EAlign::Left},
             {QStringLiteral("List číslo:"), EAlign::Left},
             {QString(), EAlign::Left}},
            0);
    Word().SetFont(kArial, kSize);
    Word().InsertPageNumberField();
    // Four cells back from the last cell of the lower row is the last cell of the upper row, where
    // the page count belongs.
    MoveCells(-4);
    Word().SetFont(kArial, kSize);
    Word().InsertPageCountField();
    // Three more cells back is the start of the upper row. It gets three texts only, so the field
    // in its fourth cell is left alone.
    MoveCells(-3);
    FillRow({{list ? QStringLiteral("Evid.č.mim.udál.:") : QString(), EAlign::Left},
             {m_strUdal, EAlign::Left},
             {QStringLiteral("Počet listů:"), EAlign::Left}},
            0);
    Word().EndOfDocument();
    Word().ShowMainDocument();
    Word().EndOfDocument();
}

// The left columns of both kinds add up to 16.41, so the amounts stand in the same place in lists
// and recapitulation. Their number, five or four, has to agree with the cells built by the row
// methods and by WriteUdalCarryRow.
void CTrEvidWrd2011::WriteUdalTableHeader()
{
    const std::vector<SHeaderColumn> sums = {
        {3.45, QStringLiteral("Přijato"), 1.15, QStringLiteral("množ."), QStringLiteral("Kč")},
        {3.45, QStringLiteral("Vydáno"), 1.15, QStringLiteral("množ."), QStringLiteral("Kč")},
        {3.45, QStringLiteral("Stav"), 1.15, QStringLiteral("množ."), QStringLiteral("Kč")}};
    std::vector<SHeaderColumn> columns;
    if (m_nKind == kInventUdal)
        columns = {{0.9, QStringLiteral("Poř. č.")},
                   {4.0, QStringLiteral("Název ochraňovatele")},
                   {4.0, QStringLiteral("Název organizace")},
                   {6.31, QStringLiteral("Název výrobku, materiálové položky")},
                   {1.2, QStringLiteral("jed. množ.")}};
    else
        columns = {{0.9, QStringLiteral("Poř. č.")},
                   {2.0, QStringLiteral("Evid.č. mim.udál.")},
                   {11.21, QStringLiteral("Název mimořádné události")},
                   {2.3, QStringLiteral("Převod z listu číslo")}};
    columns.insert(columns.end(), sums.begin(), sums.end());
    WriteGroupedHeader(columns);
}

// Prints the current row of m_pUdalItems and adds it to the totals, so it has to be called before
// the recordset moves on.
void CTrEvidWrd2011::WriteUdalRow(int runningNumber, int rowOnSheet, int sheet)
{
    CRsEvidDoklPoh& items = *m_pUdalItems;
    const auto plain = [&items](const char* column) {
        return items.GetFieldTextByName(QString::fromLatin1(column), true);
    };
    std::array<QString, 6> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = plain(kSumNames[i]);
    AddItemRow(rowOnSheet, sheet);
    std::vector<SCell> cells = {{QString::number(runningNumber) + QLatin1Char('.')},
                                {plain("EvidDokl.NazOrg1")},
                                {plain("EvidDokl.NazOrg2")},
                                {plain("Prostr.NazProstr")},
                                {plain("MJ.IdeMJ")}};
    const std::vector<SCell> totals = TotalCells(values, false, true);
    cells.insert(cells.end(), totals.begin(), totals.end());
    FillRow(cells, kRowSpace);
    // A list adds its quantities rounded to thousandths.
    for (std::size_t i = 0; i < m_udalTotals.size(); ++i) {
        // Each value is rounded before it is added, so two quantities of 1.0004 give 1.000 + 1.000
        // = 2.000, where rounding the exact sum would give 2.001.
        const int decimals = i < 3 ? kListQuantityDecimals : kValueDecimals;
        m_udalTotals[i] = AddNumberText(m_udalTotals[i], RoundNumberText(values[i], decimals), decimals);
    }
    Word().EndOfDocument();
}

void CTrEvidWrd2011::WriteUdalCarryRow(bool carriedIn)
{
    AddCarryRow(carriedIn);
    Word().SetSpaceBefore(2);
    Word().SetSpaceAfter(0);
    // Empty cells up to the label. With the label and the X they make the five left columns of a
    // list (3 + 2) or the four of the recapitulation (2 + 2), and the amounts then fall under
    // their headings.
    std::vector<SCell> cells(m_nKind == kInventUdal ? 3 : 2);
    cells.push_back(
        {carriedIn ? QStringLiteral("Převedeno") : QStringLiteral("Úhrnem - převádí se"), EAlign::Center, true});
    cells.push_back({QStringLiteral("X"), EAlign::Center});
    const std::vector<SCell> totals = TotalCells(m_udalTotals, true, true);
    cells.insert(cells.end(), totals.begin(), totals.end());
    FillRow(cells, 0);
    Word().EndOfDocument();
}

void CTrEvidWrd2011::WriteUdalSignatures()
{
    WriteSignatureLines(QStringLiteral("Podpis osoby odpovědné za provedení inventury:"));
}

// Keeps a copy of the totals, because m_udalTotals is cleared for the next list and again for the
// recapitulation.
void CTrEvidWrd2011::AddUdalSum()
{
    auto sum = std::make_unique<CMimUdalSum>();
    sum->m_nLastSheet = m_nSheets;
    sum->m_strIdeEvidUdal = m_strUdal;
    sum->m_strNazEvidUdal = m_strUdalName;
    sum->m_strTotals = m_udalTotals;
    m_udalSums.push_back(std::move(sum));
}

void CTrEvidWrd2011::WriteUdalRecap()
{
    // Set first, because the page header, the table header and the carried rows all choose their
    // layout by it.
    m_nKind = kInventUdalRecap;
    m_strTitle = QStringLiteral("Rekapitulace krizových situací");
    // The page header prints these two members, and the last list has left its event in them.
    m_strUdal.clear();
    m_strUdalName.clear();
    // The sheet numbers go on from the lists, which left m_nSheets at the next unused one.
    int sheet = m_nSheets;
    WriteUdalPageHeader();
    WriteUdalTableHeader();
    const int perSheet = ItemsPerSheet();
    m_udalTotals.fill(kZero);
    int rowOnSheet = 0;
    const int count = int(m_udalSums.size());
    for (int position = 1; position <= count; ++position) {
        WriteUdalRecapRow(position, ++rowOnSheet, sheet);
        // The same rule as in WriteUdalList: no break after the last event, even when it fills the
        // sheet.
        if (rowOnSheet == perSheet && position < count) {
            WriteUdalCarryRow(false);
            Word().EndOfDocument();
            Word().InsertSectionBreak();
            WriteUdalTableHeader();
            WriteUdalCarryRow(true);
            rowOnSheet = 0;
            ++sheet;
        }
    }
    WriteUdalCarryRow(false);
    WriteUdalSignatures();
    m_nSheets = sheet + 1;
}

void CTrEvidWrd2011::WriteUdalRecapRow(int position, int rowOnSheet, int sheet)
{
    // Positions are printed from 1, while the vector counts from 0.
    const CMimUdalSum& sum = *m_udalSums[std::size_t(position - 1)];
    AddItemRow(rowOnSheet, sheet);
    std::vector<SCell> cells = {{QString::number(position) + QLatin1Char('.')},
                                {sum.m_strIdeEvidUdal},
                                {sum.m_strNazEvidUdal, EAlign::Left},
                                {QString::number(sum.m_nLastSheet), EAlign::Center}};
    const std::vector<SCell> totals = TotalCells(sum.m_strTotals, false, true);
    cells.insert(cells.end(), totals.begin(), totals.end());
    FillRow(cells, kRowSpace);
    // The stored quantities were already rounded to three decimals by their lists, so adding them
    // at five loses nothing, and the recapitulation agrees with the list totals.
    for (std::size_t i = 0; i < m_udalTotals.size(); ++i)
        m_udalTotals[i] =
            AddNumberText(m_udalTotals[i], sum.m_strTotals[i], i < 3 ? kQuantityDecimals : kValueDecimals);
    Word().EndOfDocument();
}
