/*
 * Checks the search pages for forces and for means, each in a processor's and a solver's form. The
 * criteria they share are written once with the processor's aliases, and the solver's text is
 * derived from it by replacement, so a change to a shared term is made in one place. Other tests
 * cover the criteria that only one kind of page has, and the pickers with the values a picked row
 * leaves. The order of steps in the picker test matters, because each press sees everything
 * entered before it.
 */
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using namespace WizQOwner;

// Every finished filter on the processor's pages begins with this text, and a page with no
// criteria gives exactly this.
const QString kKpBase = u"AnPrj.nZpr IS NOT NULL AND PorPrjHrany>0"_s;
// The solver's counterpart also limits the events, with KodReseni = 0 unless real events are
// chosen.
const QString kMuResBase = u"AnPrj.nRes IS NOT NULL AND PorPrjHrany>0 AND AnPrjHlv.KodReseni = 0"_s;

class WizQOpaZdrojeTest : public WizQPageTest
{
public:
    // The filter of the code's finish after the fill, on a page emptied first.
    QString FilterOf(int code, const std::function<void(WizQOpaZdrojeTest&)>& fill)
    {
        // ASSERT macros cannot be used in a function that returns a value, so a page that fails to
        // open is reported by a text that no real filter equals.
        if (!Show(code))
            return u"<no page>"_s;
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        fill(*this);
        return Finish().filter;
    }
};

using Fill = std::function<void(WizQOpaZdrojeTest&)>;

// The cases that both the force and the means pages and their twins share, with the processor's
// terms that follow the base condition.
struct SSharedCase
{
    // Shown in the trace together with the page code, which tells apart the failures of the same
    // case on different pages.
    const char* name;
    Fill fill;
    QString terms;
};

// The table is built by a function because some expected terms contain the node's number, which is
// known only while a test runs.
std::vector<SSharedCase> SharedCases(long node)
{
    return {
        {"nothing", [](auto&) {}, QString()},
        {"the node alone", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u" AND OrgZpr.nUzlu = %1"_s.arg(node)},
        {"resource texts and a group typed as it stands",
         [](auto& t) {
             // Three rules meet here. The resource's identifier is upper-cased and matched from
             // its start ('AB%'), its name is upper-cased and matched anywhere ('%O''B%'), and the
             // group's identifier keeps its case ('sk%').
             t.Type(kIdeAnZdroje, u"ab"_s);
             t.Type(kNazAnZdroje, u"o'b"_s);
             t.Type(kIdeSkupiny, u"sk"_s);
         },
         u" AND {fn UCASE(AnZdroje.IdeAnZdroje)} LIKE 'AB%' {escape '\\'} AND {fn UCASE(AnZdroje.NazAnZdroje)} LIKE "
         u"'%O''B%' {escape '\\'} AND "
         "Skupiny.IdeSkupiny LIKE 'sk%' {escape '\\'}"_s},
        {"typed measure and task names",
         [](auto& t) {
             t.Edit(kNazUdalosti, u"evak"_s);
             t.Edit(kNazAnHrany, u"svoz"_s);
         },
         u" AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%EVAK%' {escape '\\'} AND {fn UCASE(AnHrany.NazAnHrany)} LIKE '%SVOZ%' {escape '\\'}"_s},
        {"a picked measure and task by their identifiers",
         [](auto& t) {
             // Once identifiers are present they replace the names: both terms become exact and
             // neither Evakuace nor Svoz appears in the filter.
             t.Page()->SetValue(kNazUdalosti, u"Evakuace"_s);
             t.Page()->SetValue(kIdeUdalosti, u"O'1"_s);
             t.Page()->SetValue(kNazAnHrany, u"Svoz"_s);
             t.Page()->SetValue(kIdeAnHrany, u"U1"_s);
         },
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnHrany.IdeAnHrany = 'U1'"_s},
        {"a picked measure whose name was changed",
         [](auto& t) {
             // The identifier is set first and the name edited afterwards. The edit has to drop
             // the identifier, otherwise the filter would still ask for O1 instead of the new
             // name.
             t.Page()->SetValue(kIdeUdalosti, u"O1"_s);
             t.Edit(kNazUdalosti, u"jiné"_s);
         },
         u" AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%JINÉ%' {escape '\\'}"_s},
        {"both check boxes",
         [](auto& t) {
             t.Check(kStavNeg);
             t.Check(kOsoby);
         },
         u" AND Stav < 0 AND Stav < Poz"_s},
        {"own activity", [](auto& t) { t.Choose(kKodUkolu, u"Vlastní činnost"_s); }, u" AND  AnHrany.KodUkolu = 0"_s},
        {"supply", [](auto& t) { t.Choose(kKodUkolu, u"Dodávka"_s); }, u" AND  AnHrany.KodUkolu = 1"_s},
    };
}

// The processor's terms as its solver twin writes them.
QString AsSolver(QString terms)
{
    // The text is taken by value, so the caller's string stays as it is. For example " AND
    // OrgZpr.nUzlu = 5" becomes " AND OrgRes.nUzlu = 5". The base condition is not converted,
    // since AnPrj.nZpr matches neither replacement.
    return terms.replace(u"OrgZpr."_s, u"OrgRes."_s).replace(u"Zpr.NazZpr"_s, u"Res.NazRes"_s);
}

TEST_P(WizQOpaZdrojeTest, TheSharedCriteriaGiveTheSameTermsOnEveryPageAndItsTwin)
{
    // The pages come in pairs, and both twins open the same template; only the base condition, the
    // aliases and the owner flags differ.
    const struct
    {
        int code;
        int templateId;
        bool solver;
    } pages[] = {{kQryKpOpaSily, kTplAnVystZdrojeSilyList, false},
                 {kQryMuResSily, kTplAnVystZdrojeSilyList, true},
                 {kQryKpOpaProstr, kTplAnVystZdrojeProstrList, false},
                 {kQryMuResProstr, kTplAnVystZdrojeProstrList, true}};
    for (const auto& page : pages) {
        for (const SSharedCase& c : SharedCases(m_nOwnNode)) {
            SCOPED_TRACE(testing::Message() << page.code << " " << c.name);
            ASSERT_NE(Show(page.code), nullptr);
            ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
            c.fill(*this);
            const SWizQOpened opened = Finish();
            // The terms follow the base directly, so each non-empty one has to begin with " AND ".
            EXPECT_EQ(opened.filter, page.solver ? kMuResBase + AsSolver(c.terms) : kKpBase + c.terms);
            EXPECT_EQ(opened.templateId, page.templateId);
            EXPECT_TRUE(opened.allNodes);
            EXPECT_EQ(opened.processor, !page.solver);
            EXPECT_EQ(opened.solver, page.solver);
        }
    }
}

TEST_P(WizQOpaZdrojeTest, TheTwinsDifferOnlyInTheOwnersPrefixesFlagAndSolutionCode)
{
    // Shown for the first time, the task kind is NULL and adds no term.
    ASSERT_NE(Show(kQryKpOpaSily), nullptr);
    // This page is finished without being cleared, unlike in the other tests, because the
    // untouched initial state is what counts.
    EXPECT_EQ(Finish().filter, kKpBase);

    const Fill fill = [](auto& t) {
        t.Choose(kNodeControl, u"Vlastní uzel"_s);
        t.Edit(kNazUdalosti, u"x"_s);
        t.Check(kOsoby);
    };
    const QString processor = FilterOf(kQryKpOpaSily, fill);
    const QString solver = FilterOf(kQryMuResSily, fill);
    // Turns the complete processor's filter into the solver's. Besides the aliases, the owner
    // column in the base changes and the KodReseni term is inserted after PorPrjHrany>0. The
    // inserted text includes the following AND, so the fill must add at least one term.
    EXPECT_EQ(AsSolver(processor)
                  .replace(u"AnPrj.nZpr"_s, u"AnPrj.nRes"_s)
                  .replace(u"PorPrjHrany>0 AND"_s, u"PorPrjHrany>0 AND AnPrjHlv.KodReseni = 0 AND"_s),
              solver);
    // Guards the comparison above: if neither page opened, both texts would be "<no page>" and
    // would pass as equal.
    EXPECT_NE(processor, solver);
    // Organisation and owner combos enter as exact texts, with their quotes doubled.
    const Fill owners = [](auto& t) {
        t.Choose(kNodeControl, u"Vlastní uzel"_s);
        // Each page has only its own owner's combos, so the fill takes whichever of the two exists
        // and can serve both twins.
        qobject_cast<QComboBox*>(t.Control(kNazOrgZpr) ? t.Control(kNazOrgZpr) : t.Control(kNazOrgRes))
            ->setEditText(u"O'Org"_s);
        qobject_cast<QComboBox*>(t.Control(kNazZpr) ? t.Control(kNazZpr) : t.Control(kNazRes))->setEditText(u"Z'p"_s);
    };
    EXPECT_EQ(FilterOf(kQryKpOpaSily, owners),
              kKpBase +
                  u" AND OrgZpr.nUzlu = %1 AND OrgZpr.NazOrg = 'O''Org' AND Zpr.NazZpr = 'Z''p'"_s.arg(m_nOwnNode));
    EXPECT_EQ(FilterOf(kQryMuResSily, owners),
              kMuResBase +
                  u" AND OrgRes.nUzlu = %1 AND OrgRes.NazOrg = 'O''Org' AND Res.NazRes = 'Z''p'"_s.arg(m_nOwnNode));
}

TEST_P(WizQOpaZdrojeTest, ThePersonSideOfForcesAndTheMeansKindAndName)
{
    // These fields describe the person, and the organisation is therefore searched under the alias
    // Org, apart from OrgZpr, which belongs to the processor.
    EXPECT_EQ(
        FilterOf(kQryKpOpaSily,
                 [](auto& t) {
                     t.Edit(kNazOrg, u"obec"_s);
                     t.Edit(kNazOrgStrukt, u"odbor"_s);
                     t.Edit(kNazFunkce, u"ved"_s);
                     t.Edit(kPrijmeni, u"nov"_s);
                 }),
        kKpBase +
            u" AND {fn UCASE(Org.NazOrg)} LIKE '%OBEC%' {escape '\\'} AND {fn UCASE(OrgStrukt.NazOrgStrukt)} LIKE "
            u"'%ODBOR%' {escape '\\'}"
            " AND {fn UCASE(Funkce.NazFunkce)} LIKE '%VED%' {escape '\\'} AND {fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s);
    // With an identifier the person is matched exactly, and the surname adds no term.
    EXPECT_EQ(FilterOf(kQryKpOpaSily,
                       [](auto& t) {
                           t.Page()->SetValue(kPrijmeni, u"Novák"_s);
                           t.Page()->SetValue(kIdeOsoby, u"OS1"_s);
                       }),
              kKpBase + u" AND Osoby.IdeOsoby = 'OS1'"_s);
    // Upper-casing has to cover letters with diacritics too: čerp becomes ČERP.
    EXPECT_EQ(FilterOf(kQryKpOpaProstr, [](auto& t) { t.Type(kNazProstr, u"čerp"_s); }),
              kKpBase + u" AND {fn UCASE(Prostr.NazProstr)} LIKE '%ČERP%' {escape '\\'}"_s);
}

TEST_P(WizQOpaZdrojeTest, ThePickersOpenTheirListsAndAPickFillsThePage)
{
    ASSERT_NE(Show(kQryMuResSily), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Edit(kNazUdalosti, u"ev"_s);
    // After clearing, the events are the simulated ones, which gives kTplUdalostiListSim and
    // KodReseni = 0.
    SWizQOpened opened = PressPicker(kCmdPickAnPrj);
    EXPECT_EQ(opened.templateId, kTplUdalostiListSim);
    EXPECT_EQ(opened.filter,
              u"Org.nUzlu = %1 AND {fn UCASE(AnPrj.NazAnPrj)} LIKE '%EV%' {escape '\\'} AND AnPrj.KodReseni = 0"_s.arg(
                  m_nOwnNode));
    EXPECT_EQ(opened.sort, u"AnPrj.NazAnPrj"_s);
    EXPECT_TRUE(opened.allNodes);
    // The list of events is not limited to a solver even though the page is the solver's; the task
    // picker below is.
    EXPECT_FALSE(opened.solver);
    EXPECT_TRUE(opened.pick);
    EXPECT_EQ(opened.returnId, kCmdPickAnPrj);

    // The choice stays in force for the following presses, so the task picker expects KodReseni =
    // 1 and the measure picker switches to the list of real events.
    qobject_cast<QRadioButton*>(Control(kReal))->setChecked(true);
    Edit(kNazAnHrany, u"sv"_s);
    opened = PressPicker(kPickAnHrany);
    EXPECT_EQ(opened.templateId, kTplAnVystHranyList);
    EXPECT_EQ(
        opened.filter,
        u"Org.nUzlu = %1 AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%EV%' {escape '\\'} AND "
        "{fn UCASE(AnHrany.NazAnHrany)} LIKE '%SV%' {escape '\\'} AND AnPrjHlv.KodReseni = 1 AND AnPrj.nRes IS NOT "
        "NULL AND PorPrjHrany>0"_s.arg(m_nOwnNode));
    EXPECT_EQ(opened.sort, u"Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod"_s);
    EXPECT_TRUE(opened.solver);
    EXPECT_EQ(PressPicker(kCmdPickAnPrj).templateId, kTplUdalostiListSku);

    // From here on a picker treats the texts above its own level as exact and only its own field
    // as a pattern. O'b gives Org.NazOrg = 'O''b' for persons, but '%O''B%' when the organisation
    // itself is being picked.
    Edit(kNazOrg, u"O'b"_s);
    Edit(kPrijmeni, u"no"_s);
    opened = PressPicker(kPickOsoby);
    EXPECT_EQ(opened.templateId, kTplOsobyList);
    EXPECT_EQ(opened.filter,
              u"Org.nUzlu = %1 AND Org.NazOrg = 'O''b' AND {fn UCASE(Osoby.Prijmeni)} LIKE '%NO%' {escape '\\'}"_s.arg(
                  m_nOwnNode));
    opened = PressPicker(kPickOrgStrukt);
    EXPECT_EQ(opened.templateId, kTplOrgStruktList);
    // No unit has been typed yet, and the list opens without a sort. After odb is entered the same
    // picker sorts by WbsOrgStrukt, as checked further down.
    EXPECT_EQ(opened.sort, QString());
    Edit(kNazOrgStrukt, u"odb"_s);
    Edit(kNazFunkce, u"ved"_s);
    opened = PressPicker(kPickFunkce);
    EXPECT_EQ(opened.templateId, kTplFunkceList);
    EXPECT_EQ(opened.filter, u"Org.nUzlu = %1 AND Org.NazOrg = 'O''b' AND OrgStrukt.NazOrgStrukt = 'odb' AND "
                             "{fn UCASE(Funkce.NazFunkce)} LIKE '%VED%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_EQ(opened.sort, u"Funkce.NazFunkce"_s);
    EXPECT_FALSE(opened.solver);
    EXPECT_EQ(
        PressPicker(kPickOrgStrukt).filter,
        u"Org.nUzlu = %1 AND Org.NazOrg = 'O''b' AND {fn UCASE(OrgStrukt.NazOrgStrukt)} LIKE '%ODB%' {escape '\\'}"_s
            .arg(m_nOwnNode));
    EXPECT_EQ(PressPicker(kPickOrgStrukt).sort, u"WbsOrgStrukt"_s);
    EXPECT_EQ(PressPicker(kPickOrg).filter,
              u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%O''B%' {escape '\\'}"_s.arg(m_nOwnNode));

    // A picked measure fills its name and identifier and lets the task go.
    Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (10, 'G-AP-10', %1, 'O1', "
                    "'Evakuace')"_s.arg(m_nOwnNode));
    // A leftover task identifier is planted so that the pick has something to remove. It belongs
    // to the previous measure and would otherwise keep narrowing the search.
    Page()->SetValue(kIdeAnHrany, u"U9"_s);
    CRsAnPrj measures;
    ReturnPick(kCmdPickAnPrj, measures, 10);
    EXPECT_EQ(Text(kNazUdalosti), u"Evakuace"_s);
    EXPECT_EQ(Text(kIdeUdalosti), u"O1"_s);
    EXPECT_EQ(Text(kNazAnHrany), QString());
    EXPECT_EQ(Text(kIdeAnHrany), QString());
    // Another node lets the picked measure go.
    emit qobject_cast<QComboBox*>(Control(kNodeControl))->activated(0);
    // Qt emits activated only when a user makes the choice, so the test emits it by hand to reach
    // the page's reaction to a changed node.
    EXPECT_EQ(Text(kIdeUdalosti), QString());
}

TEST_P(WizQOpaZdrojeTest, TheMeansKindIsAKeyInTheFinishAndANameInThePicker)
{
    // The means of this node are of the first kind of means, those of another node of the second.
    const QString kinds = u"SELECT nTypu FROM Typy WHERE nTypuVys = (SELECT nTypu FROM Typy WHERE gTypu = "
                          "'5C37F183-C02A-4585-89A5-9CF98C552ABB') ORDER BY nTypu"_s;
    std::vector<long> keys;
    for (const QString& row : QueryRows(Db(), kinds))
        keys.push_back(row.toLong());
    // Two kinds are needed because keys[1] is used below, and the test must stop before reading
    // past the end.
    ASSERT_GE(keys.size(), 2u);
    // The means of the own node gets the first kind, and the one 1000 node numbers higher gets the
    // second, so a list that ignored the node would show both kinds.
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr) VALUES (700, 'G-P-700', %1, "
                    "'Čerpadlo', %2), (701, 'G-P-701', %3, 'Cizí', %4)"_s.arg(m_nOwnNode)
                        .arg(keys[0])
                        .arg(m_nOwnNode + 1000)
                        .arg(keys[1]));
    ASSERT_NE(Show(kQryKpOpaProstr), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Page()->UpdateData(true);
    auto* combo = dynamic_cast<CZyrComboBox*>(Control(kTypProstr));
    ASSERT_NE(combo, nullptr);
    combo->Refill();
    // Two entries mean that just one kind follows the entry at index 0, which shows that the other
    // node's kind was left out.
    ASSERT_EQ(combo->count(), 2);
    const QString kind = combo->itemText(1);
    Choose(kTypProstr, kind);
    const long key = Page()->GetChosenKey(kTypProstr);
    // The combo shows a name, but the page must have kept the key behind it, as the finish builds
    // its term from that.
    EXPECT_EQ(key, keys[0]);
    Edit(kNazProstr, u"čer"_s);
    const SWizQOpened picker = PressPicker(kPickProstr);
    EXPECT_EQ(picker.templateId, kTplProstrList);
    // The kind's name comes from the database, so its apostrophes are doubled here in the same way
    // as the page has to do it.
    EXPECT_EQ(picker.filter,
              u"Prostr.nUzlu = %1 AND Typy.NazTypu = '%2' AND {fn UCASE(Prostr.NazProstr)} LIKE '%ČER%' {escape '\\'}"_s
                  .arg(m_nOwnNode)
                  .arg(QString(kind).replace(u"'"_s, u"''"_s)));
    EXPECT_EQ(picker.sort, u"NazProstr"_s);
    // The same choice now appears as Typy.nTypu with the key, and the node under the processor's
    // alias OrgZpr instead of Prostr.
    EXPECT_EQ(Finish().filter, kKpBase + u" AND OrgZpr.nUzlu = %1 AND Typy.nTypu = %2 AND "
                                         "{fn UCASE(Prostr.NazProstr)} LIKE '%ČER%' {escape '\\'}"_s.arg(m_nOwnNode)
                                             .arg(key));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQOpaZdrojeTest);

} // namespace ZYR_UNITY_ID
} // namespace
