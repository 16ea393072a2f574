#include "framework/platform/PseudoNull.h"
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
        for (long kind = 0; kind <= 9; ++kind)
            Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) "
                 "VALUES (%1, 'G-ED-%1', 1, %2, '001')"_s.arg(100 + kind)
                     .arg(kind));
    }
    // The kinds of the documents the recordset lists under the condition.
    static QList<long> Kinds(CRsEvidDokl& documents, const QString& condition = QString())
    {
        documents.SetFilter(condition);
        documents.SetSort(u"nEvidDokl"_s);
        QList<long> kinds;
        EXPECT_TRUE(documents.Open());
        for (; documents.IsOpen() && !documents.IsEOF(); documents.MoveNextRow())
            kinds << documents.m_nKodEvidDokl;
        return kinds;
    }
};

using Factory = std::function<std::unique_ptr<CRsEvidDokl>()>;
template <class T> Factory Make()
{
    return [] { return std::make_unique<T>(); };
}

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
        if (c.kind != kPseudoNullLong)
            documents->SetKind(c.kind);
        EXPECT_EQ(Kinds(*documents, either), c.kinds);
    }
}

// A plain document answers by the direction given to it, else by its row's kind.
TEST_P(StockDocumentKindsTest, APlainDocumentTakesTheDirectionItIsGiven)
{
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

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentKindsTest);

} // namespace ZYR_UNITY_ID
} // namespace
