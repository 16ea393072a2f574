/*
 * Checks on a filled test database which rows go when a stock document is deleted, and which rows
 * its key memo gathers. SetUp stores three documents that share some resources and means, so a
 * test can tell what is deleted from what stays because another row still names it. Held and
 * Listed turn the database and a memo into short texts that are compared whole. The cases of the
 * first test run in order on one database, each starting from what the one before it left.
 */
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "product/core/testkit/DeleteAsList.h"
#include "product/core/testkit/MemoListing.h"
#include "stock/documents/RsEvidDokl.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A receipt (200) with two items, a person, two texts and two files; a receipt order (201) whose
// items brought resources 43 (alone on means 22) and 44 (on means 21, which resource 41 of the
// receipt uses too) and name the receipt's resource 41; a receipt of another node (202).
class StockDocumentDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES "
             "(20, 'G-P-20', 1, 'Deka'), (21, 'G-P-21', 1, 'Lehátko'), (22, 'G-P-22', 1, 'Stan')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
             "(40, 'G-A-40', 1, 4, 'M40', 20), (41, 'G-A-41', 1, 4, 'M41', 21), (43, 'G-A-43', 1, 4, 'M43', 22), "
             "(44, 'G-A-44', 1, 4, 'M44', 21)"_s);
        Exec(u"INSERT INTO EvidDoc (nEvidDoc, gEvidDoc, nUzlu) VALUES "
             "(300, 'G-D-300', 1), (301, 'G-D-301', 1), (302, 'G-D-302', 1)"_s);
        Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES "
             "(310, 'G-F-310', 1, 'doklad'), (311, 'G-F-311', 1, 'certifikat'), (312, 'G-F-312', 1, 'jiny')"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidDocText, "
             "nEvidDocPozn, nSoub, nSoub2) VALUES (200, 'G-ED-200', 1, 0, '001', 300, 301, 310, 311), "
             "(201, 'G-ED-201', 1, 5, '001', NULL, NULL, NULL, NULL), "
             "(202, 'G-ED-202', 2, 0, '001', 302, NULL, 312, NULL)"_s);
        // Item 213 makes the order name resource 41, which item 211 of the receipt names too.
        // Without it, a delete that took the resources of all the order's items would still pass.
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(210, 'G-EP-210', 1, 200, 40, 1, 1), (211, 'G-EP-211', 1, 200, 41, 1, 2), "
             "(212, 'G-EP-212', 1, 201, 43, 1, 1), (213, 'G-EP-213', 1, 201, 41, 1, 1), "
             "(214, 'G-EP-214', 1, 201, 44, 1, 1), (215, 'G-EP-215', 2, 202, 40, 1, 1)"_s);
        Exec(u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, NazOsoby) VALUES "
             "(220, 'G-EO-220', 1, 200, 'Jan Novák'), (221, 'G-EO-221', 1, 201, 'Eva Malá'), "
             "(222, 'G-EO-222', 2, 202, 'Petr Bílý')"_s);
    }
    // Gives the sorted keys joined by commas, or an empty text for a table without rows. Both
    // arguments go in with one arg call, so %1 is the key column in the select list and in the
    // ordering.
    QString KeysOf(const QString& table, const QString& key)
    {
        QStringList keys;
        for (const long k : Keys(u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(key, table)))
            keys << QString::number(k);
        return keys.join(u',');
    }
    // What the database holds: documents; items; persons; texts; files; resources; means.
    QString Held()
    {
        return QStringList({KeysOf(u"EvidDokl"_s, u"nEvidDokl"_s), KeysOf(u"EvidDoklPol"_s, u"nEvidDoklPol"_s),
                            KeysOf(u"EvidDoklOsoby"_s, u"nEvidDoklOsoby"_s), KeysOf(u"EvidDoc"_s, u"nEvidDoc"_s),
                            KeysOf(u"Soub"_s, u"nSoub"_s), KeysOf(u"AnZdroje"_s, u"nAnZdroje"_s),
                            KeysOf(u"Prostr"_s, u"nProstr"_s)})
            .join(u" / "_s);
    }
    // Gives one text per table, such as EvidDoklPol:210,211. A table without keys still gives its
    // name and the colon.
    static QStringList Listed(CZyrMemoTables& memo)
    {
        return MemoListing(memo, {"EvidDokl", "EvidDoklPol", "AnZdroje", "EvidDoklOsoby"});
    }
};

// Deleting order 201 takes items 212 to 214 and resources 43 and 44, while 41 stays for item 211.
// Means 22 goes with resource 43; means 21 stays because resource 41 still points to it. Deleting
// receipt 200 then takes its items, person, texts and files but leaves resources 40 and 41, and
// the refused delete of 202 changes nothing.
TEST_P(StockDocumentDeleteTest, ADocumentGoesWithWhatItOwnsAndAnOrderWithTheResourcesOnlyItUsed)
{
    const struct
    {
        const char* what;
        // Held as a call so that the delete happens in the loop below, in the order of the cases,
        // and not while the table is built.
        std::function<QString()> remove;
        QString thrown;
        QString held;
        // The resources and means whose deletion the log keeps for the other nodes.
        QStringList logged;
    } cases[] = {
        // Resource 41 is the receipt's too, means 21 stays with it.
        {"the receipt order",
         [this] { return DeleteAsList<CRsEvidZukaNprik>(201, {}); },
         u"no exception"_s,
         u"200,202 / 210,211,215 / 220,222 / 300,301,302 / 310,311,312 / 40,41 / 20,21"_s,
         {u"G-A-43"_s, u"G-A-44"_s, u"G-P-22"_s}},
        {"the receipt",
         [this] { return DeleteAsList<CRsEvidDoklPri>(200, {}); },
         u"no exception"_s,
         u"202 / 215 / 222 / 302 / 312 / 40,41 / 20,21"_s,
         {u"G-A-43"_s, u"G-A-44"_s, u"G-P-22"_s}},
        {"another node's receipt",
         [this] { return DeleteAsList<CRsEvidDoklPri>(202, {}); },
         ZyrLoadString(kStrForeignNodeRow),
         u"202 / 215 / 222 / 302 / 312 / 40,41 / 20,21"_s,
         {u"G-A-43"_s, u"G-A-44"_s, u"G-P-22"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.remove().contains(c.thrown));
        EXPECT_EQ(Held(), c.held);
        // The second and third case expect the same three entries as the first, so neither may add
        // a resource or means to the log.
        EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE NazTabulky IN ('AnZdroje', 'Prostr') ORDER BY gDel"_s),
                  c.logged);
    }
}

// Row 201 has the kind of a receipt order, but the plain class takes only its items 212 to 214 and
// person 221. Removing resources 43 and 44 and means 22 therefore hangs on the class
// CRsEvidZukaNprik, not on the kind stored in the row.
TEST_P(StockDocumentDeleteTest, APlainDocumentsDeleteLeavesAnOrdersResources)
{
    EXPECT_EQ(DeleteAsList<CRsEvidDokl>(201, {}), u"no exception"_s);
    EXPECT_EQ(Held(), u"200,202 / 210,211,215 / 220,222 / 300,301,302 / 310,311,312 / 40,41,43,44 / 20,21,22"_s);
}

TEST_P(StockDocumentDeleteTest, TheKeyMemoAndTheExportHoldTheDocumentItsItemsTheirResourcesAndItsPersons)
{
    const QStringList receipt = {u"EvidDokl:200"_s, u"EvidDoklPol:210,211"_s, u"AnZdroje:40,41"_s,
                                 u"EvidDoklOsoby:220"_s};
    {
        CZyrMemoTables memo;
        CRsEvidDokl documents;
        documents.GetTransfer().FillPkInMemo(200, memo, -1);
        EXPECT_EQ(Listed(memo), receipt);
    }
    {
        CZyrMemoTables memo;
        CRsEvidDokl documents;
        // Without the items the memo holds the document alone: person 220 is left out too,
        // although it belongs to the document and not to an item.
        documents.SetMemoItems(false);
        documents.GetTransfer().FillPkInMemo(200, memo, -1);
        EXPECT_EQ(Listed(memo),
                  QStringList({u"EvidDokl:200"_s, u"EvidDoklPol:"_s, u"AnZdroje:"_s, u"EvidDoklOsoby:"_s}));
    }
    // The export of chosen documents gathers the same rows through the registered class.
    Product().m_bCommandLine = true;
    CZyrTransaction outer(Product().GetDatabase(), false);
    CTrWizPren command(&outer);
    CZyrMemoRecords keys;
    keys.Add(200);
    CZyrMemoTables memo;
    command.CollectDocuments(keys, memo, u"Sklad"_s);
    EXPECT_EQ(Listed(memo), receipt);
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
