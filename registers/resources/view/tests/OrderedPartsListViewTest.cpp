#include "framework/data/recordset/ZyrSelect.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The lists whose sort leads through a joined table, on rows that part it every way: without the
// joined row, of a joined row without a name, of two joined rows of one name (one of another node),
// of equal names, without a node, and of another node, which the node's list leaves out.
class OrderedPartsListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOwnNode + 1);
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Beta', %1), "
                 "(11, 'O11', 'Alfa', %1), (12, 'O12', 'Alfa', %2), (13, 'O13', NULL, %1), (14, 'O14', 'Čáp', %1)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, IdeOsoby, Prijmeni, Jmeno, nOrg, nUzlu) VALUES "
                 "(30, 'P30', 'I30', 'Novák', 'Jan', 10, %1), (31, 'P31', 'I31', 'Novák', 'Jan', 10, %1), "
                 "(32, 'P32', 'I32', 'Novák', 'Jan', NULL, %1), (33, 'P33', 'I33', 'Novák', 'Jan', NULL, NULL), "
                 "(34, 'P34', 'I34', 'Adam', 'Eva', 11, %1), (35, 'P35', 'I35', 'Adam', 'Eva', 12, %1), "
                 "(36, 'P36', 'I36', 'Zeman', NULL, 13, %1), (37, 'P37', 'I37', 'Černý', 'Petr', NULL, %1), "
                 "(38, 'P38', 'I38', 'Bílý', 'Ivo', 10, %2), (39, 'P39', 'I39', 'Dvořák', 'Karel', 11, NULL), "
                 "(40, 'P40', 'I40', 'Cibulka', 'Jan', 14, %1), (41, 'P41', 'I41', NULL, 'Xaver', 10, %1), "
                 "(42, 'P42', 'I42', 'Adam', 'Eva', NULL, NULL)"_s,
                 // Items of one name within a node, as a database from before the rule was held keeps them.
                 u"DROP INDEX UX_Prostr_NazProstr"_s,
                 u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (9001, 'T9001', 'Vybavení'), "
                 "(9002, 'T9002', 'Vybavení'), (9003, 'T9003', NULL)"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, NazProstr, nTypuProstr, JeZruseno, nUzlu) VALUES "
                 "(20, 'M20', 'Deka', 9001, 'N', %1), (21, 'M21', 'Deka', 9001, 'N', %1), "
                 "(22, 'M22', 'Deka', 9002, 'N', %1), (23, 'M23', 'Deka', NULL, 'N', %1), "
                 "(24, 'M24', 'Deka', NULL, 'N', NULL), (25, 'M25', 'Lano', 9003, 'N', %1), "
                 "(26, 'M26', 'Áčko', 9001, 'N', %2), (27, 'M27', 'Člun', 9002, 'N', NULL), "
                 "(28, 'M28', NULL, 9001, 'N', %1), (29, 'M29', 'Bedna', NULL, 'N', %1)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, own).replace(u"%2"_s, other));
    }
    // The rows of the statement with the columns of the plain one alone: the ordered parts add their sort's.
    QStringList RowsOf(const QString& statement, qsizetype columns)
    {
        QStringList rows = Rows(statement);
        for (QString& row : rows)
            row = row.section(u'|', 0, int(columns) - 1);
        return rows;
    }
    // For each sort, the list's statement as the list reads it against the plain one, every row and column.
    void ExpectPlainRows(CZyrListView& list, const QStringList& sorts)
    {
        CZyrRecordset& rows = *list.GetRecordset();
        const DbmsKind kind = ZyrDb().Kind();
        for (const QString& sort : sorts) {
            SCOPED_TRACE(sort.toStdString());
            if (!sort.isEmpty()) {
                rows.SetOrderBy(sort);
                ASSERT_TRUE(rows.Requery());
            }
            const CZyrSelect& select = rows.GetSelect();
            const QString plain = select.RenderPlain(kind);
            const QString parts = select.Render(kind);
            // PostgreSQL's plan of the plain statement serves it better.
            if (IsSqlite())
                EXPECT_NE(parts, plain) << "the sort is read as ordered parts";
            else
                EXPECT_EQ(parts, plain);
            EXPECT_EQ(rows.m_strSQL, parts);
            const QStringList expected = Rows(plain);
            ASSERT_EQ(expected.size(), m_nRows);
            EXPECT_EQ(RowsOf(parts, expected.front().count(u'|') + 1), expected);
        }
    }
    long m_nRows = 0;
};

TEST_P(OrderedPartsListViewTest, APersonsListReadsTheRowsOfThePlainStatementInItsOrder)
{
    Param().SetCurNode(m_nOwnNode);
    auto* list = new COsobyList;
    ASSERT_TRUE(Open(list, kTplOsobyList, std::make_unique<CRsOsoby>()));
    list->LoadAllRows();
    // The node's rows and those without a node, by organisation (none first), surname, name and key.
    EXPECT_EQ(Cells(*list, {u"IdeOsoby"_s}).join(u' '), u"I42 I33 I39 I37 I32 I36 I34 I35 I41 I30 I31 I40"_s);
    m_nRows = 12;
    ExpectPlainRows(*list, {QString(), u"NazOrg, Prijmeni, Jmeno"_s, u"NazOrg, Prijmeni, Jmeno DESC"_s,
                            u"NazOrg DESC, Prijmeni, Jmeno"_s});
    // A sort that begins with a column of the persons' own comes by that column's index.
    CZyrRecordset& rows = *list->GetRecordset();
    rows.SetOrderBy(u"IdeOsoby, Prijmeni, Jmeno, NazOrg"_s);
    ASSERT_TRUE(rows.Requery());
    EXPECT_EQ(rows.m_strSQL, rows.GetSelect().RenderPlain(ZyrDb().Kind()));
}

TEST_P(OrderedPartsListViewTest, TheMeansCatalogueReadsTheRowsOfThePlainStatementInItsOrder)
{
    Param().SetCurNode(m_nOwnNode);
    auto* list = new CProstrList;
    ASSERT_TRUE(Open(list, kTplProstrList, std::make_unique<CRsProstr>()));
    m_nRows = 9;
    ExpectPlainRows(*list, {QString(), u"Typy.NazTypu, Prostr.NazProstr"_s, u"Typy.NazTypu DESC, Prostr.NazProstr"_s,
                            u"Prostr.nUzlu DESC, Typy.NazTypu, Prostr.NazProstr DESC"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrderedPartsListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
