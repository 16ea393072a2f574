/*
 * Checks the name and code filters and the catalogue rules behind them without a database. Two
 * tests run tables of inputs through one CPzFiltry each: the first corrects a material code and
 * appends a kit word, the second brings a material name to one spelling. The third walks the rules
 * themselves and compares them with the list of inactive ones. Several steps act on the result of
 * an earlier one, so many rows fix an order of steps as well as a result.
 */
#include "stock/reserves/PzFiltry.h"

#include "stock/reserves/PzCatalogueRule.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

struct SCodeCase
{
    // Printed when a row fails; the rows have no other label, so it should say what sets the row
    // apart.
    const char* what;
    QString code;
    QString name;
    QString expected;
};

TEST(PzFiltryTest, MaterialCodeMapCorrectsCodesAndAppendsOneKitWord)
{
    // The code is corrected first and the kit word appended after. 309001360000 with the bolt's
    // full name and IP becomes 309001360001 and then 309001360001IP; with a shorter name the rule
    // does not match, yet IP is still appended. A word counts as a prefix before a colon or a
    // suffix after a blank, and only beside a name. Among several words the kits' own order
    // decides, not the place in the name: SV:Šroub IP gives IP. A code of 13 characters takes no
    // word.
    const SCodeCase cases[] = {
        {"rule without a name", u"613100599002"_s, u"Bedna dřevěná"_s, u"613100599001"_s},
        {"second code of a rule", u"999100105006"_s, u"Bedna dřevěná"_s, u"999100105004"_s},
        {"code no rule names", u"613100599003"_s, u"Bedna dřevěná"_s, u"613100599003"_s},
        {"rule with its name as suffix", u"309001360000"_s, u"Šroub M12x340se šestihrannou hlavou ČSN 02 1301 IP"_s,
         u"309001360001IP"_s},
        {"rule with its name as prefix", u"309001360000"_s, u"IP:Šroub M12x340se šestihrannou hlavou ČSN 02 1301"_s,
         u"309001360001IP"_s},
        {"rule whose name differs", u"309001360000"_s, u"Šroub M12x340 IP"_s, u"309001360000IP"_s},
        {"four-letter kit", u"990339810099"_s, u"UPOL:Bedna 400x400 s vnitřními přepážkami"_s, u"990339810098UPOL"_s},
        {"three-letter kit", u"111111111111"_s, u"Pájka tyčová SZM"_s, u"111111111111SZM"_s},
        {"two markers: the first in order wins", u"111111111111"_s, u"SV:Šroub UNOR"_s, u"111111111111SV"_s},
        {"prefix and suffix of two kits", u"111111111111"_s, u"IP:Šroub SV"_s, u"111111111111IP"_s},
        {"short code takes one word only", u"123"_s, u"SV:Šroub IP"_s, u"123IP"_s},
        {"code over 12 characters", u"1111111111111"_s, u"Šroub IP"_s, u"1111111111111"_s},
        {"marker alone is no kit", u"111111111111"_s, u"IP:"_s, u"111111111111"_s},
        {"blank and word alone is no kit", u"111111111111"_s, u" IP"_s, u"111111111111"_s},
        {"kit words are case-sensitive", u"111111111111"_s, u"Šroub ip"_s, u"111111111111"_s},
        {"word glued to the name", u"111111111111"_s, u"ŠroubIP"_s, u"111111111111"_s},
    };
    // One const object serves all rows, so a row's result must not depend on the rows before it.
    const CPzFiltry filters;
    for (const SCodeCase& c : cases) {
        EXPECT_EQ(filters.MaterialCodeMap(c.code, c.name), c.expected) << c.what;
    }
}

struct SNameCase
{
    const char* what;
    QString name;
    // The kit given with the row, passed beside the name; empty where the row has none.
    QString kit;
    QString expected;
};

TEST(PzFiltryTest, NormalizeMaterialNameBringsOneSpelling)
{
    // The first row passes through three steps: PIZMO is respelled PIŽMO, the prefix moves behind
    // the name, and the catalogue turns ztužidlo into ztužidel. With a kit given, the word is cut
    // out and put back at the end: Lano TMS 12 leaves two blanks, which shrink to one, and ends as
    // Lano 12 TMS. Replacements run once, so three blanks become two, not one. Catalogue rules see
    // the name after punctuation, which is why the BP4 row is written with 9.0 but matches. A
    // guarded rule leaves a finished name as it is.
    const SNameCase cases[] = {
        // Kit spellings, their guard, and the move of the prefix behind the name.
        {"spelling, move and correction", u"PIZMO:Svazkování ztužidlo Z2"_s, {}, u"Svazkování ztužidel Z2 PIŽMO"_s},
        {"numbered kit spelling", u"Sloupek S1 PIŽMO"_s, {}, u"Sloupek PIŽMO"_s},
        {"brace number elsewhere", u"Kříž Z2 PIŽMO"_s, {}, u"Kříž PIŽMO"_s},
        {"brace number kept", u"Svazkování ztužidel Z1 PIŽMO"_s, {}, u"Svazkování ztužidel Z1 PIŽMO"_s},
        {"spellings are case-sensitive", u"pizmo:Lano"_s, {}, u"pizmo:Lano"_s},
        // The row's kit taken out, the colon it leaves, and the kit put back.
        {"kit prefix of its own kit", u"PIŽMO:Deska styková malá"_s, u"PIŽMO"_s, u"Deska styková malá PIŽMO"_s},
        {"kit inside the name", u"Lano TMS 12"_s, u"TMS"_s, u"Lano 12 TMS"_s},
        {"colon stays for another kit", u"TMS:Lano"_s, u"TMS"_s, u":Lano TMS"_s},
        {"kit not in the name is not added", u"Lano ocelové"_s, u"PIŽMO"_s, u"Lano ocelové"_s},
        {"trailing blanks", u"Lano   "_s, {}, u"Lano"_s},
        {"empty name", {}, {}, {}},
        {"empty name with a kit", {}, u"PIŽMO"_s, {}},
        // Punctuation, each replacement once.
        {"blanks around punctuation", u"Deska, malá; typ - 2 + 3"_s, {}, u"Deska,malá;typ-2+3"_s},
        {"three blanks leave two", u"Deska   malá"_s, {}, u"Deska  malá"_s},
        {"two blanks after a dot leave one", u"Deska.  malá"_s, {}, u"Deska. malá"_s},
        // Kit-name spellings and the prefix moves.
        {"bridge kit without its number", u"ŽM :Nosník"_s, {}, u"Nosník ŽM-16"_s},
        {"bridge kit with a wrong letter", u"ŹM 16:Nosník"_s, {}, u"Nosník ŽM-16"_s},
        {"bridge kit glued", u"Nosník ŽM16"_s, {}, u"Nosník ŽM-16"_s},
        {"misspelt kit prefix", u"IPOL:Třmen"_s, {}, u"Třmen UPOL"_s},
        {"misspelt kit suffix", u"Třmen UZPOL"_s, {}, u"Třmen UPOL"_s},
        {"plain prefix", u"IP:Šroub"_s, {}, u"Šroub IP"_s},
        {"bare prefix stays", u"IP:"_s, {}, u"IP:"_s},
        // Catalogue corrections.
        {"whole name", u"Sloupek 0,4 m"_s, {}, u"Sloupek 0,4m"_s},
        {"whole name is not a part", u"Souprava plováků velká"_s, {}, u"Souprava plováků velká"_s},
        {"whole name", u"Souprava plováků"_s, {}, u"Součásti plováku"_s},
        {"second alternative", u"Bedny a obaly"_s, {}, u"Bedna dřevěná"_s},
        {"third alternative", u"DDokum.film CV-67"_s, {}, u"Technická dokumentace-film"_s},
        {"rule without its new text", u"Sloupek 0,6 m"_s, {}, u"Sloupek 0,6 m"_s},
        {"replacement, every occurrence", u"ostorhr.ostorhr.DB"_s, {}, u"ostrohr.ostrohr.DB"_s},
        {"replacement by nothing", u"Pražec DB I.jakost"_s, {}, u"Pražec DB"_s},
        {"whole name after punctuation",
         u"BP4 9.0 m 600x800 90/10 EM"_s,
         {},
         u"Betonový stožár BP 4 9,0 m 600x800 EM"_s},
        {"whole name in capitals", u"DESKA STYK.MALÁ R5"_s, {}, u"Deska styková malá PIŽMO"_s},
        {"whole name with a numbered kit", u"SLOUPEK 0.40m S5"_s, {}, u"Sloupek 0,4m PIŽMO"_s},
        {"two texts contained", u"Sestavení JS 80-31 131258031-01 EM"_s, {}, u"Sestavení JS 80-31 EM"_s},
        {"second text missing", u"Sestavení JS 80-31 SV"_s, {}, u"Sestavení JS 80-31 SV"_s},
        {"guarded replacement", u"Vysouvací stolice"_s, {}, u"Vysouvací stolice N"_s},
        {"guarded replacement done already", u"Vysouvací stolice N"_s, {}, u"Vysouvací stolice N"_s},
        {"guarded replacement", u"Jídlonosič 3dílný z hlin.plechu"_s, {}, u"Jídlonosič 3dílný z hlin.plechu OJ"_s},
        {"guarded kit prefix", u"OJ:Jídlonosič 3dílný z hlin.plechu"_s, {}, u"Jídlonosič 3dílný z hlin.plechu OJ"_s},
        {"prefix moved then doubled kit", u"UNOR:Šroub-rampa UNOR"_s, {}, u"Šroub-rampa UNOR"_s},
        {"replacement by itself, then the spelling",
         u"Šroub s mat.a podl.M20 dl.260 mm IP"_s,
         {},
         u"Šroub s mat.a podl.M 20 dl.260 mm IP"_s},
        {"replacement inside", u"Vysouvací svěra 2 t"_s, {}, u"Vysouvací vzpěra 2 t"_s},
    };
    const CPzFiltry filters;
    for (const SNameCase& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so one run lists every row that a changed
        // rule affects.
        EXPECT_EQ(filters.NormalizeMaterialName(c.name, c.kit), c.expected) << c.what;
    }
}

// A rule the authority has not completed matches its own text and leaves it alone; a complete whole-name rule puts
// its new text in place of each alternative.
TEST(PzFiltryTest, CatalogueRulesWithoutNewTextAreSkipped)
{
    // The inactive numbers come from a function of their own, so the loop can check them against
    // the rules one by one.
    const QList<int> inactive = PzInactiveCatalogueRules();
    int previous = 0;
    for (const SPzCatalogueRule& rule : PzCatalogueRules()) {
        // Numbers have to rise strictly from above zero, which also rules out a number used twice:
        // after 5, a second 5 fails. A new rule must therefore be placed by its number.
        EXPECT_GT(rule.nNumber, previous);
        previous = rule.nNumber;
        // Holds in both directions: a rule without new text must be listed as inactive, and one
        // with new text must not be.
        EXPECT_EQ(inactive.contains(rule.nNumber), !rule.newText) << rule.nNumber;
        if (!rule.newText) {
            // Needs at least one text in the rule, since at(0) on an empty list is out of range.
            EXPECT_EQ(rule.Apply(rule.texts.at(0)), rule.texts.at(0)) << rule.nNumber;
        } else if (rule.kind == SPzCatalogueRule::Kind::WholeName) {
            // Each alternative is tried, not just the first, as a whole-name rule may list several
            // spellings for one new text. Complete rules of other kinds are not applied here; the
            // name table above covers examples of them.
            for (const QString& text : rule.texts) {
                EXPECT_EQ(rule.Apply(text), *rule.newText) << rule.nNumber;
            }
        }
    }
    // If no rules and no inactive numbers came back, the loop would pass without checking
    // anything; asking for number 2 excludes that. Number 1 stands for the rules that are
    // complete.
    EXPECT_TRUE(inactive.contains(2));
    EXPECT_FALSE(inactive.contains(1));
}

} // namespace ZYR_UNITY_ID
} // namespace
