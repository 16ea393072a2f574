/*
 * Checks what single chapter kinds write: crisis state, picture, map drawings and the general
 * overview built from a registered list. A test inserts a chapter with AddChapter, lets Write run
 * the command on a new document and compares the compact text that Render makes of the body. The
 * rows set up for each test give the chapters something to refer to, and the units list is
 * registered before the tests start so that the overview can find it by number. Sort rows and
 * column rows share the table KpTab, which SetOverviewColumns empties, so sort rows have to be
 * added after that call. The last test runs the kinds together in one whole document.
 */
#include "codelists/RsObr.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrFolders.h"
#include "plan/generation/view/tests/DataPartTestSupport.h"
#include "product/entity/QelTemplateRow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

// The organisational units offered to the general overviews as a source list.
constexpr int kTplUnits = 9152;
// Ties the number that a chapter keeps in KodTab to a list view and its recordset. Chapter 87
// below uses a number that has no such row and gets an error instead of a table.
constexpr SQelTemplateRow kUnitTemplates[] = {
    {.registration = EQelRegistration::ListTemplate,
     .id = kTplUnits,
     .view = u"COrgStruktList",
     .recordset = u"CRsOrgStrukt",
     .flag = 1},
};
constexpr SZyrStringRow kUnitTitles[] = {{kTplUnits, "Útvary organizací"}};
// Registration runs as a side effect of initialising this constant, before main starts the tests.
// The comma expression ends in true only to give the constant a value.
[[maybe_unused]] const bool kUnitsRegistered =
    (QelRegisterTemplateRows(kUnitTemplates, {}), ZyrAddStringTable(kUnitTitles), true);

// The unit code's caption in the units list.
constexpr int kCapIdeOrgStrukt = 4186;

// Crisis-state type 9001 "Nouzový stav"; picture 80 "Most" (a 40 × 20 picture) and 81 without data; map drawings
// 90 "Rozliv" and 91 "Uzávěra"; units "Odbor B" and "Odbor A" below "Vedení" of organisation 10.
class GeneralKindsTest : public DataPartTest
{
protected:
    // The base fixture comes first because it provides the database and m_nOwnNode. When it skips
    // or fails there is nothing to insert into, so the rest is left out.
    void SetUp() override
    {
        DataPartTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (9001, 'G-T-9001', 'Nouzový stav')"_s);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        // The picture is encoded into memory; the buffer writes straight into this array, which is
        // then stored as the picture's data.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        // The pictures are added through their recordset, and their keys are collected in this
        // order: index 0 is the one with data, index 1 the one without. Tests refer to them
        // through m_pictures and not by a fixed key.
        for (const auto& [name, data] : {std::pair{u"Most"_s, png}, std::pair{u"Prázdný"_s, QByteArray()}}) {
            CRsObr picture;
            ASSERT_TRUE(picture.Open());
            picture.AddNew();
            picture.m_strNazObr = name;
            if (!data.isEmpty())
                picture.m_DataObr.SetData(data);
            ASSERT_TRUE(picture.Update());
            m_pictures << picture.GetKey();
        }
        Exec(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, IdeZakr, NazZakr, Pozn) VALUES "
             "(90, 'G-MZ-90', %1, 'Z1', 'Rozliv', 'U řeky'), (91, 'G-MZ-91', %1, 'Z2', 'Uzávěra', NULL)"_s.arg(own));
        // Keys and codes run in opposite directions: unit 101 is "Odbor B" with code U2, unit 102
        // is "Odbor A" with code U1. A result sorted by code can therefore be told apart from one
        // in key order.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, IdeOrgStrukt, WbsOrgStrukt, "
             "nOrgStruktVys) VALUES (100, 'G-U-100', %1, 10, 'Vedení', 'V', '1', NULL), "
             "(101, 'G-U-101', %1, 10, 'Odbor B', 'U2', '1.2', 100), "
             "(102, 'G-U-102', %1, 10, 'Odbor A', 'U1', '1.1', 100)"_s.arg(own));
    }

    // Each string holds four SQL values: column, own caption, width and alignment. The rows are
    // numbered backwards, so of three strings the first gets number 3 and the last gets 1 and
    // stands leftmost, which shows that the number decides and not the order of insertion. The
    // DELETE covers the whole table, sort rows and other chapters included, so only the chapter
    // set last has columns.
    void SetOverviewColumns(long chapter, const QStringList& rows)
    {
        Exec(u"DELETE FROM KpTab"_s);
        for (qsizetype i = 0; i < rows.size(); ++i)
            Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, Vlastni, Sirka, "
                 "Zarovnani) VALUES (%1, 'G-KT-%1', %2, %3, 0, %4, %5)"_s.arg(500 + i)
                     .arg(m_nOwnNode)
                     .arg(chapter)
                     .arg(rows.size() - i)
                     .arg(rows[i]));
    }

    // Keys of the pictures in the order of their insertion; the base class builds the fixture anew
    // for each test, so the list starts empty.
    QList<long> m_pictures;
};

TEST_P(GeneralKindsTest, CodesWithoutAGeneratorWriteNothingAndTheChapterIsClearedAlsoAfterAFailure)
{
    // A chapter with everything that some generator would write: types, texts, a picture, every switch on.
    QString flags;
    QString on;
    // Builds the names Log001 to Log015 by padding the number to three digits, each paired with
    // the value 'A'.
    for (int i = 1; i <= 15; ++i) {
        flags += u", Log"_s + QString::number(i).rightJustified(3, u'0');
        on += u", 'A'"_s;
    }
    AddChapter(
        70, 21, u"nTypuKrizStavu, nTypuKpObj, nObr, KodTab, Char001, Char002"_s + flags,
        u"9001, 9001, %1, %2, 'Hejtman', 'Obce'"_s.arg(QString::number(m_pictures[0]), QString::number(kTplUnits)) +
            on);
    SetOverviewColumns(70, {u"'IdeOrgStrukt', NULL, 20, 0"_s});
    // Kind 21 is written first to show that the chapter does hold data to write. Without this
    // check the empty results below could come from a badly filled chapter.
    ASSERT_EQ(Write(70), u"*Předloží:\tHejtman*|*Součinnost:\tObce*||"_s);
    const long codes[] = {-1, 0, 18, 50, 57, 58, 75, 98, 99, 101, 1000};
    for (const long code : codes) {
        SCOPED_TRACE(code);
        Exec(u"UPDATE KpObj SET KodTypuKpObj = %1 WHERE nKpObj = 70"_s.arg(code));
        // A single "|" is the one empty paragraph of a new document, so the command has added
        // nothing.
        EXPECT_EQ(Write(70), u"|"_s);
    }

    // A Word failure inside the generator ends the chapter with its message; the chapter is gone all the same.
    Exec(u"UPDATE KpObj SET KodTypuKpObj = 21 WHERE nKpObj = 70"_s);
    // The steps of Write are repeated here by hand because the document has to disappear between
    // opening the chapter and writing it.
    CTrWizWrdKp& command = Command();
    CRsKpObj chapter(command.GetDatabase());
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(70);
    ASSERT_TRUE(chapter.Open());
    // Closes the document that Command has just created, so the generator fails at its work in
    // Word after the chapter has been loaded.
    m_word.word.Quit();
    try {
        command.WriteChapterData(chapter);
        // Reached only when nothing was thrown. It records a failure without throwing, so the
        // handler below doesn't hide it.
        ADD_FAILURE() << "the failure was not raised";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, u"Nepodařilo se vložit odpovědnost pro kapitolu 'Kapitola 70' !"_s);
    }
    EXPECT_EQ(command.GetChapterRecordset(), nullptr);
}

TEST_P(GeneralKindsTest, TheCrisisStateFollowsItsLabelAndAChapterWithoutOneWritesNothing)
{
    AddChapter(71, 4, u"nTypuKrizStavu"_s, u"9001"_s);
    AddChapter(72, 4);
    // The bold run takes in the two tabs after the label and ends before the name of the state.
    // Empty paragraphs stand before and after the line.
    EXPECT_EQ(Write(71), u"|*Krizový stav:\t\t*Nouzový stav|||"_s);
    EXPECT_EQ(Write(72), u"|"_s);
}

TEST_P(GeneralKindsTest, APictureIsPlacedScaledFramedAndNamedAsItsSwitchesSay)
{
    const QString picture = QString::number(m_pictures[0]);
    // Each case gives its column values as one string, in the order of the columns listed in the
    // AddChapter call. The cases show that Log002 adds the name and Log003 turns on the scale from
    // Int002: with 50 the picture gives [P50], without the switch [P100]. Log004 and Log005
    // switched on together centre and frame it.
    const struct
    {
        const char* name;
        QString values; // nObr, Log002 to Log005, JeNovaSekce, Log015, Int002
        QString text;
    } cases[] = {
        {"centred at half size with a frame, the name under it and a closing paragraph",
         picture + u", 'A', 'A', 'A', 'A', 'N', 'N', 50"_s, u"^[P50#]|^_Most_||"_s},
        {"without scaling the picture keeps its size whatever the scale holds",
         picture + u", 'N', 'N', 'N', 'N', 'N', 'N', 50"_s, u"[P100]||"_s},
        {"a new section takes the place of the closing paragraph", picture + u", 'A', 'N', 'N', 'N', 'A', 'N', 50"_s,
         u"[P100]|_Most_|"_s},
        {"so does a landscape page", picture + u", 'N', 'A', 'N', 'N', 'N', 'A', 50"_s, u"[P50]|"_s},
        {"a picture without data writes nothing",
         QString::number(m_pictures[1]) + u", 'A', 'A', 'A', 'A', 'N', 'N', 50"_s, u"|"_s},
        {"nor does a chapter without a picture", u"NULL, 'A', 'A', 'A', 'A', 'N', 'N', 50"_s, u"|"_s},
    };
    // Tests running beside this one write pictures into the shared temporary folder: this one takes its own.
    const QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    // The old value is kept and put back by the guard. The guard is declared after the folder and
    // so is destroyed first: the variable is restored before the folder is deleted.
    const QByteArray sharedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(own.path()));
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", sharedTemp); });
    // Confirms that the program follows the changed variable. Otherwise the listings before and
    // after would watch a folder that other tests also use.
    ASSERT_TRUE(GetTempFolder().startsWith(own.path()));
    const auto pictures = [] { return QDir(GetTempFolder()).entryList({u"*.jpg"_s}, QDir::Files); };
    const QStringList before = pictures();
    // Six cases take the chapters 74 to 79, one each, because a chapter's key can't be inserted
    // twice.
    long key = 74;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddChapter(key, 27, u"nObr, Log002, Log003, Log004, Log005, JeNovaSekce, Log015, Int002"_s, c.values);
        EXPECT_EQ(Write(key), c.text);
        ++key;
    }
    // The picture's temporary copies are gone.
    EXPECT_EQ(pictures(), before);
}

TEST_P(GeneralKindsTest, MapDrawingsAreListedInTheirLinkOrder)
{
    AddChapter(81, 33);
    AddChapter(82, 33);
    // Link 200 has order 2 and link 201 has order 1, so "Uzávěra" must come first although its
    // link and its drawing have the higher keys.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nMapZakr) VALUES "
         "(200, 'G-KD-200', %1, 82, 2, 90), (201, 'G-KD-201', %1, 82, 1, 91)"_s.arg(m_nOwnNode));
    const QString header = u"*Název zákresu*¦*Ident. zákresu*¦*Poznámka k zákresu*/"_s;
    // A chapter without links still gets its table: the header and one row of three empty cells.
    EXPECT_EQ(Write(81), u"["_s + header + u"¦¦/]|"_s);
    EXPECT_EQ(Write(82), u"["_s + header + u"Uzávěra¦Z2¦/Rozliv¦Z1¦U řeky/]|"_s);
}

TEST_P(GeneralKindsTest, TheGeneralOverviewWritesTheListsRowsInTheColumnsItsRowsDefine)
{
    const QString caption = ZyrUiString(kCapIdeOrgStrukt);
    // An empty caption would weaken the comparison below, which is to prove that a column without
    // its own caption takes the list's.
    ASSERT_FALSE(caption.isEmpty());
    // Log002 asks for the counter column, which appears as "Poř." with 1., 2. and 3. in front of
    // the defined columns.
    AddChapter(83, 100, u"KodTab, Log002"_s, u"%1, 'A'"_s.arg(kTplUnits));
    // In reverse order of their numbers: the unknown column is left out, the code takes the list's caption and is
    // centred, the name is left-aligned for alignment 3.
    SetOverviewColumns(83, {u"'IdeOrgStrukt', NULL, 20, 1"_s, u"'Neznamy', 'Navíc', 20, 0"_s,
                            u"'OrgStrukt.NazOrgStrukt', 'Útvar', 40, 3"_s});
    // The sort rows order the list's rows.
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, Smer) VALUES "
         "(600, 'G-KT-600', %1, 83, 2, 1, 'IdeOrgStrukt', 0)"_s.arg(m_nOwnNode));
    EXPECT_EQ(Write(83), u"[^*Poř.*¦*Útvar*¦^*"_s + caption + u"*/^1.¦Odbor A¦^U1/^2.¦Odbor B¦^U2/^3.¦Vedení¦^V/]|"_s);
    // The reference points into the active document, so it must be used before the next Write,
    // which closes that document.
    const CZyrDocTable& table = std::get<CZyrDocTable>(m_word.word.GetActiveDocument().model.m_sections[0].body[0]);
    // Widths are stored in millimetres: 40 becomes 4 cm. Cell 0 is the counter, so the name column
    // is cell 1.
    EXPECT_NEAR(table.rows[0].cells[1].dWidth, CZyrMsWord::CentimetersToPoints(4), 0.1);

    // Record layout with the default widths, without the counter.
    AddChapter(84, 100, u"KodTab, Log001, Int001, Int002"_s, u"%1, 'A', NULL, NULL"_s.arg(kTplUnits));
    SetOverviewColumns(84, {u"'OrgStrukt.NazOrgStrukt', 'Útvar', 40, 0"_s});
    const QString records = Write(84);
    EXPECT_TRUE(records.contains(u"Odbor A"_s)) << records.toStdString();
    const CZyrDocTable& record = std::get<CZyrDocTable>(m_word.word.GetActiveDocument().model.m_sections[0].body[0]);
    ASSERT_EQ(record.rows[0].cells.size(), 2u);
    EXPECT_NEAR(record.rows[0].cells[0].dWidth, CZyrMsWord::CentimetersToPoints(6), 0.1);
    EXPECT_NEAR(record.rows[0].cells[1].dWidth, CZyrMsWord::CentimetersToPoints(10), 0.1);

    // A computed column of the list and a stored document are written as such.
    const long tasks = StoreDocument("{\\rtf1\\ansi \\'dakoly odboru\\par}");
    Exec(u"UPDATE OrgStrukt SET nDocUkoly = %1 WHERE nOrgStrukt = 101"_s.arg(tasks));
    AddChapter(89, 100, u"KodTab"_s, u"%1"_s.arg(kTplUnits));
    // The second string gets number 1, so the tree column stands first. Log002 isn't set, and the
    // table starts without a counter.
    SetOverviewColumns(89, {u"'OrgStrukt.nDocUkoly', 'Úkoly', 60, 2"_s, u"'varNazOrgStruktTree', 'Strom', 60, 0"_s});
    // Added after SetOverviewColumns, which would have deleted it together with the old columns.
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, Smer) VALUES "
         "(601, 'G-KT-601', %1, 89, 2, 1, 'IdeOrgStrukt', 0)"_s.arg(m_nOwnNode));
    EXPECT_EQ(Write(89), u"[*Strom*¦*Úkoly*/Odbor A¦/Odbor B¦Úkoly odboru/Vedení¦/]|"_s);

    // Without a list, without column rows, and with a list the program does not offer.
    AddChapter(85, 100);
    AddChapter(86, 100, u"KodTab"_s, u"%1"_s.arg(kTplUnits));
    AddChapter(87, 100, u"KodTab"_s, u"1"_s);
    // Leaves chapters 86 and 87 without column rows. Chapter 86 then writes nothing, while chapter
    // 87 already fails on its list number.
    Exec(u"DELETE FROM KpTab"_s);
    EXPECT_EQ(Write(85), u"|"_s);
    EXPECT_EQ(Write(86), u"|"_s);
    // The first "|" is the untouched empty paragraph; what follows "!" is the text of the
    // exception.
    EXPECT_EQ(Write(87), u"|!Nepodařilo se vytvořit recordset pro obecnou tabulku !"_s);
}

TEST_P(GeneralKindsTest, AnOverviewOnTheCommandsOwnConnectionGivesTheApplicationItsDatabaseBack)
{
    CZyrCore* core = ZyrAppCore();
    ASSERT_NE(core, nullptr);
    // Remembered so that the pointer can be compared after the write: the command works on another
    // connection and must leave the application with the very database it had.
    CZyrDatabase* application = ZyrAppDatabase();
    std::unique_ptr<CZyrDatabase> own = core->NewDatabase();
    ASSERT_TRUE(own->OpenEx(ConnectString()));
    AddChapter(88, 100, u"KodTab"_s, u"%1"_s.arg(kTplUnits));
    SetOverviewColumns(88, {u"'OrgStrukt.NazOrgStrukt', 'Útvar', 40, 0"_s});

    m_word.word.Quit();
    // Built by hand because Command() uses the fixture's database. The command and the chapter are
    // both on the second connection and are declared after it, so they are destroyed before it
    // closes.
    CTrWizWrdKp command(own.get());
    command.SetMsWord(&m_word.word);
    command.SetPreviewMode(1);
    command.NewEmptyDocument();
    CRsKpObj chapter(own.get());
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(88);
    ASSERT_TRUE(chapter.Open());
    command.WriteChapterData(chapter);
    EXPECT_EQ(ZyrAppDatabase(), application);
    // Render reads the Word object and not m_command, so it also works for a command created
    // locally.
    const QString text = Render();
    EXPECT_TRUE(text.contains(u"Odbor A"_s) && text.contains(u"Odbor B"_s)) << text.toStdString();
}

TEST_P(GeneralKindsTest, EveryKindWritesItsPartInItsPlaceOfTheWholeDocument)
{
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa) VALUES (300, 'G-TO-300', %1, 'T1', "
         "'Evakuace')"_s.arg(m_nOwnNode));
    const QString picture = QString::number(m_pictures[0]);
    // Chapters are ordered by PorKpObj, which AddChapter sets to the key, so 140 to 149 appear in
    // the document in the order they are added here.
    AddChapter(140, 4, u"nTypuKrizStavu"_s, u"9001"_s);
    AddChapter(141, 27, u"nObr, Log001, Log002, Log003, Log004, Int002"_s, picture + u", 'A', 'A', 'A', 'A', 200"_s);
    AddChapter(142, 33);
    AddChapter(143, 100, u"KodTab, Log002"_s, u"%1, 'A'"_s.arg(kTplUnits));
    AddChapter(144, 17, u"nTypuKpObj"_s, u"9001"_s);
    AddChapter(145, 19, u"nTypuKpObj"_s, u"9001"_s);
    AddChapter(146, 20);
    AddChapter(147, 21, u"Char001, Char002"_s, u"'Hejtman', 'Obce'"_s);
    AddChapter(148, 22, u"Log001, Log005"_s, u"'A', 'A'"_s);
    AddChapter(149, 23, u"nTypuKpObj"_s, u"9001"_s);
    // One link gives chapter 142 its map drawing and the other gives chapter 146 its measure; the
    // column that doesn't apply stays NULL.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nMapZakr, nTpOpa) VALUES "
         "(200, 'G-KD-200', %1, 142, 1, 90, NULL), (201, 'G-KD-201', %1, 146, 1, NULL, 300)"_s.arg(m_nOwnNode));
    SetOverviewColumns(143, {u"'IdeOrgStrukt', NULL, 20, 1"_s, u"'OrgStrukt.NazOrgStrukt', 'Útvar', 60, 0"_s});
    ASSERT_TRUE(Run(0, 60)) << m_strError.toStdString();

    const QString text = Text();
    // Each search starts where the previous part ended. "Nouzový stav" can therefore be expected
    // several times, and each time a later occurrence has to be found.
    qsizetype at = 0;
    for (const QString& part :
         {u"Krizový stav:\t\tNouzový stav"_s, u"Most"_s, u"Název zákresu"_s, u"Rozliv"_s, u"Poř."_s, u"Odbor B"_s,
          u"Nouzový stav"_s, u"Rozsah:\tNouzový stav"_s, u"Popis opatření"_s, u"Evakuace"_s, u"Předloží:\tHejtman"_s,
          u"Odbor A"_s, u"Typ spojení"_s, u"Nouzový stav"_s}) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, at) << part.toStdString() << " in its place";
        // A missing part leaves the position where it was, so one failure doesn't make the parts
        // after it fail as well.
        at = found < 0 ? at : found + part.size();
    }
    // A copy to look at.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        for (const QString& file : QDir(m_folder.path()).entryList({u"*.docx"_s}, QDir::Files))
            QFile::copy(m_folder.filePath(file),
                        folder + (IsSqlite() ? u"/ChapterKinds-sqlite.docx"_s : u"/ChapterKinds-pg.docx"_s));
}

// Runs the tests above on the databases that the macro provides.
ZYR_INSTANTIATE_DATABASE_TESTS(GeneralKindsTest);

} // namespace ZYR_UNITY_ID
} // namespace
