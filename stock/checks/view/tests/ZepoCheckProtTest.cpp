/*
 * Runs the protocol command of the ZEPO data check against a real database, without a user. SetUp
 * fills the tables with a small set of differences; Run then plays the wizard through injected
 * hooks for the sheet, the progress and the folder opening, and records what each of them saw. The
 * tests compare those records, the message boxes and the RTF files left in a temporary folder with
 * the seeded rows, so a change of one seeded row shifts expected counts in several tests. Runs of
 * one test share the folder, which is why files are removed between them.
 */
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrRtfFile.h"
#include "framework/util/testkit/TestProgress.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/checks/view/TrZepoCheckProt.h"
#include "stock/checks/view/ZepoCheckProtPage.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockModule.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Nodes in the order "PorUzlu, NazUzlu": the other node (1), this node (2) and one without a name (3). The last
// comparison of this node found, for the other node, two store differences of one store, one catalogue and one state
// difference; for this node one store difference; and one difference of a node the node table does not know.
class ZepoCheckProtTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp returns from that function alone, so it has
        // to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        // The order numbers put the other node before this one, which fixes the 001 and 002 in the
        // file names the tests expect.
        Exec(u"UPDATE Uzle SET PorUzlu = 2 WHERE nUzlu = #"_s);
        Db().ExecuteSQL(u"UPDATE Uzle SET PorUzlu = 1 WHERE nUzlu = %1"_s.arg(m_nOtherNode));
        // The NULL name tests the file name and the header of a nameless node; its order number 3
        // puts it right behind the two named ones.
        Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu) VALUES (%1, '{bezejmenny}', NULL, 3)"_s.arg(
            m_nOtherNode + 1));
        // Must be read before the differences are inserted, as difference 104 is tied to this node
        // by its GUID.
        m_strOwnGuid = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = "_s + QString::number(m_nOwnNode)).value(0);
        // Two levels: 9000, 9010 and 9020 have no parent and are the groups, the others point to
        // their group through nTypuVys. The list shows both names, the kind in its second column
        // and the group in its third.
        Exec(u"INSERT INTO Typy (nTypu, gTypu, nUzlu, nTypuVys, NazTypu) VALUES "
             "(9000, 'G-T-9000', #, NULL, 'Sklady ochraňovatelů / Sklady referenční'), "
             "(9001, 'G-T-9001', #, 9000, 'U ochraňovatele je v evidenčním skladu jiný název skladu'), "
             "(9002, 'G-T-9002', #, 9000, 'U ochraňovatele je v evidenčním skladu jiný rezort'), "
             "(9010, 'G-T-9010', #, NULL, 'Katalog ochraňovatelů / Referenční katalog'), "
             "(9011, 'G-T-9011', #, 9010, 'Jiná měrná jednotka'), "
             "(9020, 'G-T-9020', #, NULL, 'Stavy ochraňovatelů / Stavy ZEPO'), "
             "(9021, 'G-T-9021', #, 9020, 'Jiné účetní množství'), "
             "(9003, 'G-T-9003', #, 9000, 'Chybí sklad')"_s);
        // Each kind of difference points to its type; kind 5 uses 9003 and is referred to by
        // difference 105 alone.
        Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont, nTypuKont) VALUES "
             "(1, 'G-K-1', #, 1, 9001), (2, 'G-K-2', #, 2, 9002), (3, 'G-K-3', #, 3, 9011), (4, 'G-K-4', #, 4, 9021), "
             "(5, 'G-K-5', #, 5, 9003)"_s);
        // One parent row for each of the three groups, 10 for stores, 20 for the catalogue and 30
        // for states. A difference fills exactly one of the three matching columns and leaves the
        // others NULL.
        Exec(u"INSERT INTO ZepoEvidSkladySpar (nZepoEvidSkladuSpar, gZepoEvidSkladuSpar, nUzlu) VALUES "
             "(10, 'G-P-10', #)"_s);
        Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu) VALUES (20, 'G-P-20', #)"_s);
        Exec(u"INSERT INTO ZepoUctStavSpar (nZepoUctStavSpar, gZepoUctStavSpar, nUzlu) VALUES (30, 'G-P-30', #)"_s);
        // HodnRef is the value that should be there and HodnKont the one found: difference 100
        // with 'R1' and NULL is printed as "Má být 'R1'. Je nevyplněno." Differences 100 and 101
        // share one key and are inserted against their PorZepoKontSpar, so the protocol has to
        // print 101 first. 105 belongs to '{nikdo}', a GUID that no node has, and must show up
        // neither in the list nor in a file.
        Exec(u"INSERT INTO ZepoKontSpar (nZepoKontSpar, gZepoKontSpar, nUzlu, PorZepoKontSpar, gUzluSpar, nZepoKont, "
             "nZepoEvidSkladuSpar, nZepoProstrSpar, nZepoUctStavSpar, KlicSpar, HodnRef, HodnKont) VALUES "
             "(100, 'G-KS-100', #, 2, '{cizi}', 2, 10, NULL, NULL, 'Ident.evid.skladu: ''S01''', 'R1', NULL), "
             "(101, 'G-KS-101', #, 1, '{cizi}', 1, 10, NULL, NULL, 'Ident.evid.skladu: ''S01''', 'Sklad A', "
             "'Sklad B'), "
             "(102, 'G-KS-102', #, 3, '{cizi}', 3, NULL, 20, NULL, 'Název prostř.: ''Deka''', 'ks', 'bal'), "
             "(103, 'G-KS-103', #, 4, '{cizi}', 4, NULL, NULL, 30, 'Deka', '10', '8'), "
             "(104, 'G-KS-104', #, 5, '"_s +
             m_strOwnGuid +
             u"', 1, 10, NULL, NULL, 'Ident.evid.skladu: ''S02''', NULL, 'Sklad C'), "
             "(105, 'G-KS-105', #, 6, '{nikdo}', 5, 10, NULL, NULL, 'S03', 'x', 'y')"_s);
    }
    // Puts this node's number in place of every '#', also inside quoted texts, so seeded texts
    // must not contain that character. The statement is taken by value because replace changes it.
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }

    // What the user does on the page before Finish; the list as it was then.
    using PageSteps = std::function<void(CZepoCheckProtPage& page)>;
    // Executes the command once and returns its result. A cancelAt of 0 lets the run go to its
    // end; another number is the progress step at which the cancel is asked.
    bool Run(const PageSteps& steps, int cancelAt = 0)
    {
        // The records start empty, so a test can compare whole lists with what this one run
        // produced. The files of an earlier run stay in the folder.
        m_boxes.m_texts.clear();
        m_opened.clear();
        m_listed.clear();
        CTrZepoCheckProt command;
        command.SetRunner([&](CZepoCheckProtSheet& sheet) {
            sheet.Start();
            CZepoCheckProtPage& page = sheet.m_page;
            // Set before the steps, so a test's own steps could still change the folder.
            static_cast<QLineEdit*>(page.GetControl(kSlozkaProtokolu))->setText(m_folder.path());
            if (steps)
                steps(page);
            m_listed = ListRows(page);
            ZyrSendCommand(&sheet, kCmdWizFinish);
            const int result = sheet.GetResult();
            // When Finish is refused, the sheet has no finishing result and is closed by Cancel.
            // The result is taken before that, so the command gets the answer to Finish and not
            // the one to Cancel.
            if (result != kCmdWizFinish)
                ZyrSendCommand(&sheet, kCmdCancel);
            return result;
        });
        command.SetProgressFactory(
            [this](QObject*) { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(m_log)); });
        // A fresh log for each run sets the step count back; it has to be in place before Execute,
        // which leads to the progress being created on it.
        m_log = STestProgressLog{.cancelAt = cancelAt};
        command.SetFolderOpener([this](const QString& folder) {
            m_opened << folder;
            return true;
        });
        return command.Execute();
    }
    // Joins columns 1, 2, 3 and 5 of each row, for example "3|Jiná měrná jednotka|Katalog
    // ochraňovatelů / Referenční katalog|1". The page counts its rows from 1, while the list's
    // model used in the tests below counts from 0.
    static QStringList ListRows(const CZepoCheckProtPage& page)
    {
        QStringList rows;
        for (int row = 1; row <= page.GetRowCount(); ++row)
            rows << page.GetCellText(row, 1) + u'|' + page.GetCellText(row, 2) + u'|' + page.GetCellText(row, 3) +
                        u'|' + page.GetCellText(row, 5);
        return rows;
    }
    static void Click(CZepoCheckProtPage& page, int id)
    {
        // setChecked emits no clicked signal, so the command has to be sent by hand, and after the
        // change, so that its handler finds the new state. A control that is no check box just
        // gets its command.
        if (auto* box = qobject_cast<QCheckBox*>(page.GetControl(id)))
            box->setChecked(!box->isChecked());
        ZyrSendCommand(&page, id);
    }
    // Folders are left out, so a folder standing in a file's way does not count as a protocol. The
    // zero-padded numbers make the order by name the same as the order of the nodes.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }
    // A file that cannot be opened reads as empty. An expectation that a text is absent therefore
    // needs another one beside it that shows the file is there.
    QByteArray Rtf(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Looks for the text in the encoded form RtfText gives it, since the file is searched as raw
    // bytes. The text must stand there in one piece, its tabs included.
    bool Contains(const QString& name, const QString& text) const { return Rtf(name).contains(RtfText(text)); }
    // The protocol as the office suite prints it, read back line by line without the blank ones.
    QStringList PdfLines(const QString& name)
    {
        QString error;
        const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(Rtf(name), u"rtf"_s, u"pdf"_s, error);
        if (!pdf) {
            // ASSERT and FAIL cannot be used in a function that returns a value; the empty list
            // then fails the caller's comparison too.
            ADD_FAILURE() << error.toStdString();
            return {};
        }
        const QString path = m_folder.filePath(name + u".pdf"_s);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(*pdf);
        out.close();
        // With the variable set, the pages are also kept as PNG pictures for a look by eye; the
        // test's outcome does not depend on it.
        if (const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grab.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"70"_s, path, grab + u'/' + name});
        QProcess process;
        process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        process.waitForFinished();
        QStringList lines;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
            // Runs of blanks and tabs shrink to one space, so "skladech:", three tabs and "2" are
            // compared as "skladech: 2".
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        // The PDF lies in the protocols' folder and would otherwise be counted by a later Files().
        QFile::remove(path);
        return lines;
    }

    // Created anew for each test and deleted with the fixture.
    QTemporaryDir m_folder;
    QString m_strOwnGuid;
    STestProgressLog m_log;
    QStringList m_opened;
    QStringList m_listed;
};

// The list holds the kinds of differences of known nodes; every node of the table gets its file in the nodes' order,
// with its own differences by key, and the folder is opened once.
TEST_P(ZepoCheckProtTest, AllNodesGetAProtocolEachWithTheirOwnDifferences)
{
    ASSERT_TRUE(Run({})) << m_boxes.m_texts.join(u'\n').toStdString();
    // The first kind counts 2 because it covers differences 101 of the other node and 104 of this
    // one. "Chybí sklad" is missing, as its sole difference has an unknown node.
    EXPECT_EQ(m_listed, (QStringList{
                            u"1|U ochraňovatele je v evidenčním skladu jiný název skladu|"
                            "Sklady ochraňovatelů / Sklady referenční|2"_s,
                            u"2|U ochraňovatele je v evidenčním skladu jiný rezort|"
                            "Sklady ochraňovatelů / Sklady referenční|1"_s,
                            u"3|Jiná měrná jednotka|Katalog ochraňovatelů / Referenční katalog|1"_s,
                            u"4|Jiné účetní množství|Stavy ochraňovatelů / Stavy ZEPO|1"_s,
                        }));
    // Counted from the table, because the test database may hold more nodes than the three the
    // fixture relies on.
    const int nodes = Rows(u"SELECT COUNT(*) FROM Uzle"_s).value(0).toInt();
    ASSERT_GE(nodes, 3);
    // The third name ends in an underscore: number 003 and then an empty node name.
    QStringList expectedFiles{u"Kontrola_dat_001_Cizi_uzel.rtf"_s, u"Kontrola_dat_002_Vlastni_uzel.rtf"_s,
                              u"Kontrola_dat_003_.rtf"_s};
    EXPECT_EQ(Files().mid(0, 3), expectedFiles);
    EXPECT_EQ(Files().size(), nodes);
    // The page was given the folder without a slash at its end; the opener gets it with one.
    EXPECT_EQ(m_opened, QStringList{m_folder.path() + u'/'});
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byly úspěšně vytvořeny protokoly kontroly dat !\n\n"
                                           "Počet vytvořených protokolů: "_s +
                                           QString::number(nodes)});
    // One step for each of the three groups of every node, also where a group has no differences.
    EXPECT_EQ(m_log.steps, nodes * 3);

    CZyrDateTime today;
    today.SetToday();
    // The numbers count keys, not differences: both store differences stand under the single "1."
    // of 'S01', yet the count below says 2. Each group starts again from 1.
    EXPECT_EQ(PdfLines(expectedFiles[0]), (QStringList{
                                              u"Kontrola dat na ZEPO ze dne: "_s + today.FormatDate(),
                                              u"Název uzlu: Cizí uzel"_s,
                                              u"Kontrola evidenčních skladů, katalogu věcných prostředků, účetních "
                                              "položek"_s,
                                              u"1. Ident.evid.skladu: 'S01':"_s,
                                              u"- U ochraňovatele je v evidenčním skladu jiný název skladu. Má být "
                                              "'Sklad A'. Je 'Sklad B'."_s,
                                              u"- U ochraňovatele je v evidenčním skladu jiný rezort. Má být 'R1'. "
                                              "Je nevyplněno."_s,
                                              u"Počet chyb v evidenčních skladech: 2"_s,
                                              u"1. Název prostř.: 'Deka':"_s,
                                              u"- Jiná měrná jednotka. Má být 'ks'. Je 'bal'."_s,
                                              u"Počet chyb v katalogu věcných prostředků: 1"_s,
                                              u"1. Deka:"_s,
                                              u"- Jiné účetní množství. Má být '10'. Je '8'."_s,
                                              u"Počet chyb v účetních položkách: 1"_s,
                                          }));
    // This node's one store difference; the node without a name has no header and counts 0.
    EXPECT_TRUE(Contains(expectedFiles[1], u"- U ochraňovatele je v evidenčním skladu jiný název skladu. Má být "
                                           "nevyplněno. Je 'Sklad C'."_s));
    // Raw RTF keeps the tabs that line up the counts, three after this label and one after the
    // catalogue's, which the PDF comparison folds away.
    EXPECT_TRUE(Contains(expectedFiles[1], u"Počet chyb v evidenčních skladech:\t\t\t1"_s));
    EXPECT_FALSE(Contains(expectedFiles[2], u"Název uzlu:"_s));
    EXPECT_FALSE(Contains(expectedFiles[2], u"Kontrola evidenčních"_s));
    EXPECT_TRUE(Contains(expectedFiles[2], u"Počet chyb v katalogu věcných prostředků:\t0"_s));
}

// The group check boxes and the removal button decide which groups are written; with nothing left in the list
// nothing runs.
TEST_P(ZepoCheckProtTest, TheGroupsLeftInTheListAreWrittenAndAnEmptyListRunsNothing)
{
    const QString other = u"Kontrola_dat_001_Cizi_uzel.rtf"_s;
    const QString storesCount = u"Počet chyb v evidenčních skladech:"_s;
    const QString statesCount = u"Počet chyb v účetních položkách:"_s;
    const auto pickOther = [](CZepoCheckProtPage& page) {
        auto* combo = static_cast<CZyrComboBox*>(page.GetControl(kNodeControl));
        combo->setCurrentIndex(combo->findText(u"Cizí uzel"_s));
    };
    // The store group cleared: the list and the file lose it.
    ASSERT_TRUE(Run([&](CZepoCheckProtPage& page) {
        pickOther(page);
        Click(page, kChybyEvidSklady);
    }));
    // Two of the four kinds belong to the store group, so the catalogue and the states remain, one
    // kind each.
    EXPECT_EQ(m_listed.size(), 2);
    EXPECT_EQ(Files(), QStringList{other});
    EXPECT_FALSE(Contains(other, storesCount));
    EXPECT_TRUE(Contains(other, statesCount));
    // The heading names the groups that are written, so the stores vanish from it as well.
    EXPECT_TRUE(Contains(other, u"Kontrola katalogu věcných prostředků, účetních položek"_s));
    // A single protocol has its own sentence without a count.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byl úspěšně vytvořen protokol kontroly dat !"_s});
    // The next run writes the same name; removing the file makes sure that what is read then comes
    // from that run.
    QFile::remove(m_folder.filePath(other));

    // The selected rows of the states group removed: the other groups remain, whatever kinds of them are left.
    ASSERT_TRUE(Run([&](CZepoCheckProtPage& page) {
        pickOther(page);
        // Model row 3 is the fourth row, the one kind of states, and row 1 is the second, one of
        // the two store kinds.
        page.GetList()->selectionModel()->select(page.GetList()->model()->index(3, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        page.GetList()->selectionModel()->select(page.GetList()->model()->index(1, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ZyrSendCommand(&page, kSmazatAdresata);
    }));
    EXPECT_EQ(m_listed.size(), 2);
    // The remaining rows keep the numbers they had, 1 and 3.
    EXPECT_TRUE(m_listed.first().startsWith(u"1|"_s));
    EXPECT_TRUE(m_listed.last().startsWith(u"3|"_s));
    // Still 2 although the second store kind was removed: a group is written with all its
    // differences as long as one of its kinds is in the list.
    EXPECT_TRUE(Contains(other, u"Počet chyb v evidenčních skladech:\t\t\t2"_s));
    EXPECT_FALSE(Contains(other, statesCount));
    QFile::remove(m_folder.filePath(other));

    // All cleared, then all chosen again; cleared once more, Finish finds nothing to do.
    EXPECT_FALSE(Run([&](CZepoCheckProtPage& page) {
        ZyrSendCommand(&page, kZrusitVse);
        EXPECT_EQ(page.GetRowCount(), 0);
        ZyrSendCommand(&page, kVybratVse);
        EXPECT_EQ(page.GetRowCount(), 4);
        ZyrSendCommand(&page, kZrusitVse);
    }));
    // The refusal leaves the sheet open, Run cancels it, and the command returns false.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Nebyl vybrán žádný typ chyby !"_s});
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
}

// A node that is gone writes nothing; a file that cannot be written and a cancel end the run with their messages.
TEST_P(ZepoCheckProtTest, AMissingNodeAFileThatCannotBeWrittenAndACancel)
{
    // The combo shows a GUID that names no node as it was stored.
    ASSERT_TRUE(Run([](CZepoCheckProtPage& page) {
        auto* combo = static_cast<CZyrComboBox*>(page.GetControl(kNodeControl));
        // The added entry stands for a node deleted after it had been chosen.
        combo->addItem(CNazUzluGidCb::kNotFoundPrefix + u"{zmizely}"_s);
        combo->setCurrentIndex(combo->count() - 1);
    }));
    EXPECT_TRUE(Files().isEmpty());
    // The run still succeeds; a count of 0 takes the plural sentence, as any count shown here
    // except 1 does.
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Byly úspěšně vytvořeny protokoly kontroly dat !\n\nPočet vytvořených protokolů: 0"_s});

    // The first file is in the way: a folder of its name, which no file can replace.
    const QString first = m_folder.filePath(u"Kontrola_dat_001_Cizi_uzel.rtf"_s);
    ASSERT_TRUE(QDir().mkdir(first));
    EXPECT_FALSE(Run({}));
    // One box alone: the failure at the first node stops the run and no success message follows.
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    // The operations' trail goes to the log; the user reads the sentences.
    EXPECT_TRUE(m_boxes.m_texts.first().startsWith(u"Chyba ve vytvoření kontrolního protokolu:\nNepodařilo se otevřít "
                                                   "rtf soubor: '"_s +
                                                   first))
        << m_boxes.m_texts.first().toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
    // Without this the folder would make the next run fail before its cancel could be tested.
    ASSERT_TRUE(QDir().rmdir(first));

    // Cancel asked after the first node's second group: its file is not written, nothing after it either.
    EXPECT_FALSE(Run({}, 2));
    // Each node takes three steps, so step 2 falls within the first node, and the empty folder
    // shows that its file is not written before its groups are done.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Předčasné ukončení uživatelem !"_s});
    EXPECT_TRUE(Files().isEmpty());
}

// The page as it first opens, with its list filled.
TEST_P(ZepoCheckProtTest, ThePageOpensWithAllGroupsAllNodesAndTheKinds)
{
    // The sheet is driven directly here, without the command, so AddPages has to come before
    // Start.
    CZepoCheckProtSheet sheet;
    sheet.AddPages();
    sheet.Start();
    CZepoCheckProtPage& page = sheet.m_page;
    EXPECT_EQ(static_cast<CZyrComboBox*>(page.GetControl(kNodeControl))->currentText(), CNazUzluGidCb::kAllNodesText);
    for (const int box : {kChybyEvidSklady, kChybyKatalog, kChybyUctStavy})
        EXPECT_TRUE(static_cast<QCheckBox*>(page.GetControl(box))->isChecked()) << box;
    // All four kinds are there before any command is sent, so opening the page fills the list by
    // itself.
    EXPECT_EQ(page.GetRowCount(), 4);
    EXPECT_FALSE(static_cast<QLineEdit*>(page.GetControl(kSlozkaProtokolu))->text().isEmpty());
    GrabWindow(sheet, u"8657"_s);
    ZyrSendCommand(&sheet, kCmdCancel);
}

// Parameterized tests run only once they are instantiated; this supplies the databases.
ZYR_INSTANTIATE_DATABASE_TESTS(ZepoCheckProtTest);

} // namespace ZYR_UNITY_ID
} // namespace
