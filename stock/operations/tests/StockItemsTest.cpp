/*
 * Runs the recordsets of document items and of the links between items against a database and
 * compares what they store, copy, delete and refuse. SetUp seeds the same few rows by plain SQL
 * for each test, so the starting state does not depend on the recordsets under test. A test then
 * works through Save, DeleteUnder or DeleteAsList, or opens a recordset by hand, and mostly reads
 * the outcome back by SQL. Right after a Save, m_nKey names the saved row and m_strError holds the
 * refusal. The seeded keys stand literally in the expectations, so a changed seed row touches many
 * tests.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Documents of several kinds on means resources: a transfer (86) moves resource 40 into 41 by items
// 87 and 88 and their link 89; a receipt (80) and an issue (81) hold no items yet.
class StockItemsTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // A skip or fatal failure in the base returns only from the base method, so without this
        // check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES "
             "(20, 'G-P-20', 1, 'Deka'), (21, 'G-P-21', 1, 'Stan'), (22, 'G-P-22', 1, 'Lopata')"_s);
        // Resources 40 and 41 share means 20, resources 43 and 44 share means 22, and 42 alone has
        // means 21. The test of owned resources relies on this to tell when a means goes with its
        // resource.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
             "(40, 'G-A-40', 1, 1, 'P1', 20), (41, 'G-A-41', 1, 1, 'P2', 20), (42, 'G-A-42', 1, 1, 'P3', 21), "
             "(43, 'G-A-43', 1, 1, 'P4', 22), (44, 'G-A-44', 1, 1, 'P5', 22)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES "
             "(80, 'G-ED-80', 1, 0), (81, 'G-ED-81', 1, 1), (86, 'G-ED-86', 1, 3)"_s);
        // Znam 0 marks the outgoing item and 1 the incoming one; both carry the quantity 3, being
        // two sides of one move.
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
             "VALUES (87, 'G-EP-87', 1, 86, 40, 0, 3), (88, 'G-EP-88', 1, 86, 41, 1, 3)"_s);
        Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
             "VALUES (89, 'G-EV-89', 1, 87, 88)"_s);
    }
    // Compares only the text before the first "%" of the message template, because the rest is
    // filled in per record. The template must have text there: an empty part would be found in any
    // error.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // The sorted keys of a table, joined by ",".
    QString KeysOf(const QString& table)
    {
        // Relies on the key column being named as the table with "n" in front. A table without
        // rows gives an empty string, which equals the QString() used in the expectations.
        QStringList keys;
        for (const long key : Keys(u"SELECT n%1 FROM %1"_s.arg(table)))
            keys << QString::number(key);
        return keys.join(u',');
    }
    // A decimal as the database gives it, without trailing zeros.
    static QString Plain(QString text)
    {
        // NULL becomes an empty string, so that a case can write QString() for "no value".
        if (text == u"<NULL>"_s)
            return QString();
        // Works in place on the by-value copy. A column with nine decimals may return 0.005 as
        // 0.005000000, and both must compare equal.
        StripTrailingZeros(text);
        return text;
    }
    // Deletes the row of the key as the delete command of the master's list does.
    template <typename T> bool DeleteUnder(CZyrRecordset* master, long key, bool dependants = false)
    {
        // The master stands for the list the item is deleted from and can change the result: an
        // item deleted under a receipt keeps its resource, while one under a request may take it
        // along. Null means no such list.
        CZyrTransactionDelete remove(ZyrRecordsetClassOf<T>(), key);
        remove.SetMaster(master);
        remove.SetDeleteDependants(dependants);
        return remove.Execute();
    }
};

TEST_P(StockItemsTest, TheTablesHoldTheirColumnsAndTheDecimalsTheirScales)
{
    // Per table its lower-case column names, each numeric one with ":" and its scale, sorted.
    const auto columns = [this](const QString& table) {
        // SQLite has the scale inside the type text, the other catalogue in a column of its own,
        // so the two queries give rows of two and three parts.
        QStringList names = IsSqlite()
                                ? Rows(u"SELECT name, type FROM pragma_table_info('%1')"_s.arg(table))
                                : Rows(u"SELECT column_name, data_type, numeric_scale FROM information_schema.columns "
                                       "WHERE lower(table_name) = '%1'"_s.arg(table.toLower()));
        for (QString& name : names) {
            const QStringList parts = name.toLower().split(u'|');
            const QString type = parts.value(1);
            name = parts.value(0);
            // For SQLite a type such as "numeric(19,5)" leaves "5)" after the comma and "5" after
            // the chop, so "mno" becomes "mno:5". Elsewhere the third part is already the scale.
            if (type.startsWith(u"numeric"_s))
                name += u':' + (IsSqlite() ? type.section(u',', 1).chopped(1).trimmed() : parts.value(2));
        }
        names.sort();
        return names;
    };
    // Columns that each of the four tables must have besides its own.
    const QStringList audit = {u"nuzlu"_s,    u"w_del"_s,    u"w_upd"_s,   u"w_osoupd"_s,
                               u"w_osoins"_s, u"w_datupd"_s, u"w_datins"_s};
    const struct
    {
        QString table;
        QStringList own;
    } cases[] = {
        {u"EvidDoklPol"_s,
         {u"neviddoklpol"_s, u"geviddoklpol"_s, u"neviddokl"_s, u"nanzdroje"_s, u"znam"_s, u"plocha"_s, u"mno:5"_s,
          u"cenjednprod:9"_s, u"cencelkprod:2"_s, u"dokumentace"_s, u"ideevidplan"_s, u"typevidplan"_s}},
        {u"EvidDoklPolVaz"_s, {u"neviddoklpolvaz"_s, u"geviddoklpolvaz"_s, u"neviddoklpolod"_s, u"neviddoklpoldo"_s}},
        {u"EvidDoklOsoby"_s,
         {u"neviddoklosoby"_s, u"geviddoklosoby"_s, u"neviddokl"_s, u"porciseviddoklosoby"_s, u"nazorgstrukt1"_s,
          u"nazorgstrukt2"_s, u"nazosoby"_s, u"ideosoby"_s, u"kodspoje"_s}},
        {u"EvidDoc"_s, {u"neviddoc"_s, u"geviddoc"_s, u"datadoc"_s}},
    };
    for (const auto& c : cases) {
        QStringList expected = c.own + audit;
        // Both sides are sorted, so the order of columns in the table does not matter, while a
        // missing column, an extra one or a wrong scale does.
        expected.sort();
        EXPECT_EQ(columns(c.table), expected) << c.table.toStdString();
    }
}

TEST_P(StockItemsTest, TheUnitPriceIsRoundedAndTheTotalComputedFromTheQuantity)
{
    // The unit price keeps nine decimals: 12.3456789012 is stored as 12.345678901. Times 3 that is
    // 37.037036703, stored as 37.04. The third case shows that a half rounds up: 0.005 x 1 gives
    // 0.01. If either the price or the quantity is empty, the total is NULL, not zero.
    const struct
    {
        QString unit;
        QString quantity;
        QString storedUnit;
        QString total;
    } cases[] = {
        {u"12.3456789012"_s, u"3"_s, u"12.345678901"_s, u"37.04"_s},
        {u"12.3456789012"_s, QString(), u"12.345678901"_s, QString()},
        {u"0.005"_s, u"1"_s, u"0.005"_s, u"0.01"_s},
        {QString(), u"3"_s, QString(), QString()},
    };
    // Each case takes the next resource, 40 to 43, because a second item with the same document
    // and resource would be refused as a duplicate.
    long resource = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.toStdString() + " x " + c.quantity.toStdString());
        ASSERT_TRUE(Save<CRsEvidDoklPol>([&](CRsEvidDoklPol& item) {
            item.m_nEvidDokl = 80;
            item.m_nAnZdroje = resource++;
            item.m_strMno = c.quantity;
            item.m_strCenJednProd = c.unit;
            // A total typed by hand never stands.
            item.m_strCenCelkProd = u"999"_s;
        })) << m_strError.toStdString();
        const QStringList row =
            Rows(u"SELECT CenJednProd, CenCelkProd FROM EvidDoklPol WHERE nEvidDoklPol = %1"_s.arg(m_nKey))
                .value(0)
                .split(u'|');
        // If the row is missing, splitting the empty text gives one part, so this stops the test
        // before row[1] is read.
        ASSERT_EQ(row.size(), 2);
        EXPECT_EQ(Plain(row[0]), c.storedUnit);
        EXPECT_EQ(Plain(row[1]), c.total);
    }
}

// The form gives the item its document as the lookup it has read.
TEST_P(StockItemsTest, AnItemWithoutADirectionTakesTheOneOfItsDocument)
{
    // The last case uses document 81, whose stored kind is an issue, but empties the kind in the
    // lookup. The direction stays NULL, so it comes from the lookup in memory and not from the
    // stored row. The fourth case shows that a given direction wins over the document's.
    const struct
    {
        long document;
        long kind;
        long given;
        long direction;
    } cases[] = {
        {80, CRsEvidDokl::kReceipt, kPseudoNullLong, 1},
        {81, CRsEvidDokl::kIssue, kPseudoNullLong, 0},
        {86, CRsEvidDokl::kTransfer, kPseudoNullLong, 0},
        {81, CRsEvidDokl::kIssue, 1, 1},
        // A document of no known kind gives none.
        {81, kPseudoNullLong, kPseudoNullLong, kPseudoNullLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        ASSERT_TRUE(Save<CRsEvidDoklPol>([&](CRsEvidDoklPol& item) {
            // The direction is still empty while the fields are being filled in, so a derived one
            // is set later in the save.
            EXPECT_EQ(item.m_nZnam, kPseudoNullLong);
            item.m_pEvidDokl->m_nKodEvidDokl = c.kind;
            item.m_nEvidDokl = c.document;
            item.m_nAnZdroje = 42;
            item.m_nZnam = c.given;
        })) << m_strError.toStdString();
        const QString stored = Rows(u"SELECT Znam FROM EvidDoklPol WHERE nEvidDoklPol = %1"_s.arg(m_nKey)).value(0);
        EXPECT_EQ(stored, c.direction == kPseudoNullLong ? u"<NULL>"_s : QString::number(c.direction));
        // Three of the cases save resource 42 into document 81; without this delete the later ones
        // would fail as duplicates.
        Exec(u"DELETE FROM EvidDoklPol WHERE nEvidDoklPol = %1"_s.arg(m_nKey));
    }
}

TEST_P(StockItemsTest, EachKindOfDocumentGivesItsDirectionAndTheMovementsNone)
{
    const struct
    {
        long kind;
        long direction;
    } kinds[] = {{0, 1},
                 {1, 0},
                 {2, 1},
                 {3, 0},
                 {4, 1},
                 {5, 1},
                 {6, 1},
                 {7, 0},
                 {8, 0},
                 {9, 1},
                 {kPseudoNullLong, kPseudoNullLong}};
    for (const auto& k : kinds) {
        // The document is not opened: GetZnam answers from the kind in the field alone.
        CRsEvidDokl document;
        document.m_nKodEvidDokl = k.kind;
        EXPECT_EQ(document.GetZnam(), k.direction) << k.kind;
    }
    // The movements list receipts, issues and transfers, and give a new item no direction.
    CRsEvidDoklPoh movements;
    // Sorted, because the keys are compared as an ordered list below.
    movements.SetSort(u"nEvidDokl"_s);
    ASSERT_TRUE(movements.Open());
    QList<long> keys;
    for (; !movements.IsEOF(); movements.MoveNextRow()) {
        keys << movements.m_nEvidDokl;
        // These rows are of kinds 0, 1 and 3, for which a plain document gives 1, 0 and 0; the
        // movements recordset answers with no direction for all three.
        EXPECT_EQ(movements.GetZnam(), kPseudoNullLong);
    }
    EXPECT_EQ(keys, QList<long>({80, 81, 86}));
}

// The defaults belong to the recordset object. The item built by Save has none set and starts with
// an empty quantity; the second recordset gets them before AddNew, which puts them into the new
// row.
TEST_P(StockItemsTest, ANewItemTakesTheDefaultsOfItsForm)
{
    ASSERT_TRUE(Save<CRsEvidDoklPol>([](CRsEvidDoklPol& item) {
        EXPECT_EQ(item.m_strMno, QString());
        item.m_nEvidDokl = 81;
        item.m_nAnZdroje = 42;
    }));
    CRsEvidDoklPol items;
    items.m_strDefaultMno = u"1"_s;
    items.m_nDefaultZnam = 1;
    items.SetEmptyFilter();
    ASSERT_TRUE(items.Open());
    items.AddNew();
    EXPECT_EQ(items.m_strMno, u"1"_s);
    EXPECT_EQ(items.m_nZnam, 1);
    EXPECT_EQ(items.m_nUzlu, kOwnNode);
    // Drops the new row, as only its starting values are of interest.
    items.CancelUpdate();
}

// Changes the quantity of item 87 only and expects item 88 to follow. The update passes from the
// item to its link detail and from there into the link's target lookup.
TEST_P(StockItemsTest, TheOutgoingItemOfATransferCarriesItsIncomingItemAlong)
{
    CRsEvidDoklPol items;
    items.Initialize();
    // The detail holds the links whose nEvidDoklPolOd is the item's key. Ownership passes to
    // items, so the plain pointer is good only while items keeps the detail.
    auto* link = items.AddDetailEx(u"nEvidDoklPol"_s, u"nEvidDoklPolOd"_s, CRsEvidDoklPol::kLinkDetail,
                                   std::make_unique<CRsEvidDoklPolVaz>());
    link->Initialize();
    link->m_pEvidDoklPolDo->SetUsed();
    // The policy lets the update write into the item the lookup has found, here 88, instead of
    // only reading it.
    link->m_pEvidDoklPolDo->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    items.SetKeyFilter(87);
    ASSERT_TRUE(items.Open() && !items.IsEOF());
    // Proves that the chain has reached item 88 before anything is changed.
    ASSERT_EQ(link->m_pEvidDoklPolDo->m_nEvidDoklPol, 88);
    items.Edit();
    items.m_strMno = u"5"_s;
    ASSERT_TRUE(items.Update());
    // A database that pads to the scale returns 5.00000, so the zeros are cut off to give one
    // expectation for all.
    EXPECT_EQ(Rows(u"SELECT nEvidDoklPol, nEvidDokl, Mno FROM EvidDoklPol ORDER BY nEvidDoklPol"_s)
                  .replaceInStrings(u".00000"_s, QString()),
              QStringList({u"87|86|5"_s, u"88|86|5"_s}));
}

TEST_P(StockItemsTest, ALinkSavedWithBothItemsPutsTheTargetIntoTheSourcesDocument)
{
    // Moves the target to another document and quantity, so that both values must be copied for
    // the test to pass.
    Exec(u"UPDATE EvidDoklPol SET nEvidDokl = 80, Mno = 1 WHERE nEvidDoklPol = 88"_s);
    CRsEvidDoklPolVaz link;
    link.Initialize();
    link.m_pEvidDoklPolOd->SetUsed();
    link.m_pEvidDoklPolDo->SetUsed();
    link.m_pEvidDoklPolDo->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    link.SetKeyFilter(89);
    ASSERT_TRUE(link.Open() && !link.IsEOF());
    ASSERT_EQ(link.m_pEvidDoklPolOd->m_nEvidDokl, 86);
    link.Edit();
    // The change is made in the source lookup, not in the link's own fields. Saving the link then
    // brings document 86 and quantity 6 to item 88.
    link.m_pEvidDoklPolOd->m_strMno = u"6"_s;
    ASSERT_TRUE(link.Update());
    EXPECT_EQ(Rows(u"SELECT nEvidDokl, Mno FROM EvidDoklPol WHERE nEvidDoklPol = 88"_s)
                  .replaceInStrings(u".00000"_s, QString()),
              QStringList({u"86|6"_s}));
}

TEST_P(StockItemsTest, DeletingAnItemOfATransferTakesAlongWhatHangsOnIt)
{
    const struct
    {
        long deleted;
        QString items;
        QString links;
    } cases[] = {
        // The outgoing item takes its link and the incoming item along.
        {87, QString(), QString()},
        // The incoming item goes alone with its link; the outgoing item stays.
        {88, u"87"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        EXPECT_EQ(DeleteAsList<CRsEvidDoklPol>(c.deleted, {}), u"no exception"_s);
        EXPECT_EQ(KeysOf(u"EvidDoklPol"_s), c.items);
        EXPECT_EQ(KeysOf(u"EvidDoklPolVaz"_s), c.links);
        // The documents stay, even 86, which has lost one or both of its items.
        EXPECT_EQ(KeysOf(u"EvidDokl"_s), u"80,81,86"_s);
        // Restores the seeded pair for the next case, as item 87 may still be there. The links
        // need no delete, since both cases end with none.
        Exec(u"DELETE FROM EvidDoklPol"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
             "VALUES (87, 'G-EP-87', 1, 86, 40, 0, 3), (88, 'G-EP-88', 1, 86, 41, 1, 3)"_s);
        Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, "
             "nEvidDoklPolDo) VALUES (89, 'G-EV-89', 1, 87, 88)"_s);
    }
}

TEST_P(StockItemsTest, ALinkTakesItsTargetAlongOnlyWithItsDependantsAndNeverItsOwnSource)
{
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
         "VALUES (90, 'G-EP-90', 1, 80, 42, 1, 1)"_s);
    // Item 90 is both source and target of link 92, so deleting the target would also delete the
    // source.
    Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
         "VALUES (92, 'G-EV-92', 1, 90, 90)"_s);
    // The cases build on each other: the first leaves link 89, which the second deletes without
    // its dependants, so items 87 and 88 both stay.
    const struct
    {
        long link;
        bool dependants;
        QString items;
        QString links;
    } cases[] = {
        // A link to itself leaves its item.
        {92, true, u"87,88,90"_s, u"89"_s},
        {89, false, u"87,88,90"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_TRUE(DeleteUnder<CRsEvidDoklPolVaz>(nullptr, c.link, c.dependants));
        EXPECT_EQ(KeysOf(u"EvidDoklPol"_s), c.items);
        EXPECT_EQ(KeysOf(u"EvidDoklPolVaz"_s), c.links);
    }
    // Puts link 89 back to delete it once more, now with dependants: its target 88 goes, its
    // source 87 stays.
    Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
         "VALUES (89, 'G-EV-89', 1, 87, 88)"_s);
    EXPECT_TRUE(DeleteUnder<CRsEvidDoklPolVaz>(nullptr, 89, true));
    EXPECT_EQ(KeysOf(u"EvidDoklPol"_s), u"87,90"_s);
}

TEST_P(StockItemsTest, ASecondItemOrLinkOfTheSameRowsIsRefusedAsADuplicate)
{
    // Items 90 and 91 are free ends for the links below, so that each refused link repeats just
    // one side: 87 to 90 only the source, 91 to 88 only the target.
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
         "VALUES (90, 'G-EP-90', 1, 80, 42, 1, 1), (91, 'G-EP-91', 1, 80, 43, 1, 1)"_s);
    // Taken after the extra inserts, this is "87,88,90,91/89". The same text after the refused
    // saves shows that they left no row behind.
    const QString before = KeysOf(u"EvidDoklPol"_s) + u"/"_s + KeysOf(u"EvidDoklPolVaz"_s);
    EXPECT_FALSE(Save<CRsEvidDoklPol>([](CRsEvidDoklPol& item) {
        item.m_nEvidDokl = 86;
        item.m_nAnZdroje = 40;
        item.m_strMno = u"1"_s;
    }));
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    const struct
    {
        const char* what;
        long source;
        long target;
    } links[] = {{"a second link from the source", 87, 90}, {"a second link to the target", 91, 88}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.what);
        EXPECT_FALSE(Save<CRsEvidDoklPolVaz>([&](CRsEvidDoklPolVaz& link) {
            link.m_nEvidDoklPolOd = l.source;
            link.m_nEvidDoklPolDo = l.target;
        }));
        EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    }
    EXPECT_EQ(KeysOf(u"EvidDoklPol"_s) + u"/"_s + KeysOf(u"EvidDoklPolVaz"_s), before);
    // The same resource in another document, and a link of other items, are no duplicates.
    EXPECT_TRUE(Save<CRsEvidDoklPol>([](CRsEvidDoklPol& item) {
        item.m_nEvidDokl = 81;
        item.m_nAnZdroje = 40;
    })) << m_strError.toStdString();
    EXPECT_TRUE(Save<CRsEvidDoklPolVaz>([](CRsEvidDoklPolVaz& link) {
        link.m_nEvidDoklPolOd = 90;
        link.m_nEvidDoklPolDo = 91;
    })) << m_strError.toStdString();
}

// Keys are collected from source to target and not back: 87 brings link 89 and item 88, while 88
// brings only itself. Deleting differs here, as item 88 takes its link along.
TEST_P(StockItemsTest, TheKeyMemoOfAnOutgoingItemHoldsItsLinkAndTheIncomingItem)
{
    const struct
    {
        long item;
        QList<long> items;
        QList<long> links;
    } cases[] = {{87, {87, 88}, {89}}, {88, {88}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CZyrMemoTables memo;
        CRsEvidDoklPol items;
        items.GetTransfer().FillPkInMemo(c.item, memo, -1);
        const auto keys = [&memo](const QString& table) {
            // The memo is asked for the table first, so a table it does not hold counts as an
            // empty list.
            QList<long> sorted = memo.HasTable(table) ? memo.GetRecords(table).GetKeys() : QList<long>();
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        };
        EXPECT_EQ(keys(u"EvidDoklPol"_s), c.items);
        EXPECT_EQ(keys(u"EvidDoklPolVaz"_s), c.links);
    }
}

TEST_P(StockItemsTest, AnItemOfADocumentOwningItsResourcesTakesThemAlongUnlessUsedElsewhere)
{
    // A request (95) brought resources 42 and 43 with its items; 44 shares the means row of 43, and
    // a receipt's item (99) keeps resource 40 of item 98 in use.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES (95, 'G-ED-95', 1, 4)"_s);
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
         "(96, 'G-EP-96', 1, 95, 42, 1, 1), (97, 'G-EP-97', 1, 95, 43, 1, 1), (98, 'G-EP-98', 1, 95, 40, 1, 1)"_s);
    CRsEvidZukaPoz request;
    CRsEvidDoklPri receipt;
    // The cases build on each other. Item 97 takes resource 43 along, but means 22 stays because
    // resource 44 uses it. Item 98 leaves resource 40, which item 87 of the transfer still uses.
    const struct
    {
        CZyrRecordset* master;
        long item;
        QString resources;
        QString means;
    } cases[] = {
        // Not the receipt's own: its resource stays.
        {&receipt, 96, u"40,41,42,43,44"_s, u"20,21,22"_s},
        {&request, 97, u"40,41,42,44"_s, u"20,21,22"_s},
        {&request, 98, u"40,41,42,44"_s, u"20,21,22"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(DeleteUnder<CRsEvidDoklPol>(c.master, c.item));
        EXPECT_EQ(Keys(u"SELECT nEvidDoklPol FROM EvidDoklPol WHERE nEvidDoklPol = %1"_s.arg(c.item)), QList<long>());
        EXPECT_EQ(KeysOf(u"AnZdroje"_s), c.resources);
        EXPECT_EQ(KeysOf(u"Prostr"_s), c.means);
    }
    // The first case deleted item 96 but kept resource 42, so the item can be inserted again.
    // Under the request, resource 42 now goes, and means 21 with it, since no other resource uses
    // that means.
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
         "(96, 'G-EP-96', 1, 95, 42, 1, 1)"_s);
    EXPECT_TRUE(DeleteUnder<CRsEvidDoklPol>(&request, 96));
    EXPECT_EQ(KeysOf(u"AnZdroje"_s), u"40,41,44"_s);
    EXPECT_EQ(KeysOf(u"Prostr"_s), u"20,22"_s);
}

TEST_P(StockItemsTest, AListRoundsTheUnitQuantitiesAsTheMeansAsksAndAFormShowsFiveDecimals)
{
    // With the quantity 8 set below, the first factor gives 8 x 0.333333 = 2.666664 and the second
    // 8 x 2.5 = 20. The flag 'A' asks for rounding, so the list shows 3 for the first.
    Exec(u"UPDATE Prostr SET KoefMJPom = 0.333333, JeZaokrMJPom = 'A', KoefMJMan = 2.5, JeZaokrMJMan = 'N' "
         "WHERE nProstr = 20"_s);
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, KodSkladu) VALUES (30, 'G-S-30', 1, 'Hala', 2)"_s);
    Exec(u"UPDATE AnZdroje SET nSkladu = 30, CenJednPresn = 1.255 WHERE nAnZdroje = 40"_s);
    Exec(u"UPDATE EvidDokl SET KodDuvodu = 13 WHERE nEvidDokl = 86"_s);
    Exec(u"UPDATE EvidDoklPol SET Mno = 8 WHERE nEvidDoklPol = 87"_s);
    CRsEvidDoklPol list;
    list.Initialize();
    list.m_pEvidDokl->SetUsed();
    list.m_pAnZdroje->SetUsed();
    list.m_pAnZdroje->m_pProstr->SetUsed();
    list.m_pAnZdroje->m_pSklady->SetUsed();
    list.SetFilter(u"EvidDoklPol.nEvidDoklPol = 87"_s);
    // Names the columns behind the four calculated values: quantity, factors, rounding flags, and
    // the codes of store and reason.
    list.SetMultiFetch(10, u"EvidDoklPol.Mno, Prostr.KoefMJPom, Prostr.KoefMJMan, Prostr.JeZaokrMJPom, "
                           "Prostr.JeZaokrMJMan, Sklady.KodSkladu, EvidDokl.KodDuvodu"_s);
    EXPECT_EQ(ListRows(list, {u"varMnoPom"_s, u"varMnoMan"_s, u"varKodSkladu"_s, u"varKodDuvodu"_s}),
              QStringList({u"3|20|Volná plocha nekrytá|Meziskladový přesun"_s}));
    // The same item read as a single record. The rounding flag has no effect here: 2.666664 shows
    // as 2.66666.
    CRsEvidDoklPol form;
    form.Initialize();
    form.m_pAnZdroje->SetUsed();
    form.m_pAnZdroje->m_pProstr->SetUsed();
    form.SetKeyFilter(87);
    ASSERT_TRUE(form.Open() && !form.IsEOF());
    EXPECT_EQ(form.m_varMnoPom, u"2.66666"_s);
    EXPECT_EQ(form.m_varMnoMan, u"20.00000"_s);
    // The total comes from the resource's price and the item's quantity: 1.255 x 8 = 10.04.
    EXPECT_EQ(form.m_varCenCelk, u"10.04"_s);
    // The means has no type, so no character either.
    EXPECT_EQ(form.m_varNazChar, QString());
}

// Parameterised tests run only once they are instantiated; this supplies the databases as the
// parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(StockItemsTest);

} // namespace ZYR_UNITY_ID
} // namespace
