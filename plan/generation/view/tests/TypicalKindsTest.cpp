/*
 * Writes single chapters of the kinds 17 and 19 to 23 and compares the text each one produces with
 * an expected string. The fixture stores the rows that the tests share; a test then adds chapters
 * with their own keys and passes a key to Write, which returns the written text. In the expected
 * strings a vertical bar ends a paragraph and asterisks enclose bold text. The processor row is
 * shared and changed by the last test, so each of its cases sets the row before it writes.
 */
#include "framework/ui/ZyrUiStrings.h"
#include "plan/generation/view/tests/DataPartTestSupport.h"
#include "product/core/QelContactKinds.h"

namespace {
namespace ZYR_UNITY_ID {

// Types 9011 "Povodeň" and 9012 "Vysoká"; processor 30 with the workplace "Pracoviště Jih", a contact of its own,
// the addresses 20 to 23 (all four parts; no place; the district alone; nothing) and the persons 40 (titles,
// telephone, mobile, fax; a main function after another one) and 41 (two functions, neither main).
class TypicalKindsTest : public DataPartTest
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base only leaves the base's SetUp, so it is checked
        // again here before any SQL runs.
        DataPartTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        // Contact types are already in the database, so their numbers are looked up by GUID
        // instead of being assumed.
        const auto type = [this](const char16_t* guid) {
            return QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + QString::fromUtf16(guid) + u"'"_s)
                .value(0);
        };
        // The name is taken as stored, because the expected contact table prints it.
        m_strPhoneType = QueryRows(Db(), u"SELECT NazTypu FROM Typy WHERE gTypu = '"_s +
                                             QString::fromUtf16(QelContactKind::kTelefon) + u"'"_s)
                             .value(0);
        // Each # becomes the own node's number, so no text in these statements may contain that
        // character. The rows referred to, such as address 22, are inserted before the rows that
        // name them.
        for (
            const QString& sql : {
                u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (9011, 'G-T-9011', 'Povodeň'), "
                "(9012, 'G-T-9012', 'Vysoká')"_s,
                u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto, Ctvrt) VALUES "
                "(20, 'G-A-20', #, 'Hlavní 1', '53001', 'Lhota', 'Dolní'), "
                "(21, 'G-A-21', #, 'Nábřeží 2', '11000', NULL, 'Staré Město'), "
                "(22, 'G-A-22', #, NULL, NULL, NULL, 'Horní'), (23, 'G-A-23', #, NULL, NULL, NULL, NULL)"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni, TitulZa) VALUES "
                "(40, 'G-OS-40', #, 'Ing.', 'Jan', 'Novák', 'Ph.D.'), (41, 'G-OS-41', #, NULL, 'Eva', 'Malá', NULL)"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                "(45, 'G-U-45', #, 10, 'Odbor')"_s,
                u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
                "(50, 'G-F-50', #, 45, 'Referent'), (51, 'G-F-51', #, 45, 'Vedoucí'), (52, 'G-F-52', #, 45, 'Zástupce')"_s,
                u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
                "(55, 'G-OF-55', #, 40, 50, 'N'), (56, 'G-OF-56', #, 40, 51, 'A'), "
                "(57, 'G-OF-57', #, 41, 52, 'N'), (58, 'G-OF-58', #, 41, 50, 'N')"_s,
                u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nZpr, nTypuSpoje, KodSpoje, PopisSpoje) VALUES "
                "(60, 'G-S-60', #, 40, NULL, "_s +
                    type(QelContactKind::kTelefon) + u", '111', NULL), (61, 'G-S-61', #, 40, NULL, "_s +
                    type(QelContactKind::kFax) + u", '333', NULL), (62, 'G-S-62', #, 40, NULL, "_s +
                    type(QelContactKind::kMobil) + u", '222', NULL), (63, 'G-S-63', #, NULL, 30, "_s +
                    type(QelContactKind::kTelefon) + u", '555', 'ústředna')"_s,
                u"UPDATE Zpr SET NazPrac = 'Pracoviště Jih', nAdresyPrac = 22 WHERE nZpr = 30"_s,
            })
            Exec(QString(sql).replace(u'#', own));
    }

    QString m_strPhoneType;
};

TEST_P(TypicalKindsTest, TheTypeTheImpactsAndTheResponsibilityAreTypedOnTheirLines)
{
    // The last two arguments are the extra columns and their SQL values. Chapters 111 and 114 get
    // none, which covers the empty output of their kinds.
    AddChapter(110, 23, u"nTypuKpObj"_s, u"9011"_s);
    AddChapter(111, 23);
    AddChapter(112, 19, u"nTypuKpObj"_s, u"9011"_s);
    AddChapter(113, 19, u"nTypuKpObj, nTypuKpObj2"_s, u"9011, 9012"_s);
    AddChapter(114, 21);
    AddChapter(115, 21, u"Char001, Char002"_s, u"'Hejtman', 'Obce'"_s);
    const struct
    {
        long chapter;
        long kind;
        QString text;
    } cases[] = {
        {110, 23, u"Povodeň||"_s},
        // The old kind differs in bold alone.
        {110, 17, u"*Povodeň*||"_s},
        {111, 23, u"||"_s},
        {112, 19, u"*Rozsah:\tPovodeň*|*Intenzita:\t*||"_s},
        {113, 19, u"*Rozsah:\tPovodeň*|*Intenzita:\tVysoká*||"_s},
        {114, 21, u"*Předloží:\t*|*Součinnost:\t*||"_s},
        {115, 21, u"*Předloží:\tHejtman*|*Součinnost:\tObce*||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        SCOPED_TRACE(c.kind);
        // The kind is stored anew before each writing, so one chapter can serve two kinds: 110
        // gives plain text as 23 and bold text as 17.
        Exec(u"UPDATE KpObj SET KodTypuKpObj = %1 WHERE nKpObj = %2"_s.arg(c.kind).arg(c.chapter));
        EXPECT_EQ(Write(c.chapter), c.text);
    }
}

TEST_P(TypicalKindsTest, TypicalMeasuresAreListedInTheirOrderWithTheirMarksAsStored)
{
    // The blank at the end of 'Evakuace ' matters: the two name columns are expected to be joined
    // with nothing between them, and a NULL second name adds nothing.
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa, Naz2TpOpa) VALUES "
         "(300, 'G-TO-300', %1, 'T1', 'Evakuace ', 'obyvatel'), (301, 'G-TO-301', %1, 'T2', 'Varování', NULL)"_s.arg(
             m_nOwnNode));
    AddChapter(120, 20);
    AddChapter(121, 20);
    // The rows are inserted out of order on purpose. Row 401 has order 1 and comes first; 400 and
    // 402 share order 2, and 400 is expected before 402 although it was inserted later.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nTpOpa, Log001, Log002) VALUES "
         "(402, 'G-KD-402', %1, 121, 2, 301, 'N', 'A'), (400, 'G-KD-400', %1, 121, 2, 300, 'A', 'N'), "
         "(401, 'G-KD-401', %1, 121, 1, 301, 'A', 'A')"_s.arg(m_nOwnNode));
    const QString header = u"[*Číslo*¦*Popis opatření*¦^*Stát*¦^*Kraj*/"_s;
    // A chapter without measures still has its header and one empty row.
    EXPECT_EQ(Write(120), header + u"¦¦^¦^/]|"_s);
    EXPECT_EQ(Write(121), header + u"T2¦Varování¦^A¦^A/T1¦Evakuace obyvatel¦^A¦^N/T2¦Varování¦^N¦^A/]|"_s);
}

TEST_P(TypicalKindsTest, TheProcessorsIdentityWritesTheChosenLinesThatHaveAValue)
{
    // The captions come from the program's own string table; the single row is contact 63, the
    // only one that belongs to the processor and not to a person.
    const QString contacts = u"[*"_s + ZyrUiString(4829) + u"*¦*"_s + ZyrUiString(4335) + u"*¦*"_s + ZyrUiString(4662) +
                             u"*/"_s + m_strPhoneType + u"¦555¦ústředna/]"_s;
    const struct
    {
        const char* name;
        // The letter at index i sets the column Log(i+1): in YNYYNNNNNNNNNN the columns Log001,
        // Log003 and Log004 are on, which gives the processor's name, the workplace's name and the
        // workplace's address 22.
        QString flags;     // Log001 to Log014
        // Person 40 shows the function marked 'A', although link 55 comes before it. Person 41 has
        // no such mark and shows the function of link 57, the lower link key, though its function
        // number 52 is the higher one.
        QString processor; // nAdresyZpr, nOsobyOdp
        QString text;
    } cases[] = {
        {"every switch off writes nothing", u"NNNNNNNNNNNNNN"_s, u"20, 40"_s, u"|"_s},
        {"the fax switch alone: an empty paragraph and all the processor's contacts", u"NNNNNYNNNNNNNN"_s, u"20, 40"_s,
         u"|"_s + contacts + u"|"_s},
        {"names of the processor and the workplace, the workplace's district alone", u"YNYYNNNNNNNNNN"_s, u"20, 40"_s,
         u"Odbor A|Pracoviště Jih|Horní||"_s},
        {"an address with all four parts", u"NYNNNNNNNNNNNN"_s, u"20, 40"_s, u"Hlavní 1, 53001, Lhota - Dolní||"_s},
        {"an address without a place", u"NYNNNNNNNNNNNN"_s, u"21, 40"_s, u"Nábřeží 2, 11000, Staré Město||"_s},
        {"an empty address writes no line", u"NYNNNNNNNNNNNN"_s, u"23, 40"_s, u"|"_s},
        {"no address at all writes no line", u"NYNNNNNNNNNNNN"_s, u"NULL, 40"_s, u"|"_s},
        {"the person's titles, names and main function", u"NNNNNNNYYYYNNN"_s, u"20, 40"_s,
         u"Ing., Ph.D.|Jan|Novák|Vedoucí||"_s},
        {"without titles and a main function: the first function", u"NNNNNNNYYYYNNN"_s, u"20, 41"_s,
         u"Eva|Malá|Zástupce||"_s},
        {"telephone and mobile on one line, the fax on its own, no e-mail", u"NNNNNNNNNNNYYY"_s, u"20, 40"_s,
         u"111, 222|333||"_s},
        {"without a person the person's lines are left out", u"NNNNNNNYYYYYYY"_s, u"20, NULL"_s, u"|"_s},
    };
    // Every case writes a chapter of its own, with the keys 130 to 140.
    long key = 130;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString columns;
        QString values;
        for (int i = 0; i < 14; ++i) {
            // The separator precedes every column but the first, and the number is padded to three
            // digits: "Log001, Log002" and so on up to Log014.
            columns += u"%1Log%2"_s.arg(i ? u", "_s : QString(), QString::number(i + 1).rightJustified(3, u'0'));
            values += u"%1'%2'"_s.arg(i ? u", "_s : QString(), c.flags[i] == u'Y' ? u"A"_s : u"N"_s);
        }
        AddChapter(key, 22, columns, values);
        // The two parts go into the statement unquoted, so "NULL, 40" clears the address and sets
        // person 40.
        const QStringList processor = c.processor.split(u", "_s);
        Exec(u"UPDATE Zpr SET nAdresyZpr = %1, nOsobyOdp = %2 WHERE nZpr = 30"_s.arg(processor[0], processor[1]));
        EXPECT_EQ(Write(key), c.text);
        ++key;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TypicalKindsTest);

} // namespace ZYR_UNITY_ID
} // namespace
