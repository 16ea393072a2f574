#include "stock/view/StockCb.h"

#include "codelists/RsMJ.h"
#include "codelists/RsRezorty.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "measures/RsAnPrj.h"
#include "plan/view/ChainCb.h"
#include "product/core/RsTypy.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/view/StockBt.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr long kOwnNode = 1;
constexpr int kCombo = 9601;

void Choose(QComboBox& combo, const QString& text)
{
    combo.setCurrentIndex(combo.findText(text));
}

// The texts of a party: organisation, street, place, post code, numbers.
QStringList Party(const CRsEvidDokl& d, int party)
{
    if (party == 1)
        return {d.m_strNazOrg1, d.m_strUlice1, d.m_strMisto1, d.m_strPSC1, d.m_strIco1, d.m_strDic1};
    return {d.m_strNazOrg2, d.m_strUlice2, d.m_strMisto2, d.m_strPSC2, d.m_strIco2, d.m_strDic2};
}

void SetParty(CRsEvidDokl& d, int party, const QString& text)
{
    const std::vector<QString*> members = party == 1
                                              ? std::vector<QString*>{&d.m_strNazOrg1, &d.m_strUlice1, &d.m_strMisto1,
                                                                      &d.m_strPSC1,    &d.m_strIco1,   &d.m_strDic1}
                                              : std::vector<QString*>{&d.m_strNazOrg2, &d.m_strUlice2, &d.m_strMisto2,
                                                                      &d.m_strPSC2,    &d.m_strIco2,   &d.m_strDic2};
    for (QString* member : members)
        *member = text;
}

const QStringList kOld = {u"stará"_s, u"stará"_s, u"stará"_s, u"stará"_s, u"stará"_s, u"stará"_s};
const QStringList kNone = {QString(), QString(), QString(), QString(), QString(), QString()};
// The organisation of store 1's building and of store 2's.
const QStringList kInterior = {u"Ministerstvo vnitra"_s, u"Hlavní 1"_s, u"Brno"_s, u"60200"_s, u"00007064"_s,
                               u"CZ00007064"_s};
const QStringList kKeeper = {u"Sklady O'Neill"_s, u"Dlouhá 2"_s, u"Praha"_s, u"11000"_s, u"123"_s, u"CZ123"_s};

// Stores in the buildings of two organisations with their addresses, departments, stock kinds,
// inventory groups, units, stock events of two solutions of two solvers, and means.
class StockCbTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        QelRegisterEntityCaptions();
        for (const char* sql : {
                 "INSERT INTO Adresy (nAdresy, gAdresy, Misto, Ulice, PSC, nUzlu) VALUES "
                 "(1, 'AD1', 'Brno', 'Hlavní 1', '60200', 1), (2, 'AD2', 'Praha', 'Dlouhá 2', '11000', 1), "
                 "(3, 'AD3', NULL, NULL, NULL, 1), (4, 'AD4', 'Ostrava', 'Krátká 4', '70030', 1)",
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, Ico, Dic, nAdresy, nUzlu) VALUES "
                 "(1, 'O1', 'Ministerstvo vnitra', '00007064', 'CZ00007064', 1, 1), "
                 "(2, 'O2', 'Sklady O''Neill', '123', 'CZ123', 2, 1)",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka, "
                 "nAdresy, nUzlu) VALUES (1, 'OS1', 1, NULL, 'Ministerstvo vnitra', 'N', NULL, 1)",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka, "
                 "nAdresy, nUzlu) VALUES (2, 'OS2', 1, 1, 'Odbor správy majetku', 'N', 4, 1), "
                 "(3, 'OS3', 1, 1, 'Sekce bez adresy', 'N', 3, 1), (4, 'OS4', 2, 1, 'Pobočka Jih', 'A', 2, 1)",
                 "INSERT INTO Budovy (nBudovy, gBudovy, NazBudovy, ZkrBudovy, nOrg, nUzlu) VALUES "
                 "(1, 'B1', 'Areál Sever', 'ARS', 1, 1), (2, 'B2', 'Areál Jih', 'ARJ', 2, 1)",
                 "INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu, NazRezortu, JeZruseno, nUzlu) VALUES "
                 "(1, 'RZ1', 'MV', 'Vnitro', 'N', 1), (2, 'RZ2', 'MO', 'Obrana', 'N', 1)",
                 "INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, IdeDruhZasob, JeZruseno, JeTpkv, nUzlu) VALUES "
                 "(1, 'D1', 'QMT', 'N', 'A', 1), (2, 'D2', 'PKW', 'N', 'N', 1)",
                 "INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu, nDruhZasob, nRezortu, nBudovy, "
                 "nUzlu) VALUES (1, 'E1', 'Sklad 1', 1, 1, 1, 1), (2, 'E2', 'Sklad 2', 2, 2, 2, 1)",
                 "INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, NazEvidInventSkup, KodUctSkup, "
                 "nUzlu) VALUES (1, 'I1', 'Skupina 1', 1, 1), (2, 'I2', 'Skupina 2', 1, 1), "
                 "(3, 'I3', 'Skupina 3', 2, 1)",
                 "INSERT INTO Res (nRes, gRes, nOrg, PorRes, NazRes, nUzlu) VALUES "
                 "(1, 'R1', 1, 1, 'Štáb O''Neill', 1), (2, 'R2', 2, 2, 'Štáb Jih', 1)",
                 "INSERT INTO AnPrj (nAnPrj, gAnPrj, IdeAnPrj, NazAnPrj, nRes, nUzlu) VALUES "
                 "(1, 'A1', 'U-1', 'Povodeň', 1, 1), (2, 'A2', 'U-2', 'Požár', 2, 1)",
                 "INSERT INTO Udal (nUdal, gUdal, IdeEvidUdal, nAnPrj, KodReseni, nUzlu) VALUES "
                 "(1, 'UD1', 'KS-1', 1, 0, 1), (2, 'UD2', 'KS-2', 2, 1, 1), (3, 'UD3', 'KS-3', 1, 1, 1)",
                 "INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ, JeZruseno, nUzlu) VALUES "
                 "(1, 'M1', 'ks', 'kus', 'N', 1), (2, 'M2', 'pár', 'pár', 'N', 1)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
        m_nOils = TypeKey(u"CC29355D-740F-41BF-9198-D54F365F7D04"_s);
        m_nFood = TypeKey(u"A5B9A5F5-10D4-4442-991D-C3A3F1558337"_s);
        ZyrDb().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, NazProstr, nTypuProstr, nMJ, JeZruseno, nUzlu) "
            u"VALUES (1, 'P1', 'Přilba', %1, 1, 'N', 1), (2, 'P2', 'Rukavice', %2, 2, 'N', 1)"_s.arg(m_nOils)
                .arg(m_nFood));
        // The gloves lie in stock on another node only.
        ZyrDb().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                           u"nEvidSkladu, nUzlu) VALUES (1, 'Z1', 1, 'Z-1', 'Přilba ve skladu', 1, 1, 1), "
                           u"(2, 'Z2', 1, 'Z-2', 'Rukavice jinde', 2, NULL, 2)"_s);
    }

    long m_nOils = 0;
    long m_nFood = 0;
};

// A store chosen on a receipt or an issue gives the document the organisation of the store's
// building with its address and numbers, and the building's abbreviation; a handover protocol and
// a transfer keep their first party. On every document the department follows the store.
TEST_P(StockCbTest, StoreGivesReceiptsAndIssuesTheirFirstPartyAndTheDepartment)
{
    struct Case
    {
        std::function<std::unique_ptr<CRsEvidDokl>()> make;
        QString store;
        QStringList party;
        QString place;
        QString department;
    };
    const auto of = [](auto tag) { return [] { return std::make_unique<typename decltype(tag)::type>(); }; };
    const std::vector<Case> cases = {
        {of(std::type_identity<CRsEvidDoklPri>()), u"Sklad 1"_s, kInterior, u"ARS"_s, u"MV"_s},
        {of(std::type_identity<CRsEvidDoklVyd>()), u"Sklad 2"_s, kKeeper, u"ARJ"_s, u"MO"_s},
        {of(std::type_identity<CRsEvidDoklPre>()), u"Sklad 1"_s, kOld, u"stará"_s, u"MV"_s},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRsEvidDokl> document = c.make();
        const CRsEvidDokl& made = *document;
        SCOPED_TRACE(typeid(made).name());
        QWidget form;
        CIdeEvidSkladuCb store(QS::IdeEvidSkladu);
        store.setParent(&form);
        ASSERT_TRUE(store.Bind(&form, kCombo, &document->m_nEvidSkladu, document.get()));
        EXPECT_EQ(ComboItems(store), QStringList({u"Sklad 1"_s, u"Sklad 2"_s}));
        Choose(store, c.store);
        SetParty(*document, 1, u"stará"_s);
        document->m_strZkrMista = u"stará"_s;
        document->m_pEvidSklady->m_pRezorty->m_strIdeRezortu = u"XX"_s;
        EXPECT_TRUE(store.Validate());
        EXPECT_EQ(Party(*document, 1), c.party);
        EXPECT_EQ(document->m_strZkrMista, c.place);
        EXPECT_EQ(document->m_pEvidSklady->m_pRezorty->m_strIdeRezortu, c.department);
    }

    // A stock item and an inventory show the department of their store too.
    CRsAnZdroje item;
    CRsEvidInvent inventory;
    for (CZyrRecordset* record : std::initializer_list<CZyrRecordset*>{&item, &inventory}) {
        QWidget form;
        CIdeEvidSkladuCb store(QS::IdeEvidSkladu);
        store.setParent(&form);
        long* key = record == &item ? &item.m_nEvidSkladu : &inventory.m_nEvidSkladu;
        ASSERT_TRUE(store.Bind(&form, kCombo, key, record));
        Choose(store, u"Sklad 2"_s);
        EXPECT_TRUE(store.Validate());
    }
    EXPECT_EQ(item.m_pEvidSklady->m_pRezorty->m_strIdeRezortu, u"MO"_s);
    EXPECT_EQ(inventory.m_pEvidSklady->m_pRezorty->m_strIdeRezortu, u"MO"_s);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'\n').toStdString();
}

// On a transfer the source store becomes the target store when none is shown, and a target store
// already shown is kept; the department is the department field's record.
TEST_P(StockCbTest, TransferTargetStoreIsDefaultedOrKept)
{
    struct Case
    {
        QString target; // shown before the source is chosen
        long targetKey;
        QString shown;
        bool defaulted; // the target store becomes the source store; else it stays as it was
    };
    const Case cases[] = {
        {QString(), 0, u"Sklad 1"_s, true},
        {u"Sklad 2"_s, 2, u"Sklad 2"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        CRsEvidDoklPod transfer;
        transfer.m_nEvidSkladu2 = c.targetKey;
        CRsRezorty department;
        QWidget form;
        CIdeEvidSkladuCb source(QS::IdeEvidSkladu);
        CIdeEvidSkladuCb target(QS::IdeEvidSkladu);
        CQelKeyComboMember departments(QS::IdeRezortu);
        for (QWidget* w : std::initializer_list<QWidget*>{&source, &target, &departments})
            w->setParent(&form);
        ASSERT_TRUE(source.Bind(&form, kCombo, &transfer.m_nEvidSkladu, &transfer));
        ASSERT_TRUE(target.Bind(&form, kCombo + 1, &transfer.m_nEvidSkladu2, &transfer));
        ASSERT_TRUE(departments.Bind(&form, kCombo + 2, &department.m_nRezortu, &department));
        source.AddLinkedCombo(&target);
        source.AddLinkedCombo(&departments);
        if (!c.target.isEmpty())
            Choose(target, c.target);
        else
            target.setCurrentIndex(-1);
        Choose(source, u"Sklad 1"_s);
        SetParty(transfer, 1, u"stará"_s);
        const long before = transfer.m_nEvidSkladu2;
        EXPECT_TRUE(source.Validate());
        EXPECT_EQ(transfer.m_nEvidSkladu2, c.defaulted ? 1 : before);
        EXPECT_EQ(target.currentText(), c.shown);
        EXPECT_EQ(department.m_strIdeRezortu, u"MV"_s);
        EXPECT_EQ(Party(transfer, 1), kOld);
    }
}

// A store's stock kind follows what its node's designation allows, and the store takes the kind's
// TPKV flag only when the kind is accepted.
TEST_P(StockCbTest, StockKindFollowsTheNodeDesignation)
{
    class CKindCb : public CIdeDruhZasobCb
    {
    public:
        CKindCb() : CIdeDruhZasobCb(QS::IdeDruhZasob) {}
        int m_nDesignation = 0;

    protected:
        int GetNodeDesignation(long node) const override { return node == kOwnNode ? m_nDesignation : -1; }
    };
    const QString qmtOnly = u"Pro určení uzlu 'Je pro QMT' je možné použít pouze druh zásob 'QMT' !"_s;
    const QString noQmt = u"Pro určení uzlu 'Je pro PZ a ZHP' není možné použít druh zásob 'QMT' !"_s;
    struct Case
    {
        int designation;
        QString kind;
        QString message; // empty: accepted
    };
    std::vector<Case> cases;
    for (int designation = 0; designation <= 5; ++designation) {
        const bool qmtNode = designation == 2 || designation == 3;
        cases.push_back({designation, u"QMT"_s, designation == 1 ? noQmt : QString()});
        cases.push_back({designation, u"PKW"_s, qmtNode ? qmtOnly : QString()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designation) + " " + c.kind.toStdString());
        m_boxes.m_texts.clear();
        CRsEvidSklady store;
        store.m_nUzlu = kOwnNode;
        QWidget form;
        CKindCb kinds;
        kinds.setParent(&form);
        kinds.m_nDesignation = c.designation;
        ASSERT_TRUE(kinds.Bind(&form, kCombo, &store.m_nDruhZasob, &store));
        Choose(kinds, c.kind);
        store.m_strJeTpkv = u"X"_s;
        EXPECT_EQ(kinds.Validate(), c.message.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        const QString flag = c.kind == u"QMT"_s ? u"A"_s : u"N"_s;
        EXPECT_EQ(store.m_strJeTpkv, c.message.isEmpty() ? flag : u"X"_s);
    }
}

// The source inventory group of a transfer becomes its target group while none is shown; other
// documents and a shown target group are left as they are.
TEST_P(StockCbTest, TransferTargetGroupIsDefaultedOrKept)
{
    struct Case
    {
        bool transfer;
        QString target;
        bool defaulted; // the target group becomes the source group; else it stays as it was
        QString shown;
    };
    const Case cases[] = {
        {true, QString(), true, u"Skupina 2"_s},
        {true, u"Skupina 3"_s, false, u"Skupina 3"_s},
        {false, QString(), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.transfer) + " " + c.target.toStdString());
        std::unique_ptr<CRsEvidDokl> document;
        if (c.transfer)
            document = std::make_unique<CRsEvidDoklPod>();
        else
            document = std::make_unique<CRsEvidDoklPri>();
        document->m_nEvidInventSkup2 = c.target.isEmpty() ? 0 : 3;
        QWidget form;
        CNazEvidInventSkupNewZCb source(QS::NazEvidInventSkupZ);
        CNazEvidInventSkupNewCb target(QS::NazEvidInventSkupNew);
        source.setParent(&form);
        target.setParent(&form);
        ASSERT_TRUE(source.Bind(&form, kCombo, &document->m_nEvidInventSkup, document.get()));
        ASSERT_TRUE(target.Bind(&form, kCombo + 1, &document->m_nEvidInventSkup2, document.get()));
        source.AddLinkedCombo(&target);
        if (c.target.isEmpty())
            target.setCurrentIndex(-1);
        else
            Choose(target, c.target);
        Choose(source, u"Skupina 2"_s);
        const long before = document->m_nEvidInventSkup2;
        EXPECT_TRUE(source.Validate());
        EXPECT_EQ(document->m_nEvidInventSkup2, c.defaulted ? 2 : before);
        EXPECT_EQ(target.currentText(), c.shown);
    }
}

// An inventory group changes only to another group of the same accounting group.
TEST_P(StockCbTest, GroupChangeOffersTheOtherGroupsOfTheAccountingGroup)
{
    CRsEvidInventSkup current;
    current.SetFilter(u"EvidInventSkup.nEvidInventSkup = 1"_s);
    ASSERT_TRUE(current.Open() && !current.IsEOF());
    struct Case
    {
        const CRsEvidInventSkup* group;
        QStringList items;
    };
    const Case cases[] = {
        {nullptr, {u"Skupina 1"_s, u"Skupina 2"_s, u"Skupina 3"_s}},
        {&current, {u"Skupina 2"_s}},
    };
    for (const Case& c : cases) {
        CRsEvidInventSkup row;
        QWidget form;
        CNazEvidInventSkupChngCb groups(QS::NazEvidInventSkupChng);
        groups.setParent(&form);
        groups.m_pCurrentGroup = c.group;
        ASSERT_TRUE(groups.Bind(&form, kCombo, &row.m_nEvidInventSkup, &row));
        EXPECT_EQ(ComboItems(groups), c.items);
        EXPECT_EQ(ZyrUiString(groups.GetCaptionId()), u"Inventurní skupina"_s);
    }
}

// The event combos list the events of the solution kind (0 or 1; any other value lists all) and
// of the linked solver.
TEST_P(StockCbTest, EventCombosListBySolutionKindAndSolver)
{
    CRsRes solver;
    solver.SetFilter(u"Res.nRes = 1"_s);
    ASSERT_TRUE(solver.Open() && !solver.IsEOF());
    struct Case
    {
        int kind; // -1: no link
        CRsRes* solver;
        QStringList items;
    };
    const Case cases[] = {
        {-1, nullptr, {u"KS-1"_s, u"KS-2"_s, u"KS-3"_s}},
        {0, nullptr, {u"KS-1"_s}},
        {1, nullptr, {u"KS-2"_s, u"KS-3"_s}},
        {2, nullptr, {u"KS-1"_s, u"KS-2"_s, u"KS-3"_s}},
        {-1, &solver, {u"KS-1"_s, u"KS-3"_s}},
        {1, &solver, {u"KS-3"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.solver ? " solver" : ""));
        CRsUdal event;
        QString text;
        QWidget form;
        CUdalCb events(QS::IdeEvidUdal);
        events.setParent(&form);
        events.m_pSolutionKind = c.kind < 0 ? nullptr : &c.kind;
        events.m_pSolver = c.solver;
        ASSERT_TRUE(events.Bind(&form, kCombo, &text, &event));
        EXPECT_EQ(ComboItems(events), c.items);
    }
}

// A chosen event gives the event record the two values its combo does not show.
TEST_P(StockCbTest, EventCombosFillTheValuesTheyDoNotShow)
{
    struct Case
    {
        std::function<CZyrComboBox*()> make;
        bool onSolution; // bound to the solution lookup of the event
        QString chosen;
        QString ident, solutionIdent, solutionName;
    };
    const std::vector<Case> cases = {
        {[] { return new CUdalCb(QS::IdeEvidUdal); }, false, u"KS-2"_s, u"KS-2"_s, u"U-2"_s, u"Požár"_s},
        {[] { return new CUdalCb(QS::IdeUdalosti); }, true, u"U-1"_s, u"KS-1"_s, u"U-1"_s, u"Povodeň"_s},
        {[] { return new CUdalCb(QS::NazUdalosti); }, true, u"Požár"_s, u"KS-2"_s, u"U-2"_s, u"Požár"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        CRsUdal event;
        QWidget form;
        CZyrComboBox* combo = c.make();
        combo->setParent(&form);
        QString* value = &event.m_strIdeEvidUdal;
        CZyrRecordset* bound = &event;
        if (c.onSolution) {
            value = c.chosen.startsWith(u"U-") ? &event.m_pAnPrj->m_strIdeAnPrj : &event.m_pAnPrj->m_strNazAnPrj;
            bound = event.m_pAnPrj;
        }
        ASSERT_TRUE(combo->Bind(&form, kCombo, value, bound));
        Choose(*combo, c.chosen);
        *value = c.chosen;
        EXPECT_TRUE(combo->Validate());
        EXPECT_EQ(event.m_strIdeEvidUdal, c.ident);
        EXPECT_EQ(event.m_pAnPrj->m_strIdeAnPrj, c.solutionIdent);
        EXPECT_EQ(event.m_pAnPrj->m_strNazAnPrj, c.solutionName);
    }
}

// The means types of a stock means leave out the four mains utilities; a utility whose built-in
// row the database does not know is no longer left out.
TEST_P(StockCbTest, StockMeansTypesLeaveOutTheMainsUtilities)
{
    const QStringList utilities = {u"Elektrická energie ze sítě"_s, u"Plyn ze sítě"_s, u"Voda tekoucí pitná"_s,
                                   u"Voda tekoucí užitková"_s};
    // The items the combo offers a means, and its list filter.
    const auto itemsOf = [](CZyrComboBoxWithN& combo, QString* filter = nullptr) {
        CRsProstr means;
        QWidget form;
        combo.setParent(&form);
        EXPECT_TRUE(combo.Bind(&form, kCombo, &means.m_nTypuProstr, &means));
        QStringList items = ComboItems(combo);
        if (filter)
            *filter = combo.GetListFilter();
        combo.setParent(nullptr);
        return items;
    };
    CNazTypuProstrCb allTypes(QS::NazTypuProstr);
    const QStringList all = itemsOf(allTypes);
    for (const QString& utility : utilities)
        EXPECT_TRUE(all.contains(utility)) << utility.toStdString();
    QStringList stock = all;
    for (const QString& utility : utilities)
        stock.removeAll(utility);
    CNazTypuZasobyCb stockTypes(QS::NazTypuZasoby);
    EXPECT_EQ(itemsOf(stockTypes), stock);
    EXPECT_EQ(ZyrUiString(stockTypes.GetCaptionId()), u"Typ prostředku"_s);

    ZyrDb().ExecuteSQL(u"UPDATE Typy SET gTypu = 'neznámý' WHERE gTypu = '7242FE32-2DAD-48D6-93FB-CCF0FDD10EC4'"_s);
    ASSERT_TRUE(Product().GetDatabase()->LoadTypeKeys());
    CNazTypuZasobyCb unknown(QS::NazTypuZasoby);
    QString filter;
    const QStringList withGas = itemsOf(unknown, &filter);
    EXPECT_TRUE(withGas.contains(u"Plyn ze sítě"_s));
    EXPECT_FALSE(withGas.contains(u"Voda tekoucí pitná"_s));
    EXPECT_TRUE(filter.contains(u"nTypu <> 0"_s)) << filter.toStdString();
}

// A means name committed on a request item fills it from this node's stock item of that means;
// without one from the means catalogue, keeping the item's identifier; an unknown name changes
// nothing.
TEST_P(StockCbTest, RequestItemMeansComesFromOwnStockItemOrCatalogue)
{
    struct Case
    {
        QString name;
        QString ident;
        QString typeName;
        long type;
        QString unit;
    };
    const QString kept = u"původní"_s;
    const Case cases[] = {
        {u"Přilba"_s, u"Z-1"_s, u"Oleje"_s, m_nOils, u"ks"_s},
        {u"Rukavice"_s, kept, u"Potraviny"_s, m_nFood, u"pár"_s},
        {u"Neznámý"_s, kept, QString(), kPseudoNullLong, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CRsAnZdroje item;
        item.m_strIdeAnZdroje = kept;
        item.m_pProstr->m_nTypuProstr = kPseudoNullLong;
        QWidget form;
        CNazPozProstrEd means(QE::NazPozProstr);
        means.setParent(&form);
        ASSERT_TRUE(means.Bind(&form, kCombo, &item.m_pProstr->m_strNazProstr, item.m_pProstr));
        means.setText(c.name);
        EXPECT_TRUE(means.CanCommit());
        EXPECT_EQ(item.m_strIdeAnZdroje, c.ident);
        EXPECT_EQ(item.m_pProstr->m_nTypuProstr, c.type);
        EXPECT_EQ(item.m_pProstr->m_pTypy->m_strNazTypu, c.typeName);
        EXPECT_EQ(item.m_pProstr->m_pMJ->m_strIdeMJ, c.unit);
    }
}

// The protection buttons of a transfer: the first fills the first party from the store, the
// second fills the second party from the second store, or the first party while the first button
// is unchecked; unchecking empties what the button filled.
TEST_P(StockCbTest, ProtectionButtonsFillThePartiesFromTheStores)
{
    struct Case
    {
        bool transfer;
        bool first;      // the first button's state
        bool clickFirst; // the click is on the first button, else on the second
        bool second;     // the second button's state
        QStringList party1, party2;
        QString place1, place2;
    };
    const Case cases[] = {
        {true, true, true, false, kInterior, kOld, u"ARS"_s, u"stará"_s},
        {false, true, true, false, kNone, kOld, QString(), u"stará"_s},
        {true, false, true, false, kNone, kOld, QString(), u"stará"_s},
        {true, false, false, true, kKeeper, kOld, u"stará"_s, u"ARJ"_s},
        {true, true, false, true, kOld, kKeeper, u"stará"_s, u"ARJ"_s},
        {true, true, false, false, kOld, kNone, u"stará"_s, QString()},
        {true, false, false, false, kNone, kOld, u"stará"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        std::unique_ptr<CRsEvidDokl> document;
        if (c.transfer)
            document = std::make_unique<CRsEvidDoklPod>();
        else
            document = std::make_unique<CRsEvidDoklPri>();
        document->m_nEvidSkladu = 1;
        document->m_nEvidSkladu2 = 2;
        SetParty(*document, 1, u"stará"_s);
        SetParty(*document, 2, u"stará"_s);
        document->m_strZkrMista = u"stará"_s;
        document->m_strZkrMista2 = u"stará"_s;
        QWidget form;
        CJeOchr1Bt first(&form);
        CJeOchr2Bt second(&form);
        second.m_pFirstButton = &first;
        ASSERT_TRUE(first.BindColumn(&form, document.get()));
        ASSERT_TRUE(second.BindColumn(&form, document.get()));
        first.setChecked(c.first);
        second.setChecked(c.second);
        if (c.clickFirst)
            first.OnClicked();
        else
            second.OnClicked();
        EXPECT_EQ(Party(*document, 1), c.party1);
        EXPECT_EQ(Party(*document, 2), c.party2);
        EXPECT_EQ(document->m_strZkrMista, c.place1);
        EXPECT_EQ(document->m_strZkrMista2, c.place2);
    }
}

// "Na stavu" posts the document of a form in the browse state and shows the outcome.
TEST_P(StockCbTest, StockStateButtonPostsTheDocument)
{
    ZyrDb().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES (42, 'D42', 1, 0)"_s);
    CFixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 500)));
    CRsEvidDoklPri document;
    document.m_nEvidDokl = 42;
    document.SetClock(&clock);
    QWidget form;
    CJeStavAktBt button(&form);
    ASSERT_TRUE(button.BindColumn(&form, &document));

    const qint64 before = clock.CurrentMSecs();
    button.OnClicked();
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pro doklad nebyly nalezeny položky!"_s});
    EXPECT_EQ(Rows(u"SELECT JeStavAkt FROM EvidDokl WHERE nEvidDokl = 42"_s), QStringList{u"A"_s});
    // It waits for a new clock second before and after the posting.
    EXPECT_GE(clock.CurrentMSecs() - before, 1500);
}

// The organisation and unit of the first party and the branch of the second give the document
// their addresses; choosing the ministry presets its unit, whose address then follows.
TEST_P(StockCbTest, PartyCombosGiveTheDocumentTheirAddresses)
{
    CRsEvidDoklPri document;
    SetParty(document, 1, u"stará"_s);
    SetParty(document, 2, u"stará"_s);
    QWidget form;
    CNazOrgOssCb org(QS::NazOrgOss, QString(), &form);
    CNazOrgOjOssCb unit(QS::NazOrgOjOss, QString(), &form);
    CNazOrgStruktPobCb branch(QS::NazOrgStruktPob, QString(), &form);
    org.m_pUnitCombo = &unit;
    ASSERT_TRUE(org.Bind(&form, kCombo, &document.m_strNazOrg1, &document));
    ASSERT_TRUE(unit.Bind(&form, kCombo + 1, &document.m_strNazOrgStrukt1, &document));
    ASSERT_TRUE(branch.Bind(&form, kCombo + 2, &document.m_strNazOrgStrukt2, &document));
    EXPECT_EQ(ComboItems(branch), QStringList({QString(), u"Pobočka Jih"_s}));

    Choose(org, u"Sklady O'Neill"_s);
    EXPECT_TRUE(org.Validate());
    EXPECT_EQ(Party(document, 1).mid(1, 3), kKeeper.mid(1, 3));

    // The ministry's unit of property administration has an address of its own.
    Choose(org, u"Ministerstvo vnitra"_s);
    org.OnSelected();
    EXPECT_EQ(unit.currentText(), u"Odbor správy majetku"_s);
    EXPECT_EQ(Party(document, 1).mid(1, 3), QStringList({u"Krátká 4"_s, u"Ostrava"_s, u"70030"_s}));

    // A unit without any address text leaves the address.
    Choose(unit, u"Sekce bez adresy"_s);
    EXPECT_TRUE(unit.Validate());
    EXPECT_EQ(Party(document, 1).mid(1, 3), QStringList({u"Krátká 4"_s, u"Ostrava"_s, u"70030"_s}));

    Choose(branch, u"Pobočka Jih"_s);
    EXPECT_TRUE(branch.Validate());
    EXPECT_EQ(Party(document, 2).mid(0, 4), kKeeper.mid(0, 4));
}

// A means type chosen on a resource's means makes the resource compute its columns again.
TEST_P(StockCbTest, TypeChoiceRecomputesTheResource)
{
    QWidget form;
    class CCountingResources : public CRsAnZdroje
    {
    public:
        int m_nCalculated = 0;

    protected:
        void CalculateFields() override { ++m_nCalculated; }
    };
    CCountingResources resource;
    CRsProstr standalone;
    CNazTypuProstrCb owned(QS::NazTypuProstr);
    CNazTypuProstrCb alone(QS::NazTypuProstr);
    owned.setParent(&form);
    alone.setParent(&form);
    ASSERT_TRUE(owned.Bind(&form, kCombo + 1, &resource.m_pProstr->m_nTypuProstr, resource.m_pProstr));
    ASSERT_TRUE(alone.Bind(&form, kCombo + 2, &standalone.m_nTypuProstr, &standalone));
    Choose(owned, u"Oleje"_s);
    Choose(alone, u"Oleje"_s);
    const int before = resource.m_nCalculated;
    owned.OnSelected();
    alone.OnSelected();
    EXPECT_EQ(resource.m_nCalculated, before + 1);
}

// The resources of one kind list only that kind, and a new resource of theirs is of that kind.
TEST_P(StockCbTest, ResourcesOfOneKindKeepToTheirKind)
{
    ZyrDb().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, KodTypu, IdeAnZdroje, nUzlu) VALUES "
                       u"(3, 'Z3', 0, 'S-1', 1), (4, 'Z4', 4, 'M-1', 1)"_s);
    const auto idents = [](CRsAnZdroje& resources) {
        QStringList found;
        EXPECT_TRUE(resources.Open());
        for (; !resources.IsEOF(); resources.MoveNext())
            found << resources.m_strIdeAnZdroje;
        resources.Close();
        found.sort();
        return found;
    };
    CRsAnZdrojeSily forces;
    CRsAnZdrojeProstr means;
    EXPECT_EQ(idents(forces), QStringList({u"S-1"_s}));
    EXPECT_EQ(idents(means), QStringList({u"Z-1"_s, u"Z-2"_s}));

    means.SetFilter(u"AnZdroje.nAnZdroje IS NULL"_s);
    ASSERT_TRUE(means.Open());
    means.AddNew();
    means.m_nAnZdroje = 5;
    means.m_strIdeAnZdroje = u"Z-5"_s;
    ASSERT_TRUE(means.Update());
    means.Close();
    EXPECT_EQ(Rows(u"SELECT KodTypu FROM AnZdroje WHERE nAnZdroje = 5"_s), QStringList({u"1"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
