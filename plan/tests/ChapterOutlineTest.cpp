/*
 * Checks that an outline, a tree of template items, becomes the chapters of a new document.
 * BuildOutline makes the tree; CreateChapters then saves one KpObj row per item, steps the
 * progress callback and throws CDBException on a cancel. AddDocument supplies the saved document
 * that receives the chapters. The built-in outlines are compared with their tables through
 * SettingsOf and ChaptersOf, which work out the expected rows on their own. The cancel tests put
 * document and chapters into one transaction, because its rollback is what removes the rows
 * already saved.
 */
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/testkit/TestProgress.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/KpTemplateItem.h"
#include "plan/outlines/KpOutlineTable.h"
#include "plan/outlines/KpOutlines.h"
#include "product/core/RsDoc.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A three-level outline: the root, a measure chapter with a comment and preset 2 holding an organisation structure
// (preset 8) and forces (preset 9), and a second description chapter.
class CFixtureOutline : public CKpTemplate
{
public:
    // The text mixes RTF escapes, which are plain ASCII, with one real "ú", so the stored bytes
    // match only if that letter is encoded as a single Windows-1250 byte.
    static inline const QString kComment = u"{\\rtf1\\ansi P\\'f8\\'edklad \u00fakolu}"_s;
    void BuildOutline() override
    {
        // The tree owns its items through the unique_ptr passed in; SetRoot and AddChild hand back
        // a plain pointer that serves only to hang children on.
        CKpTemplateItem* root = SetRoot(std::make_unique<CKpTiPopis>(u"Plán"_s, u"G-ROOT"_s));
        CKpTemplateItem* measures =
            root->AddChild(std::make_unique<CKpTiOpaAll>(u"I. Opatření"_s, u"G-OPA"_s, kComment, GetPreset(2)));
        // Positions follow the order of the AddChild calls under one parent: "1. Struktura" gets 1
        // and "2. Síly" gets 2.
        measures->AddChild(std::make_unique<CKpTiOrgStrukt>(u"1. Struktura"_s, u"G-ORG"_s, QString(), GetPreset(8)));
        measures->AddChild(std::make_unique<CKpTiZdrojeSily>(u"2. Síly"_s, u"G-SIL"_s, QString(), GetPreset(9)));
        root->AddChild(std::make_unique<CKpTiPopis>(u"II. Závěr"_s, u"G-END"_s));
    }
    QString GetDisplayName() const override { return u"Zkušební osnova"_s; }
    long GetKind() const override { return 999; }
};

// The processor's document that receives the chapters, read as the command holds it.
class ChapterOutlineTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The document made by AddDocument names this processor by key 30, and its chapters are
        // expected to take the key over.
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (30, 'G-Z-30', 1, 'Odbor')"_s);
    }
    // The new document's row, saved, with the recordset on it; a processor's documents differ in name.
    std::unique_ptr<CRsKp> AddDocument(long outlineKind = CKpTaEmpty::kKind, const QString& name = u"Nový plán"_s)
    {
        auto document = std::make_unique<CRsKp>();
        document->Initialize();
        document->SetEmptyFilter();
        EXPECT_TRUE(document->Open());
        document->AddNew();
        document->m_nZpr = 30;
        document->m_strNazKp = name;
        document->m_strIdeVerKp = u"1.0"_s;
        // The kind of the outline is stored in the document, where the tests read it back as
        // KodTypuKp.
        document->m_nKodTypuKp = outlineKind;
        EXPECT_TRUE(document->Update());
        // The filter used for adding is swapped for the new key, so that Requery puts the
        // recordset on the saved row; the tests hand it to CreateChapters and read its m_nKp.
        document->SetKeyFilter(document->GetKey());
        EXPECT_TRUE(document->Requery());
        return document;
    }
    // The stored comment of the one chapter of the condition; empty when there is none.
    static QByteArray CommentBytes(const QString& condition)
    {
        CRsKpObj chapter;
        chapter.Initialize();
        // The comment lies in a joined document record, so the join has to be switched on before
        // Open for its data to be there.
        chapter.m_pDocKomentar->SetUsed();
        chapter.AddFilter(condition);
        EXPECT_TRUE(chapter.Open());
        EXPECT_FALSE(chapter.IsEOF()) << condition.toStdString();
        // A failed EXPECT doesn't leave the method, so the end is checked again before the joined
        // data is read.
        return chapter.IsEOF() ? QByteArray() : chapter.m_pDocKomentar->m_DataDoc.GetData();
    }
};

TEST_P(ChapterOutlineTest, TheEmptyOutlineGivesTheDocumentItsRootChapterWithTheRuledSettings)
{
    // The constructor makes no items: the count is 0 until BuildOutline has run and 1 after it.
    CKpTaEmpty outline;
    EXPECT_EQ(outline.GetItemCount(), 0);
    outline.BuildOutline();
    EXPECT_EQ(outline.GetItemCount(), 1);
    const std::unique_ptr<CRsKp> document = AddDocument();
    // No progress window could be made: the chapter is made all the same.
    outline.CreateChapters(*document, [] { return std::unique_ptr<CZyrProgressCallback>(); });
    // The root has no parent and position 1, and it takes processor 30 from the document.
    EXPECT_EQ(Rows(u"SELECT NazKpObj, KodTypuKpObj, nKpObjVys, PorKpObj, GidTemplKpObj, nZpr FROM KpObj"_s),
              QStringList{u"Dokument bez osnovy|0|<NULL>|1|0F097EAE-EB32-4D0B-8224-A2EC6F2E96D2|30"_s});
    // The root's number is its own GUID, which must differ from the GUID of the template item;
    // otherwise two documents made from one outline would share chapter GUIDs.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE WbsKpObj = gKpObj AND gKpObj <> GidTemplKpObj"_s),
              QStringList{u"1"_s});
    // The block of a description item is empty and written over the row's defaults, except the section start.
    EXPECT_EQ(Rows(u"SELECT TabSirka, Int001, Int002, Int003, Log015, GidUzlu, JeNovaSekce FROM KpObj"_s),
              QStringList{u"<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|N"_s});
    EXPECT_EQ(Rows(u"SELECT KodStavuKp, KodTypuKp FROM Kp"_s), QStringList{u"0|201"_s});
}

TEST_P(ChapterOutlineTest, AnOutlineCreatesItsRowsDepthFirstWithPositionsKindsCommentsAndSettings)
{
    CFixtureOutline outline;
    outline.BuildOutline();
    // CountDescendants leaves out the item itself, GetItemCount includes the root, hence 4 and 5;
    // a leaf gives 0.
    EXPECT_EQ(outline.GetRoot()->CountDescendants(), 4);
    EXPECT_EQ(outline.GetItemCount(), 5);
    EXPECT_EQ(outline.GetRoot()->GetChildren()[1]->CountDescendants(), 0);
    const std::unique_ptr<CRsKp> document = AddDocument();
    STestProgressLog progress;
    outline.CreateChapters(*document, TestProgressOf(progress));
    EXPECT_EQ(progress.range, std::make_pair(0, 5));
    EXPECT_EQ(progress.steps, 5) << "one step per saved row";
    EXPECT_TRUE(progress.closed);

    // Sorting by key shows the order of saving: both children of "I. Opatření" come before "II.
    // Závěr". Positions start again at 1 under each parent.
    EXPECT_EQ(Rows(u"SELECT c.NazKpObj, p.NazKpObj, c.PorKpObj, c.KodTypuKpObj, c.GidTemplKpObj FROM KpObj c "
                   "LEFT JOIN KpObj p ON p.nKpObj = c.nKpObjVys ORDER BY c.nKpObj"_s),
              (QStringList{u"Plán|<NULL>|1|0|G-ROOT"_s, u"I. Opatření|Plán|1|15|G-OPA"_s,
                           u"1. Struktura|I. Opatření|1|6|G-ORG"_s, u"2. Síly|I. Opatření|2|29|G-SIL"_s,
                           u"II. Závěr|Plán|2|0|G-END"_s}));
    // A preset may leave some columns empty, as preset 2 does with Log004 and Int001, while an
    // item without a preset leaves all the columns asked for here empty.
    const struct
    {
        const char* title;
        const char* columns;
        QString values;
    } settings[] = {
        {"I. Opatření", "JeOpaList, JeSloOdp, JeSloUko, Log001, Log003, Log004, JeSpojRadky, Int001",
         u"A|N|A|N|N|<NULL>|N|<NULL>"_s},
        {"1. Struktura", "JeOpaList, Log001, Log006, Log007, Int001, Int005, JeSpojRadky",
         u"<NULL>|A|A|N|0|0|<NULL>"_s},
        {"2. Síly", "Log003, Log017, Log001, Int001, Int002", u"A|A|N|2|0"_s},
        {"II. Závěr", "JeOpaList, Log001, Int001, TabSirka", u"<NULL>|<NULL>|<NULL>|<NULL>"_s},
    };
    for (const auto& c : settings) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Rows(u"SELECT %1 FROM KpObj WHERE NazKpObj = '%2'"_s.arg(QString::fromLatin1(c.columns),
                                                                           QString::fromUtf8(c.title))),
                  QStringList{c.values});
    }
    // The comment's bytes are the outline's text in Windows-1250; only the item with a comment has a document.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nDocKomentar IS NOT NULL"_s), QStringList{u"1"_s});
    // The stored bytes are compared, not a decoded text, so a wrong encoding can't slip through by
    // being read back the same way.
    EXPECT_EQ(CommentBytes(u"KpObj.GidTemplKpObj = 'G-OPA'"_s), Cp1250::Encode(CFixtureOutline::kComment));
}

TEST_P(ChapterOutlineTest, ACancelAfterTheThirdRowLeavesNeitherTheDocumentNorAnyChapter)
{
    CFixtureOutline outline;
    outline.BuildOutline();
    // The callback reports a cancel at its third step, which therefore isn't counted: two steps
    // are expected.
    STestProgressLog progress{.cancelAt = 3};
    QString error;
    {
        // The command's one transaction, on the connection the recordsets write through.
        CZyrTransactionScope transaction(*CRsKp().GetDatabase());
        // The document is saved inside the transaction, so that a cancel removes it along with its
        // chapters.
        const std::unique_ptr<CRsKp> document = AddDocument();
        // The exception is caught inside the scope. Commit has then been skipped, and the
        // transaction rolls back when its block ends, before the tables are read below.
        try {
            outline.CreateChapters(*document, TestProgressOf(progress));
            transaction.Commit();
        } catch (const CDBException& e) {
            error = e.m_strError;
        }
    }
    EXPECT_EQ(error, u"Předčasné ukončení !"_s);
    EXPECT_EQ(progress.steps, 2) << "the third row saved, then the cancel taken";
    // The progress has to be closed on the way out through the exception too.
    EXPECT_TRUE(progress.closed);
    EXPECT_TRUE(Rows(u"SELECT nKpObj FROM KpObj"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
}

// A caption consists of a name and the kind in parentheses, and the lookup needs both: "Obrázky"
// alone isn't found and gives 0. A kind that isn't offered has an empty caption.
TEST_P(ChapterOutlineTest, TheKindChoiceOffersItsKindsByCaptionAndNothingElse)
{
    const struct
    {
        bool eventDocument;
        // The choice depends on the sort of document: 34 kinds for an event document, 48 for the
        // others.
        int count;
    } cases[] = {{false, 48}, {true, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventDocument);
        CRsKpObj chapters;
        chapters.FillKindMap(c.eventDocument);
        EXPECT_EQ(chapters.GetKindCaptions().size(), c.count);
        // These kinds stay out of both choices, although items can still be made for 17 and 23, as
        // the checks after the loop show.
        for (const long never : {9L, 10L, 11L, 17L, 18L, 19L, 20L, 21L, 22L, 23L})
            EXPECT_FALSE(chapters.GetKindCaptions().contains(never)) << never;
        EXPECT_EQ(chapters.GetKindCaption(27), u"Obrázky (27)"_s);
        EXPECT_EQ(chapters.FindKindByCaption(u"Obecně nastavitelný přehled (100)"_s), 100);
        EXPECT_EQ(chapters.GetKindCaption(57), QString());
        EXPECT_EQ(chapters.GetKindCaption(17), QString());
        EXPECT_EQ(chapters.FindKindByCaption(u"Obrázky"_s), 0);
    }
    EXPECT_EQ(QelCreateKpItem(17)->GetCaption(), u"Typy krizových situací (již neplatné) (17)"_s);
    EXPECT_EQ(QelCreateKpItem(23)->GetCaption(), u"Typy krizových situací (23)"_s);
    // No item belongs to kind 57, so the result is null and a caller has to test it.
    EXPECT_EQ(QelCreateKpItem(57), nullptr);
}

TEST_P(ChapterOutlineTest, EveryOutlineIsFoundByItsKindWithItsName)
{
    // Other tests register the outlines too, and the exact comparison of the kinds below holds
    // only if a repeated call adds none twice.
    QelRegisterPlanOutlines();
    const struct
    {
        long kind;
        const char* name;
    } cases[] = {{201, "Dokument bez osnovy"},        {1, "Krizový plán QBV ČR"},
                 {2, "KP 462/2000 (nařízení vlády)"}, {3, "KP 462/2000 (metodika 2003/09)"},
                 {101, "PKP subjektu dopravy"},       {102, "PKP 462/2000 (nařízení vlády)"},
                 {301, "Typový plán 2002"},           {302, "Typový plán"}};
    // The kinds are gathered in the order of the cases and compared as a whole, so the cases must
    // follow the order of registration, and a newly registered outline needs a case here.
    std::vector<long> kinds;
    for (const auto& c : cases) {
        const CKpTemplate* outline = QelFindPlanOutline(c.kind);
        ASSERT_NE(outline, nullptr) << c.kind;
        EXPECT_EQ(outline->GetDisplayName(), QString::fromUtf8(c.name));
        EXPECT_EQ(outline->GetItemCount(), 0) << "registered outlines are never built";
        kinds.push_back(c.kind);
    }
    EXPECT_EQ(QelPlanOutlineKinds(), kinds);
    EXPECT_EQ(QelFindPlanOutline(4), nullptr);
    // The base class by itself has kind -1 and no name; an outline overrides both, as the fixture
    // above does.
    const CKpTemplate base;
    EXPECT_EQ(base.GetKind(), -1);
    EXPECT_EQ(base.GetDisplayName(), QString());
}

// The settings columns of a chapter row: the sixteen section flags, Log001 to Log020, Int001 to Int005 and
// JeSpojRadky.
QString SettingsColumns()
{
    // The order of these columns must match the order in which SettingsOf lists its values,
    // because the two are compared as one joined text of 42 fields.
    QStringList columns = {u"JeOpaList"_s,    u"JeSloList"_s,   u"JeSloOdp"_s,     u"JeUkoList"_s,
                           u"JeUkoHarm"_s,    u"JeSilyList"_s,  u"JeSilyBil"_s,    u"JeSilyHarm"_s,
                           u"JeProstrList"_s, u"JeProstrBil"_s, u"JeProstrHarm"_s, u"JeOpaOdp"_s,
                           u"JeOpaPop"_s,     u"JeOpaUko"_s,    u"JeSloPop"_s,     u"JeSloUko"_s};
    // The number is padded to three digits, so 1 gives Log001 and 20 gives Log020.
    for (int i = 1; i <= 20; ++i)
        columns << u"Log%1"_s.arg(i, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= 5; ++i)
        columns << u"Int%1"_s.arg(i, 3, 10, QLatin1Char('0'));
    columns << u"JeSpojRadky"_s;
    // The query joins KpObj to itself for the parent, so a column name without the alias would be
    // ambiguous.
    for (QString& column : columns)
        column.prepend(u"c."_s);
    return columns.join(u", "_s);
}

// The settings a row of the table gives its chapter, as the settings columns read: a preset's values, or one flag
// "A" with the other flags "N", the integers 0 and the section flags empty, or nothing at all.
QString SettingsOf(const SKpOutlineRow& row)
{
    // A row without a preset gets a default block, whose fields all come out as "<NULL>". A flag
    // number in row.log takes precedence over the block for the sections, flags and integers.
    const CKpObjParam block = row.preset > 0 ? CKpTemplate::GetPreset(row.preset) : CKpObjParam();
    const auto text = [](const QString& value) { return value.isEmpty() ? u"<NULL>"_s : value; };
    QStringList values;
    for (const QString& flag : block.m_strSectionFlags)
        values << (row.log > 0 ? u"<NULL>"_s : text(flag));
    // row.log counts from 1 and i from 0: with log 3 the field for Log003, at i = 2, becomes "A"
    // and the other nineteen "N".
    for (int i = 0; i < 20; ++i)
        values << (row.log > 0 ? (i + 1 == row.log ? u"A"_s : u"N"_s) : text(block.m_strLog[i]));
    for (const long value : block.m_nInt)
        values << (row.log > 0 ? u"0"_s : value == kPseudoNullLong ? u"<NULL>"_s : QString::number(value));
    // This last value comes from the block even when row.log is set.
    values << text(block.m_strJeSpojRadky);
    return values.join(QLatin1Char('|'));
}

// The chapters the table's rows become, in chapter order: title, parent's outline item, position, kind, outline
// item, whether a comment is stored, settings.
QStringList ChaptersOf(const SKpOutlineTable& table)
{
    // For rows of depth 0, 1, 2, 2, 1 the positions are 1, 1, 1, 2, 2. The last row cuts the path
    // back to the root, whose counter already stands at 1 and goes to 2.
    QStringList chapters;
    // The outline item and the children so far of each row above the current one, by depth.
    std::vector<std::pair<QString, int>> path;
    for (const SKpOutlineRow& row : table.rows) {
        // Cutting the path to the row's depth leaves its parent at the end. This needs a row to
        // lie at most one level below the row before it, since a larger jump would put blank
        // entries into the path.
        path.resize(size_t(row.depth));
        const QString parent = path.empty() ? u"<NULL>"_s : path.back().first;
        // The counter sits with the parent and is raised before use, so the first child gets 1.
        const int position = path.empty() ? 1 : ++path.back().second;
        const QString guid = QString::fromLatin1(row.guid);
        chapters << QStringList{QString::fromUtf16(row.caption),
                                parent,
                                QString::number(position),
                                QString::number(row.kind),
                                guid,
                                row.comment > 0 ? u"1"_s : u"0"_s,
                                SettingsOf(row)}
                        .join(QLatin1Char('|'));
        // The row becomes a possible parent with no children yet.
        path.emplace_back(guid, 0);
    }
    return chapters;
}

TEST_P(ChapterOutlineTest, EachOutlineGivesANewDocumentTheChaptersOfItsTableInItsOrder)
{
    QelRegisterPlanOutlines();
    // The seven documents pile up in one database under the same processor, so the queries below
    // are narrowed to the key of the current document, and the documents take different names from
    // their outlines.
    for (const long kind : {2L, 102L, 3L, 1L, 101L, 301L, 302L}) {
        SCOPED_TRACE(kind);
        const CKpTemplate* registered = QelFindPlanOutline(kind);
        ASSERT_NE(registered, nullptr);
        const std::unique_ptr<CRsKp> document = AddDocument(registered->GetKind(), registered->GetDisplayName());
        // A separate instance is built, since the registered one serves for lookup and is expected
        // to stay without items.
        const std::unique_ptr<CKpTemplate> outline = QelCreatePlanOutline(kind);
        outline->BuildOutline();
        STestProgressLog progress;
        outline->CreateChapters(*document, TestProgressOf(progress));
        const SKpOutlineTable& table = *QelPlanOutlineTable(kind);
        EXPECT_EQ(progress.steps, int(table.rows.size()));
        // Sorting by WbsKpObj gives the table's depth-first order, because a parent's number is
        // the beginning of its children's numbers and the orders are padded with zeros. The CASE
        // turns the comment's key into the 0 or 1 that ChaptersOf writes.
        EXPECT_EQ(Rows(u"SELECT c.NazKpObj, p.GidTemplKpObj, c.PorKpObj, c.KodTypuKpObj, c.GidTemplKpObj, "
                       "CASE WHEN c.nDocKomentar IS NULL THEN 0 ELSE 1 END, %1 FROM KpObj c "
                       "LEFT JOIN KpObj p ON p.nKpObj = c.nKpObjVys WHERE c.nKp = %2 ORDER BY c.WbsKpObj"_s.arg(
                           SettingsColumns(), QString::number(document->m_nKp))),
                  ChaptersOf(table));
        // Exactly one chapter has no parent, and its title is the outline's display name.
        EXPECT_EQ(
            Rows(u"SELECT c.NazKpObj FROM KpObj c WHERE c.nKp = %1 AND c.nKpObjVys IS NULL"_s.arg(document->m_nKp)),
            QStringList{registered->GetDisplayName()});
        // The processor's key has to reach the chapters at all levels, not just the root.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nKp = %1 AND nZpr = 30"_s.arg(document->m_nKp)),
                  QStringList{QString::number(table.rows.size())});
        EXPECT_EQ(Rows(u"SELECT KodTypuKp FROM Kp WHERE nKp = %1"_s.arg(document->m_nKp)),
                  QStringList{QString::number(kind)});
    }
}

// The loop works out its expected bytes with the same encoder and RTF wrapper that the program
// has, so it can't show a fault in them; the final check against bytes written out by hand does.
// Its octal escapes end after three digits, while a hex escape would swallow the "e" that follows
// in one of the words.
TEST_P(ChapterOutlineTest, TheTypePlanStoresEachGuidanceCommentByteForByteInWindows1250)
{
    const std::unique_ptr<CRsKp> document = AddDocument(CKpTaTp2::kKind);
    CKpTaTp2 outline;
    outline.BuildOutline();
    // An empty factory is allowed as well: the chapters are then made without any progress.
    outline.CreateChapters(*document, nullptr);
    // COUNT of a column skips NULL, so 54 chapters were made and 32 of them have a comment.
    EXPECT_EQ(Rows(u"SELECT COUNT(*), COUNT(nDocKomentar) FROM KpObj"_s), QStringList{u"54|32"_s});
    const SKpOutlineTable& table = *QelPlanOutlineTable(CKpTaTp2::kKind);
    for (const SKpOutlineRow& row : table.rows) {
        // A comment number counts from 1 into table.comments, and 0 means that the row has none;
        // without this check the index below would start at -1.
        if (row.comment == 0)
            continue;
        SCOPED_TRACE(row.guid);
        EXPECT_EQ(CommentBytes(u"KpObj.GidTemplKpObj = '%1'"_s.arg(QString::fromLatin1(row.guid))),
                  Cp1250::Encode(CKpTemplate::CommentRtf(table.comments[size_t(row.comment - 1)])));
    }
    // The one comment whose wording is given, in raw Windows-1250 bytes.
    EXPECT_EQ(
        CommentBytes(u"KpObj.NazKpObj = '1.1. Příčiny (původci) vzniku a trvání KS'"_s),
        QByteArray(
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238{\\*\\fname Times New "
            "Roman;}Times New Roman CE;}}\\viewkind4\\uc1\\pard\\f0\\fs24- v\375\350et mo\236n\375ch p\370\355\350in "
            "nebo p\371vodc\371 "
            "vyvol\341vaj\355c\355ch, pop\370\355pad\354 urychluj\355c\355ch vznik KS, "
            "prohlubuj\355c\355ch jej\355 rozsah a vymezuj\355c\355ch dobu jej\355ho trv\341n\355.\\par }"));
}

TEST_P(ChapterOutlineTest, TheLargestOutlineStepsTheBarOncePerChapterAndACancelLeavesNothing)
{
    QelRegisterPlanOutlines();
    const struct
    {
        // 0 stands for no cancel. With 120 the first 119 steps are counted before the exception.
        int cancelAt;
        QString error;
        int steps;
        // The cancelled run comes first and must leave both tables empty, so the full run can
        // reuse the document's name and count rows without a condition.
        int chapters;
    } cases[] = {{120, u"Předčasné ukončení !"_s, 119, 0}, {0, QString(), 194, 194}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        const std::unique_ptr<CKpTemplate> outline = QelCreatePlanOutline(CKpTaKpQbvs1::kKind);
        outline->BuildOutline();
        STestProgressLog progress{.cancelAt = c.cancelAt};
        QString error;
        {
            // The scope ends before the counts below are read, so they see the state after the
            // commit or the rollback.
            CZyrTransactionScope transaction(*CRsKp().GetDatabase());
            const std::unique_ptr<CRsKp> document = AddDocument(outline->GetKind(), outline->GetDisplayName());
            try {
                outline->CreateChapters(*document, TestProgressOf(progress));
                transaction.Commit();
            } catch (const CDBException& e) {
                error = e.m_strError;
            }
        }
        EXPECT_EQ(error, c.error);
        // The range is set to the whole tree before the first row, so it is the same in the
        // cancelled run.
        EXPECT_EQ(progress.range, std::make_pair(0, 194));
        EXPECT_EQ(progress.steps, c.steps);
        EXPECT_TRUE(progress.closed);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj"_s), QStringList{QString::number(c.chapters)});
        // The document's row shares the fate of its chapters: one document after the full run,
        // none after the cancel.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Kp"_s), QStringList{c.chapters > 0 ? u"1"_s : u"0"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChapterOutlineTest);

} // namespace ZYR_UNITY_ID
} // namespace
