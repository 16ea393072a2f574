/*
 * Checks how code fields find and validate codes when rows belong to this node, to another node or
 * to all of them. SetUp fills the registers with a fixed mix of such rows, and the tests bind a
 * field to a recordset, type a text and compare the keys found or the value's acceptance. The
 * first two tests run tables of cases through members made by QelNewMember; the last one commits
 * values in CQelValidCodeEd directly. Expected keys depend on the inserted rows, so a change of
 * the seed data must be traced through the cases.
 */
#include "codelists/RsCzCpa.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsOrp.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsBase.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/LookupKeys.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <tuple>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Nodes 1 (this one) and 2: codes of both and shared ones, some of them cancelled.
class CodeMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        QelRegisterEntityCaptions();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The node has to be 1 for the expected keys to hold: rows with nUzlu 1 are then the own
        // ones and those with 2 foreign, while NULL marks a shared row.
        Product().TestCore().TestParam().m_nOwnNode = 1;
        // Nd mixes the states on purpose: 2 and 6 are valid and reachable, 1 and 4 are reachable
        // but cancelled, 3 is cancelled and foreign, 5 is valid but foreign. The doubled quotes
        // store single ones, as in 01'A, to try quoting in the lookup conditions.
        for (const char* sql : {
                 "INSERT INTO Nd (nNd, gNd, IdeNd, NazNd, JeZruseno, nUzlu) VALUES "
                 "(1, 'N1', '01''A', 'Živá zvířata', 'A', NULL), (2, 'N2', '02', 'Maso', 'N', 1), "
                 "(3, 'N3', '03', 'Ryby', 'A', 2), (4, 'N4', '04', 'Mléko', 'A', 1), "
                 "(5, 'N5', '05', 'Zelenina', 'N', 2), (6, 'N6', '0201', 'Hovězí', 'N', NULL)",
                 "INSERT INTO CzCpa (nCzCpa, gCzCpa, IdeCzCpa, NazCzCpa, JeZruseno, nUzlu) VALUES "
                 "(1, 'C1', '01.1', 'Plodiny', 'N', 1), (2, 'C2', '01.2', 'Plody trvalé', 'A', 1), "
                 "(3, 'C3', '01.3', 'Rostliny', 'N', 2), (4, 'C4', '02.1', 'Pěstování lesů', 'N', NULL)",
                 "INSERT INTO Nomen (nNomen, gNomen, IdeNomen, NazNomen, nUzlu) VALUES "
                 "(1, 'M1', 'N1', 'Nomenklatura O''Brien', 1), (2, 'M2', 'N12', 'Nomenklatura Brno', 2), "
                 "(3, 'M3', 'N11', 'Nomenklatura sdílená', NULL)",
                 "INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, IdeUcelUziti, NazUcelUziti, JeZruseno, nUzlu) VALUES "
                 "(1, 'U1', 'PKW1', 'Doprava', 'N', 1), (2, 'U2', 'PKW2', 'Zrušené', 'A', NULL), "
                 "(3, 'U3', 'PKW3', 'Sdílené', 'N', NULL), (4, 'U4', 'PKW4', 'Brno', 'N', 2)",
                 "INSERT INTO Orp (nOrp, gOrp, IdeOrp, NazOrp, nUzlu) VALUES "
                 "(1, 'R1', '1100', 'Praha', NULL), (2, 'R2', '2101', 'Benešov', 1), (3, 'R3', '1101', 'Brno', 2)",
                 "INSERT INTO CzNuts (nCzNuts, gCzNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES "
                 "(1, 'Z1', 'CZ010', 'Hlavní město Praha', NULL), (2, 'Z2', 'CZ0100', 'Praha', NULL), "
                 "(3, 'Z3', 'CZ020', 'Středočeský kraj', 1), (4, 'Z4', 'CZ0101', 'Okres Brno', 2)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

// Wraps the construction of a recordset type in a function, so that cases with different tables
// fit one struct and the recordset is created inside the loop.
template <class T> std::function<std::unique_ptr<CZyrRecordset>(CZyrDatabase*)> Table()
{
    return [](CZyrDatabase* pDatabase) { return std::make_unique<T>(pDatabase); };
}

// The codes a member's lookup offers for the typed text: valid ones of this node and shared ones;
// its constants answer what the form shows and opens.
TEST_P(CodeMemberTest, CodeMembersFindTheValidCodesOfTheirNode)
{
    struct Case
    {
        // Held by reference, so the spec must outlive the case; the QE specs used here are not
        // temporaries.
        const SQelEditSpec& spec;
        std::function<std::unique_ptr<CZyrRecordset>(CZyrDatabase*)> table;
        QString typed;
        // Compared as a list, so the order of the keys counts as well as their values.
        QList<long> keys;
        QString column;
        QString caption;
        int target;
        int lookup;
    };
    // Typed text matches the beginning of a code, whatever its case. For "0" in Nd, 02 and 0201
    // are found, 03 and 04 are cancelled and 05 is foreign, which leaves {2, 6}. For "n1" in
    // Nomen, N1 and N11 are found while N12 belongs to node 2. The text "01'" finds nothing
    // because 01'A is cancelled, and its quote must not break the query.
    const std::vector<Case> cases = {
        {QE::IdeNd, Table<CRsNd>(), u"0"_s, {2, 6}, u"IdeNd"_s, u"Kód CND"_s, 7666, kTplNdList},
        {QE::IdeNd, Table<CRsNd>(), u"01'"_s, {}, u"IdeNd"_s, u"Kód CND"_s, 7666, kTplNdList},
        {QE::IdeNdPlan, Table<CRsNd>(), u"02"_s, {2, 6}, u"IdeNd"_s, u"Kód CND"_s, 7666, kTplNdList},
        {QE::IdeCzCpa, Table<CRsCzCpa>(), u"0"_s, {1, 4}, u"IdeCzCpa"_s, u"Kód CZ-CPA"_s, 8708, kTplCzCpaList},
        {QE::IdeCzCpaPlan, Table<CRsCzCpa>(), u"01."_s, {1}, u"IdeCzCpa"_s, u"Kód CZ-CPA"_s, 8708, kTplCzCpaList},
        {QE::IdeNomen, Table<CRsNomen>(), u"n1"_s, {1, 3}, u"IdeNomen"_s, u"Ident. nomen."_s, 0, 0},
        {QE::NazNd, Table<CRsNd>(), u"ma"_s, {2}, u"NazNd"_s, u"Název CND"_s, 7667, kTplNdList},
        {QE::NazNomen,
         Table<CRsNomen>(),
         u"Nomenklatura O'B"_s,
         {1},
         u"NazNomen"_s,
         u"Název nomenklatury"_s,
         8832,
         kTplNomenList},
        {QE::NazNomen,
         Table<CRsNomen>(),
         u"Nomenklatura"_s,
         {1, 3},
         u"NazNomen"_s,
         u"Název nomenklatury"_s,
         8832,
         kTplNomenList},
        // A name picks by the name alone, cancelled codes too: the code field decides.
        {QE::NazCzCpa, Table<CRsCzCpa>(), u"p"_s, {1, 2, 4}, u"NazCzCpa"_s, u"Název CZ-CPA"_s, 8707, kTplCzCpaList},
        {QE::IdeOrp, Table<CRsOrp>(), u"1"_s, {1}, u"IdeOrp"_s, u"Kód obce s r.p."_s, 0, 0},
        {QE::KodCzNuts3, Table<CRsCzNuts>(), u"cz01"_s, {1, 2}, u"KodCzNuts"_s, u"NUTS kraje"_s, 0, 0},
        {QE::KodCzNuts4, Table<CRsCzNuts>(), u"CZ0"_s, {1, 2, 3}, u"KodCzNuts"_s, u"NUTS okresu"_s, 0, 0},
        {QE::IdeUcelUziti,
         Table<CRsUcelUziti>(),
         u"PKW"_s,
         {1, 3},
         u"IdeUcelUziti"_s,
         u"Kód PKW"_s,
         7720,
         kTplUcelUzitiList},
        {QE::IdeUcelUzitiPlan,
         Table<CRsUcelUziti>(),
         u"pkw2"_s,
         {},
         u"IdeUcelUziti"_s,
         u"Kód PKW"_s,
         7720,
         kTplUcelUzitiList},
    };
    for (const Case& c : cases) {
        // Locals are destroyed in reverse order, so the edit goes first, before the recordset, the
        // value and the widget it is bound to. Were the edit parented to the form and destroyed
        // after it, it would be deleted twice.
        QWidget form;
        QString value;
        std::unique_ptr<CZyrRecordset> codes = c.table(&ZyrDb());
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        // QelNewMember returns the general edit type; the lookup functions checked below need the
        // member type, and a wrong kind of field stops the test here.
        auto* member = dynamic_cast<CQelEditMember*>(edit.get());
        ASSERT_NE(member, nullptr);
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        // The member gets its recordset here, so binding precedes the lookup.
        ASSERT_TRUE(member->Bind(&form, 7401, &value, codes.get()));
        member->setText(c.typed);
        EXPECT_EQ(LookupKeys(*member), c.keys) << member->GetQueryCondition().toStdString();
        EXPECT_EQ(member->GetColumnName(), c.column);
        EXPECT_EQ(member->GetQueryColumn(), c.column);
        // The id is resolved to its text, so a caption that was not registered in SetUp would show
        // up as a difference.
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), c.caption);
        EXPECT_EQ(member->GetLookupTargetId(), c.target);
        EXPECT_EQ(member->GetLookupTemplateId(), c.lookup);
    }
}

// Named arrays are used because a string literal cannot be a template argument, whereas the
// address of a constant with linkage can.
inline constexpr char kServices[] = "Sluzby";
inline constexpr char kServiceName[] = "NazSluzby";
inline constexpr char kServiceKind[] = "nTypuSluzby";
inline constexpr char kWagons[] = "VlakyVozy";
inline constexpr char kWagonSeries[] = "IdeRadyVozu";
inline constexpr char kWagonKind[] = "DruhVozu";

// The rows of a register whose member a combo's key narrows: a name and the kind the key chooses.
// The services and the railway sit above the code lists, so a table of the test stands in for theirs.
template <const char* Table, const char* Column, const char* Kind>
class CRsTestKinds : public CZyrDynCreate<CRsTestKinds<Table, Column, Kind>, CRsBase>
{
public:
    // Describes the table through its columns, from which the CREATE TABLE statement is later
    // made. The base depends on the template parameters, so its functions are reached through
    // this->. The inserted rows also fill nUzlu, which is not added here and therefore has to come
    // from CRsBase.
    explicit CRsTestKinds(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<CRsTestKinds, CRsBase>(pDatabase)
    {
        this->SetDefaultSQL(QString::fromLatin1(Table));
        this->AddKeyColumn(u"nKey"_s, &m_nKey);
        this->AddColumn(QString::fromLatin1(Column), &m_strName, 50);
        this->AddColumn(QString::fromLatin1(Kind), &m_nKind);
    }
    long m_nKey = 0;
    QString m_strName;
    long m_nKind = 0;
};

// The service and the wagon series offer the rows of the kind their form's combo chooses.
TEST_P(CodeMemberTest, KeyLinkedMembersFindTheRowsOfTheChosenKind)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    using CRsServices = CRsTestKinds<kServices, kServiceName, kServiceKind>;
    using CRsWagons = CRsTestKinds<kWagons, kWagonSeries, kWagonKind>;
    // The temporary recordsets serve just to describe their columns; both tables must exist before
    // the rows are inserted.
    ZyrDb().ExecuteSQL(CreateTableStatement(CRsServices(&ZyrDb()), dialect));
    ZyrDb().ExecuteSQL(CreateTableStatement(CRsWagons(&ZyrDb()), dialect));
    // Both registers hold the same rows: of kind 7 and 8, of this node, of node 2 and shared.
    for (const auto& [table, name, kind] :
         {std::tuple(kServices, kServiceName, kServiceKind), std::tuple(kWagons, kWagonSeries, kWagonKind)})
        ZyrDb().ExecuteSQL(u"INSERT INTO %1 (nKey, %2, %3, nUzlu) VALUES (1, 'Osobní O''B', 7, 1), "
                           "(2, 'Osobní B', 8, 1), (3, 'Osobní C', 7, 2), (4, 'Nákladní', 7, NULL), "
                           "(5, 'Osobní D', 7, NULL)"_s.arg(QString::fromLatin1(table), QString::fromLatin1(name),
                                                            QString::fromLatin1(kind)));
    // The item data 7 and 8 match the kind column of the rows, while the cases choose by index:
    // index 0 means kind 7 and index 1 kind 8.
    CZyrComboBoxWithN kinds{u"nTypu"_s, u"NazTypu"_s};
    kinds.addItem(u"Osobní"_s, 7);
    kinds.addItem(u"Ostatní"_s, 8);
    struct Case
    {
        const SQelEditSpec& spec;
        bool service; // else a wagon series
        int kind;     // the combo's item, -1 for none chosen
        QString typed;
        QList<long> keys;
        QString column;
        QString caption;
        int target;
    };
    // With kind 7, "Osobní" gives rows 1 and 5: row 2 is of kind 8, row 3 is foreign and row 4
    // starts differently. With nothing chosen the lookup still works, and the longer text with its
    // quote singles out row 1. The last case is empty because the one row starting with N is of
    // kind 7.
    const std::vector<Case> cases = {
        {QE::NazSluzby, true, 0, u"Osobní"_s, {1, 5}, u"NazSluzby"_s, u"Název služby"_s, 7714},
        {QE::NazSluzby, true, 1, u"Osobní"_s, {2}, u"NazSluzby"_s, u"Název služby"_s, 7714},
        {QE::NazSluzby, true, -1, u"osobní o'"_s, {1}, u"NazSluzby"_s, u"Název služby"_s, 7714},
        {QE::IdeRadyVozu, false, 0, u"O"_s, {1, 5}, u"IdeRadyVozu"_s, u"Řada"_s, 7723},
        {QE::IdeRadyVozu, false, 1, u"N"_s, {}, u"IdeRadyVozu"_s, u"Řada"_s, 7723},
    };
    for (const Case& c : cases) {
        QWidget form;
        QString value;
        std::unique_ptr<CZyrRecordset> rows;
        if (c.service)
            rows = std::make_unique<CRsServices>(&ZyrDb());
        else
            rows = std::make_unique<CRsWagons>(&ZyrDb());
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        auto* member = dynamic_cast<CQelKeyLinkEd*>(edit.get());
        ASSERT_NE(member, nullptr);
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        // The choice is made and the combo attached before the lookup runs, since the condition
        // depends on the chosen kind. The combo is declared outside the loop and outlives the
        // members pointing to it.
        kinds.setCurrentIndex(c.kind);
        member->m_pCombo = &kinds;
        ASSERT_TRUE(member->Bind(&form, 7401, &value, rows.get()));
        member->setText(c.typed);
        EXPECT_EQ(LookupKeys(*member), c.keys) << member->GetQueryCondition().toStdString();
        EXPECT_EQ(member->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), c.caption);
        EXPECT_EQ(member->GetLookupTargetId(), c.target);
    }
}

// A cancelled code is refused with its message where the check is on, and the codes of another
// node take no part.
TEST_P(CodeMemberTest, ACodeFieldRefusesACancelledCodeOfItsNode)
{
    QWidget form;
    QString value;
    // Both fields share this recordset and the value, which works because a case sets its text
    // immediately before committing it.
    CRsNd codes(&ZyrDb());
    CQelValidCodeEd nd(QE::IdeNd);
    CQelValidCodeEd unchecked(QE::IdeNd);
    unchecked.m_bCheckCancelled = false;
    ASSERT_TRUE(nd.Bind(&form, 7401, &value, &codes));
    ASSERT_TRUE(unchecked.Bind(&form, 7402, &value, &codes));
    // 01'A is shared and 04 is own, both cancelled, so they are refused. 03 is cancelled too but
    // belongs to node 2 and passes, as do the unknown code 07 and an empty text: this check
    // refuses cancelled codes, not missing ones. The field without the check accepts 04.
    const std::vector<std::tuple<CQelValidCodeEd*, QString, bool>> cases = {
        {&nd, u"01'A"_s, false}, {&nd, u"02"_s, true},   {&nd, u"03"_s, true},        {&nd, u"04"_s, false},
        {&nd, u"07"_s, true},    {&nd, QString(), true}, {&unchecked, u"04"_s, true},
    };
    for (const auto& [edit, text, accepted] : cases) {
        // Messages accumulate, so an earlier refusal would otherwise be counted against the next
        // case.
        m_boxes.m_texts.clear();
        edit->setText(text);
        EXPECT_EQ(edit->CommitValue(), accepted) << text.toStdString();
        // An accepted text must also raise no message at all; a refused one raises exactly one,
        // quoting the text as typed.
        const QStringList expected = accepted ? QStringList() : QStringList({u"'%1' je zrušeno !"_s.arg(text)});
        EXPECT_EQ(m_boxes.m_texts, expected);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(CodeMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
