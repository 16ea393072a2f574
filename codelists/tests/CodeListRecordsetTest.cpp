/*
 * Checks the code list recordsets against a database: uniqueness within a node, filters for valid
 * rows, default and generated values, computed columns, the abbreviation search and the delete
 * command. Rows of the own node are mostly saved through the recordsets so that their rules run,
 * while rows of other nodes are put in with plain SQL. Results are then read back with SQL or
 * through a recordset. Two tests of free functions need no database and stand outside the fixture.
 */
#include "codelists/RsCzCpa.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObce.h"
#include "codelists/RsObr.h"
#include "codelists/RsObrSkup.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsTpOpa.h"
#include "codelists/RsZkr.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/platform/db/DbException.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds nothing to its base; it gives the parameterised tests below a suite name of their own.
class CodeListRecordsetTest : public RegisterRecordsetTest
{
};

// Each check first has a foreign row or another parent holding the same value, which must not
// block the save, and then repeats the value where it must.
TEST_P(CodeListRecordsetTest, ACodeOrNameIsUniqueWithinTheNodeNotAcrossNodes)
{
    // Rows of another node come from its data exchange, never from this installation's saves.
    Exec(u"INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, NazRezortu) VALUES (900, 2, 'MZV', 'Zahraničí')"_s);
    Exec(u"INSERT INTO Nd (nNd, nUzlu, IdeNd, NazNd) VALUES (900, 2, 'ND1', 'Voda')"_s);
    Exec(u"INSERT INTO ObrSkup (nObrSkup, nUzlu, NazObrSkup) VALUES (900, 2, 'Mapy')"_s);
    // These two rows belong to node 1, the own node, and serve as parents for the municipalities
    // below.
    Exec(u"INSERT INTO Orp (nOrp, nUzlu, NazOrp) VALUES (900, 1, 'Kolín')"_s);
    Exec(u"INSERT INTO Orp (nOrp, nUzlu, NazOrp) VALUES (901, 1, 'Nymburk')"_s);

    // Returns whether the save succeeded; after a refusal m_strError holds the message.
    const auto department = [this](const char* ide, const char* name) {
        return Save<CRsRezorty>([&](CRsRezorty& r) {
            r.m_strIdeRezortu = QString::fromUtf8(ide);
            r.m_strNazRezortu = QString::fromUtf8(name);
        });
    };
    EXPECT_TRUE(department("MZV", "Zahraničí")) << "same abbreviation and name on another node";
    EXPECT_FALSE(department("MZV", "Jiný název")) << "abbreviation twice in a node";
    // Only the message text before its first placeholder is compared, so the values filled in do
    // not matter.
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    // The abbreviation is new here, so the name alone must cause the refusal.
    EXPECT_FALSE(department("MZ2", "Zahraničí")) << "name twice in a node";

    const auto supply = [this](const char* ide) {
        return Save<CRsNd>([&](CRsNd& r) { r.m_strIdeNd = QString::fromUtf8(ide); });
    };
    EXPECT_TRUE(supply("ND1"));
    EXPECT_FALSE(supply("ND1"));

    const auto group = [this](const char* name) {
        return Save<CRsObrSkup>([&](CRsObrSkup& r) { r.m_strNazObrSkup = QString::fromUtf8(name); });
    };
    EXPECT_TRUE(group("Mapy"));
    EXPECT_FALSE(group("Mapy"));

    // The name is derived from the code, so a repeated code repeats the name as well.
    const auto municipality = [this](long orp, const char* ide) {
        return Save<CRsObce>([&](CRsObce& r) {
            r.m_nOrp = orp;
            r.m_strIdeObce = QString::fromUtf8(ide);
            r.m_strNazObce = u"Obec "_s + QString::fromUtf8(ide);
        });
    };
    EXPECT_TRUE(municipality(900, "533165"));
    EXPECT_TRUE(municipality(901, "533165")) << "same code in another ORP";
    EXPECT_FALSE(municipality(900, "533165"));

    // Clashes with the row 900 inserted by SQL above, which shows that the rule looks at stored
    // rows and not just at those saved through the recordset.
    EXPECT_FALSE(Save<CRsOrp>([](CRsOrp& r) { r.m_strNazOrp = u"Kolín"_s; }));
    // Three municipalities were tried and one was refused, so a refused save must leave no row
    // behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obce"_s), QStringList{u"2"_s});
}

// Each table gets one valid and one cancelled row, so a filter that named both would reveal a
// cancelled row slipping through.
TEST_P(CodeListRecordsetTest, TheRecordsetsOfValidRowsNeverReturnCancelledRows)
{
    Exec(
        u"INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, NazRezortu, JeZruseno) VALUES (1, 1, 'MV', 'Vnitro', 'N')"_s);
    Exec(
        u"INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, NazRezortu, JeZruseno) VALUES (2, 1, 'MH', 'Hospodářství', 'A')"_s);
    Exec(u"INSERT INTO DruhZasob (nDruhZasob, nUzlu, IdeDruhZasob, JeZruseno) VALUES (1, 1, 'QMT', 'A')"_s);
    Exec(u"INSERT INTO DruhZasob (nDruhZasob, nUzlu, IdeDruhZasob, JeZruseno) VALUES (2, 1, 'PKW', 'N')"_s);
    // The pointer must refer to the bound member of the same recordset, which takes a new value
    // with each row. Closing at the end lets the caller run the same recordset again with another
    // filter.
    const auto ides = [](CZyrRecordset& rows, QString* ide, const QString& filter) {
        QStringList found;
        rows.SetFilter(filter);
        EXPECT_TRUE(rows.Open());
        for (; !rows.IsEOF(); rows.MoveNext())
            found << *ide;
        rows.Close();
        return found;
    };
    CRsRezortyPlatny departments;
    EXPECT_EQ(ides(departments, &departments.m_strIdeRezortu, QString()), QStringList{u"MV"_s});
    // The filter names both rows with OR, yet only MV may return: the condition on cancelled rows
    // has to cover the whole filter and not just one of its terms.
    EXPECT_EQ(ides(departments, &departments.m_strIdeRezortu, u"nRezortu = 2 OR nRezortu = 1"_s), QStringList{u"MV"_s});
    // The plain recordset does return the cancelled row, so the restriction comes from the derived
    // class alone.
    CRsRezorty all;
    EXPECT_EQ(ides(all, &all.m_strIdeRezortu, u"nRezortu = 2"_s), QStringList{u"MH"_s});
    CRsDruhZasobPlatny kinds;
    EXPECT_EQ(ides(kinds, &kinds.m_strIdeDruhZasob, u"IdeDruhZasob = 'QMT' OR IdeDruhZasob = 'PKW'"_s),
              QStringList{u"PKW"_s});
}

TEST_P(CodeListRecordsetTest, ANomenclatureItemSavedWithoutANameIsNamedWithADash)
{
    ASSERT_TRUE(Save<CRsNomen>([](CRsNomen& r) { r.m_strIdeNomen = u"N1"_s; }));
    ASSERT_TRUE(Save<CRsNomen>([](CRsNomen& r) {
        r.m_strIdeNomen = u"N2"_s;
        r.m_strNazNomen = u"Písek"_s;
    }));
    // Rows joins the columns of a row with a bar, so "N1|-" is the item saved without a name and
    // N2 shows that a given name is kept.
    EXPECT_EQ(Rows(u"SELECT IdeNomen, NazNomen FROM Nomen ORDER BY IdeNomen"_s),
              (QStringList{u"N1|-"_s, u"N2|Písek"_s}));
}

TEST_P(CodeListRecordsetTest, PicturesGetConsecutiveIdentifiersPerNodeAndAJpgExtension)
{
    // A higher identifier on another node, which must not influence the numbering: the own node
    // still starts at 001.
    Exec(u"INSERT INTO Obr (nObr, nUzlu, IdeObr, NazObr) VALUES (900, 2, '007', 'Cizí')"_s);
    for (const char* name : {"Les", "Řeka"})
        ASSERT_TRUE(Save<CRsObr>([&](CRsObr& r) {
            r.m_strNazObr = QString::fromUtf8(name);
            r.m_DataObr.SetData("bytes");
        })) << m_strError.toStdString();
    // Both the identifier and the extension are given here, so neither may be replaced by a
    // generated one.
    ASSERT_TRUE(Save<CRsObr>([](CRsObr& r) {
        r.m_strNazObr = u"Most"_s;
        r.m_strIdeObr = u"X1"_s;
        r.m_strExtObr = u"png"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT NazObr, IdeObr, ExtObr FROM Obr WHERE nUzlu = 1 ORDER BY nObr"_s),
              (QStringList{u"Les|001|jpg"_s, u"Řeka|002|jpg"_s, u"Most|X1|png"_s}));
    EXPECT_FALSE(Save<CRsObr>([](CRsObr& r) { r.m_strNazObr = u"Les"_s; })) << "a name twice in a node";
}

TEST_P(CodeListRecordsetTest, ACatalogueRowStartsValidWithCodeZeroAndReadsItsDescriptionWhole)
{
    CRsTpOpa measures;
    // 265 characters, ten more than fit into NazTpOpa, with a tail that differs from the rest so
    // that a wrong cut would show.
    const QString longText = QString(255, u'a') + u"0123456789"_s;
    QString first;
    QString second;
    // The recordset has not been opened yet, so the split has to work from the declared column
    // length.
    measures.SplitTpOpaName(longText, first, second);
    EXPECT_EQ(first.size(), 255);
    EXPECT_EQ(second, u"0123456789"_s);
    // A short text must also empty the second part, which still holds the digits from the split
    // before.
    measures.SplitTpOpaName(u"krátký"_s, first, second);
    EXPECT_EQ(first, u"krátký"_s);
    EXPECT_TRUE(second.isEmpty());

    QString fullFirst;
    QString fullSecond;
    measures.SplitTpOpaName(longText, fullFirst, fullSecond);
    ASSERT_TRUE(Save<CRsTpOpa>([&](CRsTpOpa& r) {
        r.m_strIdeTpOpa = u"1.2.3.4.05"_s;
        r.m_strNazTpOpa = fullFirst;
        r.m_strNaz2TpOpa = fullSecond;
    })) << m_strError.toStdString();
    // Neither column was set in the save, so both values come from SetDefaultValues.
    EXPECT_EQ(Rows(u"SELECT JePlatny, KodTpOpa FROM TpOpa"_s), QStringList{u"A|0"_s});
    measures.Initialize();
    ASSERT_TRUE(measures.Open());
    ASSERT_FALSE(measures.IsEOF());
    // The two stored parts come back joined, with no character lost or added at the cut.
    EXPECT_EQ(measures.m_varNazCelkTpOpa, longText);
    EXPECT_EQ(measures.m_varIdeObl, u"1.2.3.4."_s);
    EXPECT_EQ(measures.m_varIdeOper, u"05"_s);
    // The name differs from the saved row, so the refusal can only come from the repeated number.
    EXPECT_FALSE(Save<CRsTpOpa>([](CRsTpOpa& r) {
        r.m_strIdeTpOpa = u"1.2.3.4.05"_s;
        r.m_strNazTpOpa = u"Jiné"_s;
    }));
}

// Covers four dots, too few, too many and an empty number; five dots show that the rule asks for
// exactly four and not for at least four.
TEST(SplitTpOpaIdentTest, OnlyANumberWithFourDotsHasAnOperation)
{
    struct Case
    {
        const char* number;
        const char* area;
        const char* operation;
    };
    for (const Case& c : {Case{"1.2.3.4.05", "1.2.3.4.", "05"}, Case{"1.2.3", "1.2.3", ""},
                          Case{"1.2.3.4.5.06", "1.2.3.4.5.06", ""}, Case{"", "", ""}}) {
        // Filled beforehand, so a result that the function failed to overwrite would be noticed.
        QString area = u"x"_s;
        QString operation = u"y"_s;
        SplitTpOpaIdent(QString::fromUtf8(c.number), area, operation);
        EXPECT_EQ(area, QString::fromUtf8(c.area)) << c.number;
        EXPECT_EQ(operation, QString::fromUtf8(c.operation)) << c.number;
    }
}

TEST_P(CodeListRecordsetTest, TheAbbreviationsUsedInATextSelectTheirRowsOfTheOwnNode)
{
    Exec(u"INSERT INTO Zkr (nZkr, nUzlu, IdeZkr, NazZkr) VALUES (1, 1, 'MO', 'Ministerstvo obrany')"_s);
    // The doubled quote is SQL for a single one; the stored abbreviation is O'K, which the filter
    // has to quote again.
    Exec(u"INSERT INTO Zkr (nZkr, nUzlu, IdeZkr, NazZkr) VALUES (2, 1, 'O''K', 'S apostrofem')"_s);
    Exec(u"INSERT INTO Zkr (nZkr, nUzlu, IdeZkr, NazZkr) VALUES (3, 1, 'HZS', 'Hasiči')"_s);
    Exec(u"INSERT INTO Zkr (nZkr, nUzlu, IdeZkr, NazZkr) VALUES (4, 2, 'PČR', 'Policie')"_s);

    CRsZkr abbreviations;
    CRsZkr::CIdeSet known;
    abbreviations.LoadIdeSet(known);
    // PČR is absent because its row belongs to node 2.
    EXPECT_EQ(known, (CRsZkr::CIdeSet{u"HZS"_s, u"MO"_s, u"O'K"_s}));

    // A plain case-sensitive substring: MO inside MOST counts, hzs does not.
    CRsZkr::CIdeSet found{u"stale"_s};
    // PČR stands in the text but is not in the known set, so it is not reported.
    FindAbbreviationsInText(u"Oprava MOST, pak O'K a hzs, PČR"_s, known, found);
    EXPECT_EQ(found, (CRsZkr::CIdeSet{u"MO"_s, u"O'K"_s}));

    // Runs the whole way from a set of abbreviations to the meanings, sorted by abbreviation, so
    // MO comes before O'K.
    const auto meanings = [&](const CRsZkr::CIdeSet& ides) {
        QStringList rows;
        abbreviations.SetFilter(abbreviations.BuildIdeFilter(ides));
        abbreviations.SetSort(u"IdeZkr"_s);
        EXPECT_TRUE(abbreviations.Open());
        for (; !abbreviations.IsEOF(); abbreviations.MoveNext())
            rows << abbreviations.m_strNazZkr;
        abbreviations.Close();
        return rows;
    };
    EXPECT_EQ(meanings(found), (QStringList{u"Ministerstvo obrany"_s, u"S apostrofem"_s}));
    EXPECT_EQ(meanings({u"PČR"_s}), QStringList()) << "another node's abbreviation";
    // An empty set must give no rows rather than all rows of the node.
    EXPECT_EQ(meanings({}), QStringList());
}

// Each case replays its steps on an empty table, checks after each step whether it was saved, and
// at the end compares the rows of the own node.
TEST_P(CodeListRecordsetTest, AUnitOfMeasureIsUniqueByItsAbbreviationWithinItsNode)
{
    enum class EStep
    {
        Add,     // a new row of the own node
        Rename,  // the own node's row of the abbreviation gets the name
        Foreign, // a row of another node, as its data exchange brings it
    };
    struct Step
    {
        EStep step;
        const char* ide;
        const char* name;
        // True unless a step says otherwise, so only the refused duplicate has to name it.
        bool saved = true;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        QStringList ownRows; // "abbreviation|name" of the own node's rows
    };
    const Case cases[] = {
        {"a new unit", {{EStep::Add, "ks", "kus"}}, {u"ks|kus"_s}},
        {"a unit renamed", {{EStep::Add, "ks", "kus"}, {EStep::Rename, "ks", "kusy"}}, {u"ks|kusy"_s}},
        {"the abbreviation twice in the node",
         {{EStep::Add, "ks", "kus"}, {.step = EStep::Add, .ide = "ks", .name = "jiný", .saved = false}},
         {u"ks|kus"_s}},
        {"the abbreviation of another node's unit",
         {{EStep::Foreign, "ks", "kus"}, {EStep::Add, "ks", "kus"}},
         {u"ks|kus"_s}},
        {"another abbreviation",
         {{EStep::Add, "ks", "kus"}, {EStep::Add, "kg", "kilogram"}},
         {u"kg|kilogram"_s, u"ks|kus"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the cases independent; it also frees the key 900 that a foreign step uses.
        Exec(u"DELETE FROM MJ"_s);
        for (const Step& step : c.steps) {
            const QString ide = QString::fromUtf8(step.ide);
            const QString name = QString::fromUtf8(step.name);
            bool saved = true;
            switch (step.step) {
            case EStep::Add:
                saved = Save<CRsMJ>([&](CRsMJ& r) {
                    r.m_strIdeMJ = ide;
                    r.m_strNazMJ = name;
                });
                break;
            case EStep::Rename: {
                // The node is part of the filter because another node may hold the same
                // abbreviation.
                auto unit = Opened<CRsMJ>(u"IdeMJ = '%1' AND nUzlu = %2"_s.arg(ide).arg(kOwnNode));
                unit->Edit();
                unit->m_strNazMJ = name;
                saved = unit->Update();
                break;
            }
            case EStep::Foreign:
                // Written directly, so no uniqueness rule runs and the outcome stays true.
                Exec(u"INSERT INTO MJ (nMJ, nUzlu, IdeMJ, NazMJ) VALUES (900, %1, '%2', '%3')"_s.arg(kOtherNode)
                         .arg(ide, name));
                break;
            }
            EXPECT_EQ(saved, step.saved) << step.ide << " " << m_strError.toStdString();
            // A refusal must also be the right one, namely the message about a duplicate record.
            if (!step.saved) {
                EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
                    << m_strError.toStdString();
            }
        }
        EXPECT_EQ(Rows(u"SELECT IdeMJ, NazMJ FROM MJ WHERE nUzlu = %1 ORDER BY IdeMJ"_s.arg(kOwnNode)), c.ownRows);
    }
}

// Both commands aim at the same row: the first must leave it in place for the second to delete.
TEST_P(CodeListRecordsetTest,
       OnTheCommandLineTheDeleteCommandRefusesAUnitWithoutTheRightSilentlyAndDeletesItWithTheRight)
{
    constexpr long kRight = 31;
    ASSERT_TRUE(Save<CRsMJ>([](CRsMJ& r) { r.m_strIdeMJ = u"ks"_s; }));
    const long key = Rows(u"SELECT nMJ FROM MJ"_s).value(0).toLong();
    // Taken before the commands run, so the last check measures the increase and not the absolute
    // number of log rows.
    const QString deletions = Rows(u"SELECT COUNT(*) FROM ZyrDel"_s).value(0);
    Product().m_bCommandLine = true;

    // Makes the product deny exactly the right that the command is going to ask for.
    Product().m_nDeniedRight = kRight;
    CZyrTransactionDelete refused(ZyrRecordsetClassOf<CRsMJ>(), key);
    refused.SetRight(kRight, -1);
    EXPECT_FALSE(refused.Execute());
    EXPECT_TRUE(Product().m_messages.m_messages.empty()) << "no message box on the command line";
    // With no message box shown, the reason for the refusal has to be available from the command
    // itself.
    EXPECT_TRUE(refused.GetErrorText().contains(u"nemá k této funkci přístupové právo!"_s))
        << refused.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeMJ FROM MJ"_s), QStringList{u"ks"_s});

    Product().m_nDeniedRight.reset();
    CZyrTransactionDelete allowed(ZyrRecordsetClassOf<CRsMJ>(), key);
    allowed.SetRight(kRight, -1);
    EXPECT_TRUE(allowed.Execute());
    EXPECT_EQ(Rows(u"SELECT IdeMJ FROM MJ"_s), QStringList());
    // One more entry after two attempts: the successful deletion is logged and the refused one is
    // not.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel"_s).value(0).toInt(), deletions.toInt() + 1) << "the deletion log";
}

TEST(BuiltInAbbreviationsTest, TheSetsHoldTheirAbbreviationsOnce)
{
    CRsZkr::CIdeSet known;
    FillKnownAbbreviations(known);
    // A set drops duplicates silently, so an entry listed twice would lower the count; the number
    // has to follow each change of the list.
    EXPECT_EQ(known.size(), 53u);
    EXPECT_EQ(known.count(u"CBS "_s), 1u);
    CRsZkr::CIdeSet states;
    FillCrisisStateAbbreviations(states);
    EXPECT_EQ(states, (CRsZkr::CIdeSet{u"NS"_s, u"SOS"_s, u"VS"_s, u"SRN"_s, u"NSDH"_s, u"SN"_s}));
}

// Supplies the parameters for the TEST_P cases above; the plain TEST ones do not depend on it.
ZYR_INSTANTIATE_DATABASE_TESTS(CodeListRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
