/*
 * Checks the duplicate, default, copy and delete rules of the railway car and vehicle recordsets
 * against a real database. A test seeds its tables with plain SQL through Exec, which lets it set
 * keys, nodes and odd values directly, then works through a recordset and compares the outcome.
 * New rows go through Save, whose failure text is read from m_strError straight after the call.
 * Saved rows land in node 1, so the rows seeded in node 2 show that a rule stops at the node's
 * border. Cases within one test share the database, so a row saved by one case is still there for
 * the next.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

#include <span>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class RollingStockTest : public RegisterRecordsetTest
{
protected:
    // Cuts the message template at its first percent sign, leaving the fixed words before the
    // placeholder. They can then be looked for in a finished message whatever was filled in after
    // them.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
    // The wording is checked only when a refusal was expected. A save that failed for some other
    // reason, such as a missing column, would also return false, so the message must hold both the
    // duplicate text and the name of the table.
    void ExpectDuplicate(bool saved, bool expected, const QString& table)
    {
        EXPECT_EQ(saved, expected) << m_strError.toStdString();
        if (!expected) {
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
            EXPECT_TRUE(m_strError.contains(table)) << m_strError.toStdString();
        }
    }
    struct CodeCase
    {
        const char* what;
        QString code;
        QString description;
        // The expected result of the save; false means that it must be refused as a duplicate.
        bool saved;
    };
    // Saves a new series of each case with its code and description.
    template <typename T>
    void SaveCodes(std::span<const CodeCase> cases, QString T::*code, QString T::*description, const QString& table)
    {
        // Cases run in order on the same tables, so an accepted row can clash with a later case
        // while a refused one leaves its code free.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ExpectDuplicate(Save<T>([&](T& r) {
                                // The member pointers let one loop serve recordset classes whose
                                // code and description fields have different names.
                                r.*code = c.code;
                                r.*description = c.description;
                            }),
                            c.saved, table);
        }
    }
};

// Car series and car types take their code once per node, traction-vehicle series their code
// and their description; another node may repeat them.
TEST_P(RollingStockTest, SeriesAndTypesTakeTheirCodesOncePerNode)
{
    // Key 1 is in the node that the saves write to, key 2 in another. The two other tables are
    // seeded to the same pattern.
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu) VALUES "
         "(1, 'G-VV-1', 1, 0, 'Eas', 'Vysokostěnný'), (2, 'G-VV-2', 2, 1, 'Bdt', 'Osobní jinde')"_s);
    Exec(u"INSERT INTO VlakyVozidla (nVlakyVozidla, gVlakyVozidla, nUzlu, IdeRadyVozidla, NazRadyVozidla) VALUES "
         "(1, 'G-VD-1', 1, '363', 'Eso'), (2, 'G-VD-2', 2, '754', 'Brejlovec')"_s);
    Exec(u"INSERT INTO VlakyVozyTypy (nVlakyVozyTypy, gVlakyVozyTypy, nUzlu, IdeTypuVozu) VALUES "
         "(1, 'G-VT-1', 1, 'T1'), (2, 'G-VT-2', 2, 'T9')"_s);
    // Only the code counts here: "EAS" is refused against the stored "Eas" because capitals are
    // ignored, while "Fals" is accepted although its description repeats that of "Eas".
    const CodeCase series[] = {
        {"same car series code", u"Eas"_s, u"Jiný"_s, false},
        {"same code in other capitals", u"EAS"_s, u"Jiný 2"_s, false},
        {"same description, new code", u"Fals"_s, u"Vysokostěnný"_s, true},
        {"code of another node", u"Bdt"_s, u"Osobní"_s, true},
    };
    SaveCodes<CRsVlakyVozy>(series, &CRsVlakyVozy::m_strIdeRadyVozu, &CRsVlakyVozy::m_strNazRadyVozu, u"VlakyVozy"_s);
    // Here the description counts as well: "362" is a free code, but "ESO" matches the stored
    // "Eso" and the save is refused. That leaves "362" unused, so the next case can save it with
    // "Eso 2".
    const CodeCase vehicles[] = {
        {"same vehicle series code", u"363"_s, u"Jiné"_s, false},
        {"same description, new code", u"362"_s, u"ESO"_s, false},
        {"new code and description", u"362"_s, u"Eso 2"_s, true},
        {"code and description of another node", u"754"_s, u"Brejlovec"_s, true},
    };
    SaveCodes<CRsVlakyVozidla>(vehicles, &CRsVlakyVozidla::m_strIdeRadyVozidla, &CRsVlakyVozidla::m_strNazRadyVozidla,
                               u"VlakyVozidla"_s);
    // Types are checked by code alone and have no description to set, so they get their own case
    // list instead of going through SaveCodes.
    const struct
    {
        const char* what;
        QString code;
        bool saved;
    } types[] = {
        {"same type code", u"T1"_s, false},
        {"new type code", u"T2"_s, true},
        {"type code of another node", u"T9"_s, true},
    };
    for (const auto& c : types) {
        SCOPED_TRACE(c.what);
        ExpectDuplicate(Save<CRsVlakyVozyTypy>([&](CRsVlakyVozyTypy& r) { r.m_strIdeTypuVozu = c.code; }), c.saved,
                        u"VlakyVozyTypy"_s);
    }
}

// A holder row is one per series, type, holder and owner of a node: rows differing in any of
// them are all kept.
TEST_P(RollingStockTest, AHolderRowIsRefusedOnlyWhenAllFiveTermsAreEqual)
{
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(1, 'G-VV-1', 1, 0, 'Eas'), (2, 'G-VV-2', 1, 0, 'Fals')"_s);
    Exec(u"INSERT INTO VlakyVozyTypy (nVlakyVozyTypy, gVlakyVozyTypy, nUzlu, IdeTypuVozu) VALUES "
         "(1, 'G-VT-1', 1, 'T1'), (2, 'G-VT-2', 1, 'T2')"_s);
    // The second holder row names the same series and type but belongs to node 2. Only the node
    // sets it apart from the last case below.
    Exec(u"INSERT INTO VlakyVozyOrg (nVlakyVozyOrg, gVlakyVozyOrg, nUzlu, nVlakyVozu, nVlakyVozyTypy, "
         "NazOrgDrzitele, NazOrgVlastnika) VALUES (1, 'G-VO-1', 1, 1, 1, 'ČD Cargo', 'ČD'), "
         "(2, 'G-VO-2', 2, 1, 1, 'Jinde', 'Jinde')"_s);
    // The accepted cases each change one term of the seeded row of node 1, except the last, which
    // repeats the node 2 row and differs from it by node alone. A check that left out a term would
    // refuse one of them.
    const struct
    {
        const char* what;
        long series;
        long type;
        QString holder;
        QString owner;
        bool saved;
    } cases[] = {
        {"all five equal", 1, 1, u"ČD Cargo"_s, u"ČD"_s, false},
        {"holder in other capitals", 1, 1, u"čd cargo"_s, u"ČD"_s, false},
        {"another owner", 1, 1, u"ČD Cargo"_s, u"Leasing"_s, true},
        {"another series", 2, 1, u"ČD Cargo"_s, u"ČD"_s, true},
        {"another type", 1, 2, u"ČD Cargo"_s, u"ČD"_s, true},
        {"another holder", 1, 1, u"Metrans"_s, u"ČD"_s, true},
        {"terms of another node's row", 1, 1, u"Jinde"_s, u"Jinde"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDuplicate(Save<CRsVlakyVozyOrg>([&](CRsVlakyVozyOrg& r) {
                            r.m_nVlakyVozu = c.series;
                            r.m_nVlakyVozyTypy = c.type;
                            r.m_strNazOrgDrzitele = c.holder;
                            r.m_strNazOrgVlastnika = c.owner;
                        }),
                        c.saved, u"VlakyVozyOrg"_s);
    }
    // One seeded row and five accepted cases make six. The two refused cases must have left
    // nothing behind, and the node 2 row is not counted.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyVozyOrg WHERE nUzlu = 1"_s), QStringList{u"6"_s});
}

// The kind of a series is named from its stored position; a series saved without a kind is a
// freight series.
TEST_P(RollingStockTest, TheCarKindIsNamedAndAMissingOneIsStoredAsFreight)
{
    // The kinds cover both named positions, 0 and 1, a NULL, and 7, which has no name.
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(1, 'G-VV-1', 1, 1, 'A'), (2, 'G-VV-2', 1, NULL, 'B'), (3, 'G-VV-3', 1, 7, 'C'), "
         "(4, 'G-VV-4', 1, 0, 'D')"_s);
    CRsVlakyVozy rows;
    rows.Initialize();
    // varDruhVozu is no column of the table but text worked out from DruhVozu, so the fetched
    // columns must include DruhVozu.
    rows.SetMultiFetch(10, u"VlakyVozy.IdeRadyVozu, VlakyVozy.DruhVozu"_s);
    rows.SetOrderBy(u"VlakyVozy.IdeRadyVozu"_s);
    // Reading does not apply the freight default: the NULL of B and the unknown 7 of C both give
    // empty text, and only a stored 0 is named "Nákladní".
    EXPECT_EQ(ListRows(rows, {u"IdeRadyVozu"_s, u"varDruhVozu"_s}),
              (QStringList{u"A|Osobní"_s, u"B|"_s, u"C|"_s, u"D|Nákladní"_s}));

    ASSERT_TRUE(Save<CRsVlakyVozy>([](CRsVlakyVozy& r) {
        r.m_strIdeRadyVozu = u"E"_s;
        // The marker for a number without a value. The save has to turn it into 0, the position of
        // the freight kind.
        r.m_nDruhVozu = kPseudoNullLong;
    })) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT DruhVozu FROM VlakyVozy WHERE IdeRadyVozu = 'E'"_s), QStringList{u"0"_s});
    // The counterpart: a kind that was given must pass through the save without being replaced by
    // the default.
    ASSERT_TRUE(Save<CRsVlakyVozy>([](CRsVlakyVozy& r) {
        r.m_strIdeRadyVozu = u"F"_s;
        r.m_nDruhVozu = 1;
    })) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT DruhVozu FROM VlakyVozy WHERE IdeRadyVozu = 'F'"_s), QStringList{u"1"_s});
}

// A series taken over from another keeps its own key, GUID and node and takes every described
// column, the first and the last too.
TEST_P(RollingStockTest, CopyingASeriesOverAnExistingRowKeepsItsIdentity)
{
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, MnoNaprav, Pozn) VALUES "
         "(1, 'G-VV-1', 1, 0, 'Eas', 4, 'starý'), "
         "(2, 'G-VV-2', 2, 1, 'Bdt', 2, 'z registru')"_s);
    CRsVlakyVozy source;
    source.Initialize();
    source.SetKeyFilter(2);
    ASSERT_TRUE(source.Open() && !source.IsEOF());
    // These two values are set only in the memory of the opened source and never saved. They show
    // that the copy takes the fields as they stand, not the stored row.
    source.m_strLoznaPlochaVozu = u"42,5"_s;
    source.m_nOtvorStresniSirka = 600;
    // The key 1 makes this an edit of the existing row rather than a new one. The copied code
    // "Bdt" does not clash, because its other holder is in node 2.
    ASSERT_TRUE(Save<CRsVlakyVozy>([&](CRsVlakyVozy& r) { r.CopyFrom(source); }, 1)) << m_strError.toStdString();
    // Row 1 keeps its key, GUID and node 1 and takes everything else, including 42,5 and 600. Row
    // 2 still has NULL in those two columns, so the source itself was not written.
    EXPECT_EQ(
        Rows(u"SELECT nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, MnoNaprav, LoznaPlochaVozu, "
             "OtvorStresniSirka, Pozn FROM VlakyVozy ORDER BY nVlakyVozu"_s),
        (QStringList{u"1|G-VV-1|1|1|Bdt|2|42,5|600|z registru"_s, u"2|G-VV-2|2|1|Bdt|2|<NULL>|<NULL>|z registru"_s}));
}

// A series or type that a holder row names cannot be deleted; one that nobody names goes.
TEST_P(RollingStockTest, ASeriesNamedByAHolderRowIsNotDeleted)
{
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(1, 'G-VV-1', 1, 0, 'Eas'), (2, 'G-VV-2', 1, 0, 'Fals')"_s);
    Exec(u"INSERT INTO VlakyVozyTypy (nVlakyVozyTypy, gVlakyVozyTypy, nUzlu, IdeTypuVozu) VALUES "
         "(1, 'G-VT-1', 1, 'T1')"_s);
    // Ties series 1 to a holder row and leaves series 2 free.
    Exec(u"INSERT INTO VlakyVozyOrg (nVlakyVozyOrg, gVlakyVozyOrg, nUzlu, nVlakyVozu, nVlakyVozyTypy, "
         "NazOrgDrzitele) VALUES (1, 'G-VO-1', 1, 1, 1, 'ČD Cargo')"_s);
    const struct
    {
        const char* what;
        long key;
        // The words the message must begin with; empty means that the delete must succeed.
        QString shown;
        QStringList left;
    } cases[] = {
        {"named series", 1, ZyrFormatString(kStrReferencedRow, u"VlakyVozyOrg"_s), {u"1"_s, u"2"_s}},
        {"series nobody names", 2, QString(), {u"1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRsVlakyVozy series;
        series.InitializeWithoutLookups();
        series.SetKeyFilter(c.key);
        // Delete works on the current row, so the recordset must be open and standing on one
        // first.
        ASSERT_TRUE(series.Open() && !series.IsEOF());
        QString shown;
        // A refusal arrives as an exception. If none is thrown, shown stays empty, and that is how
        // success is recognised below.
        try {
            series.Delete();
        } catch (const CDBException& e) {
            shown = ZyrErrorToShow("test", e);
        }
        // The program's words first, the database's own after them as details.
        EXPECT_EQ(shown.left(c.shown.size()), c.shown);
        // The comparison above proves nothing when no message is expected, since the first zero
        // characters of any text are empty. This one catches an unexpected error in that case.
        EXPECT_EQ(shown.isEmpty(), c.shown.isEmpty()) << shown.toStdString();
        // The first case must leave both rows, the second only series 1.
        EXPECT_EQ(Rows(u"SELECT nVlakyVozu FROM VlakyVozy ORDER BY nVlakyVozu"_s), c.left);
    }
}

// Parameterised tests run only once they are instantiated; without this line none of the tests
// above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(RollingStockTest);

} // namespace ZYR_UNITY_ID
} // namespace
