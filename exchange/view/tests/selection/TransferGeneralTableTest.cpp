/*
 * Checks the general overview's recordsets against a database with three contract links. The
 * fixture inserts the links for two nodes, and the one test runs a table of cases through
 * QelTransferGeneralTable, opens the rows and compares the keys read. The template and its title
 * are registered during static initialisation, before a test asks for the source list.
 */
#include "exchange/view/TransferGeneralTable.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The contract links of chapters, offered to the general overviews as a source list.
constexpr int kTplContracts = 9130;
// The template id is also the table code the cases pass to select this list.
constexpr SQelTemplateRow kSourceTemplates[] = {
    {.registration = EQelRegistration::ListTemplate,
     .id = kTplContracts,
     .view = u"CKpDataSmlouvyList",
     .recordset = u"CRsKpData",
     .flag = 1},
};
// The title is stored under the template's id, so both rows must use the same constant.
constexpr SZyrStringRow kSourceTitles[] = {{kTplContracts, "Smlouvy kapitol"}};

// The source list the overview offers, beside the modules the program's declarations register.
[[maybe_unused]] const bool kSourcesRegistered =
    (QelRegisterTemplateRows(kSourceTemplates, {}), ZyrAddStringTable(kSourceTitles), true);

// Three contract links of chapter 20, two of the own node and one of the other; chapter 21 is the overview.
class TransferGeneralTableTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A return from the base SetUp does not end this one, so a skipped or failed fixture has
        // to stop here before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // %1 stands for the own node and %2 for the other one. Rows that are referred to come
        // before the rows that name them: the plan, its chapters, the contracts, then the links.
        const char* rows[] = {
            "INSERT INTO Kp (nKp, gKp, NazKp, nUzlu) VALUES (7, 'k7', 'Krizový plán', %1)",
            "INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu) VALUES (20, 'g20', 'Smlouvy', 7, %1), "
            "(21, 'g21', 'Přehled', 7, %1)",
            "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy) VALUES "
            "(60, 's60', %1, 'S-1', 'Dodávky vody'), (61, 's61', %1, 'S-2', 'Servis'), (62, 's62', %2, 'S-3', 'Nákup')",
            "INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nSmlouvy) VALUES "
            "(1, 'kd1', %1, 20, 1, 60), (2, 'kd2', %1, 20, 5, 61), (3, 'kd3', %2, 20, 7, 62)",
        };
        for (const char* row : rows)
            Db().ExecuteSQL(QString::fromUtf8(row)
                                .replace(u"%1"_s, QString::number(m_nOwnNode))
                                .replace(u"%2"_s, QString::number(m_nOtherNode)));
    }
};

TEST_P(TransferGeneralTableTest, TheOverviewReadsItsSourceListUnderTheChaptersNodeChoice)
{
    // An empty node GUID leaves links 1 and 2 of the own node, while "*" adds link 3 of the other
    // node. Code 1 selects no source, so both pointers stay null.
    const struct
    {
        const char* name;
        long tableCode;
        QString nodeGuid;
        bool created;
        QStringList keys;
    } cases[] = {
        {"the chapter's own node", kTplContracts, QString(), true, {u"1"_s, u"2"_s}},
        {"every node", kTplContracts, u"*"_s, true, {u"1"_s, u"2"_s, u"3"_s}},
        {"a code that names no overview list", 1, QString(), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The overview is chapter 21 although the links belong to chapter 20: it gathers links
        // from other chapters.
        CTrWizPren::SGeneralTable table =
            QelTransferGeneralTable(Product().GetDatabase(), 21, c.tableCode, m_nOwnNode, c.nodeGuid);
        EXPECT_EQ(table.rows != nullptr, c.created);
        EXPECT_EQ(table.keys != nullptr, c.created);
        EXPECT_EQ(table.overview, c.created);
        if (!table.rows)
            continue;
        table.rows->SetMultiFetchRows(500);
        ASSERT_TRUE(table.rows->Open());
        QStringList keys;
        for (; !table.rows->IsEOF(); table.rows->MoveNextRow())
            keys << table.rows->GetFieldText(0, true, true);
        // The order of reading is not part of the expectation. Sorting as text is enough for keys
        // of one digit.
        keys.sort();
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(table.keys->GetDefaultSQL(), u"KpData"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TransferGeneralTableTest);

} // namespace ZYR_UNITY_ID
} // namespace
