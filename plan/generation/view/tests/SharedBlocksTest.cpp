/*
 * Checks the building blocks that write organisations, persons, stored texts, contacts and
 * document columns into a word document. SetUp stores the register rows, and Command() then gives
 * a command with a new empty document in m_word.word. The tests write through that command, or
 * through a table bound to the same word object, and read the result back as plain text or from
 * the document model. Command() has to run before anything is written, since it creates the
 * document that the checks look at.
 */
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/WtKpDoc.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"

namespace {
namespace ZYR_UNITY_ID {

// Organisation 11 "Obec Lhota" with activity, address and identification number; organisation 12 with an address
// of a town alone; persons 40 with titles and 41 without; contacts of organisation 11 out of their order.
class SharedBlocksTest : public WrdKpTest
{
protected:
    void SetUp() override
    {
        WrdKpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES (5, 'G-C-5', %1, 'Správa')"_s.arg(
            own));
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ctvrt, Ulice, PSC) VALUES "
             "(20, 'G-A-20', %1, 'Lhota', 'Dolní', 'Hlavní 1', '53001'), "
             "(21, 'G-A-21', %1, 'Praha', NULL, NULL, NULL)"_s.arg(own));
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy, nCinnosti, Ico, Dic) VALUES "
             "(11, 'G-O-11', %1, 'Obec Lhota', 20, 5, '00123', NULL), "
             "(12, 'G-O-12', %1, 'Město Praha', 21, NULL, NULL, NULL)"_s.arg(own));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred, TitulZa) VALUES "
             "(40, 'G-OS-40', %1, 'Jan', 'Novák', 'Ing.', 'Ph.D.'), (41, 'G-OS-41', %1, 'Eva', 'Malá', NULL, NULL)"_s
                 .arg(own));
        // The ids of the contact types are looked up by their GUIDs, so the test does not depend
        // on the numbers a database gave them.
        const QString phone =
            QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kTelefonGuid + u"'"_s).value(0);
        const QString mail =
            QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kEmailGuid + u"'"_s).value(0);
        // Contact 70 is stored first but has order number 2, and 71 has 1, so a table in order of
        // storage or of id would fail. Contact 72 belongs to organisation 12 and must stay out of
        // the table for 11.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, PopisSpoje, PorCisSpoje) VALUES "
             "(70, 'G-S-70', %1, 11, %2, '222000002', 'sekretariát', 2), "
             "(71, 'G-S-71', %1, 11, %3, 'obec@lhota.cz', NULL, 1), "
             "(72, 'G-S-72', %1, 12, %2, '111', NULL, 1)"_s.arg(own, phone, mail));
    }

    // The command on a new document, as a chapter generator finds it.
    CTrWizWrdKp& Command()
    {
        // A second call replaces the command, so a reference from an earlier call is then
        // dangling. The command is destroyed before the base fixture's m_word, which it was given
        // by pointer.
        m_command = std::make_unique<CTrWizWrdKp>(CRsKp().GetDatabase());
        m_command->SetMsWord(&m_word.word);
        m_command->SetPreviewMode(1);
        m_command->NewEmptyDocument();
        return *m_command;
    }

    std::unique_ptr<CTrWizWrdKp> m_command;
};

TEST_P(SharedBlocksTest, TheBlocksWriteTheirLinesAsTheRegistersHoldThem)
{
    // Stored once before the cases; the lambda that inserts it captures the id by value.
    const long text = StoreDocument("{\\rtf1\\ansi Text dokumentu\\par}");
    const struct
    {
        const char* name;
        std::function<void(CTrWizWrdKp&)> write;
        QString text;
    } cases[] = {
        {"an organisation: name, activity, address and the identification number alone",
         [](CTrWizWrdKp& c) { c.WriteOrganisationBlock(11, QString()); },
         u"Název:\t\tObec Lhota|Typ činnosti:\tSpráva||Adresa:\tHlavní 1|\t\t53001 Lhota - Dolní||IČ:\t\t00123||"_s},
        {"an address of a town alone", [](CTrWizWrdKp& c) { c.WriteOrganisationBlock(12, u"Město:\t"_s); },
         u"Město:\tMěsto Praha||Adresa:\t|\t\tPraha|||"_s},
        {"a person with titles",
         [](CTrWizWrdKp& c) {
             CRsOsoby person(c.GetDatabase());
             person.InitializeWithoutLookups();
             person.SetKeyFilter(40);
             // ASSERT_TRUE returns from the lambda only. If the person can't be opened, nothing is
             // written and the text comparison after the call still runs.
             ASSERT_TRUE(person.Open());
             c.WritePersonNameLine(person, u"Osoba:\t"_s, true, false);
         },
         u"Osoba:\tIng. Jan Novák Ph.D. ||"_s},
        {"a person without titles ends with one blank",
         [](CTrWizWrdKp& c) {
             CRsOsoby person(c.GetDatabase());
             person.InitializeWithoutLookups();
             person.SetKeyFilter(41);
             ASSERT_TRUE(person.Open());
             c.WritePersonNameLine(person, QString(), false, false);
         },
         u"Eva Malá ||"_s},
        {"a stored text under its caption",
         [text](CTrWizWrdKp& c) { c.InsertDocumentText(text, u"Popis:"_s, false, true); },
         u"Popis:|Text dokumentu|||"_s},
        {"no document and the null marker write nothing",
         [](CTrWizWrdKp& c) {
             // Neither call may leave even the caption "Popis:" behind; the single "|" expected is
             // the last paragraph of the empty document.
             c.InsertDocumentText(0, u"Popis:"_s, false, false);
             c.InsertDocumentText(kPseudoNullLong, u"Popis:"_s, false, false);
         },
         u"|"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Quits the word object first, because Command() starts the new document for this case on
        // the same object.
        m_word.word.Quit();
        c.write(Command());
        // Paragraph ends shown as "|"; the document's last paragraph ends the text.
        EXPECT_EQ(Text().replace(u'\r', u'|'), c.text);
    }
}

TEST_P(SharedBlocksTest, TheContactsTableListsTheContactsInTheirOrder)
{
    CTrWizWrdKp& command = Command();
    command.WriteOrgContactsTable(11);
    const CZyrDocModel& model = m_word.word.GetActiveDocument().model;
    // get_if gives null when the first body element is something other than a table, so the ASSERT
    // stops the test before the pointer is used.
    const auto* table = std::get_if<CZyrDocTable>(&model.m_sections[0].body.front());
    ASSERT_NE(table, nullptr);
    QStringList rows;
    for (const CZyrDocRow& row : table->rows) {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells)
            cells << cell.paragraphs.front().Text();
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows.size(), 3);
    // section() from field 1 drops the first cell, the type of the contact, whose name is not set
    // by this fixture. value() gives an empty string for a missing row, so a short table fails the
    // comparison without an index out of range.
    EXPECT_EQ(rows.value(1).section(u'|', 1), u"obec@lhota.cz|"_s);
    EXPECT_EQ(rows.value(2).section(u'|', 1), u"222000002|sekretariát"_s);
    EXPECT_TRUE(table->rows.front().bHeading) << "the header row repeats on every page";
    EXPECT_EQ(table->rows.front().cells.front().nShading, 10);
}

TEST_P(SharedBlocksTest, DocumentColumnsShowTheStoredTextsAndMarkARepeatedOne)
{
    const long description = StoreDocument("{\\rtf1\\ansi Popis\\par}");
    // Chapters 61 and 65 share one document and 60 gets none, which gives an empty row, a first
    // text and a repeated one.
    Exec(u"UPDATE KpObj SET nDocPopKpOb = %1 WHERE nKpObj IN (61, 65)"_s.arg(description));
    CTrWizWrdKp& command = Command();
    auto chapters = std::make_unique<CRsKpObj>(command.GetDatabase());
    chapters->InitializeWithoutLookups();
    chapters->SetFilter(u"nKpObj IN (60, 61, 65)"_s);
    // The repeat mark depends on the row before, so the order must be fixed: 61 shows "Popis" and
    // 65, right after it, shows the mark.
    chapters->SetSort(u"nKpObj"_s);
    CWtKpDoc table(m_word.word, nullptr);
    // The table takes over the recordset; chapters is null from here on.
    table.SetRecordset(std::move(chapters));
    // Only this column is told to mark repeats. The second column reads the same field without it
    // and shows "Popis" again in the last row.
    table.AddColumn(std::make_unique<CDocMsWordColumnPopText>(u"nDocPopKpOb"_s, 0, 4000))->SetRepeatMark();
    table.AddColumn(std::make_unique<CDocMsWordColumnPop>(u"nDocPopKpOb"_s, u"Popis"_s, 4000));
    ASSERT_TRUE(table.Export());
    const auto* written = std::get_if<CZyrDocTable>(&m_word.word.GetActiveDocument().model.m_sections[0].body.front());
    ASSERT_NE(written, nullptr);
    QStringList rows;
    for (const CZyrDocRow& row : written->rows) {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells) {
            QStringList paragraphs;
            // Joining with "/" makes extra paragraphs visible: a leftover empty one at the end
            // would read "Popis/".
            for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                paragraphs << paragraph.Text();
            cells << paragraphs.join(u'/');
        }
        rows << cells.join(u'|');
    }
    // No document leaves the cells empty; the rich text keeps its paragraph without the last one.
    EXPECT_EQ(rows, (QStringList{u"|Popis"_s, u"|"_s, u"Popis|Popis"_s, u"- \" -|Popis"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(SharedBlocksTest);

} // namespace ZYR_UNITY_ID
} // namespace
