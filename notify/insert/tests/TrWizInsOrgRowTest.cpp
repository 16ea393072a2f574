#include "notify/insert/TrWizInsOrgRow.h"

#include "product/core/testkit/RegisterRecordsetTest.h"

#include <memory>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The processor and solver commands on the seeded database of the own node, with the organisation "Hasiči" of the
// own node and its processor and solver "Odbor KŘ".
class TrWizInsOrgRowTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (71, 'G-ORG-71', %1, 'Hasiči')"_s.arg(kOwnNode));
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (81, 'G-ZPR-81', %1, 71, 'Odbor KŘ')"_s.arg(
            kOwnNode));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (91, 'G-RES-91', %1, 71, 'Odbor KŘ')"_s.arg(
            kOwnNode));
    }
    // Runs the command with what the wizard answers (nothing: the user cancels); the new key or 0.
    long Run(bool processor, const std::optional<SInsOrgRow>& answer)
    {
        std::unique_ptr<CTrWizInsOrgRow> command;
        if (processor)
            command = std::make_unique<CTrWizInsZpr>(&ZyrDb());
        else
            command = std::make_unique<CTrWizInsRes>(&ZyrDb());
        command->SetWizard([&](SInsOrgRow& input) {
            if (answer)
                input = *answer;
            return answer.has_value();
        });
        const bool ok = command->Execute();
        m_strError = command->GetErrorText();
        EXPECT_EQ(ok, command->GetNewKey() > 0);
        return command->GetNewKey();
    }
};

struct InsertCase
{
    const char* name;
    bool processor;
    std::optional<SInsOrgRow> answer;
    // The rows of the table afterwards: organisation and name, with the node; the organisations' count.
    QStringList rows;
    int organisations;
};

// A new processor joins the organisation of the name, a new solver that one or a new one, in the own node; a
// processor of an organisation the register lacks is refused with nothing made; a cancel makes nothing, and a name the
// node has already is refused with the organisation it would have made undone.
TEST_P(TrWizInsOrgRowTest, ANewProcessorOrSolverJoinsItsOrganisationInTheOwnNode)
{
    const QString own = QString::number(kOwnNode);
    const InsertCase cases[] = {
        {"processor of a known organisation",
         true,
         SInsOrgRow{u"Hasiči"_s, u"Oddělení plánování"_s},
         {u"Hasiči|Odbor KŘ|"_s + own, u"Hasiči|Oddělení plánování|"_s + own},
         1},
        {"processor of an organisation the register lacks",
         true,
         SInsOrgRow{u"Obecní úřad"_s, u"Krizový štáb"_s},
         {u"Hasiči|Odbor KŘ|"_s + own},
         1},
        {"solver of a new organisation",
         false,
         SInsOrgRow{u"Městský úřad"_s, u"Krizové řízení"_s},
         {u"Hasiči|Odbor KŘ|"_s + own, u"Městský úřad|Krizové řízení|"_s + own},
         2},
        {"cancelled", true, std::nullopt, {u"Hasiči|Odbor KŘ|"_s + own}, 1},
        {"a processor's name the node has",
         true,
         SInsOrgRow{u"Nová"_s, u"Odbor KŘ"_s},
         {u"Hasiči|Odbor KŘ|"_s + own},
         1},
        {"a solver's name the node has", false, SInsOrgRow{u"Nová"_s, u"Odbor KŘ"_s}, {u"Hasiči|Odbor KŘ|"_s + own}, 1},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = c.processor ? u"Zpr"_s : u"Res"_s;
        const long key = Run(c.processor, c.answer);
        EXPECT_EQ(key > 0, c.rows.size() == 2) << m_strError.toStdString();
        EXPECT_EQ(
            Rows(u"SELECT Org.NazOrg, T.Naz%1, T.nUzlu FROM %1 T, Org WHERE Org.nOrg = T.nOrg ORDER BY T.n%1"_s.arg(
                table)),
            c.rows);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{QString::number(c.organisations)});
        if (c.answer && c.rows.size() == 1) {
            EXPECT_FALSE(m_strError.isEmpty());
        }
        Exec(u"DELETE FROM %1 WHERE n%1 NOT IN (81, 91)"_s.arg(table));
        Exec(u"DELETE FROM Org WHERE nOrg <> 71"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizInsOrgRowTest);

} // namespace ZYR_UNITY_ID
} // namespace
