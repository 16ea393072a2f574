/*
 * Exports a one-column table over means, services or resources and checks that each name cell also
 * lists the owner's parameters. SetUp stores the owners and parameters; NameCells turns a
 * recordset into a fresh document and returns the cells below the header, which the test compares
 * with fixed texts.
 */
#include "plan/generation/view/WtKpDoc.h"
#include "plan/generation/view/tests/KwTestSupport.h"
#include "plan/generation/view/word/DocMsWordColumnTextPar.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/RsSluzby.h"

namespace {
namespace ZYR_UNITY_ID {

// Parameter 32 lies in this node although its means 20 is in the test's own node, so it must be
// left out of the cell.
constexpr long kForeignNode = 900;

// Parameter types "Barva", "Hmotnost" and "Délka". Means "Deka" 20 (a colour with a note and a weight, and a
// length in a foreign node), a second "Deka" 23 (a length), "O'Brien stan" 21 (a colour) and "Lopata" 22 (none);
// service "Doprava" 1 (a colour); resource "Cisterna O'Neill" 31 (a weight).
class ParameterColumnTest : public KwTest
{
protected:
    void SetUp() override
    {
        KwTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-FOREIGN', 'Cizí')"_s.arg(kForeignNode));
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, JePosledni) VALUES (9101, 'G-T-9101', 'Barva', "
             "'91', 'A'), (9102, 'G-T-9102', 'Hmotnost', '92', 'A'), (9103, 'G-T-9103', 'Délka', '93', 'A')"_s);
        // A database from before the rule was held keeps the two means of one name.
        Exec(u"DROP INDEX UX_Prostr_NazProstr"_s);
        // Means 22 gets no parameter; its cell is the bare name without the "Parametry:" caption.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-PR-20', %1, 'Deka'), "
             "(21, 'G-PR-21', %1, 'O''Brien stan'), (22, 'G-PR-22', %1, 'Lopata'), (23, 'G-PR-23', %1, 'Deka')"_s.arg(
                 own));
        // A parameter holds either a text or a number: 1.5 is expected as "1,5" and 2 as "2". The
        // note of parameter 30 gets a line of its own starting with a dash. The value 7 of the
        // foreign node would show up as a second length.
        Exec(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText, HodnParNum, "
             "Pozn) VALUES (30, 'G-PP-30', %1, 20, 9101, 'modrá', NULL, 'vlněná'), "
             "(31, 'G-PP-31', %1, 20, 9102, NULL, 1.5, NULL), (32, 'G-PP-32', %2, 20, 9103, NULL, 7, NULL), "
             "(33, 'G-PP-33', %1, 23, 9103, NULL, 2, NULL), (34, 'G-PP-34', %1, 21, 9101, 'zelená', NULL, NULL)"_s
                 .arg(own)
                 .arg(kForeignNode));
        Exec(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby) VALUES (1, 'G-SL-1', %1, 'Doprava')"_s.arg(own));
        Exec(u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, HodnParText) VALUES "
             "(40, 'G-SP-40', %1, 1, 9101, 'žlutá')"_s.arg(own));
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
             "(31, 'G-AZ-31', %1, 1, 'Z31', 'Cisterna O''Neill')"_s.arg(own));
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParNum) VALUES "
             "(50, 'G-AP-50', %1, 31, 9102, 800)"_s.arg(own));
    }

    // The name cells of a one-column table over the recordset, in its rows' order.
    QStringList NameCells(std::unique_ptr<CZyrRecordset> owners, const QString& field,
                          CDocMsWordColumnTextPar::EKind kind)
    {
        // The method runs three times in one test; starting the office program afresh keeps
        // earlier tables out of the count below.
        m_word.word.Quit();
        m_word.word.Start(false);
        EXPECT_TRUE(m_word.word.NewDocument(QString(), QString(), true, false, false));
        CWtKpDoc table(m_word.word, nullptr);
        owners->InitializeWithoutLookups();
        // Ownership passes to the table, so the recordset has to be initialised before this line.
        table.SetRecordset(std::move(owners));
        auto column = std::make_unique<CDocMsWordColumnTextPar>(field, 0, 4000);
        // The text is built before the column is moved into the table. It receives the node and
        // the database, from which the parameters come.
        column->BuildText(kind, m_nOwnNode, CRsKp().GetDatabase());
        table.AddColumn(std::move(column));
        EXPECT_TRUE(table.Export());
        QStringList cells;
        const auto tables = Tables();
        // The count is returned as text, so the comparison in the test shows it when it fails.
        if (tables.size() != 1u)
            return {u"tables: %1"_s.arg(tables.size())};
        // Row 0 is the header.
        for (size_t row = 1; row < tables.front()->rows.size(); ++row)
            cells << CellText(tables.front()->rows[row].cells.front());
        return cells;
    }
};

TEST_P(ParameterColumnTest, TheNameCellListsTheOwnersParametersOfTheNode)
{
    auto means = std::make_unique<CRsProstr>();
    // Sorting by key fixes the expected order 20, 21, 22, 23.
    means->SetSort(u"nProstr"_s);
    // Means 20 and 23 share a name, so both cells list the colour and weight of 20 with the length
    // of 23. The lines follow the type names, not WbsTypu, which would put the weight (92) before
    // the length (93).
    const QString blanket = u"Deka//Parametry:/Barva: modrá/- vlněná//Délka: 2/Hmotnost: 1,5/"_s;
    EXPECT_EQ(NameCells(std::move(means), u"NazProstr"_s, CDocMsWordColumnTextPar::kMeans),
              (QStringList{blanket, u"O'Brien stan//Parametry:/Barva: zelená/"_s, u"Lopata"_s, blanket}))
        << "two means of one name share their parameters; none of another node; an apostrophe finds its own";

    auto services = std::make_unique<CRsSluzby>();
    EXPECT_EQ(NameCells(std::move(services), u"NazSluzby"_s, CDocMsWordColumnTextPar::kServices),
              QStringList{u"Doprava//Parametry:/Barva: žlutá/"_s});

    auto resources = std::make_unique<CRsAnZdroje>();
    EXPECT_EQ(NameCells(std::move(resources), u"NazAnZdroje"_s, CDocMsWordColumnTextPar::kResources),
              QStringList{u"Cisterna O'Neill//Parametry:/Hmotnost: 800/"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ParameterColumnTest);

} // namespace ZYR_UNITY_ID
} // namespace
