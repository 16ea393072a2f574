/*
 * Checks the code lists that translate between a stored number and its Czech text. Plain lists go
 * through one table-driven round trip in which a text's position is its code, while periods,
 * military ranks, point styles and requirement codes have tests of their own because they add
 * rules. The tests share no state. The expected texts and their order are the contract here:
 * inserting or moving an entry changes the meaning of numbers already stored.
 */
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/layers/StylBodu.h"
#include "product/core/KodEnums.h"
#include "registers/resources/KodAnHranyPoz.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(CodeListTest, EachEnumerationHoldsItsTextsInCodeOrder)
{
    const struct
    {
        // Each case keeps its list as a plain CCodeList, so the checks cover what is left after
        // conversion to that type.
        CCodeList list;
        QStringList texts;
    } cases[] = {
        {CKodSourPodkl(), {u"S-JTSK"_s, u"WGS-84"_s}},
        {CKodBezpProv(),
         {u"Ne"_s, u"Vyhrazené"_s, u"Doklad o bezp. způsob."_s, u"Důvěrné"_s, u"Tajné"_s, u"Přísně tajné"_s}},
        {CKodBezpPouc(), {u"Ne"_s, u"Ano"_s}},
        {CKodZvlSku(), {u"Ne"_s, u"Ano"_s}},
        {CKodSmluvniUrovne(), {u"Neuvedena"_s, u"Hlavni dodavatel"_s, u"Subdodavatel"_s}},
        {CKodSitPar(), {u"Text"_s, u"Číslo"_s, u"Datum"_s}},
        {CKodStavu(), {u"Neplněno"_s, u"Plněno"_s, u"Splněno"_s}},
        {CKodVzdKod(), {u"Vyrozumění"_s, u"Řešení"_s}},
        {CStavVzdAkt(),
         {u"Vloženo"_s, u"Čeká na potvrzení"_s, u"Nepotvrzeno"_s, u"Potvrzeno"_s, u"Chyba při aktivaci"_s,
          u"Aktivováno"_s}},
        {CKodZasl(),
         {u"Nezasílat"_s, u"K zaslání"_s, u"Chyba při zaslání"_s, u"Zasláno"_s, u"Obdrženo"_s, u"K přijetí"_s,
          u"Chyba při přijetí"_s, u"Přijato"_s}},
        {CKodKoefDopad(), {u"Násobící"_s, u"Dělící"_s}},
        {CStylUseku(),
         {u"Plná čára"_s, u"Čárkovaná čára"_s, u"Tečkovaná čára"_s, u"Čerchovaná čára"_s,
          u"Čerchovaná dvojtečková čára"_s}},
        {CStylPlochy(),
         {u"Plná výplň"_s, u"Transparentní výplň"_s, u"Vodorovné čáry"_s, u"Svislé čáry"_s, u"Šikmé čáry zleva dolů"_s,
          u"Šikmé čáry zprava dolů"_s, u"Čtvercová síť"_s, u"Šikmá síť"_s, u"Jemná výplň"_s, u"Hustší výplň"_s,
          u"Hustší tmavší výplň"_s}},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure is identified by the joined texts of its list.
        SCOPED_TRACE(c.texts.join(u", "_s).toStdString());
        EXPECT_EQ(c.list.GetTexts(), c.texts);
        // Both directions are checked for each code. A text occurring twice in one list would
        // fail, because one text cannot lead back to two codes.
        for (long code = 0; code < long(c.texts.size()); ++code) {
            EXPECT_EQ(c.list.CodeListTextAt(code), c.texts[code]);
            EXPECT_EQ(c.list.CodeListIndexOf(c.texts[code]), code);
        }
    }
    EXPECT_EQ(CStylBodu().GetCount(), 20);
    EXPECT_EQ(CStylBodu().CodeListTextAt(CStylBodu::kIconOnly), u"*Bez vektoru, jen ikona*"_s);
}

TEST(CodeListTest, TextsAreComparedExactlyAndCodesOutsideTheListHaveNoText)
{
    // The list has six texts, codes 0 to 5, so 6 is the first code past its end.
    const CKodBezpProv clearance;
    for (long code : {6L, -1L, kPseudoNullLong})
        EXPECT_EQ(clearance.CodeListTextAt(code), QString()) << code;
    EXPECT_EQ(CKodBezpPouc().CodeListIndexOf(u"ano"_s), kPseudoNullLong);
    // The list spells this entry "Hlavni", without the accent. The accented spelling is another
    // text and finds no code.
    EXPECT_EQ(CKodSmluvniUrovne().CodeListIndexOf(u"Hlavní dodavatel"_s), kPseudoNullLong);
    // An empty text is not among "Ne" and "Ano", so it gives the pseudo-null. The rank list
    // differs: its code 0 is the empty text.
    EXPECT_EQ(CKodBezpPouc().CodeListIndexOf(QString()), kPseudoNullLong);
    EXPECT_EQ(CKodKoefDopad().JoinTexts(), u"Násobící, Dělící"_s);
}

TEST(CodeListTest, APeriodHasTheTextOfItsStoredCodeAndAnyOtherCodeIsAFault)
{
    const CObdobi periods;
    const struct
    {
        long code;
        QString text;
    } cases[] = {{0, u"-"_s}, {1, u"Den"_s}, {4, u"Čtvrtletí"_s}, {6, u"Rok"_s}, {kPseudoNullLong, QString()}};
    // The pseudo-null gives an empty text here, while any other code outside 0 to 6 throws, as the
    // loop below shows for 7 and -1.
    for (const auto& c : cases)
        EXPECT_EQ(periods.GetText(c.code), c.text) << c.code;
    EXPECT_EQ(periods.GetCount(), 7);
    for (long code : {7L, -1L})
        EXPECT_THROW(periods.GetText(code), std::invalid_argument) << code;
}

TEST(CodeListTest, AMilitaryRankIsItsPositionInTheListAndTheEmptyTextIsNoRank)
{
    const CKodHodnosti ranks;
    EXPECT_EQ(ranks.GetCount(), 24);
    EXPECT_EQ(ranks.CodeListIndexOf(u"kapitán"_s), 16);
    // Position 0 holds the empty text, so the 24 entries are 23 ranks with codes 1 to 23.
    EXPECT_EQ(ranks.CodeListTextAt(0), QString());
    EXPECT_EQ(ranks.CodeListTextAt(23), u"armádní generál"_s);
    EXPECT_EQ(ranks.CodeListIndexOf(u"Kapitán"_s), kPseudoNullLong) << "texts compare exactly";
    EXPECT_EQ(ranks.CodeListIndexOf(u"admirál"_s), kPseudoNullLong);
}

TEST(CodeListTest, PointStylesMapToThePaintersSymbols)
{
    const struct
    {
        // Symbol numbers do not follow the style's order. Symbol 0 answers both for style 19 and
        // for codes outside the list, so it does not tell the two apart.
        long style;
        long symbol;
    } cases[] = {
        {0, 2}, {1, 1}, {2, 5}, {3, 4}, {4, 10}, {5, 3}, {6, 11}, {18, 23}, {19, 0}, {-1, 0}, {kPseudoNullLong, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CStylBodu::GetSymbolId(c.style), c.symbol) << c.style;
    // The text leads to the same symbol as its code: style 6 and "Hvězda" both give 11.
    EXPECT_EQ(CStylBodu().GetSymbolIdForText(u"Hvězda"_s), 11);
    EXPECT_EQ(CStylBodu().GetSymbolIdForText(u"Vykřičník"_s), 23);
    EXPECT_EQ(CStylBodu().GetSymbolIdForText(u"*Bez vektoru, jen ikona*"_s), 0);
}

TEST(CodeListTest, RequirementCodesHoldWhateverTheTaskAndKindSay)
{
    const struct
    {
        // Two texts can share a code, as "Dodávka" and "Vytvoření" both give 0, so the code alone
        // does not lead back to one text. The unaccented "Zmenseni" matches nothing.
        QString text;
        long code;
    } cases[] = {{u"Dodávka"_s, 0},  {u"Vytvoření"_s, 0}, {u"Potřeba"_s, 1},
                 {u"Spotřeba"_s, 1}, {u"Zmenšení"_s, 2},  {u"Zmenseni"_s, kPseudoNullLong}};
    for (const auto& c : cases)
        EXPECT_EQ(CKodAnHranyPoz::GetCode(c.text), c.code) << c.text.toStdString();
    // No kind of means counts as a need; the kind text is then empty.
    const CKodAnHranyPoz noMeans(kPseudoNullLong, 0);
    EXPECT_EQ(noMeans.GetTexts(), (QStringList{u"Vytvoření"_s, u"Potřeba"_s, u"Zmenšení"_s}));
    EXPECT_EQ(noMeans.GetKindText(), QString());
    // Without the second argument the list stays empty, although the first argument is the same
    // pseudo-null as above.
    EXPECT_EQ(CKodAnHranyPoz(kPseudoNullLong).GetTexts(), QStringList());
}

} // namespace ZYR_UNITY_ID
} // namespace
