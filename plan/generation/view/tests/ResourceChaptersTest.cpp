/*
 * Writes the chapters that list forces, means and services and compares headings, texts, column
 * widths and error messages with fixed expectations. SetUp stores organisations, locations and
 * resources; AddGroupsAndCodes adds a group, contacts and purpose codes for the tests that need
 * them. WriteKind replaces the single chapter with one of the wanted kind and flags and returns
 * what was written, while FailureOf does the same with the office program shut down and returns
 * the error. FirstTableWidths reads the document left by the last WriteKind, so it has to follow
 * one.
 */
#include "plan/generation/view/tests/DataPartTestSupport.h"
#include "registers/organisations/RsSpoje.h"

namespace {
namespace ZYR_UNITY_ID {

// The processor's node: forces of the processor organisations 11 and 12 and of none, from the suppliers 11 and 12 and
// none, in the ORP "Orp Jih" (workplace 300 in building 800) and without one, with current quantities zero and
// positive; means of the types "Textil" and none with idents and user distinctions for the masks; services of the
// type "Přeprava" and none. A resource of another node is never listed.
class ResourceChaptersTest : public DataPartTest
{
protected:
    // The DELETE statements in WriteKind and FailureOf spell out the same 70; change them together
    // with this constant.
    static constexpr long kChapter = 70;

    void SetUp() override
    {
        DataPartTest::SetUp();
        // The base SetUp may have skipped or failed and still returns here, so the inserts must
        // not go on.
        if (IsSkipped() || HasFatalFailure())
            return;
        Sql(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-O-11', #, 'Alfa'), (12, 'G-O-12', #, "
            "'Beta')"_s);
        Sql(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, KodCzNuts, NazCzNuts) VALUES (1, 'G-N-1', 'CZ05', 'Kraj V'), "
            "(2, 'G-N-2', 'CZ052', 'Okres H')"_s);
        // The ORP carries the keys of its region and district, which supply the "Kraj" and "Okres"
        // lines of the blocks grouped by region.
        Sql(u"INSERT INTO Orp (nOrp, gOrp, nUzlu, IdeOrp, NazOrp, nCzNuts3Kraj, nCzNuts4Okres) VALUES "
            "(3, 'G-ORP-3', #, '5201', 'Orp Jih', 1, 2)"_s);
        Sql(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, nOrp) VALUES (20, 'G-A-20', #, 'Lhota', 3)"_s);
        Sql(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES (800, 'G-B-800', #, 'Hala', "
            "20)"_s);
        // The location of a resource is found through a chain: workplace 300, building 800,
        // address 20, ORP 3. A resource with neither workplace nor warehouse falls into the block
        // without a location.
        Sql(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov, nBudovy) VALUES "
            "(300, 'G-W-300', #, 'P1', 'Dispečink', 800)"_s);
        Sql(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES (850, 'G-S-850', #, 'Sklad 1', "
            "800)"_s);
        Sql(u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (9001, 'G-T-9001', 'Textil'), (9002, 'G-T-9002', "
            "'Přeprava')"_s);
        // The user distinction of means 20 holds an apostrophe and a literal "%1". That text
        // survives because Sql replaces only "#" and no arg is applied to this statement.
        Sql(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, UzivRozlis) VALUES "
            "(20, 'G-PR-20', #, 'Deka', 9001, 'o''b%1'), (21, 'G-PR-21', #, 'Lopata', NULL, 'ab')"_s);
        Sql(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES (1, 'G-SL-1', #, "
            "'Doprava', 9002), (2, 'G-SL-2', #, 'Úklid', NULL)"_s);
        // Forces 101 and 102 share a name and a processor but not a supplier, so one table adds
        // them up to 2 + 3 = 5 and the supplier blocks show 2 and 3 apart. Force 104 has 0 in
        // MnoStav and 4 in MnoDod, and is still dropped where only positive current quantities are
        // listed. Resource 105 belongs to node 999 and must not appear at all.
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
            "nPracov, nSkladu, nProstr, nSluzby, MnoStav, MnoDod) VALUES "
            "(101, 'G-Z-101', #, 0, 'Z1', 'Hasič', 11, 11, 300, NULL, NULL, NULL, 2, 0), "
            "(102, 'G-Z-102', #, 0, 'Z2', 'Hasič', 11, 12, NULL, NULL, NULL, NULL, 3, 0), "
            "(103, 'G-Z-103', #, 0, 'Z3', 'Zdravotník', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0), "
            "(104, 'G-Z-104', #, 0, 'Z4', 'Řidič', 12, 11, 300, NULL, NULL, NULL, 0, 4), "
            "(105, 'G-Z-105', 999, 0, 'Z5', 'Cizí', NULL, NULL, NULL, NULL, NULL, NULL, 9, 9), "
            "(201, 'G-Z-201', #, 1, 'ab-1', 'Deky', NULL, 11, NULL, 850, 20, NULL, 5, 0), "
            "(202, 'G-Z-202', #, 1, 'AB-2', 'Lopaty', NULL, NULL, NULL, NULL, 21, NULL, 0, 0), "
            "(203, 'G-Z-203', #, 1, 'x ab', 'Lopaty', NULL, NULL, NULL, NULL, 21, NULL, 4, 0), "
            "(204, 'G-Z-204', #, 1, 'O''B%1', 'Stan', NULL, NULL, NULL, 850, 20, NULL, 1, 0), "
            "(301, 'G-Z-301', #, 2, 'S1', 'Autobus', NULL, NULL, 300, NULL, NULL, 1, NULL, NULL), "
            "(302, 'G-Z-302', #, 2, 'S2', 'Úklid hal', NULL, 12, NULL, NULL, NULL, 2, NULL, NULL)"_s);
    }

    // The group 500 of the forces 101 (Novák, third), 102 (Adamová, first) and 104 (no person, second) and the
    // services 301 and 302; workplace 300 with two contacts; the purpose codes 1 of the means 201 and 204 and the
    // service 301, and 2 of the means 203; the means 205 of another node with code 1 and 206 without one.
    void AddGroupsAndCodes()
    {
        // Updates resources stored by SetUp and inserts fixed keys, so it has to run after SetUp
        // and only once in a test.
        Sql(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (500, 'G-G-500', #, "
            "'KS', 'Krizový štáb')"_s);
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni) VALUES (40, 'G-P-40', #, 'Jan', 'Novák'), "
            "(41, 'G-P-41', #, 'Eva', 'Adamová')"_s);
        // The key of the mobile type is read by its GUID, as the database decides the number.
        const QString mobile =
            QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kMobilGuid + u"'"_s).value(0);
        // Only the first contact has a note, so the case with notes prints "mob: 111 - dispečer,
        // mob: 222".
        Sql(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nTypuSpoje, KodSpoje, PorCisSpoje, PopisSpoje) "
            "VALUES (70, 'G-S-70', #, 300, %1, '111', 1, 'dispečer'), (71, 'G-S-71', #, 300, %1, '222', 2, NULL)"_s.arg(
                mobile));
        // The three forces come out differently under each sorting: by name Z1, Z2, Z4; by surname
        // Z4, Z2, Z1, as the force without a person leads; by order in the group Z2, Z4, Z1.
        Sql(u"UPDATE AnZdroje SET nSkupiny = 500, PorSkupiny = 3, nOsoby = 40 WHERE nAnZdroje = 101"_s);
        Sql(u"UPDATE AnZdroje SET nSkupiny = 500, PorSkupiny = 1, nOsoby = 41 WHERE nAnZdroje = 102"_s);
        // The services share position 2 with force 104. They do not disturb the kind 32 lists,
        // which show only the forces of the group.
        Sql(u"UPDATE AnZdroje SET nSkupiny = 500, PorSkupiny = 2 WHERE nAnZdroje IN (104, 301, 302)"_s);
        // One code is in upper and one in lower case, so the masks "a1" and "b2" show that case
        // does not matter. The names sort against the keys: "Stravování" with key 2 comes before
        // "Ubytování" with key 1.
        Sql(u"INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, nUzlu, IdeUcelUziti, NazUcelUziti) VALUES "
            "(1, 'G-U-1', #, 'PKW-A1', 'Ubytování'), (2, 'G-U-2', #, 'pkw-b2', 'Stravování')"_s);
        // Means 202 stays without a code and is the one listed in the block without a code.
        Sql(u"UPDATE AnZdroje SET nUcelUziti = 1 WHERE nAnZdroje IN (201, 204, 301)"_s);
        Sql(u"UPDATE AnZdroje SET nUcelUziti = 2 WHERE nAnZdroje = 203"_s);
        // Means of another node: with code 1 listed under it, without a code never.
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, MnoStav, "
            "nUcelUziti) VALUES (205, 'G-Z-205', 999, 1, 'C1', 'Cizí deky', 20, 7, 1), "
            "(206, 'G-Z-206', 999, 1, 'C2', 'Cizí lopaty', 21, 8, NULL)"_s);
    }

    // Puts the node in place of every "#", so no stored text may contain that character.
    void Sql(const QString& sql) { Exec(QString(sql).replace(u'#', QString::number(m_nOwnNode))); }

    // The chapter of the kind with the assignments, written; headings as "#level text", each
    // table's cells preceded by its widths in thousandths of a centimetre.
    QString WriteKind(long kind, const QString& columns, const QString& values)
    {
        // The chapter of the previous call has the same key and would block the new one.
        Exec(u"DELETE FROM KpObj WHERE nKpObj = 70"_s);
        AddChapter(kChapter, kind, columns, values);
        // Writing comes first because the loop below reads the headings from the finished
        // document.
        const QString text = Write(kChapter);
        QString headings;
        // A heading's style name is this prefix followed by the level, so cutting the prefix off
        // leaves the number for "#1".
        const QString prefix = QString::fromUtf8(kZyrStyleHeadingPrefix);
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block);
                    paragraph && paragraph->strStyle.startsWith(prefix))
                    headings += u'#' + paragraph->strStyle.mid(prefix.size()) + u' ' + paragraph->Text() + u'|';
        // The "=" parts the headings from the text. A result that starts with "=" therefore had no
        // heading, and "=|" is a chapter that wrote nothing.
        return headings + u"="_s + text;
    }

    // The error of the chapter written when the office program has no document to write to.
    QString FailureOf(long kind, const QString& columns, const QString& values)
    {
        Exec(u"DELETE FROM KpObj WHERE nKpObj = 70"_s);
        AddChapter(kChapter, kind, columns, values);
        CTrWizWrdKp& command = Command();
        // With the office program shut, the first attempt to insert something fails. The chapter
        // is already stored by then, so the failure comes from the writing and not from the
        // preparation.
        m_word.word.Quit();
        CRsKpObj chapter(command.GetDatabase());
        chapter.InitializeWithoutLookups();
        chapter.SetKeyFilter(kChapter);
        // A missing chapter gives a text of its own, so it cannot be taken for a write that ended
        // without an error.
        if (!chapter.Open() || chapter.IsEOF())
            return u"no chapter"_s;
        // WriteChapterData is called directly so that its exception arrives here with the message.
        // An empty result means that nothing was thrown.
        try {
            command.WriteChapterData(chapter);
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return QString();
    }

    // Measures the first row of the first table in the document and gives an empty list when there
    // is no table. Rounding to whole thousandths of a centimetre makes the widths integers that
    // compare exactly, 4 cm being 4000.
    std::vector<int> FirstTableWidths()
    {
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                    std::vector<int> widths;
                    for (const CZyrDocCell& cell : table->rows.front().cells)
                        widths.push_back(qRound(cell.dWidth / kZyrPointsPerCm * 1000));
                    return widths;
                }
        return {};
    }
};

// In the expected texts brackets enclose a table, "¦" parts its cells and "/" its rows, apart from
// the slash inside the caption "Název/pozn.". Headings for the processor organisations appear only
// where more than one block results: asking for positive quantities leaves only forces 101 and
// 102, both of organisation 11, and so no heading.
TEST_P(ResourceChaptersTest, KindsListTheResourcesPerProcessorOrganisationInTheirGroupings)
{
    // The order matters, since each case gives its values in the same sequence: name column,
    // current quantity, only with a processor organisation, and the grouping. The groupings are 0
    // for one table, 1 by supplier, 2 by region and 3 by type; a case with more columns appends
    // their values at the end.
    const QString flags = u"Log002, Log011, Log017, Int001"_s;
    const struct
    {
        const char* name;
        long kind;
        // Column names and values are parallel SQL lists and must have the same length.
        QString columns;
        QString values;
        // The result of WriteKind: headings, "=", then the text.
        QString text;
    } cases[] = {
        {"forces in one table per processor organisation: no organisation first, equal names in one row", 29, flags,
         u"'A', 'N', 'N', 0"_s,
         u"#1 Bez organizace zpracovatele|#1 Organizace zpracovatele 'Alfa'|#1 Organizace zpracovatele 'Beta'|="
         "Bez organizace zpracovatele|[*Název zdroje*/Zdravotník/]Organizace zpracovatele 'Alfa'|"
         "[*Název zdroje*/Hasič/]Organizace zpracovatele 'Beta'|[*Název zdroje*/Řidič/]|"_s},
        {"a shown current quantity lists only resources with it positive, summed; one organisation gets no heading", 29,
         flags, u"'A', 'A', 'N', 0"_s, u"=[*Název zdroje*¦*Mno akt.*/Hasič¦5/]|"_s},
        {"only with a processor organisation: none without one, two organisations get headings", 29, flags,
         u"'A', 'N', 'A', 0"_s,
         u"#1 Organizace zpracovatele 'Alfa'|#1 Organizace zpracovatele 'Beta'|=Organizace zpracovatele 'Alfa'|"
         "[*Název zdroje*/Hasič/]Organizace zpracovatele 'Beta'|[*Název zdroje*/Řidič/]|"_s},
        {"forces by supplier: each supplier's block with its contacts and its table", 29, flags + u", Log001"_s,
         u"'A', 'A', 'N', 1, 'A'"_s,
         u"=*Název dodavatele:\tAlfa*|||[*Typ spojení*¦*Spojení*¦*Název/pozn.*/¦¦/]|"
         "[*Název zdroje*¦*Ident.zdr.*¦*Mno akt.*/Hasič¦Z1¦2/]|*Název dodavatele:\tBeta*|||"
         "[*Typ spojení*¦*Spojení*¦*Název/pozn.*/¦¦/]|[*Název zdroje*¦*Ident.zdr.*¦*Mno akt.*/Hasič¦Z2¦3/]||"_s},
        {"forces by region with the ORP lines and the block without a location first", 29, flags, u"'A', 'N', 'A', 2"_s,
         u"#1 Organizace zpracovatele 'Alfa'|#1 Organizace zpracovatele 'Beta'|=Organizace zpracovatele 'Alfa'|"
         "*Bez zadání umístění*|[*Název zdroje*/Hasič/]|*Kraj:\t\t*Kraj V|*Okres:\t\t*Okres H|"
         "*Obec s r.p.:\t*Orp Jih|[*Název zdroje*/Hasič/]|Organizace zpracovatele 'Beta'|*Kraj:\t\t*Kraj V|"
         "*Okres:\t\t*Okres H|*Obec s r.p.:\t*Orp Jih|[*Název zdroje*/Řidič/]||"_s},
        {"a grouping outside the offered ones of forces is the region", 29, flags, u"'A', 'A', 'N', 7"_s,
         u"=*Bez zadání umístění*|[*Název zdroje*¦*Mno akt.*/Hasič¦3/]|*Kraj:\t\t*Kraj V|*Okres:\t\t*Okres H|"
         "*Obec s r.p.:\t*Orp Jih|[*Název zdroje*¦*Mno akt.*/Hasič¦2/]||"_s},
        {"means by type with the unit column, the block without a type first", 30, flags, u"'A', 'A', 'N', 3"_s,
         u"=*Bez zadání typu*|[*Název zdroje*¦^*MJ*¦*Mno akt.*/Lopaty¦^¦4/]|*Typ:\t*Textil|"
         "[*Název zdroje*¦^*MJ*¦*Mno akt.*/Deky¦^¦5/Stan¦^¦1/]||"_s},
        {"a lower-case ident mask matches the beginning in any case, not a later place", 30,
         flags + u", Log001, Char001"_s, u"'A', 'N', 'N', 0, 'A', 'ab'"_s,
         u"=[*Název zdroje*¦*Ident.zdr.*/Deky¦ab-1/Lopaty¦AB-2/]|"_s},
        {"an ident mask with a quote and a percent sign is a value whose wildcard matches", 30,
         flags + u", Log001, Char001"_s, u"'A', 'N', 'N', 0, 'A', 'o''b%'"_s,
         u"=[*Název zdroje*¦*Ident.zdr.*/Stan¦O'B%1/]|"_s},
        {"a user-distinction mask with a quote", 30, flags + u", Char002"_s, u"'A', 'N', 'N', 0, 'O''B'"_s,
         u"=[*Název zdroje*/Deky/Stan/]|"_s},
        {"services by supplier ignore the quantity flag", 31, flags + u", Log003"_s, u"'A', 'A', 'N', 1, 'A'"_s,
         u"=*Bez dodavatele*|[*Název zdroje*¦*Název organizace*/Autobus¦/]|*Název dodavatele:\tBeta*|||"
         "[*Typ spojení*¦*Spojení*¦*Název/pozn.*/¦¦/]|[*Název zdroje*¦*Název organizace*/Úklid hal¦Beta/]||"_s},
        {"services with a grouping outside the offered ones by type", 31, flags, u"'A', 'N', 'N', 9"_s,
         u"=*Bez zadání typu*|[*Název zdroje*/Úklid hal/]|*Typ:\t*Přeprava|[*Název zdroje*/Autobus/]||"_s},
        {"no column: the group texts without tables", 31, flags, u"'N', 'N', 'N', 3"_s,
         u"=*Bez zadání typu*||*Typ:\t*Přeprava|||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A mismatch does not end the loop, so one run reports each failing case under its trace
        // name.
        EXPECT_EQ(WriteKind(c.kind, c.columns, c.values), c.text);
    }
}

// The columns have a fixed order that does not follow the flag numbers: the name of Log002 stands
// before the ident of Log001. One flag can bring two columns, so nine flags of kind 31 make ten
// widths, with ORP and municipality together. For means the quantity brings the unit column of
// 1250 as well.
TEST_P(ResourceChaptersTest, TheTableColumnsFollowTheFlagsInTheirOrderAndWidths)
{
    // Kinds 32 and 37 are filtered by group 500, and a chapter without a table would give an empty
    // list of widths.
    AddGroupsAndCodes();
    const struct
    {
        const char* name;
        long kind;
        QString columns;
        QString values;
        // Thousandths of a centimetre, from left to right.
        std::vector<int> widths;
    } cases[] = {
        {"forces: name, ident, organisation, surname and first name, ORP and municipality, quantities",
         29,
         u"Log001, Log002, Log003, Log006, Log014, Log008, Log011, Int001"_s,
         u"'A', 'A', 'A', 'A', 'A', 'A', 'A', 0"_s,
         {4000, 1500, 4000, 3300, 2600, 3000, 3000, 2000, 2000}},
        {"means: name, type, means name, user code, SKP, warehouse, unit",
         30,
         u"Log002, Log004, Log005, Log006, Log007, Log013, Log011, Int001"_s,
         u"'A', 'A', 'A', 'A', 'A', 'A', 'A', 0"_s,
         {4000, 4000, 4000, 2400, 2400, 4000, 1250, 2000}},
        {"services: name, ident, organisation, type, service name, user code, SKP, workplace, ORP, municipality",
         31,
         u"Log001, Log002, Log003, Log004, Log005, Log006, Log007, Log013, Log014, Int001"_s,
         u"'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 0"_s,
         {4000, 1500, 4000, 4000, 4000, 2400, 2400, 4000, 3000, 3000}},
        {"kind 32 with every column",
         32,
         u"nSkupiny, Int001, JeSpojRadky, Log001, Log002, Log003, Log004, Log005, Log006, Log007, Log008, Log009, "
         "Log011, Log014, Log016, Log017, Log018"_s,
         u"500, 0, 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'"_s,
         {4000, 1500, 4000, 4000, 4000, 4300, 4000, 4000, 1500, 4000, 4000, 2100, 4300}},
        {"kind 37 with every column",
         37,
         u"nSkupiny, Int001, Log001, Log002, Log003, Log004, Log005, Log014, Log017, Log018"_s,
         u"500, 1, 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'"_s,
         {4000, 4000, 1500, 4000, 4000, 4000, 4300, 2710}},
        {"kind 48 with every column, the means name with its parameters first",
         48,
         u"Log001, Log002, Log003, Log011, Log013, Log016, Log017, Log018, Log019, Log020"_s,
         u"'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'"_s,
         {4000, 4000, 1000, 4000, 2500, 4000, 4000, 3000, 1800, 2100}},
        {"kind 49 with every column",
         49,
         u"Log001, Log002, Log003, Log008, Log010, Log013, Log016, Log017, Log019"_s,
         u"'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'"_s,
         {4000, 4000, 3000, 4000, 4000, 4000, 3000, 1800, 2400, 2100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The returned text is not needed; the call leaves the document that FirstTableWidths
        // measures.
        WriteKind(c.kind, c.columns, c.values);
        EXPECT_EQ(FirstTableWidths(), c.widths);
    }
}

// Kind 48 keeps rows that kind 30 drops: means 202 is listed with quantity 0. Its code mask
// matches anywhere in the code, so "a1" finds "PKW-A1", while the ident mask of kind 30 matches
// only at the beginning. Means 205 of node 999 appears under its code, but 206, also of node 999
// and without a code, does not.
TEST_P(ResourceChaptersTest, GroupAndPurposeCodeKindsListTheirResourcesInTheChosenOrder)
{
    // Needed before the loop: the cases refer to group 500, to the contacts of workplace 300 and
    // to the two purpose codes.
    AddGroupsAndCodes();
    const struct
    {
        const char* name;
        long kind;
        QString columns;
        QString values;
        // Inside a cell "\v" is a line break, expected where JeSpojRadky is 'A'; otherwise a comma
        // parts the contacts.
        QString text;
    } cases[] = {
        {"kind 32 without a group writes nothing", 32, u"Log002"_s, u"'A'"_s, u"=|"_s},
        {"kind 32 sorted by name with the workplace contacts on one line", 32,
         u"nSkupiny, Int001, Log002, Log001, Log017, JeSpojRadky"_s, u"500, 0, 'A', 'A', 'A', 'N'"_s,
         u"=[*Název zdroje*¦*Ident. zdr.*¦*Spojení na pracoviště*/Hasič¦Z1¦mob: 111, mob: 222/Hasič¦Z2¦/"
         "Řidič¦Z4¦mob: 111, mob: 222/]|"_s},
        {"kind 32 with each contact on its own line: a line break in the cell in place of the comma", 32,
         u"nSkupiny, Int001, Log002, Log017, JeSpojRadky"_s, u"500, 0, 'A', 'A', 'A'"_s,
         u"=[*Název zdroje*¦*Spojení na pracoviště*/Hasič¦mob: 111 \vmob: 222/Hasič¦/Řidič¦mob: 111 \vmob: 222/]|"_s},
        {"kind 32 with the notes in the contact texts", 32, u"nSkupiny, Int001, Log002, Log017, Log009"_s,
         u"500, 0, 'A', 'A', 'A'"_s,
         u"=[*Název zdroje*¦*Spojení na pracoviště*/Hasič¦mob: 111 - dispečer, mob: 222/Hasič¦/"
         "Řidič¦mob: 111 - dispečer, mob: 222/]|"_s},
        {"kind 32 by surname without the person column", 32, u"nSkupiny, Int001, Log001"_s, u"500, 2, 'A'"_s,
         u"=[*Ident. zdr.*/Z4/Z2/Z1/]|"_s},
        {"kind 32 by the order in the group without showing it", 32, u"nSkupiny, Int001, Log001, Log006"_s,
         u"500, 3, 'A', 'A'"_s, u"=[*Ident. zdr.*¦*Osoba*/Z2¦Eva Adamová/Z4¦/Z1¦Jan Novák/]|"_s},
        {"kind 37 by service name with the type and organisation", 37,
         u"nSkupiny, Int001, Log001, Log004, Log005, Log003"_s, u"500, 2, 'A', 'A', 'A', 'A'"_s,
         u"=[*Název služby*¦*Ident.zdr.*¦*Typ služby*¦*Název organizace*/Doprava¦S1¦Přeprava¦/Úklid¦S2¦¦Beta/]|"_s},
        {"kind 48 with several codes: the resources without a code first", 48, u"Log002, Log011"_s, u"'A', 'A'"_s,
         u"#1 Bez uvedení kódu PKW|#1 Stravování|#1 Ubytování|=Bez uvedení kódu PKW|"
         "[*Název zdroje*¦^*MJ*¦*Mno akt.*/Lopaty¦^¦0/]Stravování|[*Název zdroje*¦^*MJ*¦*Mno akt.*/Lopaty¦^¦4/]"
         "Ubytování|[*Název zdroje*¦^*MJ*¦*Mno akt.*/Cizí deky¦^¦7/Deky¦^¦5/Stan¦^¦1/]|"_s},
        {"kind 48 without a name flag prints the means name", 48, u"Log001, Char001"_s, u"'A', 'b2'"_s,
         u"=[*Název prostředku*¦*Ident. zdr.*/Lopata¦x ab/]|"_s},
        {"kind 48 with a code mask in lower case matching inside the code; the code table has no node condition", 48,
         u"Log002, Char001"_s, u"'A', 'a1'"_s, u"=[*Název zdroje*/Cizí deky/Deky/Stan/]|"_s},
        {"kind 48 with a mask holding a quote and a percent sign matches no code and breaks nothing", 48,
         u"Log002, Char001"_s, u"'A', 'o''%'"_s, u"=|"_s},
        {"kind 49 with a group: its resources without a node condition, the service name first", 49,
         u"nSkupiny, Log002, Log019"_s, u"500, 'A', 'A'"_s,
         u"#1 Bez uvedení kódu PKW|#1 Ubytování|=Bez uvedení kódu PKW|"
         "[*Název služby*¦*Název zdroje služby*/Úklid¦Úklid hal/]Ubytování|"
         "[*Název služby*¦*Název zdroje služby*/Doprava¦Autobus/]|"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteKind(c.kind, c.columns, c.values), c.text);
    }
}

// Each resource kind has a message for each grouping, and the seven cases check that the right one
// is chosen. Mixing up two groupings would leave the written chapters correct and show only in
// these texts.
TEST_P(ResourceChaptersTest, AnOfficeFailureInAGroupBlockNamesTheGrouping)
{
    // A shorter list than in the grouping test: the values are two flags and the grouping, which
    // is put in for %1.
    const QString flags = u"Log002, Log011, Int001"_s;
    const struct
    {
        const char* name;
        long kind;
        // The Int001 value that selects the block under test.
        long grouping;
        QString error;
    } cases[] = {
        {"forces by region", 29, 2, u"Nepodařilo se vložit text do zdroje síly kraje !"_s},
        {"means by supplier", 30, 1, u"Nepodařilo se vložit text do zdroje prostředku dod. !"_s},
        {"means by region", 30, 2, u"Nepodařilo se vložit text do zdroje prostředku kraje !"_s},
        {"means by type", 30, 3, u"Nepodařilo se vložit text do zdroje prostředku typu !"_s},
        {"services by supplier", 31, 1, u"Nepodařilo se vložit text do zdroje služby dod. !"_s},
        {"services by region", 31, 2, u"Nepodařilo se vložit text do zdroje služby kraje !"_s},
        {"services by type", 31, 3, u"Nepodařilo se vložit text do zdroje služby typu !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are on, so forces and means keep only resources with a positive current
        // quantity. SetUp stores some for each grouping tested, so a block is reached and can
        // fail.
        EXPECT_EQ(FailureOf(c.kind, flags, u"'A', 'A', %1"_s.arg(c.grouping)), c.error);
    }
}

// Runs the tests above with the database parameters; without it they would have none to run with.
ZYR_INSTANTIATE_DATABASE_TESTS(ResourceChaptersTest);

} // namespace ZYR_UNITY_ID
} // namespace
