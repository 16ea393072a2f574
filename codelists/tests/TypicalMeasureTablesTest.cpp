/*
 * Checks the catalogue of typical measures (TpOpa) and typical texts (TpTxt) with the tables that
 * hang on them: their order in the database's table list, the state a new row gets, and links that
 * refer twice to the same table. The fixture inserts two measures and two texts before each test,
 * and the tests use their keys as literals. Rows are saved through the recordset classes, then
 * checked with SQL or by opening the class again.
 */
#include "codelists/RsTpOpa.h"
#include "codelists/RsTpOpaPol.h"
#include "codelists/RsTpOpaVaz.h"
#include "codelists/RsTpTxt.h"
#include "codelists/RsTpTxtVaz.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Typical measures 10 "Evakuace" and 11 "Ukrytí", typical texts 20 "Vyrozumění" and 21 "Varování".
class TypicalMeasureTablesTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base only ends the base's own function, so it is tested
        // here before any SQL is run.
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The keys are written out rather than generated, because the tests refer to 10, 11, 20
        // and 21 directly.
        Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa) "
             "VALUES (10, 'O10', 1, '3.1.', 'Evakuace'), (11, 'O11', 1, '3.2.', 'Ukrytí')"_s);
        Exec(u"INSERT INTO TpTxt (nTpTxt, gTpTxt, nUzlu, IdeTpTxt, NazTpTxt) "
             "VALUES (20, 'T20', 1, 'V1', 'Vyrozumění'), (21, 'T21', 1, 'V2', 'Varování')"_s);
    }
};

// The list is one text separated by ';', and its order is kept while filtering by prefix. The
// comparison is exact, so another table starting with TpOpa or TpTxt has to be added to the
// expected names.
TEST_P(TypicalMeasureTablesTest, TheCatalogueTablesComeAfterTheTablesTheyReferTo)
{
    QStringList catalogue;
    for (const QString& table : CZyrRecordset::GetAppDatabase()->GetTableList().split(u';')) {
        if (table.startsWith(u"TpOpa"_s) || table.startsWith(u"TpTxt"_s))
            catalogue << table;
    }
    EXPECT_EQ(catalogue, (QStringList{u"TpTxt"_s, u"TpTxtVaz"_s, u"TpOpa"_s, u"TpOpaPol"_s, u"TpOpaVaz"_s}));
}

TEST_P(TypicalMeasureTablesTest, NewRowsAreValidUnlessTheyAreGivenAnotherState)
{
    struct Case
    {
        const char* table;
        // A null state leaves m_strJePlatny untouched, which is how the default is tested; an
        // empty text would be an assignment.
        std::function<bool(const char* state)> save;
    };
    const Case cases[] = {
        {"TpOpaPol",
         [this](const char* state) {
             return Save<CRsTpOpaPol>([&](CRsTpOpaPol& r) {
                 r.m_nTpOpa = 10;
                 r.m_nPorTpOpaPol = 1;
                 r.m_strTpOpaPolTxt = u"Vyhlásit evakuaci"_s;
                 if (state)
                     r.m_strJePlatny = QString::fromLatin1(state);
             });
         }},
        {"TpOpaVaz",
         [this](const char* state) {
             return Save<CRsTpOpaVaz>([&](CRsTpOpaVaz& r) {
                 r.m_nTpOpaOd = 10;
                 r.m_nTpOpaDo = 11;
                 if (state)
                     r.m_strJePlatny = QString::fromLatin1(state);
             });
         }},
        {"TpTxt",
         [this](const char* state) {
             return Save<CRsTpTxt>([&](CRsTpTxt& r) {
                 // Both runs of this case save the code V3 and both must succeed, so a cancelled
                 // row may repeat the code of a valid one.
                 r.m_strIdeTpTxt = u"V3"_s;
                 r.m_strNazTpTxt = u"Informování"_s;
                 if (state)
                     r.m_strJePlatny = QString::fromLatin1(state);
             });
         }},
        {"TpTxtVaz",
         [this](const char* state) {
             return Save<CRsTpTxtVaz>([&](CRsTpTxtVaz& r) {
                 r.m_nTpTxtOd = 20;
                 r.m_nTpTxtDo = 21;
                 if (state)
                     r.m_strJePlatny = QString::fromLatin1(state);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        ASSERT_TRUE(c.save(nullptr)) << m_strError.toStdString();
        // Copied at once, as the next Save puts its own key into m_nKey.
        const long valid = m_nKey;
        ASSERT_TRUE(c.save("N")) << m_strError.toStdString();
        const long cancelled = m_nKey;
        // The key column is 'n' followed by the table name, for example nTpOpaPol. The first arg
        // fills every %1 and the next two fill %2 and %3. The expected order relies on the second
        // row getting the higher key.
        EXPECT_EQ(
            Rows(u"SELECT n%1, JePlatny, nUzlu FROM %1 WHERE n%1 IN (%2, %3) ORDER BY n%1"_s.arg(table).arg(valid).arg(
                cancelled)),
            (QStringList{u"%1|A|1"_s.arg(valid), u"%1|N|1"_s.arg(cancelled)}));
    }
}

// The measure link runs from 11 to 10, against the key order, so ends that were swapped or read
// from one shared row would give the wrong names.
TEST_P(TypicalMeasureTablesTest, ALinkReadsBothOfItsEndsAtOnce)
{
    ASSERT_TRUE(Save<CRsTpOpaVaz>([](CRsTpOpaVaz& r) {
        r.m_nTpOpaOd = 11;
        r.m_nTpOpaDo = 10;
        r.m_nKodTpOpaVaz = 2;
    })) << m_strError.toStdString();
    ASSERT_TRUE(Save<CRsTpTxtVaz>([](CRsTpTxtVaz& r) {
        r.m_nTpTxtOd = 20;
        r.m_nTpTxtDo = 21;
    })) << m_strError.toStdString();

    // Both ends are marked before Open so that each is read with the link. No filter is set, as
    // the link saved above is the row expected first.
    CRsTpOpaVaz measures;
    measures.Initialize();
    measures.m_pTpOpaOd->SetUsed();
    measures.m_pTpOpaDo->SetUsed();
    ASSERT_TRUE(measures.Open() && !measures.IsEOF());
    EXPECT_EQ(measures.m_nKodTpOpaVaz, 2);
    EXPECT_EQ(measures.m_pTpOpaOd->m_strNazTpOpa, u"Ukrytí"_s);
    EXPECT_EQ(measures.m_pTpOpaDo->m_strNazTpOpa, u"Evakuace"_s);
    CRsTpTxtVaz texts;
    texts.Initialize();
    texts.m_pTpTxtOd->SetUsed();
    texts.m_pTpTxtDo->SetUsed();
    ASSERT_TRUE(texts.Open() && !texts.IsEOF());
    EXPECT_EQ(texts.m_pTpTxtOd->m_strNazTpTxt, u"Vyrozumění"_s);
    EXPECT_EQ(texts.m_pTpTxtDo->m_strNazTpTxt, u"Varování"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TypicalMeasureTablesTest);

} // namespace ZYR_UNITY_ID
} // namespace
