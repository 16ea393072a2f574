/*
 * Checks the exchange and expiry texts that the movement view shows beside each item row. The
 * fixture stores one receipt with three items, and AddParameter attaches parameters to the first
 * item's resource. Rows then opens a fresh view and turns each row into one string, so that a
 * whole result compares as a list.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/RsEvidDoklPohObmenyPar.h"
#include "stock/operations/RsEvidDoklPol.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kExchangeFrom = u"9B18478A-71A4-4B9B-B69A-914D437A8C14"_s;
const QString kExchangeTo = u"2CFD40F3-3628-4C79-89C3-B871870081F0"_s;
const QString kExpiry = u"F989056C-D259-4A39-8398-01BB77F69A9C"_s;

// Receipt 100 moves the accounting item R1, which has exchange parameters, then R2, which has
// none, then an item without an accounting item.
class ExchangeParameterViewTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base set-up does not end this method by itself, so it
        // is asked for before the tables are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES "
             "(40, 'G-A-40', 1, 1, 'R1'), (41, 'G-A-41', 1, 1, 'R2')"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) VALUES "
             "(100, 'G-ED-100', 1, 0, 'P1')"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
             "(200, 'G-EP-200', 1, 100, 40, 1, 1), (201, 'G-EP-201', 1, 100, 41, 1, 1), "
             "(202, 'G-EP-202', 1, 100, NULL, 1, 1)"_s);
    }
    // Attaches the parameter to resource 40, which is R1; a null note is stored as SQL NULL, and
    // the change time is the caller's, so that a test can set it against the order of the keys.
    void AddParameter(long key, const QString& type, const char* value, const char* note, const char* changed)
    {
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText, Pozn, "
             "w_datupd) VALUES (%1, 'G-PAR-%1', 1, 40, %2, '%3', %4, {ts '%5'})"_s.arg(
                 QString::number(key), QString::number(TypeKey(type)), QLatin1String(value),
                 note ? u"'"_s + QString::fromUtf8(note) + u"'"_s : u"NULL"_s, QLatin1String(changed)));
    }
    // Per item row the accounting item and the six exchange texts, joined by "|".
    QStringList Rows()
    {
        CRsEvidDoklPohObmenyPar view(&ZyrDb());
        view.Initialize();
        auto* items =
            view.AddDetail(u"nEvidDokl"_s, u"EvidDokl_nEvidDokl_Mf"_s, std::make_unique<CRsEvidDoklPol>(&ZyrDb()));
        items->Initialize();
        items->m_pAnZdroje->SetUsed();
        // The view's OnRowChanged looks up AnZdroje.nAnZdroje by name, so the key has to be in
        // this list although the test does not show it.
        view.SetMultiFetch(10, u"EvidDoklPol.nEvidDoklPol, AnZdroje.nAnZdroje, AnZdroje.IdeAnZdroje"_s);
        // Sorting by the item key fixes the order 200, 201, 202 that the expected lists rely on.
        view.SetSort(u"EvidDoklPol.nEvidDoklPol"_s);
        QStringList rows;
        EXPECT_TRUE(view.Open());
        // A failed EXPECT_TRUE does not stop the method, hence the IsOpen test in the loop.
        for (; view.IsOpen() && !view.IsEOF(); view.MoveNextRow()) {
            QStringList texts{view.GetFieldTextByName(u"AnZdroje.IdeAnZdroje"_s)};
            for (const char* column : {"varOP_ObmenaOd", "varOP_ObmenaOd_Pozn", "varOP_ObmenaDo", "varOP_ObmenaDo_Pozn",
                                       "varOP_ExpirDo", "varOP_ExpirDo_Pozn"})
                texts << view.GetFieldTextByName(QLatin1String(column));
            rows << texts.join(u'|');
        }
        return rows;
    }
};

// The parameter changed last wins for its type, an empty note clears the note; a resource without
// parameters and a row without a resource show nothing, whatever the row before showed.
TEST_P(ExchangeParameterViewTest, EachRowShowsItsResourcesLastChangedExchangeDates)
{
    // Without parameters even R1 shows its name and six empty texts, which makes six bars.
    EXPECT_EQ(Rows(), (QStringList{u"R1||||||"_s, u"R2||||||"_s, u"||||||"_s}));
    // Key 50 is lower than 51 but changed later, in June against January, so 1.1.2027 must win; an
    // order by key would give 1.1.2026.
    AddParameter(50, kExchangeTo, "1.1.2027", "druhá", "2024-06-01 00:00:00");
    AddParameter(51, kExchangeTo, "1.1.2026", "první", "2024-01-01 00:00:00");
    AddParameter(52, kExpiry, "1.1.2030", "stará", "2024-01-01 00:00:00");
    // The later expiry has no note, so the expected row ends in an empty text and not in the note
    // of key 52.
    AddParameter(53, kExpiry, "1.1.2031", nullptr, "2024-02-01 00:00:00");
    AddParameter(54, kExchangeFrom, "1.1.2025", "od", "2024-01-01 00:00:00");
    EXPECT_EQ(Rows(), (QStringList{u"R1|1.1.2025|od|1.1.2027|druhá|1.1.2031|"_s, u"R2||||||"_s, u"||||||"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExchangeParameterViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
