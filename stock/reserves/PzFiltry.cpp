/*
 * Brings a material code and its hand-written name to one corrected code and one spelling, by
 * passing them through ordered lists of literal replacements. MaterialCodeMap compares the name
 * exactly as given with the code table, then finds the kit suffix on a local copy;
 * NormalizeMaterialName works on the name alone. Both move a kit marker from the front to the back
 * with the same helper. Later steps read what earlier ones left, so the order of lists and steps
 * is part of the result. The object holds no state of its own.
 */
#include "stock/reserves/PzFiltry.h"

#include "stock/reserves/PzCatalogueRule.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct SPzCodeRule
{
    // One matching code is enough: 999100105005 and 999100105006 share a row and both become
    // 999100105004.
    QStringList codes;
    // Empty: any name.
    QString name;
    QString newCode;
};

// A name with its marker in front and the same name with the marker behind are separate rules,
// because MaterialCodeMap compares the whole name before any prefix is moved.
const std::array<SPzCodeRule, 33>& PzCodeRules()
{
    // The array size must follow the number of rows: one row too many does not compile, one too
    // few leaves an empty rule whose code list matches nothing.
    static const std::array<SPzCodeRule, 33> rules = {{
        {{u"613100599002"_s}, {}, u"613100599001"_s},
        {{u"999100000002"_s}, {}, u"999100000001"_s},
        {{u"999100105005"_s, u"999100105006"_s}, {}, u"999100105004"_s},
        {{u"999100105010"_s, u"999100105011"_s}, {}, u"999100156001"_s},
        {{u"309001360000"_s}, u"IP:Šroub M12x340se šestihrannou hlavou ČSN 02 1301"_s, u"309001360001"_s},
        {{u"309001360000"_s}, u"Šroub M12x340se šestihrannou hlavou ČSN 02 1301 IP"_s, u"309001360001"_s},
        {{u"311221240000"_s}, u"SV:Podložka 22 hrubá ČSN 02 1721"_s, u"311221240001"_s},
        {{u"311221240000"_s}, u"Podložka 22 hrubá ČSN 02 1721 SV"_s, u"311221240001"_s},
        {{u"107500000000"_s}, u"Hřebenový zvedák 2.5t"_s, u"107400000000"_s},
        {{u"354510020000"_s}, u"SM:Spojka kabelová RAYCHEM XAGA 500-43/8-150/FLE"_s, u"354510010000"_s},
        {{u"354510020000"_s}, u"Spojka kabelová RAYCHEM XAGA 500-43/8-150/FLE SM"_s, u"354510010000"_s},
        {{u"437151090000"_s}, u"SV:Výhybka UIC 60 1:12-500 Li - Levá"_s, u"437151090001"_s},
        {{u"437151090000"_s}, u"Výhybka UIC 60 1:12-500 Li - Levá SV"_s, u"437151090001"_s},
        {{u"578111260001"_s}, u"MM:Náhr.díly k port. jeř. P 2x5"_s, u"578111260000"_s},
        {{u"578111260001"_s}, u"Náhr.díly k port. jeř. P 2x5 MM"_s, u"578111260000"_s},
        {{u"990331910006"_s}, u"IP:Vodorovný přídržný nosník č.14 dl. 2400 mm"_s, u"990331910005"_s},
        {{u"990331910006"_s}, u"Vodorovný přídržný nosník č.14 dl. 2400 mm IP"_s, u"990331910005"_s},
        {{u"990339810099"_s}, u"UPOL:Bedna 400x400 s vnitřními přepážkami"_s, u"990339810098"_s},
        {{u"990339810099"_s}, u"Bedna 400x400 s vnitřními přepážkami UPOL"_s, u"990339810098"_s},
        {{u"570700000000"_s}, u"PIŽMO:Svazkování ztužidel Z2"_s, u"570620000000"_s},
        {{u"570700000000"_s}, u"Svazkování ztužidel Z2 PIŽMO"_s, u"570620000000"_s},
        {{u"570700000000"_s}, u"PIŽMO:Svazkování ztužidlo Z2"_s, u"570620000000"_s},
        {{u"570700000000"_s}, u"Svazkování ztužidlo Z2 PIŽMO"_s, u"570620000000"_s},
        {{u"354331420000"_s}, u"EM:Oko posuvné kloubové průměr 60 mm 733105"_s, u"354331430000"_s},
        {{u"354331420000"_s}, u"Oko posuvné kloubové průměr 60 mm 733105 EM"_s, u"354331430000"_s},
        {{u"578111260001"_s}, u"Portálový jeřáb P - 2M  PIŽMO"_s, u"578111260002"_s},
        {{u"990331910012"_s}, u"Svislé táhlo s 2mat.a 2podl.prům.24mm dl.1000mm IP"_s, u"990331910011"_s},
        {{u"990331910006"_s}, u"Vodorovný přídržný nosník č. 14 dl. 2400 mm IP"_s, u"990331910005"_s},
        {{u"520600000000"_s}, u"Deska styková malá R5 PIŽMO"_s, u"520500000000"_s},
        {{u"196405000000"_s}, u"Drát E Cu 99,9 prof.dráž.trol.150mm2 ČSN423001 EM"_s, u"196405500000"_s},
        {{u"196405000000"_s}, u"Drát E Cu 99,9prof.-dr.trolej 150mm2 ČSN42 3001 EM"_s, u"196405500000"_s},
        {{u"196405000000"_s}, u"Drát E CU 99,9prof.-dr.trolej 150mm2 ČSN42 3001 EM"_s, u"196405500000"_s},
        {{u"578111260000"_s}, u"Portálový jeřáb P 2x5 MM"_s, u"578111260001"_s},
    }};
    return rules;
}

// The kit words a code may carry, in the order the suffix is looked for.
const QStringList& PzCodeKitWords()
{
    // "ŽM-16" and "PIŽMO" are not listed, so a name marked with them gives its code no suffix,
    // although NormalizeMaterialName moves those markers too.
    static const QStringList words = {u"IP"_s, u"OJ"_s,  u"UPOL"_s, u"MM"_s, u"SM"_s, u"ZM"_s,
                                      u"SV"_s, u"SZM"_s, u"UNOR"_s, u"KV"_s, u"EM"_s};
    return words;
}

// "K:name" becomes "name K"; the bare marker alone is no prefix.
void MovePzKitPrefixBehind(QString& name, const QString& word)
{
    const QString prefix = word + u':';
    if (name.size() > prefix.size() && name.startsWith(prefix)) {
        // "IP:Matka" becomes "Matka IP". The rest is taken untrimmed: NormalizeMaterialName has
        // already dropped the blank after a colon, and MaterialCodeMap reads just the end of the
        // name.
        name = name.mid(prefix.size()) + u' ' + word;
    }
}

// Each pair replaces all its occurrences, case-sensitively, in the text the pairs before it
// produced; moving a pair can change the result.
void ReplacePzEach(QString& name, std::initializer_list<std::pair<QString, QString>> replacements)
{
    for (const auto& [from, to] : replacements) {
        name.replace(from, to);
    }
}

} // namespace

void CPzFiltry::AppendText(QString& target, const QString& text)
{
    target += text;
}

QString CPzFiltry::MaterialCodeMap(const QString& code, const QString& name) const
{
    QString result = code;
    // The loop goes on after a match and tests the code as already corrected. Code 309001360000
    // with the name "Šroub M12x340se šestihrannou hlavou ČSN 02 1301 IP" becomes 309001360001 here
    // and 309001360001IP after the suffix step.
    for (const SPzCodeRule& rule : PzCodeRules()) {
        if (rule.codes.contains(result) && (rule.name.isEmpty() || rule.name == name)) {
            result = rule.newCode;
        }
    }
    QString localName = name;
    // The length test alone would not stop a second suffix on a short code: 8 characters plus "IP"
    // are still under 12. "IP:OJ:Matka" turns into "Matka IP OJ" in two rounds, and the flag keeps
    // the suffix at "IP".
    bool suffixed = false;
    for (const QString& word : PzCodeKitWords()) {
        MovePzKitPrefixBehind(localName, word);
        // One kit word at most: a code that carries one is no plain 12-digit code any more.
        if (!suffixed && result.size() <= 12 && localName.size() > word.size() + 1 && localName.endsWith(u' ' + word)) {
            AppendText(result, word);
            suffixed = true;
        }
    }
    return result;
}

QString CPzFiltry::NormalizeMaterialName(const QString& name, const QString& kit) const
{
    QString result = name;

    // Kit spellings; Z1 to Z3 name the brace itself in "Svazkování ztužidel".
    const QString pizmo = u"PIŽMO"_s;
    // "PIZMO" has to come first, since the numbered variants are written with "PIŽMO": "S1 PIZMO"
    // becomes "S1 PIŽMO" and then "PIŽMO".
    for (const QString& variant :
         {u"PIZMO"_s,    u"S1 PIŽMO"_s, u"S2 PIŽMO"_s, u"S3 PIŽMO"_s, u"S4 PIŽMO"_s, u"S5 PIŽMO"_s, u"Z1 PIŽMO"_s,
          u"Z2 PIŽMO"_s, u"Z3 PIŽMO"_s, u"Z4 PIŽMO"_s, u"Z5 PIŽMO"_s, u"Z6 PIŽMO"_s, u"R1 PIŽMO"_s, u"R2 PIŽMO"_s,
          u"R3 PIŽMO"_s, u"R4 PIŽMO"_s, u"R5 PIŽMO"_s, u"R6 PIŽMO"_s, u"R7 PIŽMO"_s, u"R8 PIŽMO"_s, u"N1 PIŽMO"_s,
          u"N2 PIŽMO"_s, u"N3 PIŽMO"_s, u"T1 PIŽMO"_s, u"T2 PIŽMO"_s, u"RU5 PIŽMO"_s}) {
        const bool braceNumber = variant == u"Z1 PIŽMO" || variant == u"Z2 PIŽMO" || variant == u"Z3 PIŽMO";
        // "Svazkování ztužidel Z2 PIŽMO" keeps its "Z2", while "Nosník Z2 PIŽMO" becomes "Nosník
        // PIŽMO".
        if (!braceNumber || !result.contains(u"Svazkování ztužidel")) {
            result.replace(variant, pizmo);
        }
    }

    // The row's kit is taken out here and put back at the end.
    bool kitRemoved = false;
    // An empty kit must not get here, because every text contains the empty string and a blank
    // would be added at the end.
    if (!kit.isEmpty() && result.contains(kit)) {
        result.remove(kit);
        kitRemoved = true;
    }
    // "Nosník PIŽMO" without its kit is "Nosník " with a blank; left there, it would stand doubled
    // before the kit put back.
    while (result.endsWith(u' ')) {
        result.chop(1);
    }

    // One pass each: a run of three blanks keeps two.
    ReplacePzEach(result, {{u". "_s, u"."_s},
                           {u": "_s, u":"_s},
                           {u", "_s, u","_s},
                           {u"; "_s, u";"_s},
                           {u"- "_s, u"-"_s},
                           {u" -"_s, u"-"_s},
                           {u"+ "_s, u"+"_s},
                           {u" +"_s, u"+"_s},
                           {u"  "_s, u" "_s}});

    // The colon of a removed "PIŽMO:" prefix is left over. "PIŽMO: Nosník" is ":Nosník" by now,
    // becomes "Nosník" here and ends as "Nosník PIŽMO".
    if (kit == pizmo && result.startsWith(u':')) {
        result.remove(0, 1);
    }

    // The pairs build on each other: "ŽM :" gets its number, the misspelt forms become "ŽM 16",
    // and the sixth pair joins that to "ŽM-16", the form the prefix list below looks for.
    // "ŽM16:Nosník" thus ends as "Nosník ŽM-16".
    ReplacePzEach(result, {{u"ŽM :"_s, u"ŽM 16:"_s},
                           {u"ŹM 16:"_s, u"ŽM 16:"_s},
                           {u"ZM 16:"_s, u"ŽM 16:"_s},
                           {u"ŹM 16"_s, u"ŽM 16"_s},
                           {u"ŽM16"_s, u"ŽM 16"_s},
                           {u"ŽM 16"_s, u"ŽM-16"_s},
                           {u"UZPOL:"_s, u"UPOL:"_s},
                           {u" UZPOL"_s, u" UPOL"_s},
                           {u"IPOL:"_s, u"UPOL:"_s},
                           {u" IPOL"_s, u" UPOL"_s}});

    // One round per word, without going back: "IP:OJ:Matka" becomes "Matka IP OJ", but
    // "OJ:IP:Matka" stops at "IP:Matka OJ", as the round for "IP" is over.
    for (const QString& word : {u"ŽM-16"_s, u"IP"_s, u"OJ"_s, u"UPOL"_s, u"MM"_s, u"SM"_s, u"ZM"_s, u"SV"_s, u"SZM"_s,
                                u"UNOR"_s, u"KV"_s, u"EM"_s, pizmo}) {
        MovePzKitPrefixBehind(result, word);
    }

    // The catalogue rules run after the spelling steps and before the kit returns, so their texts
    // have to match the unified name without a kit taken out above.
    for (const SPzCatalogueRule& rule : PzCatalogueRules()) {
        result = rule.Apply(result);
    }

    // A name that did not contain the row's kit does not gain it; one that held it several times
    // gets it back once.
    if (kitRemoved) {
        result += u' ' + kit;
    }
    return result;
}
