/*
 * Writes a Word catalogue with one block for each means: a heading with the picture, then the
 * sections switched on in the options. The caller lends a list or presets a resource, DoPrepare
 * lets the user confirm the options, and Exec writes either one means by its key or the rows of
 * the list. WriteRecord opens the shared m_pRecord and the section methods read from it, while
 * m_pItem holds the resource item being written. The table sections finish with the caret at the
 * end of the document, where the next one starts, so the order of the cell moves is part of the
 * layout.
 */
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObr.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsProstrSoupr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/catalogue/WrdProstrPage.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"

#include <QFile>
#include <QScopeGuard>
#include <QWidget>

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kArial = QStringLiteral("Arial");
constexpr int kTextSize = 11;
constexpr int kItemSize = 10;
constexpr int kSpacerSize = 6;
constexpr long kQueryRowset = 5;

// The node of the row, read with it.
CRsUzle& NodeLookup(CZyrRecordset& rows, long* node)
{
    // The lookup may already be there, so one is added only when none of this class is found;
    // either way it ends up initialised and in use. The node argument is the address of the key
    // field inside the same recordset.
    CRsUzle* lookup = rows.FindLookupOfClass<CRsUzle>();
    if (!lookup)
        lookup = rows.AddLookup(node, QStringLiteral("nUzlu"), std::make_unique<CRsUzle>(rows.GetDatabase()));
    lookup->Initialize();
    lookup->SetUsed();
    return *lookup;
}

QString NodeName(CZyrRecordset& rows)
{
    const CRsUzle* node = rows.FindLookupOfClass<CRsUzle>();
    return node ? node->m_strNazUzlu : QString();
}

// The key in the list row's first column, as a bulk read of a list gives it.
long FirstColumnKey(CZyrRecordset& rows)
{
    return CZyrRecordset::TextToLong(rows.GetFieldText(0, true, true));
}

// A bulk read of exactly these columns, by which the rows are then read.
void Fetch(CZyrRecordset& rows, std::initializer_list<const char*> columns)
{
    rows.SetMultiFetchRows(kQueryRowset);
    for (const char* column : columns)
        rows.AddFetchColumn(QLatin1String(column), true);
}

QString Money(const QString& value)
{
    // An empty price stays empty, which lets WriteItem leave out the label; 7.128 becomes 7.13
    // before it is formatted.
    return value.isEmpty() ? QString() : FormatCurrencyText(RoundNumberText(value, 2));
}

} // namespace

// A caller that is no widget gives a null parent through the cast. The sheet is built from
// m_pCaller, so m_pCaller must be declared before m_pSheet in the class.
CTrQelWrdProstr::CTrQelWrdProstr(QObject* caller)
    : CTrQelWrd(-1), m_pCaller(qobject_cast<QWidget*>(caller)), m_pSheet(std::make_unique<CWrdProstrSheet>(m_pCaller))
{
    // The right is the caller's, as for any command it starts.
    long rightCode = -1;
    long rightRecord = -1;
    if (const CZyrDatabase* application = ZyrAppDatabase())
        application->GetViewRight(caller, rightCode, rightRecord);
    SetRight(rightCode, rightRecord);
    SetUseTransaction(false);
}

CTrQelWrdProstr::~CTrQelWrdProstr()
{
    CTrQelWrdProstr::CloseRecordsets();
}

CWrdProstrPage& CTrQelWrdProstr::GetPage()
{
    return m_pSheet->m_page;
}

void CTrQelWrdProstr::SetMeansList(const CZyrRecordset* list)
{
    // Only the pointer is kept, so the list must live until the export has run.
    m_pMeansList = list;
    // A grouped list over every node finds the items of every node too.
    if (list && list->IsSelectListOnly() && !list->GetFilter().contains(QLatin1String("nUzlu")))
        GetPage().SetOn(kWrdPolozkyVsechUzlu, true);
}

void CTrQelWrdProstr::SetResourceList(const CZyrRecordset* list)
{
    m_pResourceList = list;
    SetResourceOptions();
}

void CTrQelWrdProstr::PresetOptions(long resourceKey)
{
    // Exec passes this key on only when m_nMeansKey is set as well.
    m_nResourceKey = resourceKey;
    SetResourceOptions();
}

void CTrQelWrdProstr::SetResourceOptions()
{
    // The flag makes WriteAllRows read the resource list and makes WriteItems leave out its title.
    m_bResourceMode = true;
    CWrdProstrPage& page = GetPage();
    for (const int id :
         {kWrdZakladniIdentifikace, kWrdObecneParametry, kWrdTextovyPopis, kWrdUcetniPolozky, kWrdParametryPolozky})
        page.SetOn(id, true);
    for (const int id : {kWrdNenuloveMnozstvi, kWrdPolozkyVsechUzlu, kWrdNovaStranka})
        page.SetOn(id, false);
    page.SetLocked(true);
}

bool CTrQelWrdProstr::DoPrepare()
{
    m_pSheet->AddPages();
    const int result = m_runner ? m_runner(*m_pSheet) : m_pSheet->DoModal();
    // Finish and OK let the export go on; any other result, such as a cancelled sheet, returns
    // false.
    return result == kCmdWizFinish || result == kCmdOk;
}

void CTrQelWrdProstr::CloseRecordsets()
{
    // The pointers are null until OpenRecordsets has run, and a recordset may be closed already,
    // so both are tested. The objects stay and can be opened again.
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{
             m_pRecord.get(), m_pMeansRows.get(), m_pGroup.get(), m_pItem.get(), m_pResourceRows.get()})
        if (rows && rows->IsOpen())
            rows->Close();
}

bool CTrQelWrdProstr::OpenRecordsets(CZyrDatabase* database)
{
    // A second call finds the recordsets in place, so it only closes them for reuse and does not
    // set up their lookups again.
    if (m_pRecord) {
        CloseRecordsets();
        return true;
    }
    m_pRecord = std::make_unique<CRsProstr>(database);
    CRsProstr& record = *m_pRecord;
    record.Initialize();
    // WriteHeading and WriteIdentification read the unit and the codes through these lookups, so a
    // new cell there needs its lookup marked here.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             record.m_pMJ.get(), record.m_pObr.get(), record.m_pNd.get(), record.m_pCzCpa.get(), record.m_pSkp.get(),
             record.m_pDocPopProstr.get()})
        lookup->SetUsed();
    NodeLookup(record, &record.m_nUzlu);
    record.RemoveUnusedLookups();

    // Reads one resource item at a time by its key, with the joins that WriteItem prints from.
    m_pItem = std::make_unique<CRsAnZdrojeProstr>(database);
    CRsAnZdrojeProstr& item = *m_pItem;
    item.Initialize();
    NodeLookup(item, &item.m_nUzlu);
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{item.m_pProstr.get(), item.m_pEvidSklady.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    item.m_pProstr->m_pNomen->SetUsed();
    item.m_pEvidSklady->m_pRezorty->SetUsed();
    // This lookup can be null, so it is tested here and again in WriteItems.
    if (item.m_pEvidInventSkup)
        item.m_pEvidInventSkup->SetUsed();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{item.m_pUcelUziti.get(), item.m_pOrg.get(),
                                                                       item.m_pOrgStrukt.get(), item.m_pSklady.get()})
        lookup->SetUsed();
    item.RemoveUnusedLookups();

    // This set and m_pResourceRows take over the SQL of a list in WriteAllRows, so they get no
    // lookups of their own here.
    m_pMeansRows = std::make_unique<CRsProstr>(database);
    m_pMeansRows->SetMultiFetchRows(kQueryRowset);
    m_pResourceRows = std::make_unique<CRsAnZdrojeProstr>(database);
    m_pResourceRows->SetMultiFetchRows(kQueryRowset);
    m_pGroup = std::make_unique<CRsProstr>(database);
    return true;
}

bool CTrQelWrdProstr::Exec()
{
    if (!CTrQelWrd::Exec())
        return false;
    try {
        // A positive m_nMeansKey stands for one chosen means; otherwise the lent list supplies the
        // rows.
        if (m_nMeansKey > 0)
            WriteRecord(m_nMeansKey, m_nResourceKey);
        else
            WriteAllRows();
        return true;
    } catch (const CZyrComError&) {
        // COM errors, as raised by Word automation, are turned into this message; other exceptions
        // pass through.
        ZyrThrowDbError(QStringLiteral("Katalog se nepodařilo vygenerovat  !"));
    }
}

bool CTrQelWrdProstr::WriteAllRows()
{
    const CZyrRecordset* list = m_bResourceMode ? m_pResourceList : m_pMeansList;
    if (!list)
        return true;
    CZyrRecordset& rows = m_bResourceMode ? static_cast<CZyrRecordset&>(*m_pResourceRows) : *m_pMeansRows;
    // The working recordset runs the list's query itself, so the list is neither moved nor closed.
    rows.UseSqlOf(*list);
    const bool grouping = list->IsSelectListOnly();
    // Rows of a grouped list have no key, so m_pGroup is prepared once here and GroupMeansKey only
    // changes its filter for each row.
    if (grouping) {
        CRsProstr& group = *m_pGroup;
        group.Initialize();
        if (m_bResourceMode) {
            group.m_pMJ->SetUsed();
        } else {
            // The list's filter is used again in GroupMeansKey and may name tables of its lookups,
            // so the group query needs the same ones.
            group.CopyLookupState(*list);
        }
        NodeLookup(group, &group.m_nUzlu);
        group.RemoveUnusedLookups();
        // One means stands for the whole group, the first by this order. Of three items with
        // JeTpkv 0 from March, 0 from May and 1 from June, the one from May is taken.
        group.SetSort(QStringLiteral("Prostr.JeTpkv ASC, Prostr.w_datupd DESC"));
    }
    if (!rows.Open())
        return true;
    m_bWritten = false;
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        long means = 0;
        long resource = 0;
        if (grouping) {
            // A negative key is a failed query and ends the loop; 0 means that no item was found
            // and is skipped below.
            means = GroupMeansKey(rows);
            if (means < 0)
                return false;
        } else if (m_bResourceMode) {
            // The item read by its key names its means.
            resource = FirstColumnKey(rows);
            // m_pItem is borrowed here only to find the means and must be closed again, since
            // WriteItems opens the same set for its items.
            m_pItem->SetKeyFilter(resource);
            if (m_pItem->Open() && !m_pItem->IsEOF())
                means = m_pItem->m_nProstr;
            m_pItem->Close();
        } else {
            means = FirstColumnKey(rows);
        }
        // A skipped row leaves m_bWritten as it was, so it causes no separator before the next
        // block.
        if (means <= 0)
            continue;
        WriteRecord(means, resource);
        m_bWritten = true;
    }
    rows.Close();
    return true;
}

long CTrQelWrdProstr::GroupMeansKey(CZyrRecordset& rows)
{
    const QString name = rows.GetFieldTextByName(QStringLiteral("Prostr.NazProstr"), false, true);
    const QString unit = rows.GetFieldTextByName(QStringLiteral("MJ.IdeMJ"), false, true);
    QString filter = SqlTextTerm(QStringLiteral("Prostr.NazProstr"), name);
    // A list of resources has no means filter to keep to: the name and unit find its means.
    if (!m_bResourceMode && m_pMeansList && !m_pMeansList->GetFilter().isEmpty())
        filter += QStringLiteral(" AND (") + m_pMeansList->GetFilter() + QLatin1Char(')');
    // For a row "Stan" with unit "ks" the filter is the name term, AND (the list's filter) where
    // there is one, AND the unit. The unit belongs to it because the same name can occur with
    // another unit.
    filter += QStringLiteral(" AND MJ.IdeMJ = ") + SqlTextLiteral(unit);
    CRsProstr& group = *m_pGroup;
    group.SetFilter(filter);
    if (!group.Open())
        return -1;
    const long key = group.IsEOF() ? 0 : group.m_nProstr;
    group.Close();
    return key;
}

void CTrQelWrdProstr::WriteRecord(long meansKey, long resourceKey)
{
    CRsProstr& record = *m_pRecord;
    // The set stays open while the sections run, as they read the current row of m_pRecord.
    record.SetKeyFilter(meansKey);
    if (!record.Open())
        return;
    if (!record.IsEOF()) {
        const CWrdProstrPage& page = GetPage();
        SetFont(kTimes, kTextSize);
        const bool newPage = page.IsOn(kWrdNovaStranka);
        // With new pages on, the first block of a list starts with a paragraph and each later one
        // with a page break. With them off, the first has nothing before it and the later ones a
        // paragraph.
        if (m_bWritten && newPage)
            m_pWord->InsertPageBreak();
        else if (m_bWritten || newPage)
            m_pWord->TypeParagraph();
        WriteHeading();
        if (page.IsOn(kWrdZakladniIdentifikace))
            WriteIdentification();
        if (page.IsOn(kWrdObecneParametry))
            WriteParameters();
        if (page.IsOn(kWrdObsahSoupravy))
            WriteSetContent();
        if (page.IsOn(kWrdTextovyPopis))
            WriteDescription();
        if (page.IsOn(kWrdUcetniPolozky))
            WriteItems(resourceKey);
    }
    // Closed even when no row was found, so that the next key can be opened.
    record.Close();
}

void CTrQelWrdProstr::SetFont(const QString& font, int points)
{
    m_pWord->SetFont(font, points);
}

void CTrQelWrdProstr::Spacer(int textSize)
{
    // A thin paragraph keeps two tables apart, as Word joins tables that touch; the font is then
    // set for the text that follows.
    SetFont(kTimes, kSpacerSize);
    m_pWord->TypeParagraph();
    SetFont(kTimes, textSize);
}

void CTrQelWrdProstr::BeginTable(std::initializer_list<double> widths)
{
    QString font;
    int size = 0;
    m_pWord->GetFont(font, size);
    m_pWord->InsertTable(*widths.begin(), 0);
    m_pWord->SetRowsAllowBreak(false);
    m_pWord->SetCellBorders075();
    // The table starts with one column and grows to the right, so three widths take two turns of
    // the loop.
    for (auto width = widths.begin() + 1; width != widths.end(); ++width) {
        m_pWord->MoveRightWords(EZyrExtend::Move, 1);
        m_pWord->InsertTableColumn(*width);
    }
    // Back to the first cell, where the callers start to type: two cells to the left in a table of
    // three.
    if (widths.size() > 1)
        m_pWord->MoveLeftCells(EZyrExtend::Move, int(widths.size()) - 1);
    // The font set at the caret stays behind the new cells.
    SetFont(font, size);
}

void CTrQelWrdProstr::TypeLabelled(const QString& label, const QString& value)
{
    m_pWord->TypeNormalText(label);
    m_pWord->TypeBoldText(value);
}

void CTrQelWrdProstr::WriteHeading()
{
    CRsProstr& record = *m_pRecord;
    // The widths add up to 18, like those of the other tables here, so all tables end at the same
    // right edge.
    BeginTable({4.32, 11.68, 2});
    // A second row, its middle and right cells merged into the node's cell.
    m_pWord->MoveRightCells(EZyrExtend::Move, 3);
    // Three moves from the first cell ran past the third one, which adds a row; this move goes on
    // to the middle cell of that row.
    m_pWord->MoveRightCells(EZyrExtend::Move, 1);
    m_pWord->MoveRightChars(EZyrExtend::Extend, 2);
    m_pWord->MergeCells();
    m_pWord->AlignRight();
    if (const QString node = NodeName(record); !node.isEmpty()) {
        SetFont(kArial, 8);
        m_pWord->TypeBoldText(node);
    }
    // The picture's cell spans both rows.
    m_pWord->MoveLeftCells(EZyrExtend::Move, 4);
    // Four moves back led from the merged cell through the start of row two and the three cells of
    // row one to the very first cell. Extending down takes in the cell beneath it.
    m_pWord->MoveDownLines(EZyrExtend::Extend, 1);
    m_pWord->MergeCells();
    m_pWord->CenterCellsVertically();
    WritePicture();

    m_pWord->MoveRightCells(EZyrExtend::Move, 1);
    m_pWord->SetRowHeight(2.5);
    m_pWord->AlignLeft();
    SetFont(kArial, 16);
    m_pWord->SetSpaceBefore(6);
    m_pWord->TypeBoldText(record.m_strNazProstr);
    m_pWord->MoveRightCells(EZyrExtend::Move, 1);
    SetFont(kArial, 12);
    m_pWord->SetSpaceBefore(8);
    m_pWord->TypeBoldText(record.m_pMJ ? record.m_pMJ->m_strIdeMJ : QString());
    // Leaves the table, so that the next section is not written into the unit's cell.
    m_pWord->EndOfDocument();
    SetFont(kTimes, kTextSize);
}

void CTrQelWrdProstr::WritePicture()
{
    CLongBinary data;
    if (ZyrIsSetKey(m_pRecord->m_nObr)) {
        CRsObr picture(GetDatabase());
        picture.InitializeWithoutLookups();
        picture.SetKeyFilter(m_pRecord->m_nObr);
        if (picture.Open() && !picture.IsEOF())
            data = picture.m_DataObr;
    }
    // A missing key, row, content or saved file all end in an empty path and so in the placeholder
    // text.
    const QString path = data.GetLength() > 0 ? SaveLongBinaryToTempJpg(data) : QString();
    if (path.isEmpty()) {
        m_pWord->AlignCenter();
        SetFont(kArial, 8);
        m_pWord->TypeItalicText(QStringLiteral("Bez obrázku"));
        return;
    }
    // The file is removed on every way out of the method, also when the insertion throws.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    m_pWord->AlignLeft();
    m_pWord->SetLeftIndent(-0.12);
    m_pWord->InsertPicture(path, 0, false);
}

void CTrQelWrdProstr::WriteIdentification()
{
    CRsProstr& record = *m_pRecord;
    Spacer(kTextSize);
    BeginTable({6, 6, 6});
    // The order is the layout: three columns make two rows, so the fourth entry, CZ-CPA, stands
    // under the first, CND.
    const std::pair<const char*, QString> cells[] = {
        {"Kód CND: ", record.m_pNd ? record.m_pNd->m_strIdeNd : QString()},
        {"SKP: ", record.m_pSkp ? record.m_pSkp->m_strKodSkp : QString()},
        {"Uživ.kód: ", record.m_strUzivKod},
        {"Kód CZ-CPA: ", record.m_pCzCpa ? record.m_pCzCpa->m_strIdeCzCpa : QString()},
        {"JKPOV: ", record.m_strJkpov},
        {"Uživ.rozlišení: ", record.m_strUzivRozlis},
    };
    bool first = true;
    for (const auto& [label, value] : cells) {
        // The move comes before each cell but the first; a move after the last one would add an
        // empty row.
        if (!first)
            m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        first = false;
        SetFont(kTimes, kTextSize);
        // The labels hold Czech letters in UTF-8, so a Latin-1 conversion would garble them.
        TypeLabelled(QString::fromUtf8(label), value);
    }
    m_pWord->EndOfDocument();
}

void CTrQelWrdProstr::WriteParameters()
{
    CRsProstrPar parameters(GetDatabase());
    parameters.Initialize();
    parameters.m_pTypyPar->SetUsed();
    parameters.RemoveUnusedLookups();
    // HodnParNum and HodnParText are not printed themselves but are needed for varHodnPar, which
    // WriteParameterTable reads.
    Fetch(parameters, {"TypyPar.NazTypu", "ProstrPar.HodnParNum", "ProstrPar.HodnParText", "ProstrPar.Pozn"});
    parameters.SetFilter(
        SqlKeyTerm(QStringLiteral("ProstrPar.nProstr"), QLatin1StringView(" = "), m_pRecord->m_nProstr));
    WriteParameterTable(parameters, kTextSize);
}

void CTrQelWrdProstr::WriteSetContent()
{
    CRsProstrSoupr members(GetDatabase());
    members.Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{members.m_pProstr.get(), members.m_pProstr->m_pMJ.get()}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    members.m_pProstr->RemoveUnusedLookups();
    members.RemoveUnusedLookups();
    Fetch(members, {"Prostr.NazProstr", "ProstrSoupr.Mno", "MJ.IdeMJ"});
    // nProstrVys is the set and nProstr the element, so this finds the elements of the current
    // means.
    members.SetFilter(
        SqlKeyTerm(QStringLiteral("ProstrSoupr.nProstrVys"), QLatin1StringView(" = "), m_pRecord->m_nProstr));
    members.SetSort(QStringLiteral("Prostr.NazProstr"));
    // A means without elements ends here, before the spacer and the header row are written.
    if (!members.Open() || members.IsEOF())
        return;
    Spacer(kTextSize);
    BeginTable({12, 3, 3});
    // The quantity right, the unit centred.
    const auto writeRow = [this](const QString& name, const QString& quantity, const QString& unit, bool bold) {
        const auto type = [this, bold](const QString& text) {
            SetFont(kTimes, kTextSize);
            bold ? m_pWord->TypeBoldText(text) : m_pWord->TypeNormalText(text);
        };
        m_pWord->AlignLeft();
        type(name);
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        m_pWord->AlignRight();
        type(quantity);
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        m_pWord->AlignCenter();
        type(unit);
    };
    writeRow(QStringLiteral("Název prvku soupravy"), QStringLiteral("Množství"), QStringLiteral("MJ soupr."), true);
    for (; !members.IsEOF(); members.MoveNextRow()) {
        // This move leaves the last cell of the row above and so opens a new row, after the header
        // as well as after an element.
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        writeRow(members.GetFieldTextByName(QStringLiteral("Prostr.NazProstr")),
                 DecimalValueText(members.GetFieldTextByName(QStringLiteral("ProstrSoupr.Mno"), true), 4, true),
                 members.GetFieldTextByName(QStringLiteral("MJ.IdeMJ")), false);
    }
    m_pWord->EndOfDocument();
}

void CTrQelWrdProstr::WriteDescription()
{
    if (!ZyrIsSetKey(m_pRecord->m_nDocPopProstr))
        return;
    CRsDoc document(GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_pRecord->m_nDocPopProstr);
    // The checks come before the spacer, so a missing or empty description leaves no gap.
    if (!document.Open() || document.IsEOF() || document.m_DataDoc.GetLength() <= 0)
        return;
    const QString path = SaveLongBinaryToTempRtf(document.m_DataDoc);
    if (path.isEmpty() || !QFile::exists(path))
        return;
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    Spacer(kTextSize);
    m_pWord->AlignLeft();
    m_pWord->InsertRtfFile(path, false);
}

void CTrQelWrdProstr::WriteItems(long resourceKey)
{
    CRsProstr& record = *m_pRecord;
    // This query finds and orders the keys; each row is then read in full through m_pItem.
    CRsAnZdrojeProstr resources(GetDatabase());
    resources.Initialize();
    resources.m_pProstr->Initialize();
    resources.m_pProstr->SetUsed();
    resources.m_pProstr->m_pMJ->SetUsed();
    const bool inventoryGroups = resources.m_pEvidInventSkup != nullptr;
    if (inventoryGroups)
        resources.m_pEvidInventSkup->SetUsed();
    resources.m_pEvidSklady->SetUsed();
    resources.m_pUcelUziti->SetUsed();
    resources.RemoveUnusedLookups();
    resources.SetMultiFetch(kQueryRowset, QString());
    QString filter;
    // A given resource key stands alone: the options for nodes and quantities then play no part.
    if (ZyrIsSetKey(resourceKey)) {
        filter = SqlKeyTerm(QStringLiteral("AnZdroje.nAnZdroje"), QLatin1StringView(" = "), resourceKey);
    } else {
        // The same means in other nodes shares the name and unit; an empty unit matches nothing.
        const QString unit = record.m_pMJ ? record.m_pMJ->m_strIdeMJ : QString();
        filter = QStringLiteral("Prostr.NazProstr = ") + SqlTextLiteral(record.m_strNazProstr) +
                 QStringLiteral(" AND MJ.IdeMJ = ") + SqlTextLiteral(unit);
        if (!GetPage().IsOn(kWrdPolozkyVsechUzlu) && ZyrIsSetKey(record.m_nUzlu))
            filter += QStringLiteral(" AND ") +
                      SqlKeyTerm(QStringLiteral("AnZdroje.nUzlu"), QLatin1StringView(" = "), record.m_nUzlu);
        if (GetPage().IsOn(kWrdNenuloveMnozstvi))
            filter += QStringLiteral(" AND AnZdroje.MnoUct <> 0");
    }
    resources.SetFilter(filter);
    // The group name leads the order only where its lookup exists; otherwise the query would not
    // know the column.
    resources.SetSort(QString(inventoryGroups ? "NazEvidInventSkup, " : "") +
                      QStringLiteral("IdeEvidSkladu, IdeUcelUziti, IdeAnZdroje"));
    if (!resources.Open())
        return;
    bool first = true;
    for (; !resources.IsEOF(); resources.MoveNextRow()) {
        CRsAnZdrojeProstr& item = *m_pItem;
        item.SetKeyFilter(FirstColumnKey(resources));
        if (!item.Open())
            break;
        // An item that is not found is passed over before the title is written, so the title still
        // goes to the first item that is.
        if (item.IsEOF()) {
            item.Close();
            continue;
        }
        Spacer(kItemSize);
        if (first && !m_bResourceMode) {
            SetFont(kArial, 14);
            m_pWord->AlignCenter();
            m_pWord->TypeBoldText(QStringLiteral("Účetní položky"));
            m_pWord->TypeParagraph();
        }
        first = false;
        WriteItem();
        item.Close();
    }
}

void CTrQelWrdProstr::WriteItem()
{
    CRsAnZdrojeProstr& item = *m_pItem;
    const bool zuka = m_bZukaNode;
    // Moves on and sets the font again for the new cell; from the last cell of a row the move adds
    // a new row.
    const auto cell = [this] {
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        SetFont(kTimes, kItemSize);
    };
    SetFont(kTimes, kItemSize);
    m_pWord->AlignLeft();
    // The first row has two cells; the second gets four, as each of its two halves is split once.
    BeginTable({10, 8});
    if (zuka) {
        TypeLabelled(QStringLiteral("OSS: "), item.m_pOrg ? item.m_pOrg->m_strNazOrg : QString());
        if (const QString unit = item.m_pOrgStrukt ? item.m_pOrgStrukt->m_strNazOrgStrukt : QString(); !unit.isEmpty())
            m_pWord->TypeBoldText(QStringLiteral(", ") + unit);
    } else {
        TypeLabelled(QStringLiteral("Inventurní skupina: "),
                     QelRowText(item.m_pEvidInventSkup, QStringLiteral("NazEvidInventSkup")));
    }
    cell();
    m_pWord->CenterCellsVertically();
    m_pWord->AlignRight();
    SetFont(kTimes, 8);
    m_pWord->TypeNormalText(NodeName(item));

    // The second row in four cells; the rows below copy it.
    cell();
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    m_pWord->SplitCells(1, 2);
    SetFont(kTimes, kItemSize);
    if (zuka)
        TypeLabelled(QStringLiteral("Čís.skladu: "), item.m_pSklady ? item.m_pSklady->m_strIdeSkladu : QString());
    else
        TypeLabelled(QStringLiteral("Ev.sklad: "),
                     item.m_pEvidSklady ? item.m_pEvidSklady->m_strIdeEvidSkladu : QString());
    cell();
    // With m_bZukaNode set the cell is passed but left empty, so that the later cells keep their
    // places.
    if (!zuka)
        TypeLabelled(QStringLiteral("Rezort: "), item.m_pEvidSklady && item.m_pEvidSklady->m_pRezorty
                                                     ? item.m_pEvidSklady->m_pRezorty->m_strIdeRezortu
                                                     : QString());
    cell();
    m_pWord->TopAlignCellsVertically();
    m_pWord->AlignLeft();
    m_pWord->SplitCells(1, 2);
    SetFont(kTimes, kItemSize);
    if (!zuka)
        TypeLabelled(QStringLiteral("C.index: "),
                     ZyrIsSetKey(item.m_nCenIndex) ? QString::number(item.m_nCenIndex) : QString());
    cell();
    TypeLabelled(QStringLiteral("Mno úč.: "),
                 item.m_strMnoUct.isEmpty() ? QString() : DecimalValueText(item.m_strMnoUct, 4, true));

    if (m_bQmtNode) {
        const CRsProstr* means = item.m_pProstr.get();
        // The four entries fill exactly one row of four cells; another number would shift the rows
        // below.
        const std::pair<const char*, QString> cells[] = {
            {"Podpol.: ", item.m_strPodpol},
            {"Partie: ", item.m_strPartie},
            {"Šarže: ", item.m_strSarze},
            {"Nomen: ", means && means->m_pNomen ? means->m_pNomen->m_strIdeNomen : QString()},
        };
        for (const auto& [label, value] : cells) {
            cell();
            TypeLabelled(QString::fromUtf8(label), value);
        }
    }

    cell();
    // The shading takes the whole row; the step to the left then leaves the selection for the
    // first cell.
    m_pWord->SelectRow();
    m_pWord->SetShading10();
    m_pWord->MoveLeftCells(EZyrExtend::Move, 1);
    SetFont(kTimes, 12);
    TypeLabelled(QStringLiteral("Ident.zdr.: "), item.m_strIdeAnZdroje);
    cell();
    m_pWord->CenterCellsVertically();
    TypeLabelled(QStringLiteral("Účel už.: "), item.m_pUcelUziti ? item.m_pUcelUziti->m_strIdeUcelUziti : QString());
    // An empty price, or any price with m_bZukaNode set, still takes its cell but writes no label.
    for (const auto& [label, value] : {std::pair{QStringLiteral("Cena/MJ: "), Money(item.m_strCenJedn)},
                                       std::pair{QStringLiteral("Cena celk.: "), Money(item.m_strCenUctCelk)}}) {
        cell();
        m_pWord->CenterCellsVertically();
        if (!zuka && !value.isEmpty())
            TypeLabelled(label, value);
    }

    cell();
    m_pWord->SelectRow();
    // The new row takes over the shading and the four cells of the one above, so both are undone
    // to leave one wide, plain cell.
    m_pWord->ClearShading();
    m_pWord->MergeCells();
    m_pWord->AlignLeft();
    SetFont(kTimes, 12);
    if (zuka)
        TypeLabelled(QStringLiteral("Poznámka: "), item.m_strPoznAnZdroje);
    else
        TypeLabelled(QStringLiteral("Název zdroje: "), item.m_strNazAnZdroje);
    m_pWord->EndOfDocument();

    if (GetPage().IsOn(kWrdParametryPolozky))
        WriteItemParameters();
}

void CTrQelWrdProstr::WriteItemParameters()
{
    CRsAnZdrojePar parameters(GetDatabase());
    parameters.Initialize();
    parameters.m_pTypyPar->SetUsed();
    parameters.RemoveUnusedLookups();
    Fetch(parameters, {"TypyPar.NazTypu", "AnZdrojePar.HodnParNum", "AnZdrojePar.HodnParText", "AnZdrojePar.HodnParDat",
                       "AnZdrojePar.HodnParLog", "AnZdrojePar.Pozn"});
    // m_pItem is still open on the item here; WriteItems closes it only after WriteItem has
    // returned.
    parameters.SetFilter(
        SqlKeyTerm(QStringLiteral("AnZdrojePar.nAnZdroje"), QLatin1StringView(" = "), m_pItem->m_nAnZdroje));
    WriteParameterTable(parameters, kItemSize);
}

void CTrQelWrdProstr::WriteParameterTable(CZyrRecordset& parameters, int textSize)
{
    parameters.SetSort(QStringLiteral("TypyPar.NazTypu"));
    // Both callers set the filter and the fetched columns beforehand; without a parameter neither
    // spacer nor table is written.
    if (!parameters.Open() || parameters.IsEOF())
        return;
    Spacer(textSize);
    BeginTable({11, 7});
    for (bool first = true; !parameters.IsEOF(); parameters.MoveNextRow(), first = false) {
        if (!first)
            m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        SetFont(kTimes, textSize);
        TypeLabelled(parameters.GetFieldTextByName(QStringLiteral("TypyPar.NazTypu")) + QStringLiteral(": "),
                     parameters.GetFieldTextByName(QStringLiteral("varHodnPar")));
        m_pWord->MoveRightCells(EZyrExtend::Move, 1);
        SetFont(kTimes, textSize);
        // The source name qualifies Pozn, so one method serves the parameters of the means and
        // those of a resource item.
        m_pWord->TypeNormalText(parameters.GetFieldTextByName(parameters.GetSourceName() + QStringLiteral(".Pozn")));
    }
    m_pWord->EndOfDocument();
}
