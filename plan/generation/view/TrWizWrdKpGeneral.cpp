#include "codelists/RsObr.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/view/TabBuilder.h"
#include "plan/overview/view/TabFieldNameCb.h"
#include "product/core/RsTypy.h"

#include <QFile>
#include <QScopeGuard>

// The data parts of the kinds that belong to no subject area.

namespace {

// Map-drawing columns: name, code, note.
constexpr int kWidthNazZakr = 7500;
constexpr int kWidthIdeZakr = 3000;
constexpr int kWidthPoznZakr = 6000;

// The overview's row counter, and the record layout's widths in millimetres when the chapter has none.
constexpr int kWidthCounter = 1200;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kOverviewDecimals = 3;
constexpr long kDefaultLabelWidth = 60;
constexpr long kDefaultValueWidth = 100;
// Millimetres to the table's thousandths of a centimetre.
constexpr int kPerMillimetre = 100;

// A stored integer that holds a value: neither empty (either null marker) nor 0.
bool HasValue(long value)
{
    return value != 0 && value != kPseudoNullInt && value != kPseudoNullLong;
}

QString ChapterFilter(CZyrRecordset& rows, long chapter)
{
    return rows.GetSourceName() + QStringLiteral(".nKpObj = ") + QString::number(chapter);
}

// A recordset of the class made while the application's database is the command's: lookups and helper sets that
// the class creates on the application's database then work on the command's too.
std::unique_ptr<CZyrRecordset> CreateOnDatabase(const CZyrRecordsetClass& recordsetClass, CZyrDatabase* database)
{
    CZyrCore* core = ZyrAppCore();
    if (!core)
        return recordsetClass.CreateObject(database);
    // The core gets the command's object only to hold it: it goes back to the command, never deleted here.
    std::unique_ptr<CZyrDatabase> previous = core->ExchangeDatabase(std::unique_ptr<CZyrDatabase>(database));
    const auto restore = qScopeGuard(
        [&] { [[maybe_unused]] CZyrDatabase* lent = core->ExchangeDatabase(std::move(previous)).release(); });
    return recordsetClass.CreateObject(database);
}

// The Word column of one overview column row for the list's column, chosen by what the list column shows.
std::unique_ptr<CZyrMsWordColumn> OverviewColumn(const CZyrListViewInsertCol& listColumn, const QString& stored,
                                                 const QString& field, const QString& header, int width, int alignment)
{
    if (listColumn.IsPicture())
        return std::make_unique<CDocMsWordColumnObr>(field, header, width, alignment);
    if (listColumn.IsDocumentText())
        return std::make_unique<CDocMsWordColumnPop>(field, header, width);
    if (listColumn.m_bComputed)
        return std::make_unique<CZyrMsWordColumnVar>(field, header, width, alignment);
    if (stored.contains(QLatin1String("sum")) || stored.contains(u'*'))
        return std::make_unique<CZyrMsWordColumnNum>(field, header, width, alignment, kOverviewDecimals);
    return std::make_unique<CZyrMsWordColumn>(field, header, width, alignment);
}

} // namespace

void CTrWizWrdKp::WriteCrisisState(CRsKpObj& chapter)
{
    if (!ZyrIsSetKey(chapter.m_nTypuKrizStavu))
        return;
    CRsTypy type(GetDatabase());
    type.InitializeWithoutLookups();
    type.SetKeyFilter(chapter.m_nTypuKrizStavu);
    type.OpenOrThrow();
    if (type.IsEOF())
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit krizový stav '") + type.m_strNazTypu + QStringLiteral("' !"), [&] {
        m_pWord->TypeParagraph();
        m_pWord->ToggleBold();
        m_pWord->TypeText(QStringLiteral("Krizový stav:\t\t"));
        m_pWord->ToggleBold();
        m_pWord->TypeText(type.m_strNazTypu);
        m_pWord->TypeParagraph();
        m_pWord->TypeParagraph();
    });
}

void CTrWizWrdKp::WritePicture(CRsKpObj& chapter)
{
    if (!ZyrIsSetKey(chapter.m_nObr))
        return;
    CRsObr picture(GetDatabase());
    picture.InitializeWithoutLookups();
    picture.SetKeyFilter(chapter.m_nObr);
    picture.OpenOrThrow();
    if (picture.IsEOF() || picture.m_DataObr.GetLength() <= 0)
        return;
    // The office layer reads the file by its content: the extension is only the file's name.
    const QString path = SaveLongBinaryToTempJpg(picture.m_DataObr);
    if (path.isEmpty())
        return;
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    const bool centred = WrdKpIsOn(chapter.m_strLog[3]);
    const int scale = WrdKpIsOn(chapter.m_strLog[2]) && HasValue(chapter.m_nInt002) ? int(chapter.m_nInt002) : 0;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit obrázek !"), [&] {
        if (centred)
            m_pWord->AlignCenter();
        // A picture the office program cannot read is left out without a word.
        m_pWord->InsertPicture(path, scale, WrdKpIsOn(chapter.m_strLog[4]));
        QFile::remove(path);
        if (WrdKpIsOn(chapter.m_strLog[1])) {
            TypeParagraph();
            m_pWord->TypeItalicText(picture.m_strNazObr);
        }
        // A new section or a landscape page starts after the picture anyway.
        if (!WrdKpIsOn(chapter.m_strJeNovaSekce) && !WrdKpIsOn(chapter.m_strLog[CRsKpObj::kLog015]))
            TypeParagraph();
        if (centred)
            m_pWord->AlignLeft();
    });
}

void CTrWizWrdKp::WriteMapDrawings(CRsKpObj& chapter)
{
    auto links = std::make_unique<CRsKpData>(GetDatabase());
    links->Initialize();
    links->m_pMapZakr->SetUsed();
    links->RemoveUnusedLookups();
    links->SetFilter(ChapterFilter(*links, chapter.m_nKpObj));
    links->SetSort(QStringLiteral("PorCisKpData, nKpData"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(links));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazZakr"), QStringLiteral("Název zákresu"),
                                                       kWidthNazZakr, kAlignLeft));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("IdeZakr"), QStringLiteral("Ident. zákresu"),
                                                       kWidthIdeZakr, kAlignLeft));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(
        QStringLiteral("MapZakr.Pozn"), QStringLiteral("Poznámka k zákresu"), kWidthPoznZakr, kAlignLeft));
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit zákres !"), [&] { table.Export(); });
}

void CTrWizWrdKp::WriteGeneralOverview(CRsKpObj& chapter)
{
    if (chapter.m_nKodTab == kPseudoNullLong)
        return;
    // The combo owns the list object; it goes with the combo on every path.
    CTabFieldNameColCb combo;
    combo.Follow(chapter.m_nKodTab);
    const bool listFound = combo.SelectList();
    const CTabSourceList& source = combo.GetSource();
    std::unique_ptr<CZyrRecordset> recordset;
    if (listFound && source.GetRecordsetClass())
        recordset = CreateOnDatabase(*source.GetRecordsetClass(), GetDatabase());
    if (!recordset)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit recordset pro obecnou tabulku !"));
    CZyrListView* list = source.GetList();
    if (!list)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit přehled pro obecnou tabulku !"));

    CZyrRecordset& rows = *recordset;
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(recordset));

    CRsKpTabCol columnRows(GetDatabase());
    columnRows.InitializeWithoutLookups();
    columnRows.AddFilter(QStringLiteral("nKpObj = ") + QString::number(chapter.m_nKpObj));
    columnRows.SetSort(QStringLiteral("PorCisKpTab, nKpTab"));
    columnRows.OpenOrThrow();
    if (columnRows.IsEOF())
        return;

    if (WrdKpIsOn(chapter.m_strLog[1])) {
        auto counter = std::make_unique<CZyrMsWordColumnCnt>(QStringLiteral("varCnt"), QStringLiteral("Poř."),
                                                             kWidthCounter, kAlignCentre);
        counter->SetSuffix(QStringLiteral("."));
        table.AddColumn(std::move(counter));
    }
    CTabBuilder::ColumnMap chosen;
    for (; !columnRows.IsEOF(); columnRows.MoveNextRow()) {
        const QString& stored = columnRows.m_strSloupec;
        // Only what the list itself shows reaches the query: the rows arrive in other nodes' transfer files too.
        const CZyrListViewInsertCol* listColumn = source.IsListColumn(stored) ? list->FindDeclaration(stored) : nullptr;
        if (!listColumn)
            continue;
        // The query gives an expression column by its alias.
        const QString field = list->GetSelectName(stored);
        const QString header =
            columnRows.m_strVlastni.isEmpty() ? list->GetCaptionByName(stored) : columnRows.m_strVlastni;
        const int width =
            HasValue(columnRows.m_nSirka) && columnRows.m_nSirka > 0 ? int(columnRows.m_nSirka) * kPerMillimetre : 0;
        const long align = columnRows.m_nZarovnani;
        const int alignment = align == kAlignCentre || align == kAlignRight ? int(align) : kAlignLeft;
        table.AddColumn(OverviewColumn(*listColumn, stored, field, header, width, alignment));
        // A computed column is the recordset's own: there is nothing to fetch.
        if (!listColumn->m_bComputed) {
            const QString fetched =
                listColumn->m_eKind == CZyrListViewInsertCol::kExpression
                    ? u'(' + listColumn->GetExpression() + QStringLiteral(") AS ") + listColumn->GetAlias()
                    : listColumn->GetName();
            chosen.emplace(fetched, fetched);
        }
    }
    columnRows.Close();

    const CTabBuilder builder;
    builder.CollectListColumns(chosen, *list);
    builder.ResolveColumns(rows, chosen);
    builder.PrepareListRecordset(rows, *list);
    builder.BuildRecordset(rows, chapter.m_nKpObj, chapter.m_nUzlu, chapter.m_strGidUzlu, source);
    builder.LoadSortOrder(rows, chapter.m_nKpObj, source);

    if (WrdKpIsOn(chapter.m_strLog[0])) {
        const long label = HasValue(chapter.m_nInt001) ? chapter.m_nInt001 : kDefaultLabelWidth;
        const long value = HasValue(chapter.m_nInt002) ? chapter.m_nInt002 : kDefaultValueWidth;
        table.SetRecordLayout(int(label) * kPerMillimetre, int(value) * kPerMillimetre);
    }
    if (WrdKpIsOn(chapter.m_strLog[2]))
        table.SetSkipRepeatedRows();
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit obecnou tabulku !"), [&] { table.Export(); });
}
