/*
 * Drives the form of a stored handover protocol and the form that adds a new one against a seeded
 * test database, and judges them by what they leave behind: table rows, message boxes, opened
 * templates and opened urls. SetUp seeds rows with fixed keys, Open or OpenPosted shows a form, a
 * test sets texts or sends commands, and Rows or the recorders give the result. Recorded boxes and
 * urls pile up during a test, so they are cleared just before the step under check. A command that
 * opens a modal window is answered by a zero timer queued beforehand.
 */
#include "stock/documents/view/EvidDoklPreForm.h"

#include "framework/document/ZyrDocContent.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "stock/documents/view/tests/StockDocumentFormTest.h"
#include "stock/operations/view/EvidVydToPrePage.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store S1, group G1, the means "Deka" and account item R1 "Deky" of S1 and G1. Protocol 100 "001"
// of the own node is posted and keeps a pdf, its item takes R1; receipt 101 "007" numbers another
// series.
class EvidDoklPreFormTest : public StockDocumentFormTest
{
protected:
    void SetUp() override
    {
        StockDocumentFormTest::SetUp();
        // A skip or a fatal failure in the base ends just the base's SetUp, so this one has to
        // stop by itself before it seeds anything.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows that are pointed to come before the rows that point to them: the account item names
        // means, store and group, the document names store and file, the document item names both
        // document and account item. QString::replace changes its string in place, so it works on
        // a copy of the constant list element.
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %1, 'S1')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                 "(20, 'G-EI-20', %1, 'G1')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'J-1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, CenIndex) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 25, 10, 20, 12.5, 12.5, 1)"_s,
                 u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub) VALUES (50, 'G-S-50', %1, 'pdf', 8)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, "
                 "nEvidSkladu, nSoub) VALUES (100, 'G-ED-100', %1, 2, '001', 'A', 10, 50), "
                 "(101, 'G-ED-101', %1, 0, '007', NULL, 10, NULL)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 2)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, QString::number(m_nOwnNode)));
        // Returning true reports the url as opened, so the form goes on as if a viewer had started
        // while the test keeps the url.
        QelSetUrlOpener([this](const QUrl& url) {
            m_urls << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is taken out while the fixture still exists.
        QelSetUrlOpener({});
        StockDocumentFormTest::TearDown();
    }
    // The current node is set before the form is built, because new records and the pickers go by
    // it. The recordset type is fixed to the protocol's; the form type and its template have to be
    // passed as a matching pair.
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsEvidDoklPre>(new Form, templateId, filter);
    }
    CEvidDoklPreForm* OpenPosted()
    {
        return Open<CEvidDoklPreForm>(kTplEvidDoklPreForm, u"EvidDokl.nEvidDokl = 100"_s);
    }
    // Hides the base's method of the same name, hence the qualified call. Buttons outside this
    // list go unnoticed, and expected captions are written in the order of these ids.
    static QStringList Shown(CEvidDoklForm& form)
    {
        return StockDocumentFormTest::Shown(form, {kPolozkyZVydejky, kPolozkyZPrijemky, kPolozkyZPrevodky,
                                                   kWordProtokol, kInsertPdf, kShowPdf, kRemovePdf, kOdeslatData,
                                                   kPromitnoutNaStav, kOdstranitZeStavu});
    }
    // Joined for failure output: when a form does not open or save, the boxes it showed usually
    // tell the reason.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    // Filled by the opener that SetUp installs.
    QList<QUrl> m_urls;
};

// The item row is left alone here. It must neither block the save nor ask for a quantity.
TEST_P(EvidDoklPreFormTest, ANewProtocolIsNumberedInItsSeriesAndAnEmptyItemSaves)
{
    auto* form = Open<CEvidDoklPreFormAdd>(kTplEvidDoklPreFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    // No quantity is proposed on a protocol, whereas a new receipt starts with 1.
    EXPECT_EQ(Text(form, kMnoProstr), QString());
    ZyrSetWindowText(form->GetControl(kNazOrg6), u"Dopravce s.r.o."_s);
    ZyrSetWindowText(form->GetControl(kNazMista), u"Sklad Brno"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The highest protocol is 001, so the new one gets 002. Were the receipt 007 counted in the
    // same series, the number would be 008.
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl, KodEvidDokl, NazOrg6, NazMista FROM EvidDokl "
                   "WHERE nEvidDokl NOT IN (100, 101)"_s),
              QStringList{u"002|2|Dopravce s.r.o.|Sklad Brno"_s});
    Grab(*form, u"1059"_s);
}

// Documentation typed or an account item picked turns the row into an item, and an item needs a
// quantity. Documentation with quantity 2 saves although no account item is picked.
TEST_P(EvidDoklPreFormTest, AnItemNeedsItsNameAndQuantityOnlyOnceItHoldsSomething)
{
    const QString noQuantity = u"Pole \"Množství\" není vyplněné !"_s;
    const struct
    {
        const char* title;
        // Key of the account item to pick, 0 for none.
        long picked;
        QString documentation;
        QString quantity;
        // The one box expected from a refused save; empty means that the save must succeed.
        QString refusal;
    } cases[] = {
        {"documentation only", 0, u"Návod"_s, QString(), noQuantity},
        {"documentation with its quantity", 0, u"Návod"_s, u"2"_s, QString()},
        {"a picked account item without quantity", 30, QString(), QString(), noQuantity},
        {"a picked account item with its quantity", 30, QString(), u"3"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Brings the tables back to the seeded rows for each case, items before the documents they
        // belong to.
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl NOT IN (100, 101)"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl NOT IN (100, 101)"_s);
        auto* form = Open<CEvidDoklPreFormAdd>(kTplEvidDoklPreFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        if (c.picked) {
            ASSERT_TRUE(Pick(*form, c.picked));
        }
        ZyrSetWindowText(form->GetControl(kDokumentacePol), c.documentation);
        ZyrSetWindowText(form->GetControl(kMnoProstr), c.quantity);
        m_boxes.m_texts.clear();
        const bool saved = form->SaveRecord();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(saved) << Boxes().toStdString();
            // Two protocols are the seeded 100 and the new one; document 101 has code 0 and is not
            // counted.
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE KodEvidDokl = 2"_s), QStringList{u"2"_s});
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.refusal});
            // The refused save must leave no header behind either: documents 100 and 101 and the
            // item 200 are still all there is.
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"2"_s});
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"1"_s});
        }
        form->window()->close();
    }
}

// The picker opens the list of persons with a filter made from the texts typed beside it. Person
// 73 fits "nov" and organisation 61 but belongs to the other node, so no case expects it.
TEST_P(EvidDoklPreFormTest, ThePersonPickerKeepsToTheNodeAndTheTypedOrganisation)
{
    const QString own = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (60, 'G-O-60', %1, 'Sklad O''Brien'), "
                    "(61, 'G-O-61', %1, 'Obec Brno')"_s.arg(own));
    // The first arg fills %1 with the own node, the second fills %2 with the other node.
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES "
                    "(70, 'G-OS-70', %1, 60, 'Novák'), (71, 'G-OS-71', %1, 61, 'Nováková'), "
                    "(72, 'G-OS-72', %1, 61, 'Dvořák'), (73, 'G-OS-73', %2, 61, 'Novotný')"_s.arg(own)
                        .arg(m_nOtherNode));
    auto* form = Open<CEvidDoklPreFormAdd>(kTplEvidDoklPreFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    const struct
    {
        int organisation;
        int person;
        int picker;
        QString typedOrganisation;
        QString typedPerson;
        // Expected surnames in sorted order. "nov" without an organisation gives Novák and
        // Nováková; "obec brno" without a surname gives the two persons of organisation 61 in the
        // own node. An unknown organisation gives nobody instead of being ignored, and an
        // apostrophe in either text is searched as a plain character.
        QStringList surnames;
    } cases[] = {
        {kNazOrgOss, kNazOsoby1, kPickNazOsoby1, QString(), u"nov"_s, {u"Novák"_s, u"Nováková"_s}},
        {kNazOrg2, kNazOsoby2, kPickNazOsoby2, u"obec brno"_s, QString(), {u"Dvořák"_s, u"Nováková"_s}},
        {kNazOrg6, kNazOsoby6, kPickNazOsoby6, u"sklad o'brien"_s, u"NOV"_s, {u"Novák"_s}},
        {kNazOrg6, kNazOsoby6, kPickNazOsoby6, u"Neznámá"_s, QString(), {}},
        {kNazOrgOss, kNazOsoby1, kPickNazOsoby1, QString(), u"x' OR 'a' = 'a"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picker << " " << c.typedOrganisation.toStdString() << " "
                                        << c.typedPerson.toStdString());
        ZyrSetWindowText(form->GetControl(c.organisation), c.typedOrganisation);
        ZyrSetWindowText(form->GetControl(c.person), c.typedPerson);
        // A new recorder for each case, made before the command is sent, so that it holds this
        // case's opening alone.
        COpenRecorder recorder;
        ZyrSendCommand(form, c.picker);
        // Exactly one opening is required here, which also guarantees the element 0 read below.
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplOsobyList});
        // The recorded filter is a bare condition, so it is tried in a query of the test's own.
        // Org is joined because the condition may name the organisation's columns.
        QStringList surnames = Rows(u"SELECT Osoby.Prijmeni FROM Osoby LEFT JOIN Org ON Org.nOrg = Osoby.nOrg "
                                    "WHERE "_s +
                                    recorder.m_opened[0].Filter());
        // The query sets no order, so the rows are sorted before the comparison.
        surnames.sort();
        EXPECT_EQ(surnames, c.surnames);
    }
}

// Both place fields have a picker of their own over the same list of buildings. Hala Sever belongs
// to the other node and stays out even for "hala".
TEST_P(EvidDoklPreFormTest, ThePlacePickerOffersTheNodesBuildingsByName)
{
    Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES "
                    "(80, 'G-B-80', %1, 'Hala O''Neil'), (81, 'G-B-81', %1, 'Sklad Jih'), "
                    "(82, 'G-B-82', %2, 'Hala Sever')"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    auto* form = Open<CEvidDoklPreFormAdd>(kTplEvidDoklPreFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    const struct
    {
        int place;
        int picker;
        QString typed;
        // "o'n" finds Hala O'Neil from the middle of its name and regardless of case; an empty
        // text offers both buildings of the node.
        QStringList names;
    } cases[] = {
        {kNazMista, kPickBudovy, u"hala"_s, {u"Hala O'Neil"_s}},
        {kNazMista2, kPickNazMista2, u"o'n"_s, {u"Hala O'Neil"_s}},
        {kNazMista2, kPickNazMista2, QString(), {u"Hala O'Neil"_s, u"Sklad Jih"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ZyrSetWindowText(form->GetControl(c.place), c.typed);
        COpenRecorder recorder;
        ZyrSendCommand(form, c.picker);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplBudovyList});
        QStringList names = Rows(u"SELECT NazBudovy FROM Budovy WHERE "_s + recorder.m_opened[0].Filter());
        names.sort();
        EXPECT_EQ(names, c.names);
    }
}

// Posting locks what has gone into the stock, the item fields, while the number, organisation and
// place of the header stay open to correction.
TEST_P(EvidDoklPreFormTest, APostedProtocolLocksItsItemsButNotItsHeader)
{
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(form->IsPosted());
    for (const auto& [id, locked] :
         {std::pair{kIdeAnZdroje, true}, std::pair{kNazAnZdroje, true}, std::pair{kMnoProstr, true},
          std::pair{kIdeEvidDokl, false}, std::pair{kNazOrgOss, false}, std::pair{kNazMista, false}}) {
        SCOPED_TRACE(id);
        // A locked field is read-only rather than disabled, so the edit control itself has to be
        // asked.
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->isReadOnly(), locked);
    }
    EXPECT_TRUE(form->GetControl(kInventSkup)->isEnabled());
    EXPECT_TRUE(form->GetControl(kIdeEvidUdal)->isEnabled());
    EXPECT_FALSE(form->CanDelete());
    // Document 100 has its pdf, so showing and removing are offered and inserting is not. Neither
    // button for changing the posting appears on this posted protocol.
    EXPECT_EQ(Shown(*form), (QStringList{u"Přidat položky z výdejky"_s, u"Přidat položky z příjemky"_s,
                                         u"Přidat položky z převodky"_s, u"Vytvořit doc dokument předávací protokol"_s,
                                         u"Zobrazit pdf dokument"_s, u"Odstranit pdf dokument"_s, u"Odeslat data"_s}));
    // The 1 is the protocol's stored item, 200.
    ExpectNoFurtherItem(*form, 1);
    Grab(*form, u"1058"_s);
}

// The test sends no save of its own: the changed reason can reach the table and the document
// through the Word command alone.
TEST_P(EvidDoklPreFormTest, TheWordButtonSavesFirstAndWritesTheProtocol)
{
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(form->BeginEdit());
    ZyrSetWindowText(form->GetControl(kNazDuvodu), u"Cvičení"_s);
    m_boxes.m_texts.clear();
    CZyrMsWord& word = GetWord();
    // Quits Word also when an ASSERT below leaves the test early.
    const auto quit = qScopeGuard([&word] { word.Quit(); });
    ZyrSendCommand(form, kWordProtokol);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT NazDuvodu FROM EvidDokl WHERE nEvidDokl = 100"_s), QStringList{u"Cvičení"_s});
    ASSERT_FALSE(word.GetDocuments().empty()) << Boxes().toStdString();
    const QString text = ZyrDocStoryText(word.GetActiveDocument().model.m_sections.front().body);
    EXPECT_TRUE(text.contains(u"PROTOKOL O PŘEDÁNÍ A PŘEVZETÍ VĚCI"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Důvod:\t\t\tCvičení\r"_s)) << "the saved reason is written";
    // Deka is the name of the means; the account item taken by the protocol is called Deky. The
    // document therefore has to follow the item to its means.
    EXPECT_TRUE(text.contains(u"Předmět předání:\tDeka\r"_s)) << text.toStdString();
}

// The fill buttons save the protocol first, add the document typed on their page and show the
// protocol as it is then.
TEST_P(EvidDoklPreFormTest, TheFillButtonsSaveFirstAddTheTypedDocumentAndReadTheProtocolAgain)
{
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(form->BeginEdit());
    ZyrSetWindowText(form->GetControl(kNazDuvodu), u"Převzetí"_s);
    // They save the typing first, so they stand while the protocol is edited.
    const QStringList shown = Shown(*form);
    for (const QString& fill :
         {u"Přidat položky z výdejky"_s, u"Přidat položky z příjemky"_s, u"Přidat položky z převodky"_s})
        EXPECT_TRUE(shown.contains(fill)) << fill.toStdString();
    m_boxes.m_texts.clear();
    QString title;
    // The wizard runs its own event loop inside the command sent below, so this code has to be
    // queued first. It runs while that command is still waiting, which keeps the captured title
    // alive. An ASSERT in here leaves just the lambda, not the test.
    QTimer::singleShot(0, CaseObject(), [&] {
        CZyrPropertySheetEx* sheet = nullptr;
        // The top-level widgets include hidden windows and the form's own window, so type and
        // visibility are both checked.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shown = dynamic_cast<CZyrPropertySheetEx*>(window); shown && shown->isVisible())
                sheet = shown;
        }
        ASSERT_NE(sheet, nullptr);
        auto* page = FindChildOfClass<CEvidVydToPrePage>(sheet);
        ASSERT_NE(page, nullptr);
        // The page class serves several kinds of source document; its label tells which kind the
        // pressed button chose.
        title = page->GetVariant().label;
        // The number of the seeded receipt 101.
        ZyrSetWindowText(ZyrFindControl(page, kIdeEvidDokl), u"007"_s);
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
    ZyrSendCommand(form, kPolozkyZPrijemky);
    EXPECT_EQ(title, u"Ident. příjmu:"_s);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Příjem byl úspěšně přidán do předávacího protokolu!"_s});
    // The header came from the receipt over the saved reason; the form shows it.
    EXPECT_EQ(Rows(u"SELECT IdeDud, NazDuvodu, nEvidSkladu FROM EvidDokl WHERE nEvidDokl = 100"_s),
              QStringList{u"007|<NULL>|10"_s});
    // Filled from the receipt in the database, so the form can show it only after reading the
    // record again.
    EXPECT_EQ(Text(form, kIdeDud), u"007"_s);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
}

TEST_P(EvidDoklPreFormTest, TheProtocolsPdfHasNoSizeLimitAndOpensUnderItsName)
{
    // A protocol with a pdf does not offer inserting one, so the seeded file is detached first.
    Db().ExecuteSQL(u"UPDATE EvidDokl SET nSoub = NULL WHERE nEvidDokl = 100"_s);
    QTemporaryDir folder;
    // The extension is in capitals on purpose of the check at the end: the opened file must still
    // be named with a small "pdf".
    const QString path = folder.filePath(u"protokol.PDF"_s);
    QFile file(path);
    // 5 MiB are 5242880 bytes, above the 4096 KB at which the receipt's pdf is refused.
    const qint64 size = 5 * 1024 * 1024;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    file.close();
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // The file dialog blocks the insert command, so the choice is queued before it. Without a
    // dialog nothing is chosen and the length check below fails.
    QTimer::singleShot(0, CaseObject(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(path);
        // QFileDialog::accept is protected; through the base class it can be called.
        static_cast<QDialog*>(dialog)->accept();
    });
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kInsertPdf);
    EXPECT_EQ(Rows(u"SELECT Soub.DelkaSoub FROM EvidDokl JOIN Soub ON Soub.nSoub = EvidDokl.nSoub "
                   "WHERE nEvidDokl = 100"_s),
              QStringList{QString::number(size)})
        << Boxes().toStdString();
    auto& protocol = static_cast<CRsEvidDokl&>(*form->GetRecordset());
    ASSERT_NE(protocol.m_pSoub.get(), nullptr);
    // A few bytes are put straight into the loaded record, because the check below is about the
    // file's name.
    protocol.m_pSoub->m_DataSoub.SetData("%PDF-1.4");
    m_urls.clear();
    ZyrSendCommand(form, kShowPdf);
    ASSERT_EQ(m_urls.size(), 1) << Boxes().toStdString();
    // The name is built from the protocol's number 001, not from the chosen protokol.PDF.
    EXPECT_EQ(QFileInfo(m_urls[0].toLocalFile()).fileName(), u"Protokol 001.pdf"_s);
}

// TEST_P merely declares test patterns; this line supplies their parameters and makes them run.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidDoklPreFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
