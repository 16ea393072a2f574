/*
 * Checks how resource rows and their catalogue items are numbered, filtered, kept unique and
 * completed with defaults when they are saved. Most tests seed rows by direct SQL, save through a
 * recordset and read the stored columns back with SQL, so the result does not depend on the
 * recordset under test. A save leaves its row key in m_nKey and its error text in m_strError, and
 * later checks read both, so the order of saves within a test matters. Tests that depend on the
 * role of the node use a derived fixture that switches the designation of the own node.
 */
#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ResourceRecordsetTest : public RegisterRecordsetTest
{
protected:
    // An empty identifier leaves the choice to the numbering done by the save. The default kind
    // means that the row's kind is not touched at all, so a kind class keeps its own and a plain
    // recordset has none.
    template <typename T> bool SaveResource(const QString& ide, const QString& name, long kind = kPseudoNullLong)
    {
        return Save<T>([&](T& r) {
            r.m_strIdeAnZdroje = ide;
            r.m_strNazAnZdroje = name;
            if (kind != kPseudoNullLong)
                r.m_nKodTypu = kind;
        });
    }
    // Reads the stored value, not the one in the recordset. A database null comes back as the text
    // <NULL>, while a missing row gives an empty string.
    QString Column(const QString& column, long key)
    {
        return Rows(u"SELECT %1 FROM AnZdroje WHERE nAnZdroje = %2"_s.arg(column).arg(key)).value(0);
    }
    // The rows' texts of the columns, as a list fetches them.
    QStringList List(CZyrRecordset& rows, const QString& columns)
    {
        rows.Initialize();
        rows.SetMultiFetch(10, columns);
        // The sort is qualified with the current source name, so it also holds for an aliased
        // recordset, and ordering by key makes the lists comparable.
        rows.SetSort(rows.GetSourceName() + u"."_s + rows.GetKeyColumn());
        // The split does not trim, so a space after a comma would become part of the column name.
        return ListRows(rows, columns.split(u','));
    }
    bool IsDuplicateRefusal() const
    {
        // The message has placeholders, so just the text before its first percent sign is
        // compared. That text must not be empty, because every string contains the empty string.
        return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0));
    }
};

TEST_P(ResourceRecordsetTest, QuantitiesAreNumbersThatTheDatabaseSumsAndSubtracts)
{
    // The sums and counts below have no WHERE clause on the rows' keys, so a row already in
    // AnZdroje would change them.
    for (const char* table : {"AnZdroje", "Prostr", "MJ", "Skupiny"})
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM %1"_s.arg(QString::fromLatin1(table))), QStringList{u"0"_s}) << table;
    ASSERT_TRUE(Save<CRsAnZdrojeProstr>([](CRsAnZdrojeProstr& r) {
        r.m_strNazAnZdroje = u"Deky"_s;
        r.m_strMnoStav = u"12.5"_s;
        r.m_strMnoUct = u"10.25"_s;
        r.m_strCenJednPresn = u"0.123456789"_s;
    }));
    ASSERT_TRUE(Save<CRsAnZdrojeProstr>([](CRsAnZdrojeProstr& r) {
        r.m_strNazAnZdroje = u"Lopaty"_s;
        r.m_strMnoStav = u"0.00001"_s;
        r.m_strMnoUct = u"1"_s;
    }));
    const QStringList sums = Rows(u"SELECT SUM(MnoStav), SUM(MnoStav - MnoUct) FROM AnZdroje"_s);
    ASSERT_FALSE(sums.isEmpty());
    const QStringList parts = sums.first().split(u'|');
    ASSERT_EQ(parts.size(), 2) << sums.first().toStdString();
    // 12.5 + 0.00001. The differences are 2.25 and -0.99999, which add up to 1.25001; a column
    // with fewer than five decimals would lose the last digit.
    EXPECT_DOUBLE_EQ(parts[0].toDouble(), 12.50001);
    EXPECT_DOUBLE_EQ(parts[1].toDouble(), 1.25001);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE MnoStav > MnoUct"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE CenJednPresn = 0.123456789"_s), QStringList{u"1"_s})
        << "a precise price keeps its nine decimals";
}

TEST_P(ResourceRecordsetTest, IdentifiersAreNumberedPerNodeAndKind)
{
    // The row of node 2 is there to be ignored: its S-099 must not influence the number given to
    // forces on node 1.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(900, 1, 1, 'P0041', 'Starý'), (901, 2, 0, 'S-099', 'Cizí'), (902, 1, 0, 'ABC-017-X', 'Sila')"_s);
    struct Case
    {
        const char* what;
        // A function, because each case may save through a different recordset class.
        std::function<bool()> save;
        const char* identifier;
    };
    // The order counts: the last case continues from the P0042 that the first one stored. The
    // number keeps its prefix and width, P0041 to P0042. In ABC-017-X the part after the second
    // dash is dropped before counting, which gives ABC-018. No service exists yet, so that kind
    // starts at 001.
    const Case cases[] = {
        {"means continue their width", [this] { return SaveResource<CRsAnZdrojeProstr>({}, u"Deky"_s); }, "P0042"},
        {"forces: the part before a second dash", [this] { return SaveResource<CRsAnZdrojeSily>({}, u"Hasiči"_s); },
         "ABC-018"},
        {"services start at three digits", [this] { return SaveResource<CRsAnZdrojeSluzby>({}, u"Úklid"_s); }, "001"},
        {"a plain recordset numbers the row's kind",
         [this] { return SaveResource<CRsAnZdroje>({}, u"Voda"_s, CRsAnZdroje::kMeans); }, "P0043"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.save()) << m_strError.toStdString();
        EXPECT_EQ(Column(u"IdeAnZdroje"_s, m_nKey), QString::fromLatin1(c.identifier));
    }
    // m_nKey still belongs to the last case, whose kind was passed in explicitly.
    EXPECT_EQ(Column(u"KodTypu"_s, m_nKey), u"1"_s);

    ASSERT_TRUE(SaveResource<CRsAnZdroje>({}, u"Bez druhu"_s));
    EXPECT_EQ(Column(u"IdeAnZdroje"_s, m_nKey), u"<NULL>"_s) << "a row without kind gets no identifier";
    EXPECT_EQ(Column(u"KodTypu"_s, m_nKey), u"<NULL>"_s);
}

TEST_P(ResourceRecordsetTest, AKindListsOnlyItsRowsAndStampsItsKind)
{
    // The three rows share the identifier 001, which is allowed because they differ in kind.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(900, 1, 0, '001', 'Sila'), (901, 1, 1, '001', 'Prostředek'), (902, 1, 2, '001', 'Služba')"_s);
    CRsAnZdrojeSily forces;
    EXPECT_EQ(List(forces, u"NazAnZdroje"_s), QStringList{u"Sila"_s});
    CRsAnZdroje all;
    EXPECT_EQ(List(all, u"NazAnZdroje"_s).size(), 3);
    CRsAnZdrojeProstr aliased;
    // The filter has to follow the source name; one fixed to the table name would not fit a query
    // that uses the alias.
    aliased.SetSourceName(u"Zdroje"_s);
    EXPECT_EQ(aliased.GetBaseFilter(), u"Zdroje.KodTypu = 1"_s);
    EXPECT_TRUE(aliased.IsProstr());
    EXPECT_FALSE(all.IsProstr());

    // Kind 0 is assigned on purpose before the save. The stored 2 shows that the class overrides
    // what the caller set on the row.
    ASSERT_TRUE(SaveResource<CRsAnZdrojeSluzby>(u"777"_s, u"Ostraha"_s, CRsAnZdroje::kForces));
    EXPECT_EQ(Column(u"KodTypu"_s, m_nKey), u"2"_s) << "the kind class writes its own kind";
}

TEST_P(ResourceRecordsetTest, IdentifierAndNameAreUniqueWithinNodeAndKind)
{
    // The first save below repeats just the identifier and the second just the name, so each rule
    // is seen to refuse on its own. The row of node 2 has values that node 1 may still use.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(900, 1, 1, '010', 'Deky'), (901, 2, 1, '020', 'Lopaty')"_s);
    EXPECT_FALSE(SaveResource<CRsAnZdrojeProstr>(u"010"_s, u"Jiné"_s));
    EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
    EXPECT_FALSE(SaveResource<CRsAnZdrojeProstr>(u"011"_s, u"Deky"_s));
    EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
    EXPECT_TRUE(SaveResource<CRsAnZdrojeSily>(u"010"_s, u"Deky"_s)) << "another kind";
    EXPECT_TRUE(SaveResource<CRsAnZdrojeProstr>(u"020"_s, u"Lopaty"_s)) << "another node";

    // The name Deky is already taken in this kind, so a save passes here only when the name rule
    // is really off. The rule is skipped on this one recordset, before its values are set.
    const auto sameNameAllowed = [this](const QString& ide) {
        return Save<CRsAnZdrojeProstr>([&](CRsAnZdrojeProstr& r) {
            r.SkipNazAnZdrojeUniqueKey();
            r.m_strIdeAnZdroje = ide;
            r.m_strNazAnZdroje = u"Deky"_s;
        });
    };
    EXPECT_TRUE(sameNameAllowed(u"012"_s)) << m_strError.toStdString();
    EXPECT_FALSE(sameNameAllowed(u"010"_s)) << "the identifier still counts";
}

// The node designations come from the product's own context.
class ResourceNodeRoleTest : public ResourceRecordsetTest
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is in place when the
    // base class prepares the test.
    ResourceNodeRoleTest() { m_bProductContext = true; }
    // Writes the designation to the own node's row and reloads the parameter caches, since
    // GetNodeDesignation would otherwise still answer with the earlier value. A failed assertion
    // here ends just this helper, not the calling test.
    void SetDesignation(int designation)
    {
        CQelParam* param = QelGetParam();
        ASSERT_NE(param, nullptr);
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(param->GetOwnNode()));
        param->LoadCaches();
        ASSERT_EQ(param->GetNodeDesignation(0), designation);
    }
};

TEST_P(ResourceNodeRoleTest, ALogisticsManagersNodePairsTheIdentifierOnEverySave)
{
    SetDesignation(5);
    ASSERT_TRUE(SaveResource<CRsAnZdrojeProstr>(u"L-01"_s, u"Stan"_s));
    EXPECT_EQ(Column(u"IdeAnZdrojePoz"_s, m_nKey), u"L-01"_s);
    // Kept because the following saves edit this same row and are given its key.
    const long key = m_nKey;
    // Only the identifier is changed, so the paired column can follow to L-02 only if the save
    // copies it again for an existing row.
    ASSERT_TRUE(Save<CRsAnZdrojeProstr>([](CRsAnZdrojeProstr& r) { r.m_strIdeAnZdroje = u"L-02"_s; }, key));
    EXPECT_EQ(Column(u"IdeAnZdrojePoz"_s, key), u"L-02"_s);

    SetDesignation(1);
    // The two identifiers are set to different values, so a copy made by mistake would show as
    // L-03.
    ASSERT_TRUE(Save<CRsAnZdrojeProstr>(
        [](CRsAnZdrojeProstr& r) {
            r.m_strIdeAnZdroje = u"L-03"_s;
            r.m_strIdeAnZdrojePoz = u"X"_s;
        },
        key));
    EXPECT_EQ(Column(u"IdeAnZdrojePoz"_s, key), u"X"_s) << "other nodes leave it as entered";
}

TEST_P(ResourceNodeRoleTest, ACatalogueItemTypedInOnAResourceGetsTheDefaultKindAndAUnit)
{
    // A zero key would mean that the default kind is not in the type table, and the comparison
    // below would prove nothing.
    const long defaultType = TypeKey(CRsProstr::kDefaultTypeGuid);
    ASSERT_NE(defaultType, 0);
    for (const int designation : {1, 4}) {
        SCOPED_TRACE(designation);
        SetDesignation(designation);
        // Each pass needs a name of its own, otherwise the second one would meet the catalogue
        // item created by the first.
        const QString name = u"Čerpadlo %1"_s.arg(designation);
        // As the means form saves it: the catalogue and unit lookups are taken along from the start.
        CRsAnZdrojeProstr r;
        r.Initialize();
        // The unit lookup hangs on the catalogue lookup, and both are marked before Open so that
        // they are part of the opened query.
        r.m_pProstr->SetUsed();
        r.m_pProstr->m_pMJ->SetUsed();
        ASSERT_TRUE(r.Open());
        r.AddNew();
        r.m_strNazAnZdroje = name;
        // Typing the name into the lookup, with no key chosen, is what makes the save create the
        // catalogue item and link it to the resource.
        r.m_pProstr->m_strNazProstr = name;
        ASSERT_TRUE(r.Update());
        m_nKey = r.GetKey();
        // The inner joins return a row only if both the item and its unit exist and are linked.
        // The unit is "set" for designation 4 and "-" for designation 1.
        EXPECT_EQ(Rows(u"SELECT p.nTypuProstr, m.IdeMJ FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr "
                       "JOIN MJ m ON m.nMJ = p.nMJ WHERE a.nAnZdroje = %1"_s.arg(m_nKey)),
                  QStringList{u"%1|%2"_s.arg(defaultType).arg(designation == 4 ? u"set"_s : u"-"_s)});
    }
}

TEST_P(ResourceRecordsetTest, ACatalogueItemAlwaysHasAKindAndNoRepeatedNameOrUserCode)
{
    const long defaultType = TypeKey(CRsProstr::kDefaultTypeGuid);
    ASSERT_TRUE(Save<CRsProstr>([](CRsProstr& r) { r.m_strNazProstr = u"Deka"_s; }));
    EXPECT_EQ(Rows(u"SELECT nTypuProstr, KodObdobi FROM Prostr WHERE nProstr = %1"_s.arg(m_nKey)),
              QStringList{u"%1|0"_s.arg(defaultType)});
    // The new-row default is switched off and the kind is also cleared by hand, so the stored kind
    // can come only from the save itself.
    ASSERT_TRUE(Save<CRsProstr>([](CRsProstr& r) {
        r.SetNoDefaultType();
        r.m_nTypuProstr = kPseudoNullLong;
        r.m_strNazProstr = u"Plachta"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT nTypuProstr FROM Prostr WHERE nProstr = %1"_s.arg(m_nKey)),
              QStringList{QString::number(defaultType)})
        << "saving gives the kind even with the new-row default off";

    EXPECT_FALSE(Save<CRsProstr>([](CRsProstr& r) { r.m_strNazProstr = u"Deka"_s; })) << "the name twice";
    EXPECT_TRUE(IsDuplicateRefusal());
    // Saves an item with a name and a user code; the last argument drops the uniqueness rule for
    // the code and leaves the one for the name.
    const auto withCode = [this](const QString& name, const QString& code, bool noCodeKey = false) {
        return Save<CRsProstr>([&](CRsProstr& r) {
            if (noCodeKey)
                r.SkipUzivKodUniqueKey();
            r.m_strNazProstr = name;
            r.m_strUzivKod = code;
        });
    };
    EXPECT_TRUE(withCode(u"Lopata"_s, u"K1"_s));
    EXPECT_FALSE(withCode(u"Krumpáč"_s, u"K1"_s)) << "the user code twice";
    // The refused save above stored nothing, so the name is still free and the code is the single
    // conflict.
    EXPECT_TRUE(withCode(u"Krumpáč"_s, u"K1"_s, true)) << "the exchange sheets allow it";
    Exec(u"INSERT INTO Prostr (nProstr, nUzlu, NazProstr) VALUES (900, 2, 'Deka')"_s);
    // The three are Deka, Plachta and the Deka of node 2; Lopata and Krumpáč both carry K1.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE UzivKod IS NULL"_s), QStringList{u"3"_s})
        << "items without a user code coexist, and another node has its own names";
}

TEST_P(ResourceRecordsetTest, ACatalogueNumberGivesTheKindOfItsLongestListedPrefix)
{
    struct Case
    {
        const char* number;
        const char* guid; // empty: the kind stays
    };
    // The near misses matter most: 7.12.1 gets a kind while 7.1.2. gets none, and 1.3 gets one
    // while 1 alone does not. Numbers must therefore be compared by whole sections, not by leading
    // digits.
    const Case cases[] = {
        {"7.2.4.1", "4A104EA3-7651-4A4A-96D6-CB64F1D0D45E"},
        {"2.1.1.5", "7C06DDEC-C45F-4855-80A3-FC6DFCADC32F"},
        {"10.5", "927C0679-4FAF-4016-BBDE-C74DC283A54D"},
        {"1.3", "A5B9A5F5-10D4-4442-991D-C3A3F1558337"},
        {"7.12.1", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
        {"34.", "D08935C0-6522-4ABC-B8B9-DBA38BB5F90E"},
        {"7.1.2.", ""},
        {"1", ""},
        {"", ""},
        {"x1.", ""},
    };
    // A recognisable earlier value tells a kind that was left alone from one that was reset to
    // zero or null.
    constexpr long kEarlier = 4242;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CRsProstr item;
        item.m_nTypuProstr = kEarlier;
        item.MapCatalogueNumberToType(QString::fromLatin1(c.number));
        const QString guid = QString::fromLatin1(c.guid);
        EXPECT_EQ(item.m_nTypuProstr, guid.isEmpty() ? kEarlier : TypeKey(guid));
        if (!guid.isEmpty()) {
            // If the expected kind were missing from the type table, both sides above could be
            // zero and still agree.
            EXPECT_NE(item.m_nTypuProstr, 0);
        }
    }
}

TEST_P(ResourceRecordsetTest, ARemovedLookupLeavesNoHandleBehind)
{
    CRsAnZdroje resources;
    resources.Initialize();
    // The lookups must be marked after Initialize and before the removal, which drops whatever is
    // not marked.
    resources.m_pProstr->SetUsed();
    resources.m_pSkupiny->SetUsed();
    resources.RemoveUnusedLookups();
    EXPECT_EQ(resources.GetLookups().size(), 2);
    EXPECT_NE(resources.m_pProstr.get(), nullptr);
    EXPECT_NE(resources.m_pSkupiny.get(), nullptr);
    // The handles have different types, hence the fold over a parameter pack; the result is true
    // only if all of them are null. A handle left set after its lookup was removed would point to
    // a destroyed object.
    const auto allRemoved = [](const auto&... handles) { return ((handles.get() == nullptr) && ...); };
    EXPECT_TRUE(allRemoved(resources.m_pOrg, resources.m_pOrgStrukt, resources.m_pFunkce, resources.m_pOsoby,
                           resources.m_pSluzby, resources.m_pPracov, resources.m_pSklady, resources.m_pOrgZpr,
                           resources.m_pSmlouvy, resources.m_pEvidSklady, resources.m_pDocPopAnZdroje,
                           resources.m_pUcelUziti));

    // Read alone, a resource still computes its values and takes its catalogue steps no further.
    CRsAnZdroje alone(nullptr, false);
    // With false as the second argument no lookups are created, so the calls below have to manage
    // without a catalogue item.
    EXPECT_TRUE(alone.GetLookups().empty());
    alone.SetKindProstr();
    alone.m_strMnoStav = u"2"_s;
    alone.m_strCenJedn = u"1.5"_s;
    EXPECT_TRUE(alone.CanUpdate());
    alone.RecalculatePrices();
    // 2 x 1.5; the price arithmetic needs nothing but the row's own fields.
    EXPECT_EQ(alone.m_strCenStavCelk, u"3.00"_s);
}

TEST_P(ResourceRecordsetTest, AnImportedMainPictureGoesOnlyToAnItemWithoutOne)
{
    Exec(u"INSERT INTO Obr (nObr, gObr) VALUES (70, 'G-O-70'), (71, 'G-O-71')"_s);
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nObr) VALUES (20, 'G-P-20', 1, 'Deka', NULL), "
         "(21, 'G-P-21', 1, 'Stan', 70)"_s);
    struct Case
    {
        long item;
        const char* picture;
        bool taken;
        const char* stored;
    };
    // Item 20 appears twice, and the order counts: the empty picture must leave it at null so that
    // the last case can still give it picture 71. Item 21 already has picture 70 and keeps it.
    const Case cases[] = {
        {20, "", false, "<NULL>"},
        {21, "71", false, "70"},
        {20, "71", true, "71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CRsProstr item;
        item.InitializeWithoutLookups();
        item.SetKeyFilter(c.item);
        ASSERT_TRUE(item.Open() && !item.IsEOF());
        // The imported values go into an open edit, which each branch below has to close by saving
        // or cancelling.
        item.Edit();
        CZyrMessages protocol;
        // The imported name differs from the stored one in all cases, yet the first two expect
        // ReadValues to return false, so the result reports the picture and not the name.
        const CZyrColumnValues values = {{u"NazProstr"_s, u"Deka z importu"_s},
                                         {u"nObr"_s, QString::fromLatin1(c.picture)}};
        EXPECT_EQ(item.GetTransfer().ReadValues(values, protocol), c.taken);
        if (c.taken) {
            EXPECT_TRUE(item.Update());
            // Asserted, since the lines below index both entries.
            ASSERT_EQ(protocol.GetSize(), 2);
            EXPECT_EQ(protocol[0].m_strText, QString());
            // The message names the item as imported, not by its stored name Deka. Only the ending
            // is compared, so text in front of it is allowed.
            EXPECT_TRUE(protocol[1].m_strText.endsWith(u"Pro prostředek 'Deka z importu' byl přidán hlavní obrázek."_s))
                << protocol[1].m_strText.toStdString();
        } else {
            // Discards the imported name as well, so the row stays as it was.
            item.CancelUpdate();
            EXPECT_EQ(protocol.GetSize(), 0);
        }
        EXPECT_EQ(Rows(u"SELECT nObr FROM Prostr WHERE nProstr = %1"_s.arg(c.item)),
                  QStringList{QString::fromLatin1(c.stored)});
    }
}

TEST_P(ResourceRecordsetTest, OnlyUnitsNotCancelledExactlyAreValid)
{
    // One row for each state of the flag: N, A and null. A null flag does not count as valid; a
    // filter written as "not A" could not be told apart from this one by the first two rows alone.
    Exec(u"INSERT INTO MJ (nMJ, nUzlu, IdeMJ, JeZruseno) VALUES (900, 1, 'ks', 'N'), (901, 1, 'kg', 'A'), "
         "(902, 1, 'l', NULL)"_s);
    CRsMJPlatny valid;
    EXPECT_EQ(List(valid, u"IdeMJ"_s), QStringList{u"ks"_s});
    CRsMJ all;
    EXPECT_EQ(List(all, u"IdeMJ"_s).size(), 3);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceRecordsetTest);
// The derived fixture is a suite of its own to GoogleTest, so the line above does not cover its
// tests.
ZYR_INSTANTIATE_DATABASE_TESTS(ResourceNodeRoleTest);

} // namespace ZYR_UNITY_ID
} // namespace
