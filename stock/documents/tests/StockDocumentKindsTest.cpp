/*
 * Checks how the stock document classes split one table by the kind of document, and what a list
 * of them shows. SetUp stores one row of each kind with a key derived from the kind, so the kinds
 * that Kinds reads back tell exactly which rows a class or condition let through. The tables of
 * cases hold factories from Make, which give each case a fresh recordset without the filter, kind
 * or direction of the case before. The later tests cover the texts of codes, the scale of prices
 * and the internal reasons.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/documents/RsEvidDokl.h"

#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One document of every kind on the own node: the key is 100 + the kind.
class StockDocumentKindsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Kind 5 gives key 105 and G-ED-105: the first arg fills both places of %1, the second
        // fills %2. All ten rows can share the identifier 001 because each is of another kind.
        for (long kind = 0; kind <= 9; ++kind)
            Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) "
                 "VALUES (%1, 'G-ED-%1', 1, %2, '001')"_s.arg(100 + kind)
                     .arg(kind));
    }
    // The kinds of the documents the recordset lists under the condition.
    static QList<long> Kinds(CRsEvidDokl& documents, const QString& condition = QString())
    {
        // Sorting by the key also sorts by the kind, as the key is 100 plus the kind, so the
        // expected lists can be written in ascending order.
        documents.SetFilter(condition);
        documents.SetSort(u"nEvidDokl"_s);
        QList<long> kinds;
        // A function that returns a value cannot use ASSERT_TRUE, so a failed open is only
        // recorded here, and the IsOpen test in the loop keeps it from reading rows that are not
        // there.
        EXPECT_TRUE(documents.Open());
        for (; documents.IsOpen() && !documents.IsEOF(); documents.MoveNextRow())
            kinds << documents.m_nKodEvidDokl;
        return kinds;
    }
};

using Factory = std::function<std::unique_ptr<CRsEvidDokl>()>;
// The recordset is made when the factory is called, inside the loop over the cases. T has to
// derive from CRsEvidDokl for its pointer to convert to the returned one.
template <class T> Factory Make()
{
    return [] { return std::make_unique<T>(); };
}

// A class of one kind knows its direction without a row: 1 for the receipts, 0 for the issues. A
// class that lists several kinds gives kPseudoNullLong, even the orders, whose kinds 5, 7 and 9
// have 1, 0 and 1 in their own classes.
TEST_P(StockDocumentKindsTest, EachClassListsItsKindsAndGivesItsDirection)
{
    const long none = kPseudoNullLong;
    const struct
    {
        const char* what;
        Factory make;
        QList<long> kinds;
        long direction;
    } cases[] = {
        {"receipts", Make<CRsEvidDoklPri>(), {0}, 1},
        {"issues", Make<CRsEvidDoklVyd>(), {1}, 0},
        {"handover protocols", Make<CRsEvidDoklPre>(), {2}, 1},
        {"transfers", Make<CRsEvidDoklPod>(), {3}, 0},
        {"requests", Make<CRsEvidZukaPoz>(), {4}, 1},
        {"receipt orders", Make<CRsEvidZukaNprik>(), {5}, 1},
        {"receipts into the store", Make<CRsEvidZukaNaskl>(), {6}, 1},
        {"dispatch orders", Make<CRsEvidZukaVprik>(), {7}, 0},
        {"dispatches from the store", Make<CRsEvidZukaVyskl>(), {8}, 0},
        {"entry permits", Make<CRsEvidZukaPvst>(), {9}, 1},
        {"stock movements", Make<CRsEvidDoklPoh>(), {0, 1, 3}, none},
        {"store movements", Make<CRsEvidZukaPoh>(), {6, 8}, none},
        {"orders", Make<CRsEvidZukaPrik>(), {5, 7, 9}, none},
        {"every document", Make<CRsEvidDokl>(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CRsEvidDokl> documents = c.make();
        // Before any row: the class's own direction.
        EXPECT_EQ(documents->GetZnam(), c.direction);
        EXPECT_EQ(Kinds(*documents), c.kinds);
    }
}

// The kinds stay one condition against the caller's, even one of alternatives.
TEST_P(StockDocumentKindsTest, TheKindsHoldUnderACallersConditionWithAlternatives)
{
    // AND binds tighter than OR, so the kinds and this condition must each stay in one piece. For
    // the stock movements (0, 1, 3), an unbracketed join with the kinds in front would tie them to
    // key 100 only and let 105 and 109 through, giving 0, 5, 9 instead of 0. Transfers expect
    // nothing, since key 103 is not among the alternatives.
    const QString either = u"EvidDokl.nEvidDokl = 100 OR EvidDokl.nEvidDokl = 105 OR EvidDokl.nEvidDokl = 109"_s;
    const struct
    {
        const char* what;
        Factory make;
        long kind;
        QList<long> kinds;
    } cases[] = {
        {"every document", Make<CRsEvidDokl>(), kPseudoNullLong, {0, 5, 9}},
        {"one kind set on every document", Make<CRsEvidDokl>(), 5, {5}},
        {"stock movements", Make<CRsEvidDoklPoh>(), kPseudoNullLong, {0}},
        {"orders", Make<CRsEvidZukaPrik>(), kPseudoNullLong, {5, 9}},
        {"transfers", Make<CRsEvidDoklPod>(), kPseudoNullLong, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CRsEvidDokl> documents = c.make();
        // The kind has to be set before Kinds opens the recordset; it narrows the plain class from
        // 0, 5, 9 to 5.
        if (c.kind != kPseudoNullLong)
            documents->SetKind(c.kind);
        EXPECT_EQ(Kinds(*documents, either), c.kinds);
    }
}

// A plain document answers by the direction given to it, else by its row's kind.
TEST_P(StockDocumentKindsTest, APlainDocumentTakesTheDirectionItIsGiven)
{
    // The last two cases give a direction against the one the kind implies: an issue alone answers
    // 0 but is given 1, an entry permit alone answers 1 but is given 0. In both the given
    // direction wins.
    const struct
    {
        const char* what;
        long rowKind;
        long kind;
        long given;
        long direction;
    } cases[] = {
        {"nothing known", kPseudoNullLong, kPseudoNullLong, kPseudoNullLong, kPseudoNullLong},
        {"an issue's row", CRsEvidDokl::kIssue, kPseudoNullLong, kPseudoNullLong, 0},
        {"the kind set", kPseudoNullLong, CRsEvidDokl::kEntryPermit, kPseudoNullLong, 1},
        {"the direction given to an issue", CRsEvidDokl::kIssue, kPseudoNullLong, 1, 1},
        {"the direction given to an entry permit", kPseudoNullLong, CRsEvidDokl::kEntryPermit, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRsEvidDokl document;
        // The field is filled directly, without opening the recordset, so the answer rests on the
        // members alone and not on a stored row.
        document.m_nKodEvidDokl = c.rowKind;
        if (c.kind != kPseudoNullLong)
            document.SetKind(c.kind);
        if (c.given != kPseudoNullLong)
            document.SetZnam(c.given);
        EXPECT_EQ(document.GetZnam(), c.direction);
    }
    // A view of several kinds gives none, whatever its row.
    CRsEvidZukaPoh movements;
    movements.m_nKodEvidDokl = CRsEvidDokl::kReceiptIntoStore;
    EXPECT_EQ(movements.GetZnam(), kPseudoNullLong);
}

// A list shows the texts of the codes it selects; a code it leaves out shows nothing.
TEST_P(StockDocumentKindsTest, AListShowsTheTextsOfTheCodesItSelects)
{
    Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES (310, 'G-F-310', 1, 'doklad')"_s);
    // The three documents get the same codes, yet the type text differs by kind: code 1 reads
    // PP-výpůjčka on the receipt, Ú-bezúplatný převod on the issue and nothing on the transfer.
    // Document 104 gets no codes, so it shows its kind and nine empty texts.
    Exec(u"UPDATE EvidDokl SET KodEvidTypu = 1, KodDuvodu = 13, KodUkonu = 1, KodPoz = 6, KodSkladu = 2, KodCdk = 2 "
         "WHERE nEvidDokl IN (100, 101, 103)"_s);
    // The receipt has only the second file and the issue only the first, so a mix-up of varJeSoub
    // and varJeSoub2 would move the A to the wrong column.
    Exec(u"UPDATE EvidDokl SET nSoub2 = 310 WHERE nEvidDokl = 100"_s);
    Exec(u"UPDATE EvidDokl SET nSoub = 310 WHERE nEvidDokl = 101"_s);
    const QStringList shown = {u"varKodEvidDokl"_s, u"varKodEvidTypu"_s, u"varTypPohybu"_s, u"varKodDuvodu"_s,
                               u"varJeSoub"_s,      u"varJeSoub2"_s,     u"varKodUkonu"_s,  u"varKodPoz"_s,
                               u"varKodSkladu"_s,   u"varKodCdk"_s};
    const struct
    {
        const char* what;
        // What is selected decides what shows. In the second case document 100 still has its
        // second file and its kind in the database, but both texts stay empty because their
        // columns are not read.
        QString columns;
        QStringList rows;
    } cases[] = {
        {"every code",
         u"EvidDokl.KodEvidDokl, EvidDokl.KodEvidTypu, EvidDokl.KodDuvodu, EvidDokl.nSoub, EvidDokl.nSoub2, "
         "EvidDokl.KodUkonu, EvidDokl.KodPoz, EvidDokl.KodSkladu, EvidDokl.KodCdk"_s,
         {u"Příjemka|PP-výpůjčka|Příjem|Meziskladový přesun||A|Dokončeno|Povolení ke vstupu|Volná plocha nekrytá|"
          "Nezávádí se"_s,
          u"Výdejka|Ú-bezúplatný převod|Výdej|Meziskladový přesun|A||Dokončeno|Povolení ke vstupu|Volná plocha "
          "nekrytá|Nezávádí se"_s,
          u"Převodka||Převod|Meziskladový přesun|||Dokončeno|Povolení ke vstupu|Volná plocha nekrytá|Nezávádí se"_s,
          u"Požadavek OSS|||||||||"_s}},
        {"the reason and the file only",
         u"EvidDokl.KodDuvodu, EvidDokl.nSoub"_s,
         {u"|||Meziskladový přesun||||||"_s, u"|||Meziskladový přesun|A|||||"_s, u"|||Meziskladový přesun||||||"_s,
          u"|||||||||"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRsEvidDokl documents;
        documents.Initialize();
        documents.SetMultiFetch(10, c.columns);
        documents.SetFilter(u"EvidDokl.nEvidDokl IN (100, 101, 103, 104)"_s);
        documents.SetSort(u"EvidDokl.nEvidDokl"_s);
        EXPECT_EQ(ListRows(documents, shown), c.rows);
    }
}

// The items' total price a list selects shows crowns and hellers, whatever the database reports of the expression.
TEST_P(StockDocumentKindsTest, AListShowsTheItemsTotalPriceWithTwoDecimals)
{
    // The scale follows the column's name: CenCelk and CenCelkExpr get two decimals, while
    // CenJednotky keeps the digits of the same number. 1234.5678 is therefore rounded to end in 57
    // as a total and still contains 5678 as a unit price.
    CRsEvidDokl documents;
    documents.Initialize();
    documents.SetMultiFetch(10, u"EvidDokl.nEvidDokl, 1234.5678 AS CenCelk, 0.125 * 3 AS CenCelkExpr, "
                                "1234.5678 AS CenJednotky"_s);
    documents.SetFilter(u"EvidDokl.nEvidDokl = 100"_s);
    ASSERT_TRUE(documents.Open() && !documents.IsEOF());
    EXPECT_EQ(documents.GetFieldScaleByName(u"CenCelk"_s), 2);
    EXPECT_EQ(documents.GetFieldScaleByName(u"CenCelkExpr"_s), 2);
    EXPECT_NE(documents.GetFieldScaleByName(u"CenJednotky"_s), 2);
    const QString total = documents.GetFieldTextByName(u"CenCelk"_s);
    // Only the end and the absence of the longer fraction are compared, so the check does not
    // depend on the decimal or thousands separator.
    EXPECT_TRUE(total.endsWith(u"57"_s) && !total.contains(u"5678"_s)) << total.toStdString();
    const QString other = documents.GetFieldTextByName(u"CenJednotky"_s);
    EXPECT_TRUE(other.contains(u"5678"_s)) << other.toStdString();
}

// The internal reasons are told by their texts, and the condition leaves exactly their documents out.
TEST_P(StockDocumentKindsTest, TheInternalReasonsAreOtherServiceBetweenStoresAndAnErroneousDocument)
{
    QList<long> technical;
    // The loop starts below zero and includes the count itself, so values at both edges are asked
    // as well as the listed codes.
    for (long code = -1; code <= CKodDuvodu().GetCount(); ++code)
        if (CRsEvidDokl::IsTechnicalReason(code))
            technical << code;
    EXPECT_EQ(technical, QList<long>({3, 12, 13, 14}));
    EXPECT_FALSE(CRsEvidDokl::IsTechnicalReason(kPseudoNullLong));
    EXPECT_EQ(CRsEvidDokl::GetNonTechnicalReasonFilter(),
              u"(KodDuvodu <> 3 AND KodDuvodu <> 12 AND KodDuvodu <> 13 AND KodDuvodu <> 14)"_s);
    // The reasons go to documents 100 to 106 in turn. Codes 0, 4 and 16 pass the condition, which
    // leaves documents 100, 102 and 106, hence kinds 0, 2 and 6. Documents 107 to 109 have no
    // reason, and a comparison with NULL is not true, so they are not listed either.
    const long reasons[] = {0, 3, 4, 12, 13, 14, 16};
    for (long i = 0; i < long(std::size(reasons)); ++i)
        Exec(u"UPDATE EvidDokl SET KodDuvodu = %1 WHERE nEvidDokl = %2"_s.arg(reasons[i]).arg(100 + i));
    CRsEvidDokl documents;
    EXPECT_EQ(Kinds(documents, CRsEvidDokl::GetNonTechnicalReasonFilter()), QList<long>({0, 2, 6}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentKindsTest);

} // namespace ZYR_UNITY_ID
} // namespace
