#include "framework/platform/ZyrCommandEvent.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/testkit/PersonFormViewTest.h"
#include "registers/sites/RsBudovy.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The person form's picks, a building's among them.
TEST_P(PersonFormViewTest, APickFillsItsFieldsAndThoseItBringsAndASavedPersonKeepsItsOrganisation)
{
    // Městský úřad's transport department with its head; a building in Kolín.
    for (const QString& sql : {
             u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Městský úřad', %1)"_s,
             u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
             "(22, 'S22', 11, NULL, 'Úřad', %1), (23, 'S23', 11, 22, 'Odbor dopravy', %1)"_s,
             u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
             "(41, 'F41', 'Vedoucí', 1, 23, %1)"_s,
             u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto) VALUES "
             "(90, 'A90', %1, 'Polní 5', '28002', 'Kolín')"_s,
             u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES "
             "(91, 'B91', %1, 'Zbrojnice', 90)"_s,
         })
        Db().ExecuteSQL(sql.arg(m_nOwnNode));
    const struct
    {
        const char* what;
        bool saved;
        int command;
        std::function<std::unique_ptr<CZyrRecordset>()> picked;
        std::vector<std::pair<int, QString>> shown;
        bool edits = true;
    } cases[] = {
        {"unit",
         false,
         kPickOrgStrukt,
         [] { return Row<CRsOrgStrukt>(21); },
         {{kNazOrgStrukt, u"Odbor krizového řízení"_s}, {kNazOrg, u"Krajský úřad"_s}}},
        {"function",
         false,
         kPickFunkce,
         [] { return Row<CRsFunkce>(40); },
         {{kNazFunkce, u"Referent"_s}, {kNazOrgStrukt, u"Odbor krizového řízení"_s}, {kNazOrg, u"Krajský úřad"_s}}},
        {"function of another organisation for a saved person",
         true,
         kPickFunkce,
         [] { return Row<CRsFunkce>(41); },
         {{kNazFunkce, u"Vedoucí"_s}, {kNazOrgStrukt, u"Odbor dopravy"_s}, {kNazOrg, u"Krajský úřad"_s}}},
        {"unit of another organisation for a saved person",
         true,
         kPickOrgStrukt,
         [] { return Row<CRsOrgStrukt>(23); },
         {{kNazOrgStrukt, u"Odbor dopravy"_s}, {kNazOrg, u"Krajský úřad"_s}}},
        {"permanent address",
         false,
         kHledatTrv,
         [] { return Row<CRsBudovy>(91); },
         {{kUliceTrv, u"Polní 5"_s}, {kPscTrv, u"28002"_s}, {kMistoTrv, u"Kolín"_s}, {kUlicePrech, u""_s}}},
        {"temporary address",
         false,
         kHledatPrech,
         [] { return Row<CRsBudovy>(91); },
         {{kUlicePrech, u"Polní 5"_s}, {kPscPrech, u"28002"_s}, {kMistoPrech, u"Kolín"_s}, {kUliceTrv, u""_s}}},
        {"organisation", false, kPickOrg, [] { return Row<CRsOrg>(11); }, {{kNazOrg, u"Městský úřad"_s}}},
        {"organisation for a saved person",
         true,
         kPickOrg,
         [] { return Row<CRsOrg>(11); },
         {{kNazOrg, u"Krajský úřad"_s}},
         false},
    };
    std::vector<COsobyForm*> forms;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COsobyForm* form = forms.emplace_back(c.saved ? OpenPerson(u"Osoby.nOsoby = 30"_s) : OpenNew());
        ASSERT_NE(form, nullptr);
        // The picker asks for its list; the row chosen there comes back as the framework returns it.
        int source = 0;
        CZyrRecordset* master = nullptr;
        {
            COpenRecorder recorder;
            ZyrSendCommand(form, c.command);
            ASSERT_EQ(OpenedPicks(recorder).size(), 1);
            source = recorder.Last().request->m_nCallerControlId;
            master = recorder.Last().request->m_pMasterRecordset;
        }
        std::unique_ptr<CZyrRecordset> picked = c.picked();
        ASSERT_TRUE(picked->Open());
        ASSERT_FALSE(picked->IsEOF());
        form->ExchangeSingleControl(source, picked.get(), false, master);
        EXPECT_EQ(form->GetState() != CZyrRecordView::kBrowse, c.edits);
        for (const auto& [id, text] : c.shown)
            EXPECT_EQ(Text(form, id), text) << id;
    }

    // The saved person keeps his organisation, which has no unit of the picked function's name: the save is refused
    // by the unit's name, and no unit or function is made for it.
    const QStringList units = Rows(u"SELECT COUNT(*) FROM OrgStrukt"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(forms[2], kCmdSave);
    EXPECT_EQ(m_boxes.m_texts.value(0), u"Název org. jednotky s hodnotou \"Odbor dopravy\" není uveden v číselníku,\n"
                                        "zadejte tuto hodnotu do číselníku nebo číselník aktualizujte !"_s);
    EXPECT_NE(forms[2]->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby WHERE nOsoby = 30"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OrgStrukt"_s), units);
    EXPECT_EQ(Rows(u"SELECT f.NazFunkce, s.NazOrgStrukt, s.nOrg FROM OsobyFunkce x JOIN Funkce f ON f.nFunkce = "
                   "x.nFunkce JOIN OrgStrukt s ON s.nOrgStrukt = f.nOrgStrukt WHERE x.nOsoby = 30"_s),
              QStringList{u"Referent|Odbor krizového řízení|10"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
