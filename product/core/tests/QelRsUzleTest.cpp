/*
 * Tests the node table on a seeded product database: the single own node that a fresh database
 * holds, and the designation text computed from a node's code. The fixture runs in the product's
 * global context, so QelGetParam and the database can be compared with each other. The second test
 * adds nodes of its own beside the seeded one and reads them row by row and in bulk.
 */
#include "product/core/QelRsUzle.h"

#include "product/core/QelParam.h"
#include "product/core/testkit/ProductTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class QelRsUzleTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which reads the flag both to choose the ready
        // database and to install CQelParam.
        m_bProductContext = true;
        SeededProductTest::SetUp();
    }
};

TEST_P(QelRsUzleTest, AFreshDatabaseHoldsTheOwnNodeOnceWithEveryColumnOfANode)
{
    const QString columns = u"nUzlu, gUzlu, NazUzlu, EmailUzlu, PubKeyUzlu, JeSkryt, PorUzlu, NazImpSoub, DatImpSoub, "
                            "NazExpSoubDb, DatExpSoubDb, DatKontTpkv, MnoKontTpkv, ProcChybKontTpkv, ParKontTpkv, "
                            "GidImpServer, JeRidTpkv, KodUrceniTpkv, w_del, w_upd, w_osoupd, w_osoins, w_datupd, "
                            "w_datins"_s;
    // Naming the columns is a check in itself: the query fails if the table lacks one of them.
    const QStringList rows = Rows(u"SELECT "_s + columns + u" FROM Uzle"_s);
    ASSERT_EQ(rows.size(), 1);
    CQelParam* parameters = QelGetParam();
    ASSERT_TRUE(parameters);
    const QString guid = parameters->GetOwnNodeGuid();
    // 36 characters are the 32 hexadecimal digits and 4 hyphens of a GUID, so it is kept without
    // braces.
    EXPECT_EQ(guid.size(), 36);
    // The node that every title names carries the installation's name, never its GUID.
    const QStringList own = rows[0].split(u'|');
    // Guards the reads of own[2] below.
    ASSERT_GT(own.size(), 2);
    EXPECT_EQ(own.mid(0, 2), QStringList({u"1"_s, guid}));
    EXPECT_FALSE(own[2].trimmed().isEmpty());
    EXPECT_FALSE(own[2].contains(guid)) << rows[0].toStdString();
    EXPECT_EQ(parameters->GetOwnNode(), 1);
    EXPECT_EQ(CRsUzle(&ZyrDb()).GetNodeIdByGid(guid), 1);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uzle"_s), QStringList({u"1"_s}));
    EXPECT_TRUE(CRsUzle::IsOwnNode(1));
}

TEST_P(QelRsUzleTest, TheDesignationTextFollowsTheCodeInPlainAndBulkReading)
{
    struct Case
    {
        QString code;
        QString text;
    };
    // Codes 0 to 5 have a text; the values on either side of that range and NULL give an empty
    // one.
    const std::vector<Case> cases = {
        {u"0"_s, u"Je TPKV řídící"_s},
        {u"1"_s, u"Je pro PZ a ZHP"_s},
        {u"2"_s, u"Je pro QMT"_s},
        {u"3"_s, u"Je TPKV QMT řídící"_s},
        {u"4"_s, u"Je pro pobočky ZUKA"_s},
        {u"5"_s, u"Je pro manažery ZUKA"_s},
        {u"6"_s, QString()},
        {u"-1"_s, QString()},
        {u"NULL"_s, QString()},
    };
    // Keys run from 10 to 18, clear of the own node's key 1. The first arg call fills both places
    // of %1.
    for (size_t i = 0; i < cases.size(); ++i)
        Exec(
            u"INSERT INTO Uzle (nUzlu, gUzlu, KodUrceniTpkv) VALUES (%1, 'G-%1', %2)"_s.arg(i + 10).arg(cases[i].code));
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk ? "bulk" : "plain");
        CQelRsUzle nodes(&ZyrDb());
        nodes.InitializeWithoutLookups();
        if (bulk) {
            // The bulk pass names only the key and the code, so the text has to be worked out from
            // KodUrceniTpkv alone.
            nodes.SetMultiFetch(3, u"Uzle.nUzlu,Uzle.KodUrceniTpkv"_s);
            nodes.SetRowNotify(true);
        }
        // Leaves out the seeded node, and the sort by key then keeps the texts in the order of the
        // cases.
        nodes.SetFilter(u"nUzlu >= 10"_s);
        nodes.SetSort(u"nUzlu"_s);
        ASSERT_TRUE(nodes.Open());
        QStringList texts;
        for (; !nodes.IsEOF(); nodes.MoveNextRow())
            texts << nodes.GetFieldTextByName(u"varNazUrceniTpkv"_s);
        QStringList expected;
        for (const Case& c : cases)
            expected << c.text;
        EXPECT_EQ(texts, expected);
        nodes.Close();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelRsUzleTest);

} // namespace ZYR_UNITY_ID
} // namespace
