/*
 * Runs the catalogue command CTrQelWrdProstr on a small seeded database and checks the documents
 * it writes. Some tests drive the command directly through Write, which stands in for the modal
 * sheet with a runner; others start it from real forms and lists and finish the sheet from a
 * queued timer. Either way Document keeps the document's model in m_model, for checks of tables,
 * widths, shading and breaks, and hands on the .docx bytes for conversion to PDF, whose text lines
 * are compared. The sheet's options are captured in m_page before a test changes them, so defaults
 * and hidden choices can be checked apart from the output.
 */
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"

#include "codelists/RsObr.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/office/tests/OfficeTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/RsDoc.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrForm.h"
#include "registers/resources/view/catalogue/ProstrList.h"
#include "registers/resources/view/catalogue/WrdProstrPage.h"
#include "registers/resources/view/means/ZdrojeProstrForm.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/resources/view/means/ZdrojeProstrQmtForm.h"
#include "registers/resources/view/means/ZdrojeProstrZukaForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The options of the page: the ticked ones and the hidden ones, by control id.
struct SPageState
{
    // Option ids whose button was checked when the page was read; an option can be in this set and
    // in the hidden one at once.
    std::set<int> ticked;
    // Option ids hidden on the page itself; an option that is not visible merely because its sheet
    // is not shown does not belong here.
    std::set<int> hidden;
};

// The sheet as shown, into QELZYR_GRAB_DIR for a look, when it is set.
void Grab(QWidget& sheet, const QString& name)
{
    // An unset variable and an empty one both read as an empty string, so an ordinary run saves no
    // picture.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        sheet.grab().save(folder + u'/' + name + u".png"_s);
}

// Reads the page through its controls and changes nothing on it. The tests compare the resulting
// sets for equality, so an unexpected extra option fails them as much as a missing one.
SPageState StateOf(const CWrdProstrPage& page)
{
    SPageState state;
    // Only the ids listed here are looked at. A new option of the page has to be added, or the
    // comparisons of the ticked and hidden sets will not notice it.
    for (const int id :
         {kWrdZakladniIdentifikace, kWrdObecneParametry, kWrdObsahSoupravy, kWrdTextovyPopis, kWrdUcetniPolozky,
          kWrdParametryPolozky, kWrdPolozkyVsechUzlu, kWrdNenuloveMnozstvi, kWrdNovaStranka}) {
        // A control that is missing or is no button gives a null pointer and lands in neither set,
        // so a test that expects it ticked or hidden fails instead of crashing.
        const auto* box = qobject_cast<const QAbstractButton*>(ZyrFindControl(&page, id));
        if (box && box->isChecked())
            state.ticked.insert(id);
        // isHidden rather than !isVisible: a child of a window not yet shown is invisible without
        // having been hidden, and would otherwise be counted here.
        if (box && box->isHidden())
            state.hidden.insert(id);
    }
    return state;
}

// The catalogue of the own node: "Deka" in "ks" with two parameters, its accounting items "R-1" (5 in store, of
// the organisation "Krajský sklad") and "R-2" (none in store), and another node's "R-9" of a "Deka" in "ks"; a set
// "Souprava" of two "Lano"; "Vědro" without a unit but with an item; "Deka O'Neil" with an item.
class TrQelWrdProstrTest : public EntityBaseTest
{
protected:
    // Seeds the rows that the cases name by key: means 20 to 25, resources 70 to 75, picture row
    // 50. A changed key, quantity or name here changes the expected texts of several tests at
    // once.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A return from the base SetUp does not end this one, so a skip or fatal failure there has
        // to be checked before the first SQL statement runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // The one type key fills %2 for the means and for their parameters alike, which is why a
        // parameter row starts with the same kind name that m_strKind holds.
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        // %1 becomes the own node's key and %2 the type's. A statement without a placeholder, such
        // as the one adding node 77, passes through replace unchanged. Apostrophes are doubled for
        // SQL, so 'Deka O''Neil' is stored as Deka O'Neil.
        for (const QString& sql : {
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-77', 'Okres Jih')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ, UzivKod, Jkpov, "
                 "UzivRozlis, JeTpkv) VALUES (20, 'G-P-20', %1, 'Deka', %2, 5, 'D1', 'J7', 'modrá', 'N'), "
                 "(21, 'G-P-21', %1, 'Souprava', %2, 5, 'S1', NULL, NULL, 'N'), "
                 "(22, 'G-P-22', %1, 'Lano', %2, 5, 'L1', NULL, NULL, 'N'), "
                 "(23, 'G-P-23', %1, 'Vědro', %2, NULL, 'V1', NULL, NULL, 'N'), "
                 "(24, 'G-P-24', %1, 'Deka O''Neil', %2, 5, 'D2', NULL, NULL, 'N'), "
                 "(25, 'G-P-25', 77, 'Deka', %2, 5, 'D9', NULL, NULL, 'N')"_s,
                 u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText, Pozn) VALUES "
                 "(30, 'G-PP-30', %1, 20, %2, 'vlněná', 'hrubá'), (31, 'G-PP-31', %1, 20, %2, '2 m', NULL)"_s,
                 u"INSERT INTO ProstrSoupr (nProstrSoupr, gProstrSoupr, nUzlu, nProstrVys, nProstr, Mno) VALUES "
                 "(40, 'G-PS-40', %1, 21, 22, 2)"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (60, 'G-O-60', %1, 'Krajský sklad')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "MnoUct, CenJedn, nOrg, PoznAnZdroje) VALUES "
                 "(70, 'G-A-70', %1, 1, 'R-1', 'Deky sklad', 20, 5, 120.5, 60, 'v regálu'), "
                 "(71, 'G-A-71', %1, 1, 'R-2', 'Deky rezerva', 20, 0, NULL, NULL, NULL), "
                 "(72, 'G-A-72', 77, 1, 'R-9', 'Deky jih', 25, 3, NULL, NULL, NULL), "
                 "(73, 'G-A-73', %1, 1, 'V-1', 'Vědra', 23, 4, NULL, NULL, NULL), "
                 "(74, 'G-A-74', %1, 1, 'N-1', 'Deky O''Neil', 24, 1, NULL, NULL, NULL), "
                 "(75, 'G-A-75', %1, 1, 'X-1', 'Bez prostředku', NULL, 1, NULL, NULL, NULL)"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (50, 'G-O-50', %1, 'Lano', 'B1')"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, node).replace(u"%2"_s, type));
        // The names of the kind and the node come from the database and not from the seed above,
        // so they are read back here and the expected lines are built from them.
        m_strKind = Rows(u"SELECT NazTypu FROM Typy WHERE nTypu = %1"_s.arg(type)).value(0);
        m_strNode = Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(node)).value(0);
        Param().SetCurNode(m_nOwnNode);
    }

    // Runs the command with the options set by the test on its page, the sheet finished; the pages of the PDF of
    // the document written, empty when nothing was written.
    QStringList Run(CTrQelWrdProstr& command, const std::function<void(CWrdProstrPage&)>& options, const QString& name)
    {
        // Write also leaves m_bDone, m_page and m_model behind, so a caller of Run can check the
        // options and the document's model beside the page texts.
        return PagesOf(Write(command, options, name), name);
    }

    // Runs the command as Run does; the document written, empty when nothing was written.
    QByteArray Write(CTrQelWrdProstr& command, const std::function<void(CWrdProstrPage&)>& options, const QString& name)
    {
        // The command writes into the test's own office object, the one that Document reads at the
        // end of this method.
        command.SetMsWord(&m_word.word);
        // The runner takes the place of showing the sheet, and its return value is the sheet's
        // result for the command. It refers to the parameters of this call, so the command must
        // not be executed again after Write has returned unless it gets a new runner.
        command.SetRunner([&](CWrdProstrSheet& sheet) {
            sheet.Start();
            // Read after Start and before the test's options, so m_page holds what the command
            // itself preset and not what the case chose.
            m_page = StateOf(sheet.m_page);
            Grab(sheet, name + u"-sheet"_s);
            // An empty function means that the presets are printed as they are; calling an empty
            // std::function would throw.
            if (options)
                options(sheet.m_page);
            sheet.m_page.UpdateData(false);
            ZyrSendCommand(&sheet, kCmdWizFinish);
            return sheet.GetResult();
        });
        // Drops messages of earlier steps, so that the comparison after Execute sees just those of
        // this run.
        m_boxes.m_texts.clear();
        // The result is kept for the caller to assert, because a fatal GoogleTest assertion cannot
        // be used in a function that returns a value.
        m_bDone = command.Execute();
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        return Document(m_word.word, name);
    }

    // The PDF pages of the active document of the office object, which is then closed.
    QStringList Pages(CZyrMsWord& word, const QString& name) { return PagesOf(Document(word, name), name); }

    // The active document of the office object as a .docx file, which is then closed; its model stays in m_model.
    // Empty when the object holds no document.
    QByteArray Document(CZyrMsWord& word, const QString& name)
    {
        // An early return leaves m_model as it was, so after an empty result it still describes
        // the previous document, if there was one.
        if (word.GetDocuments().empty())
            return {};
        // The model is taken over before Quit closes the document it belongs to.
        m_model = word.GetActiveDocument().model;
        // Cases that pass the same name, as all those of "catalogue" do, share this path. The
        // bytes are therefore read back at once and handed on in place of the file name.
        const QString path = m_folder.filePath(name + u".docx"_s);
        EXPECT_TRUE(CZyrDocxWriter::Write(m_model, path));
        word.Quit();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The PDF pages of the document; none for no document.
    QStringList PagesOf(const QByteArray& document, const QString& name)
    {
        // Without a document there is nothing to convert; the caller gets an empty list of pages.
        if (document.isEmpty())
            return {};
        const QByteArray pdf = ToPdf(document);
        RenderPages(pdf, name);
        return PdfPages(pdf, m_folder.path());
    }

    // The text of all pages, its lines trimmed and the empty ones left out.
    static QStringList Lines(const QStringList& pages)
    {
        // Works on the pages joined into one text, so page boundaries are lost; a test that counts
        // pages has to look at the list itself. simplified also shrinks inner runs of blanks, so
        // "Mno  úč.:   5" is compared as "Mno úč.: 5".
        QStringList lines;
        for (const QString& line : pages.join(u'\n').split(u'\n')) {
            if (const QString text = line.simplified(); !text.isEmpty())
                lines << text;
        }
        return lines;
    }

    static bool HasLine(const QStringList& lines, const QString& text)
    {
        // A match anywhere in a line is enough, since neighbouring cells can end up on one line of
        // the PDF text. So "Deka" is also found in "Deka O'Neil", and a text listed as absent must
        // not be part of a longer one that is expected. Case matters.
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
    }

    // The check that the pages hold a line with each present text and none with an absent one.
    static CPdfChecks::PagesCheck HoldsLines(const QStringList& present, const QStringList& absent)
    {
        // The lists are copied into the check because it runs after HoldsLines has returned, when
        // its parameters may no longer exist.
        return [present, absent](const QStringList& pages) {
            const QStringList lines = Lines(pages);
            // The expectations are not fatal, so one run reports all the missing and all the
            // unwanted texts of a document.
            for (const QString& text : present)
                EXPECT_TRUE(HasLine(lines, text)) << text.toStdString() << " in " << lines.join(u'|').toStdString();
            for (const QString& text : absent)
                EXPECT_FALSE(HasLine(lines, text)) << text.toStdString() << " in " << lines.join(u'|').toStdString();
        };
    }

    // Holds the .docx files, and goes with its content when the fixture is destroyed.
    QTemporaryDir m_folder;
    // Used by the tests that run the command themselves; the forms and lists write to the object
    // from GetWord instead.
    COfficeTestWord m_word;
    // Model of the document last taken by Document. Pointers into it last until the next call
    // overwrites it.
    CZyrDocModel m_model;
    // Options of the sheet last opened, read before the test changes or finishes it.
    SPageState m_page;
    // What Execute returned in the last Write; the tests that start the command from a form or
    // list do not set it.
    bool m_bDone = false;
    // Name of the default type, the part before the colon in a parameter row, as in "kind: 2 m".
    QString m_strKind;
    QString m_strNode;
};

TEST_P(TrQelWrdProstrTest, WritesTheChosenSectionsOfOneMeans)
{
    // Comes first, so that nothing is written on a machine where the document could not be
    // converted.
    SKIP_WITHOUT_OFFICE_SUITE();
    const struct
    {
        const char* name;
        // Key of the means in Prostr. Means 20 and 25 share the name "Deka" and unit 5, which is
        // how R-9, an item of means 25 on node 77, comes into the catalogue of means 20 when all
        // nodes are asked for. Means 23 has no unit, so its item V-1 is not listed in spite of its
        // quantity of 4.
        long means;
        // Options ticked on top of the command's presets; one named neither here nor in off keeps
        // its preset. The case that expects R-2, with quantity 0, to be left out relies on this,
        // as it does not name kWrdNenuloveMnozstvi.
        std::vector<int> on;
        // Options cleared after those in on have been set, so an id in both lists would end up
        // cleared.
        std::vector<int> off;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {.name = "the heading alone: no picture, the name, unit and node",
         .means = 20,
         .on = {},
         .off = {kWrdUcetniPolozky},
         .present = {u"Bez obrázku"_s, u"Deka"_s, u"ks"_s},
         .absent = {u"Kód CND"_s, u"vlněná"_s, u"Účetní položky"_s, u"Název prvku soupravy"_s}},
        {.name = "identification and parameters",
         .means = 20,
         .on = {kWrdZakladniIdentifikace, kWrdObecneParametry},
         .off = {},
         .present = {u"Kód CND:"_s, u"SKP:"_s, u"Uživ.kód: D1"_s, u"JKPOV: J7"_s, u"Uživ.rozlišení: modrá"_s,
                     u"hrubá"_s},
         .absent = {u"Účetní položky"_s}},
        {.name = "the accounting items of the node with a quantity, without their heading's set",
         .means = 20,
         .on = {kWrdUcetniPolozky},
         .off = {},
         .present = {u"Účetní položky"_s, u"Ident.zdr.: R-1"_s, u"Název zdroje: Deky sklad"_s, u"Mno úč.: 5"_s,
                     u"Ev.sklad:"_s, u"Rezort:"_s},
         .absent = {u"R-2"_s, u"R-9"_s, u"OSS:"_s, u"Podpol.:"_s}},
        {.name = "every node's items and those without a quantity: the same name and unit",
         .means = 20,
         .on = {kWrdUcetniPolozky, kWrdPolozkyVsechUzlu},
         .off = {kWrdNenuloveMnozstvi},
         .present = {u"R-1"_s, u"R-2"_s, u"R-9"_s, u"Okres Jih"_s},
         .absent = {}},
        {.name = "a means without a unit lists no items",
         .means = 23,
         .on = {kWrdUcetniPolozky},
         .off = {},
         .present = {u"Vědro"_s},
         .absent = {u"Účetní položky"_s, u"V-1"_s}},
        {.name = "a name with an apostrophe finds its item",
         .means = 24,
         .on = {kWrdUcetniPolozky},
         .off = {},
         .present = {u"Deka O'Neil"_s, u"N-1"_s},
         .absent = {}},
        {.name = "the content of a set with its header row",
         .means = 21,
         .on = {kWrdObsahSoupravy},
         .off = {kWrdUcetniPolozky},
         .present = {u"Název prvku soupravy"_s, u"Množství"_s, u"MJ soupr."_s, u"Lano"_s},
         .absent = {}},
        {.name = "a means without parameters, set or description gets none of their tables",
         .means = 22,
         .on = {kWrdObecneParametry, kWrdObsahSoupravy, kWrdTextovyPopis},
         .off = {kWrdUcetniPolozky},
         .present = {u"Lano"_s},
         .absent = {u"Název prvku soupravy"_s}},
    };
    // Gathers the documents of all cases, so that the conversion to PDF follows once after the
    // loop and not within each case.
    CPdfChecks checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new command for each case, so no means key, option or error text carries over from the
        // one before.
        CTrQelWrdProstr command(nullptr);
        command.SetMeansKey(c.means);
        const QByteArray document = Write(
            command,
            [&](CWrdProstrPage& page) {
                for (const int id : c.on)
                    page.SetOn(id, true);
                for (const int id : c.off)
                    page.SetOn(id, false);
            },
            u"catalogue"_s);
        // A failure here ends the whole test, and the documents gathered so far are then not
        // converted either.
        ASSERT_TRUE(m_bDone) << command.GetErrorText().toStdString();
        checks.Add(document, QString::fromUtf8(c.name), HoldsLines(c.present, c.absent));
    }
    checks.ConvertAndCheck();
}

// The heading is a box of 4.32, 11.68 and 2 cm over two rows; the parameters a table of 11 and 7 cm, a row each.
TEST_P(TrQelWrdProstrTest, TheHeadingAndTheParameterTableHaveTheirCells)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    CTrQelWrdProstr command(nullptr);
    command.SetMeansKey(20);
    // Run and not Write, because the page texts are needed at once; the same call fills m_model
    // for the table checks below.
    const QStringList lines = Lines(Run(
        command, [](CWrdProstrPage& page) { page.SetOn(kWrdObecneParametry, true); }, u"parameters"_s));
    ASSERT_TRUE(m_bDone) << command.GetErrorText().toStdString();
    // The value "2 m" is that of parameter 31, printed behind the name of its kind.
    EXPECT_TRUE(HasLine(lines, m_strKind + u": 2 m"_s)) << lines.join(u'|').toStdString();
    EXPECT_TRUE(HasLine(lines, m_strNode)) << lines.join(u'|').toStdString();

    // Pointers into m_model, so the test must not write another document while it uses them. Only
    // tables directly in the body of the first section are gathered, in their order: the heading,
    // then the parameters.
    std::vector<const CZyrDocTable*> tables;
    for (const CZyrDocBlock& block : m_model.m_sections.front().body)
        if (const auto* table = std::get_if<CZyrDocTable>(&block))
            tables.push_back(table);
    // Fatal, because the indexes below would otherwise reach past the end; the row counts are
    // asserted for the same reason.
    ASSERT_EQ(tables.size(), 2u);
    // Gives the widths in hundredths of a centimetre. The model holds points, so 4.32 cm is about
    // 122.46 points and comes back as 432; rounding removes the error of the conversion. The
    // merged cell of the second heading row is 1168 + 200 = 1368.
    const auto widths = [](const CZyrDocRow& row) {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells)
            cells << QString::number(qRound(CZyrMsWord::PointsToCentimeters(cell.dWidth) * 100));
        return cells.join(u' ');
    };
    ASSERT_EQ(tables[0]->rows.size(), 2u);
    EXPECT_EQ(widths(tables[0]->rows[0]), u"432 1168 200"_s);
    EXPECT_EQ(widths(tables[0]->rows[1]), u"432 1368"_s) << "the node's cell spans the middle and the right";
    ASSERT_EQ(tables[1]->rows.size(), 2u);
    EXPECT_EQ(widths(tables[1]->rows[0]), u"1100 700"_s);
    // Joins the paragraphs of a cell with "/" and the cells of a row with " | ". Parameter 31 has
    // no note, so its row ends in an empty cell: "2 m | ".
    const auto texts = [](const CZyrDocRow& row) {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells) {
            QStringList paragraphs;
            for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                paragraphs << paragraph.Text();
            cells << paragraphs.join(u'/');
        }
        return cells.join(u" | "_s);
    };
    // Both rows are of one kind: their order among themselves is the database's.
    QStringList rows{texts(tables[1]->rows[0]), texts(tables[1]->rows[1])};
    // After the equal kind name, "2" sorts before "v", which puts the row of "2 m" first whatever
    // order the database gave.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{m_strKind + u": 2 m | "_s, m_strKind + u": vlněná | hrubá"_s}));
}

// A resource's catalogue prints its own item only, without the heading; the page hides the item choices. A ZUKA
// item names the organisation and the note and leaves the department, index and prices out.
TEST_P(TrQelWrdProstrTest, AResourceCataloguePrintsItsOwnItem)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    // The choices a resource's catalogue takes from the user. kWrdUcetniPolozky is hidden and yet
    // ticked, as the check of the ticked options shows, since the item itself must be printed.
    const std::set<int> locked{kWrdUcetniPolozky, kWrdPolozkyVsechUzlu, kWrdNenuloveMnozstvi};
    const struct
    {
        const char* name;
        // Key of the resource in AnZdroje. Item 71 has quantity 0 and is still expected, so a
        // resource's own item is not subject to the quantity filter.
        long resource;
        bool zuka;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"an item without a quantity",
         71,
         false,
         {u"Ident.zdr.: R-2"_s, u"Název zdroje: Deky rezerva"_s, u"Inventurní skupina:"_s},
         {u"R-1"_s, u"Účetní položky"_s}},
        {"a ZUKA item",
         70,
         true,
         {u"OSS: Krajský sklad"_s, u"Čís.skladu:"_s, u"Poznámka: v regálu"_s, u"Ident.zdr.: R-1"_s},
         {u"Rezort:"_s, u"C.index:"_s, u"Cena/MJ:"_s, u"Název zdroje:"_s, u"R-2"_s}},
    };
    CPdfChecks checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTrQelWrdProstr command(nullptr);
        command.SetMeansKey(20);
        // Has to precede Write, whose snapshot is expected to show the options preset for a
        // resource.
        command.PresetOptions(c.resource);
        if (c.zuka)
            command.SetZukaNode();
        // No options are passed, so the document shows what PresetOptions alone selects.
        const QByteArray document = Write(command, {}, u"resource"_s);
        ASSERT_TRUE(m_bDone) << command.GetErrorText().toStdString();
        EXPECT_EQ(m_page.hidden, locked);
        // The item's table: the identifier's row shaded, the name's row below it merged and plain.
        const CZyrDocTable* item = nullptr;
        // There is no break, so the last table of the body remains: the item's, which follows
        // those of the heading and the parameters.
        for (const CZyrDocBlock& block : m_model.m_sections.front().body)
            if (const auto* table = std::get_if<CZyrDocTable>(&block))
                item = table;
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->rows.size(), 4u);
        // One entry per row, with the shading of each cell as a number and a "p" behind it when
        // the cell's first paragraph is shaded itself. The expected "0 0 / 0 0 0 0 / 10 10 10 10 /
        // 0" thus means rows of two, four, four and one cells, with the third shaded by its cells
        // and not by its paragraphs.
        QStringList shading;
        for (const CZyrDocRow& row : item->rows) {
            QStringList cells;
            for (const CZyrDocCell& cell : row.cells)
                cells << QString::number(cell.nShading) +
                             (cell.paragraphs.front().format.nShading.value_or(0) ? u"p"_s : QString());
            shading << cells.join(u' ');
        }
        EXPECT_EQ(shading.join(u" / "_s), u"0 0 / 0 0 0 0 / 10 10 10 10 / 0"_s);
        EXPECT_EQ(m_page.ticked, (std::set<int>{kWrdZakladniIdentifikace, kWrdObecneParametry, kWrdTextovyPopis,
                                                kWrdUcetniPolozky, kWrdParametryPolozky}));
        checks.Add(document, QString::fromUtf8(c.name), HoldsLines(c.present, c.absent));
    }
    checks.ConvertAndCheck();
}

// A means with a picture shows it in the heading's first cell instead of "Bez obrázku"; its description follows as
// the stored rich text.
TEST_P(TrQelWrdProstrTest, ThePictureAndTheDescriptionAreInserted)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    // SetUp inserted picture row 50 without data. The binary content is stored through the
    // recordset by Edit and Update, which a plain SQL text could not carry as easily.
    CRsObr stored;
    stored.InitializeWithoutLookups();
    stored.SetKeyFilter(50);
    ASSERT_TRUE(stored.Open());
    stored.Edit();
    stored.m_DataObr.SetData(MakeJpeg(120, 80, 96));
    ASSERT_TRUE(stored.Update());
    stored.Close();
    // The row is made here and not in SetUp, and gets its text through the recordset below, in the
    // same way as the picture.
    Db().ExecuteSQL(
        u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (80, 'G-D-80', %1, 'Popis')"_s.arg(m_nOwnNode));
    CRsDoc description;
    description.InitializeWithoutLookups();
    description.SetKeyFilter(80);
    ASSERT_TRUE(description.Open());
    description.Edit();
    // In RTF \'ed is the byte ED, which code page 1250 maps to "í", so the PDF must show "konopí".
    // A reader that ignored the code page or printed the markup would miss the expected line.
    description.m_DataDoc.SetData(QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1250 Lano z konop\\'ed\\par}"));
    ASSERT_TRUE(description.Update());
    description.Close();
    // Linked in this test alone: another test relies on means 22 having no description.
    Db().ExecuteSQL(u"UPDATE Prostr SET nObr = 50, nDocPopProstr = 80 WHERE nProstr = 22"_s);
    CTrQelWrdProstr command(nullptr);
    command.SetMeansKey(22);
    const QStringList lines = Lines(Run(
        command, [](CWrdProstrPage& page) { page.SetOn(kWrdTextovyPopis, true); }, u"picture"_s));
    ASSERT_TRUE(m_bDone) << command.GetErrorText().toStdString();
    EXPECT_FALSE(HasLine(lines, u"Bez obrázku"_s)) << lines.join(u'|').toStdString();
    EXPECT_TRUE(HasLine(lines, u"Lano z konopí"_s)) << lines.join(u'|').toStdString();
    // The heading is the first table of the document, and its first cell is the place of the
    // picture.
    const CZyrDocCell& first = FirstTable(m_model).rows.front().cells.front();
    // Lines of PDF text cannot show a picture, and a missing "Bez obrázku" does not prove one, so
    // the picture inlines of the cell are counted in the model.
    std::size_t pictures = 0;
    for (const CZyrDocParagraph& paragraph : first.paragraphs)
        for (const CZyrDocInline& item : paragraph.inlines)
            pictures += item.eKind == CZyrDocInline::EKind::Picture ? 1 : 0;
    EXPECT_EQ(pictures, 1u);
}

// The three resource forms print their own item with the sections of a resource's catalogue, each in its node's
// way; a resource without a means is refused with a warning. The plain resource list prints each of its rows.
TEST_P(TrQelWrdProstrTest, TheResourceFormsAndListStartTheCatalogue)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    // Must be called just before the command that opens the sheet. The zero timer fires once an
    // event loop runs, which is the sheet's own modal loop; the command does not return until the
    // sheet is closed, so a call after it would come too late.
    const auto finish = [this] {
        QTimer::singleShot(0, CaseObject(), [this] {
            auto* sheet = dynamic_cast<CWrdProstrSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            m_page = StateOf(sheet->m_page);
            ZyrSendCommand(sheet, kCmdWizFinish);
        });
    };
    const struct
    {
        const char* name;
        // A function, so that each form is opened in its own pass and not while the table is
        // built. All three open resource 70, so the differences in the expected texts come from
        // the form alone.
        std::function<CZyrRecordView*()> open;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"the general form",
         [this] {
             return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrForm, kTplZdrojeProstrForm,
                                                   u"AnZdroje.nAnZdroje = 70"_s);
         },
         {u"Ident.zdr.: R-1"_s, u"Název zdroje: Deky sklad"_s, u"Kód CND:"_s},
         {u"R-2"_s, u"Účetní položky"_s, u"Podpol.:"_s, u"OSS:"_s}},
        {"the QMT form",
         [this] {
             return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrQmtForm, kTplZdrojeProstrQmtForm,
                                                   u"AnZdroje.nAnZdroje = 70"_s);
         },
         {u"Podpol.:"_s, u"Šarže:"_s, u"Nomen:"_s, u"Název zdroje: Deky sklad"_s},
         {u"R-2"_s, u"OSS:"_s}},
        {"the ZUKA form",
         [this] {
             return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrZukaForm, kTplZdrojeProstrZukaForm,
                                                   u"AnZdroje.nAnZdroje = 70"_s);
         },
         {u"OSS: Krajský sklad"_s, u"Poznámka: v regálu"_s},
         {u"R-2"_s, u"Název zdroje:"_s, u"Cena/MJ:"_s}},
    };
    CPdfChecks checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrRecordView* form = c.open();
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // Cleared after the form is open, so that messages from opening it are not taken for
        // messages of the command.
        m_boxes.m_texts.clear();
        finish();
        ZyrSendCommand(form, kKatalogovyList);
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        EXPECT_EQ(m_page.hidden, (std::set<int>{kWrdUcetniPolozky, kWrdPolozkyVsechUzlu, kWrdNenuloveMnozstvi}));
        // Document closes what the form wrote into the program's office object, so the next case
        // starts without a document.
        checks.Add(Document(GetWord(), u"resource-form"_s), QString::fromUtf8(c.name), HoldsLines(c.present, c.absent));
    }

    auto* alone = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrForm, kTplZdrojeProstrForm,
                                                 u"AnZdroje.nAnZdroje = 75"_s);
    ASSERT_NE(alone, nullptr);
    // Resource 75 has no means, so no sheet is expected and no timer is queued to finish one.
    m_boxes.m_texts.clear();
    ZyrSendCommand(alone, kKatalogovyList);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Není vyplněn název prostředku, katalogový list nemůže být vytvořen!"_s});
    // Holds because the loop above closed each document it took; one left open would look like
    // output of the refused command.
    EXPECT_TRUE(GetWord().GetDocuments().empty());

    // The list's rows of two means: each item alone, the one of a means without a unit too.
    auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrList, kTplZdrojeProstrList,
                                                u"AnZdroje.nAnZdroje IN (70, 73)"_s);
    ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    list->LoadAllRows();
    finish();
    ZyrSendCommand(list, kCmdExportWord);
    // Items 70 and 73 are printed by their own keys. That is why V-1 appears here although the
    // catalogue of its unitless means does not list it, and why R-2 stays out although it shares
    // its means with R-1.
    checks.Add(Document(GetWord(), u"resource-list"_s), u"the resource list"_s, [](const QStringList& pages) {
        const QStringList lines = Lines(pages);
        for (const char* text : {"Deka", "Ident.zdr.: R-1", "Vědro", "Ident.zdr.: V-1"})
            EXPECT_TRUE(HasLine(lines, QString::fromUtf8(text))) << text << " in " << lines.join(u'|').toStdString();
        for (const char* text : {"R-2", "Účetní položky"})
            EXPECT_FALSE(HasLine(lines, QString::fromUtf8(text))) << text << " in " << lines.join(u'|').toStdString();
    });
    checks.ConvertAndCheck();
}

// A cancelled sheet writes nothing and says nothing.
TEST_P(TrQelWrdProstrTest, ACancelledSheetWritesNothing)
{
    // Needs no office suite, as nothing is converted.
    CTrQelWrdProstr command(nullptr);
    command.SetMeansKey(20);
    command.SetMsWord(&m_word.word);
    // Returns the cancel result without starting the sheet, so the command sees just the answer
    // and no options are read.
    command.SetRunner([](CWrdProstrSheet&) { return kCmdCancel; });
    EXPECT_FALSE(command.Execute());
    EXPECT_TRUE(m_word.word.GetDocuments().empty());
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
}

// The form's button on the tab "Parametry" ticks the parameters only (and the non-zero items by default) and
// writes the means into the program's document; the list writes each of its rows, on a page of its own when asked.
TEST_P(TrQelWrdProstrTest, TheFormAndTheListStartTheCatalogue)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    auto* form = OpenInFrame<CRsProstr>(m_frames, new CProstrForm, kTplProstrForm, u"Prostr.nProstr = 20"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // The tab has to be chosen before the command is sent, since the ticked options checked below
    // depend on it.
    form->GetTabs()->setCurrentIndex(CProstrForm::kTabParametry);
    QTimer::singleShot(0, CaseObject(), [&] {
        auto* sheet = dynamic_cast<CWrdProstrSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        m_page = StateOf(sheet->m_page);
        Grab(*sheet, u"form-sheet"_s);
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
    ZyrSendCommand(form, kKatalogovyList);
    EXPECT_EQ(m_page.ticked, (std::set<int>{kWrdObecneParametry, kWrdNenuloveMnozstvi}));
    EXPECT_EQ(m_page.hidden, std::set<int>{});
    CPdfChecks checks;
    // The check reads m_strKind through the fixture, so it has to run within this test, as it does
    // at the end.
    checks.Add(Document(GetWord(), u"form"_s), u"the form"_s, [this](const QStringList& pages) {
        const QStringList lines = Lines(pages);
        EXPECT_TRUE(HasLine(lines, m_strKind + u": 2 m"_s)) << lines.join(u'|').toStdString();
    });
    EXPECT_EQ(m_boxes.m_texts, QStringList{});

    auto* list = OpenInFrame<CRsProstr>(m_frames, new CProstrList, kTplProstrList, u"Prostr.nProstr IN (20, 21, 22)"_s);
    ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    list->LoadAllRows();
    for (const bool newPage : {true, false}) {
        SCOPED_TRACE(newPage ? "each on a new page" : "one after another");
        // The capture by reference holds because the timer fires inside the command sent below,
        // before this pass of the loop ends.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* sheet = dynamic_cast<CWrdProstrSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            m_page = StateOf(sheet->m_page);
            // The options are set after the snapshot, so m_page keeps the presets of the list and
            // the later check of kWrdZakladniIdentifikace is not affected by them.
            sheet->m_page.SetOn(kWrdNovaStranka, newPage);
            sheet->m_page.SetOn(kWrdUcetniPolozky, false);
            sheet->m_page.UpdateData(false);
            ZyrSendCommand(sheet, kCmdWizFinish);
        });
        ZyrSendCommand(list, kCmdExportWord);
        // Unlike the form on its "Parametry" tab, the list starts with the identification ticked.
        EXPECT_TRUE(m_page.ticked.contains(kWrdZakladniIdentifikace));
        checks.Add(Document(GetWord(), u"list"_s), newPage ? u"the list, each on a new page"_s : u"the list"_s,
                   [newPage](const QStringList& pages) {
                       EXPECT_EQ(pages.size(), newPage ? 3 : 1) << pages.join(u"\f"_s).toStdString();
                       const QStringList lines = Lines(pages);
                       for (const char* name : {"Deka", "Souprava", "Lano"})
                           EXPECT_TRUE(HasLine(lines, QString::fromUtf8(name))) << name;
                   });
        // A page break is a form feed in the text of a body paragraph. Three means need two, one
        // between each pair; a break before the first or after the last would make it three.
        std::size_t breaks = 0;
        for (const CZyrDocBlock& block : m_model.m_sections.front().body)
            if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block))
                for (const CZyrDocInline& item : paragraph->inlines)
                    breaks += std::size_t(item.strText.count(u'\f'));
        EXPECT_EQ(breaks, newPage ? 2u : 0u);
    }
    checks.ConvertAndCheck();
}

// GoogleTest runs TEST_P tests only once their suite is instantiated, so without this line none of
// the tests above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(TrQelWrdProstrTest);

} // namespace ZYR_UNITY_ID
} // namespace
