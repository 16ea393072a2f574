/*
 * Runs the two-page bulk inventory wizard as a user would and checks the Word document it writes.
 * Run types the values on the first page, goes on to the second, notes the inventories listed
 * there and finishes; the command writes into the fixture's m_word, from which Sections then reads
 * one text per sheet. Since m_word lives as long as the fixture, tests that run the wizard
 * repeatedly call Quit between runs. The refusal test drives the sheet with its own callback,
 * because Run expects to reach the second page.
 */
#include "stock/operations/view/TrWizInvent.h"

#include "framework/document/ZyrDocContent.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/operations/view/WizInventPar.h"
#include "stock/operations/view/WizInventSel.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reports/view/tests/WordPdfPages.h"
#include "stock/view/StockControlIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What the user types on the first page.
struct SBulkInput
{
    QString org;
    QString group;
    QString reference;
    QString annex;
    QString copy;
};

// The organisation "Správa rezerv" with the stores S2 and S3 (archived) in its building, and "Cizí" with
// S4; the groups "Materiál" and "Jiné". Inventories of "Materiál": 40 "Jaro" and 41 "Podzim" in S2, 42
// "Archiv" in S3, 43 "Cizí sklad" in S4; 44 "Jiná" of "Jiné" in S2. The accounting items R1 and R2 of
// the material group lie in S2.
class TrWizInventTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // The base SetUp may have skipped or failed, and its return does not end this function;
        // the inserts need a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Parents first: organisations, buildings, stores and groups, then units, goods,
        // accounting items and inventories. Jaro and Podzim carry their own reference, annex 2 and
        // copy 2, so a test can tell the typed numbers from the stored ones.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (72, 'G-O-72', %N, 'Správa rezerv'), "
                 "(73, 'G-O-73', %N, 'Cizí')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES "
                 "(80, 'G-B-80', %N, 'Sklad Jih', 72), (81, 'G-B-81', %N, 'Sklad Sever', 73)"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, JeTpkv, JeArchiv, nBudovy) "
                 "VALUES (11, 'G-ES-11', %N, 'S2', 'N', 'N', 80), (12, 'G-ES-12', %N, 'S3', 'N', 'A', 80), "
                 "(13, 'G-ES-13', %N, 'S4', 'N', 'N', 81)"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup) "
                 "VALUES (20, 'G-EI-20', %N, 'Materiál', 1), (21, 'G-EI-21', %N, 'Jiné', 1)"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
                 "(25, 'G-P-25', %N, 'Deka A', 5, 'J-1'), (26, 'G-P-26', %N, 'Deka B', 5, 'J-2')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJednPresn, CenIndex, MnoUct, MnoStav, CenUctCelk, CenStavCelk, "
                 "CenJedn) VALUES (1, 'G-A-1', %N, 1, 'R1', 'Deka 1', 25, 11, 20, 10, 3, 3, 3, 30, 30, 10), "
                 "(2, 'G-A-2', %N, 1, 'R2', 'Deka 2', 26, 11, 20, 10, 3, 2, 1, 20, 10, 10)"_s,
                 u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, nEvidInventSkup, "
                 "nEvidSkladu, CisloJednaci, PrilohaCislo, VytiskCislo) VALUES "
                 "(40, 'G-IN-40', %N, 'Jaro', 20, 11, 'CJ-7', 2, 2), "
                 "(41, 'G-IN-41', %N, 'Podzim', 20, 11, 'CJ-8', 2, 2), "
                 "(42, 'G-IN-42', %N, 'Archiv', 20, 12, NULL, NULL, NULL), "
                 "(43, 'G-IN-43', %N, 'Cizí sklad', 20, 13, NULL, NULL, NULL), "
                 "(44, 'G-IN-44', %N, 'Jiná', 21, 11, NULL, NULL, NULL)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    // Returns void so that ASSERT can be used. A failed ASSERT leaves only this function; the
    // caller goes on with the next control, and the test is marked as failed.
    static void Type(QWidget* page, int id, const QString& text)
    {
        QWidget* control = ZyrFindControl(page, id);
        ASSERT_TRUE(control) << id;
        if (auto* combo = dynamic_cast<QComboBox*>(control)) {
            // MatchFixedString ignores case, so "SPRÁVA REZERV" finds the entry "Správa rezerv".
            const int at = combo->findText(text, Qt::MatchFixedString);
            if (at >= 0)
                combo->setCurrentIndex(at);
            // Set after the index, because choosing an entry replaces the edit text; this way the
            // field keeps the spelling that was typed. Text without a matching entry stays as free
            // text, and a combo that is not editable ignores the call.
            combo->setEditText(text);
        } else if (auto* edit = dynamic_cast<QLineEdit*>(control)) {
            edit->setText(text);
        }
    }

    // The inventories the second page lists, by name.
    static QStringList Listed(CWizInventSel& page)
    {
        QStringList names;
        // A reference to the page's own row set, so the loop below moves the page's cursor and
        // leaves it past the last row. A set that is not open gives the same empty list as one
        // without rows.
        CRsEvidInvent& rows = page.GetInventories();
        if (!rows.IsOpen())
            return names;
        for (rows.MoveFirstRow(); !rows.IsEOF(); rows.MoveNextRow())
            names << rows.GetFieldTextByName(u"NazEvidInvent"_s, true);
        return names;
    }

    // Runs the bulk inventory with the first page typed as given: the list after the first visit of the
    // second page, and after going back to type the second input when one is given.
    bool Run(const SBulkInput& input, QStringList& listed, const SBulkInput* again = nullptr, bool grab = false)
    {
        // The callback gets the sheet and plays the whole dialogue; what it returns is the sheet's
        // result for the command. It captures by reference, so the listed inventories reach the
        // caller directly.
        CTrWizInvent command(nullptr, [&](CZyrPropertySheetEx& sheet) {
            sheet.Start();
            auto* par = dynamic_cast<CWizInventPar*>(sheet.GetPage(0));
            auto* sel = dynamic_cast<CWizInventSel*>(sheet.GetPage(1));
            // The lambda returns int, so an ASSERT, which returns void, would not compile; the
            // check is repeated as a plain condition to leave early.
            EXPECT_TRUE(par && sel);
            if (!par || !sel)
                return int(kCmdCancel);
            if (grab)
                GrabWindow(sheet, u"bulk-inventory-8429"_s);
            // One pass for each input. Without a second input the pointer is null and the pass is
            // skipped.
            for (const SBulkInput* typed : {&input, again}) {
                if (!typed)
                    continue;
                // True only in the second pass, where the first page must be brought back before
                // its controls are typed into.
                if (sheet.GetActivePage() == sel)
                    ZyrSendCommand(&sheet, kCmdWizBack);
                Type(par, kNazOrgInvent, typed->org);
                Type(par, kInventSkup, typed->group);
                Type(par, kCisloJednaci, typed->reference);
                Type(par, kPrilohaCisloInvent, typed->annex);
                Type(par, kVytiskCislo, typed->copy);
                ZyrSendCommand(&sheet, kCmdWizNext);
                // Reaching the second page shows that the first one accepted the values; if not,
                // the texts of the message boxes explain why.
                EXPECT_EQ(sheet.GetActivePage(), sel) << m_boxes.m_texts.join(u"|"_s).toStdString();
                // Overwritten in each pass, so after a return to the first page the caller sees
                // the list of the last visit.
                listed = Listed(*sel);
            }
            if (grab)
                GrabWindow(sheet, u"bulk-inventory-8430"_s);
            ZyrSendCommand(&sheet, kCmdWizFinish);
            const int result = sheet.GetResult();
            // If Finish was not accepted, the sheet is rejected here, and the result read before
            // that goes back to the command.
            if (result != kCmdWizFinish)
                sheet.reject();
            return result;
        });
        // Must come before Execute. The command gets a pointer to the fixture's object, so the
        // written document is still there when the command is destroyed at the end of this
        // function.
        command.SetMsWord(&m_word);
        const bool ok = command.Execute();
        // Kept in the fixture because the command is local; the tests print it when a run fails.
        m_strError = command.GetErrorText();
        return ok;
    }

    // The text of each section of the written document, simplified.
    QStringList Sections()
    {
        QStringList texts;
        // A run that printed nothing leaves no document to ask for, and the result is an empty
        // list.
        if (m_word.GetDocuments().empty())
            return texts;
        for (const CZyrDocSection& section : m_word.GetActiveDocument().model.m_sections) {
            // A section need not have a header. Where it has one, its text goes before the body,
            // so the tests need not know in which of the two a heading stands.
            QString text = section.header ? ZyrDocStoryText(*section.header) : QString();
            text += ZyrDocStoryText(section.body);
            // Paragraph ends and runs of blanks shrink to a single space, so a test can look for a
            // phrase such as "K čj. HR-1 Příloha číslo: 5" without knowing how it is split.
            texts << text.replace(u'\r', u' ').simplified();
        }
        return texts;
    }

    // Takes the PDF files of the page check and is removed together with the fixture.
    QTemporaryDir m_folder;
    CZyrMsWord m_word;
    QString m_strError;
};

// The group and the organisation, in any case, choose the inventories of stores that are not
// archived; every list gets the typed numbers, and the recapitulation one row per list.
TEST_P(TrWizInventTest, TheGroupAndOrganisationChooseTheListsPrintedWithTheTypedNumbers)
{
    const struct
    {
        const char* name;
        SBulkInput input;
        QStringList listed;
        QString heading;
    } cases[] = {
        {"organisation in other case",
         {u"SPRÁVA REZERV"_s, u"Materiál"_s, u"HR-1"_s, u"5"_s, u"3"_s},
         {u"Jaro"_s, u"Podzim"_s},
         u"K čj. HR-1 Příloha číslo: 5"_s},
        {"empty reference, default numbers",
         {u"Správa rezerv"_s, u"Materiál"_s, QString(), u"1"_s, u"1"_s},
         {u"Jaro"_s, u"Podzim"_s},
         u"Příloha číslo: 1"_s},
        {"the other group",
         {u"Správa rezerv"_s, u"Jiné"_s, u"X-9"_s, u"2"_s, u"4"_s},
         {u"Jiná"_s},
         u"K čj. X-9 Příloha číslo: 2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object is shared by all cases, so the document of the case before is dropped and
        // Sections reads the one of this run.
        m_word.Quit();
        QStringList listed;
        ASSERT_TRUE(Run(c.input, listed)) << m_strError.toStdString() << m_boxes.m_texts.join(u"|"_s).toStdString();
        EXPECT_EQ(listed, c.listed);
        const QStringList sheets = Sections();
        // One sheet for each listed inventory plus the recapitulation: Jaro and Podzim give three.
        // ASSERT, because the loop below indexes the sheets.
        ASSERT_EQ(sheets.size(), c.listed.size() + 1) << sheets.join(u"\n---\n"_s).toStdString();
        for (qsizetype i = 0; i < c.listed.size(); ++i) {
            EXPECT_TRUE(sheets[i].contains(c.heading)) << sheets[i].toStdString();
            EXPECT_TRUE(sheets[i].contains(u"Výtisk číslo: "_s + c.input.copy)) << sheets[i].toStdString();
            EXPECT_TRUE(sheets[i].contains(c.listed[i])) << sheets[i].toStdString();
            // CJ-7 is the reference stored with Jaro. It must not appear even in the case with an
            // empty reference, so the stored value does not fill in for a missing one.
            EXPECT_FALSE(sheets[i].contains(u"CJ-7"_s)) << sheets[i].toStdString();
            // The sheets are numbered through the whole document.
            EXPECT_TRUE(sheets[i].contains(u"List číslo: %1"_s.arg(i + 1))) << sheets[i].toStdString();
        }
        const QString& recap = sheets.back();
        EXPECT_TRUE(recap.contains(u"Rekapitulace skladů"_s)) << recap.toStdString();
        // With two lists the recapitulation has the rows "1. S2" and "2. S2": one row per list, so
        // the same store appears twice.
        for (qsizetype i = 1; i <= c.listed.size(); ++i)
            EXPECT_TRUE(recap.contains(u"%1. S2"_s.arg(i))) << recap.toStdString();
        // The number after the last list must not occur as a row; for two lists that is "3. S".
        EXPECT_FALSE(recap.contains(u"%1. S"_s.arg(c.listed.size() + 1))) << recap.toStdString();
        // S3 is left out as archived and S4 because its building belongs to the other
        // organisation, although both hold an inventory of "Materiál".
        EXPECT_FALSE(recap.contains(u"S3"_s) || recap.contains(u"S4"_s)) << recap.toStdString();
        // The recapitulation continues the numbering of the lists: after two lists it is sheet 3.
        EXPECT_TRUE(recap.contains(u"List číslo: %1"_s.arg(c.listed.size() + 1))) << recap.toStdString();
        // The document as the user gets it: one page per sheet, the recapitulation last.
        if (!CZyrOfficeConverter::Program().isEmpty()) {
            // Only where an office converter is installed; elsewhere the checks on the document
            // model above are all that runs.
            const QStringList pages = WordPdfPages(m_word.GetActiveDocument().model, m_folder.path(), u"bulk"_s);
            ASSERT_EQ(pages.size(), sheets.size());
            EXPECT_TRUE(pages.front().contains(c.listed.front())) << pages.front().toStdString();
            EXPECT_TRUE(pages.back().contains(u"Rekapitulace skladů"_s)) << pages.back().toStdString();
        }
    }
    // The holder row of the first page is never saved.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidInvent"_s), QStringList{u"5"_s});
}

// Going back with another group lists that group's inventories; a group without inventories leaves
// the list empty, and the run writes the recapitulation alone.
TEST_P(TrWizInventTest, BackAndAnotherGroupRefreshTheListAndNoInventoryWritesTheRecapitulationAlone)
{
    const SBulkInput first{u"Správa rezerv"_s, u"Materiál"_s, u"A"_s, u"1"_s, u"1"_s};
    const SBulkInput other{u"Správa rezerv"_s, u"Jiné"_s, u"A"_s, u"1"_s, u"1"_s};
    QStringList listed;
    ASSERT_TRUE(Run(first, listed, &other, true)) << m_strError.toStdString();
    EXPECT_EQ(listed, QStringList{u"Jiná"_s});
    // The list for "Jiná" and the recapitulation. Had the first choice been kept, Jaro and Podzim
    // would have made it three.
    EXPECT_EQ(Sections().size(), 2);

    m_word.Quit();
    // Both names exist, so the first page accepts them, but the only inventory of "Jiné" lies in
    // S2 and the only store of "Cizí" is S4: nothing meets both conditions.
    const SBulkInput none{u"Cizí"_s, u"Jiné"_s, u"A"_s, u"1"_s, u"1"_s};
    ASSERT_TRUE(Run(none, listed)) << m_strError.toStdString();
    EXPECT_TRUE(listed.isEmpty());
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains(u"Rekapitulace skladů"_s)) << sheets[0].toStdString();
}

// A missing organisation or group, or a number that is no integer, keeps the first page and
// prints nothing.
TEST_P(TrWizInventTest, TheFirstPageRefusesMissingValuesAndNonIntegerNumbers)
{
    // Each case spoils a single value and keeps the others valid, so a refusal can be traced to
    // that value.
    const struct
    {
        const char* name;
        SBulkInput input;
    } cases[] = {
        {"no organisation", {QString(), u"Materiál"_s, u"A"_s, u"1"_s, u"1"_s}},
        {"no group", {u"Správa rezerv"_s, QString(), u"A"_s, u"1"_s, u"1"_s}},
        {"annex no integer", {u"Správa rezerv"_s, u"Materiál"_s, u"A"_s, u"x"_s, u"1"_s}},
        {"copy empty", {u"Správa rezerv"_s, u"Materiál"_s, u"A"_s, u"1"_s, QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_word.Quit();
        // Starts as true, so the test also fails when the callback is never run.
        bool leftFirst = true;
        CTrWizInvent command(nullptr, [&](CZyrPropertySheetEx& sheet) {
            sheet.Start();
            QWidget* par = sheet.GetPage(0);
            // The reference is not typed, since it may be empty, as the test of the printed lists
            // shows.
            Type(par, kNazOrgInvent, c.input.org);
            Type(par, kInventSkup, c.input.group);
            Type(par, kPrilohaCisloInvent, c.input.annex);
            Type(par, kVytiskCislo, c.input.copy);
            ZyrSendCommand(&sheet, kCmdWizNext);
            // Read before reject. The sheet is rejected whether or not the page was left, so a
            // false Execute alone would not show that the first page held the user back.
            leftFirst = sheet.GetActiveIndex() != 0;
            sheet.reject();
            return sheet.GetResult();
        });
        command.SetMsWord(&m_word);
        EXPECT_FALSE(command.Execute());
        EXPECT_FALSE(leftFirst);
        EXPECT_TRUE(m_word.GetDocuments().empty());
    }
}

// Supplies the database parameters for the TEST_P cases above, which have none of their own.
ZYR_INSTANTIATE_DATABASE_TESTS(TrWizInventTest);

} // namespace ZYR_UNITY_ID
} // namespace
