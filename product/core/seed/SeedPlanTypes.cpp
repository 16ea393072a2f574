/*
 * Keeps three constant tables of types for plans, with Czech captions, and lends each to callers
 * as a read-only span through its own accessor. The rows are written in tree order: a row belongs
 * to the nearest earlier row whose level is one lower, and a level-0 row starts a new tree. Two of
 * the tables hold one tree of two levels, while kTypePlans holds three trees in a single array and
 * goes down to level 2. As no row writes down its parent, readers have to take the rows in
 * sequence and keep their order. The data is fixed at compile time, so the accessors share no
 * changing state and may be called in any order.
 */
#include "product/core/seed/SeedTypeTables.h"

namespace {

using enum ESeedKind;

// The order is neither alphabetical nor by mode of transport. Only the road rows stand side by
// side; "Drážní doprava" is element 4 while "Drážní infrastruktura" is element 10, and the air and
// inland water rows are six places apart in the same way. The catch-all "Jiná oblast" is element
// 8, not the last one, so code must not take the last row for it; the last row is "Všechny druhy
// doprav". The areas are all of level 1, so a transport row and its infrastructure row are
// siblings, and the table itself does not link them.
constexpr CSeedType kPlanAreas[] = {
    {.level = 0, .name = u"Oblasti krizového plánu", .guid = u"9DE1E3EF-DEA1-4ECF-94AF-D367DF8D13E5"},
    {.level = 1, .name = u"Resort Bravo", .guid = u"0B0E4C24-96F6-59B7-8F23-BE0ED924060A"},
    {.level = 1, .name = u"Silniční doprava", .guid = u"87E321EB-004A-59AD-8F56-EC12ACCCD838"},
    {.level = 1, .name = u"Silniční infrastruktura", .guid = u"E412ACDB-0D3F-55A1-89E3-D898F361F7F9"},
    {.level = 1, .name = u"Drážní doprava", .guid = u"9B74A7A5-ACA7-5024-A930-6FA9CF95A1B0"},
    {.level = 1, .name = u"Letecká doprava", .guid = u"8BAB6222-9E75-55E4-8488-C98F6C7B6A5D"},
    {.level = 1, .name = u"Vnitrozemská vodní doprava", .guid = u"469629CC-475B-5A51-A460-55490ED15ECC"},
    {.level = 1, .name = u"Spoje", .guid = u"F4CC721F-E443-553B-BB66-192BAA1DE1DE"},
    {.level = 1, .name = u"Jiná oblast", .guid = u"655FFE35-A487-5716-B212-FD2C7DF3AF22"},
    {.level = 1, .name = u"Organizace", .guid = u"0912C7E6-5E80-51B5-8510-73425487E6F6"},
    {.level = 1, .name = u"Drážní infrastruktura", .guid = u"90B2AA1E-97BD-5B7B-A415-35799BF4554E"},
    {.level = 1, .name = u"Letecká infrastruktura", .guid = u"95A33434-A92E-50CC-9651-620D7D21E3E9"},
    {.level = 1,
     .name = u"Vnitrozemská vodní dopravní infrastruktura",
     .guid = u"F950EFAA-5A71-5B73-8B71-73B54EA954F4"},
    {.level = 1, .name = u"Kombinovaná doprava - infrastruktura", .guid = u"EFF0082A-EC42-5707-B11F-E8CA3E8F5AF3"},
    {.level = 1, .name = u"Všechny druhy doprav", .guid = u"93F2E4FC-FFC9-5724-B1EE-69F1D06C22A7"},
};

// Level-2 rows set kind to Node and carry a description; rows of level 0 and 1 leave both out and
// get the members' defaults, so a reader has to accept a row without a description. Long
// descriptions are written as adjacent literals, which the compiler joins with nothing between
// them: the blank at the end of a piece is the one between two words, and dropping it runs them
// together. A new plan has to go inside its group. Appended at the end of the array, a level-2 row
// would fall under "značné" in the last tree, not under a group of plans.
constexpr CSeedType kTypePlans[] = {
    {.level = 0, .name = u"Typové plány", .guid = u"8D9D2C0A-B356-4789-B5FF-5B4528164B12"},
    {.level = 1, .name = u"Narušení vnitřní bezpečnosti státu", .guid = u"61E42609-DD46-5B46-BAF8-9A8D99F3A6FD"},
    {.level = 2,
     .name = u"Snaha o násilné převzetí moci ve státě",
     .guid = u"C7C6B5F3-2ADD-5F95-9F68-F14576293592",
     .kind = Node,
     .description = u"Vnitrostátní násilný konflikt mezi politicko mocenskými uskupeními"},
    {.level = 2,
     .name = u"Nárůst organizované kriminality velkého rozsahu",
     .guid = u"5B3CCBBB-7B6A-53EB-B5EA-C7CFA68FBC76",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelný nárůst kriminality organizované mezinárodními a místními "
                    u"kriminálními "
                    u"strukturami včetně jejich případného pronikání do oficiálních mocenských struktur"},
    {.level = 2,
     .name = u"Nárůst migrace velkého rozsahu",
     .guid = u"0E5746D8-6C77-5AB5-9155-D37FE6BB7A72",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelný nárůst migrace spojený se vznikem velké migrační vlny a s rostoucí "
         u"brutalitou zločineckých struktur, které ji organizují nebo se na ní podílejí"},
    {.level = 2,
     .name = u"Nárůst narušování veřejného pořádku velkého rozsahu",
     .guid = u"A872D39C-AB72-5C2F-B32D-D53215FD4639",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelné narušování veřejného pořádku spojené s organizovanými "
                    u"násilnými útoky "
                    u"proti zasahujícím a nezúčastněným osobám a majetku"},
    {.level = 2,
     .name = u"Izolované použití prostředků hromadného ničení",
     .guid = u"E624A2B3-C23B-5DC7-A427-251F8FB643C6",
     .kind = Node,
     .description =
         u"Účelové jednorázové nebo kampaňové použití nebo hrozba použití prostředků hromadného ničení na území ČR "
         u"cizí "
         u"státní mocí nebo nelegálními strukturami s využitím raketových nosičů, vojenských nebo upravených civilních "
         u"letounů, nástražných systémů apod."},
    {.level = 2,
     .name = u"Izolované použití konvenčních prostředků",
     .guid = u"AE120289-345D-5821-943A-D9FF3E898A6C",
     .kind = Node,
     .description =
         u"Účelové jednorázové nebo kampaňové použití nebo hrozba použití konvenčních prostředků na území ČR cizí "
         u"státní "
         u"mocí nebo nelegálními strukturami prováděných speciálními jednotkami, teroristickými aj. skupinami apod"},
    {.level = 1, .name = u"Průmyslové aj. havárie", .guid = u"B74E7207-9B25-5A0E-8D88-E9AE0AA34D17"},
    {.level = 2,
     .name = u"Radiační havárie",
     .guid = u"CD3CB064-A185-5CCB-A0A5-E4DA2046CDFC",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelná, nadprojektová havárie spojená s únikem velkého množství "
                    u"radioaktivních "
                    u"látek"},
    {.level = 2,
     .name = u"Chemická havárie",
     .guid = u"BA52AB7D-386D-5376-A710-28736D0C7FD7",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelná, nadprojektová havárie ve výrobních aj. provozech a "
                    u"skladech spojená s "
                    u"únikem velkého množství nebezpečných chemických látek nebo chemických přípravků"},
    {.level = 2,
     .name = u"Požár nebo výbuch",
     .guid = u"A8769420-1622-5EB7-9273-85FE03A6FDF7",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelný požár (např. plošný požár) nebo výbuch velkého množství nahromaděné "
         u"pevné, kapalné nebo plynné látky s velkým destrukčním poloměrem."},
    {.level = 2,
     .name = u"Havárie v dopravě",
     .guid = u"823D1CB8-0098-593B-9253-84D19DB4E2E6",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelná havárie v dopravě (např. srážka vlaků, pád letadla, "
                    u"hromadná dálniční "
                    u"havárie, destrukce dopravní stavby apod.)"},
    {.level = 2,
     .name = u"Havarijní znečištění vody a půdy",
     .guid = u"DB3BA23D-BDA2-596A-BFED-51785780B375",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné havarijní znečištění vody a půdy způsobené úniky velkého množství "
         u"škodlivých chemických nebo biologických látek do vodohospodářských zařízení, vodotečí a půdy spojené s "
         u"kontaminací zdrojů pitné a užitkové vody"},
    {.level = 2,
     .name = u"Havarijní znečištění ovzduší",
     .guid = u"1A671E5E-BFD5-52EC-89AA-ADBFA915269E",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelné havarijní znečištění ovzduší způsobené vysokou "
                    u"koncentrací škodlivých "
                    u"látek v ovzduší kombinovanou s dlouhodobě nepříznivými rozptylovými podmínkami"},
    {.level = 1, .name = u"Živelní pohromy", .guid = u"2DC1767F-D8BB-59C0-8ABC-76C9302B3FAF"},
    {.level = 2,
     .name = u"Zvláštní povodeň",
     .guid = u"4B8F435B-EBC2-5ABD-834E-49C772A2C7A7",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení hráze významného vodohospodářského díla spojené se vznikem "
         u"zvláštní povodně"},
    {.level = 2,
     .name = u"Přirozená povodeň",
     .guid = u"71FB84F3-12EA-549C-A957-9CEF2F872E5D",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelná přirozená povodeň"},
    {.level = 2,
     .name = u"Mrazová, sněhová nebo větrná kalamita",
     .guid = u"750D6CEB-09DA-5F86-BC6E-05D80FBD862A",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelná mrazová, sněhová nebo větrná kalamita spojená s rozsáhlou destrukcí "
         u"zejména energetických sítí a zneprůjezdněním dopravních cest"},
    {.level = 2,
     .name = u"Půdní otřesy",
     .guid = u"C1A6B804-9317-539E-8F39-5E15C56B58BF",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelné půdní otřesy (např. zemětřesení, sesuvy, důlní otřesy "
                    u"apod.) spojená s "
                    u"rozsáhlou destrukcí zejména průmyslových a sídelních objektů a zneprůjezdněním dopravních cest"},
    {.level = 1, .name = u"Hromadné nákazy", .guid = u"6CCE6ACD-6FF1-575D-8057-29642746939C"},
    {.level = 2,
     .name = u"Nebezpečná nákaza osob",
     .guid = u"2A148A88-1C9A-5411-B07C-D5F76C592D7E",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelná nákaza obyvatelstva zejména ve velkých sídelních aglomeracích"},
    {.level = 2,
     .name = u"Nebezpečná nákaza hospodářských zvířat",
     .guid = u"F95C93BC-F533-5FB2-9524-D3C6210C5A09",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelná nákaza hospodářských zvířat v oblastech s koncentrovanou zemědělskou "
         u"živočišnou výrobou"},
    {.level = 2,
     .name = u"Nebezpečná nákaza polních kultur",
     .guid = u"ECE42668-77B2-52FC-A456-7F54E3D01969",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelná nákaza polních kultur v oblastech s koncentrovanou zemědělskou "
         u"rostlinnou výrobou"},
    {.level = 2,
     .name = u"Nebezpečná nákaza lesních kultur",
     .guid = u"4883342A-91F3-504A-B370-21FA77D8D541",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelná nákaza lesních kultur v oblastech s koncentrovanou lesní "
                    u"výrobou nebo v "
                    u"chráněných porostech"},
    {.level = 1,
     .name = u"Narušení funkčnosti ekonomiky a infrastruktury",
     .guid = u"695ABF30-12C7-5444-954D-87F74252EDC8"},
    {.level = 2,
     .name = u"Narušení finančních toků",
     .guid = u"ED3BB1F7-A082-5234-8C3B-590D68C069B7",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení stability měny, peněžního oběhu a trhu, platební schopnosti "
         u"vůči zahraničí, platebního styku a činnosti klíčových bankovních aj. finančních institucí"},
    {.level = 2,
     .name = u"Narušení dodávek ropy a ropných produktů",
     .guid = u"865CB046-F85D-5CEA-A2B0-B211326D2B70",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení dodávek ropy a ropných produktů spojené s dlouhodobými "
         u"výpadky "
         u"dodávek ropy ze zahraničí, výpadky provozu klíčových domácích zpracovatelů ropy, prudkým nárůstem spotřeby "
         u"apod."},
    {.level = 2,
     .name = u"Narušení dodávek energií",
     .guid = u"F0FD8ACC-5CBD-5862-ADF6-2CA291A9929D",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelné narušení dodávek elektrické energie, plynu nebo tepelné "
                    u"energie spojené "
                    u"s dlouh.výpadky dodávek paliv ze zahraničí, výpadky provozu klíčových domácích výrobců a "
                    u"distributorů energií, "
                    u"prudkým nárůstem spotřeby apod."},
    {.level = 2,
     .name = u"Narušení dodávek základních potravin",
     .guid = u"0151B576-601F-5550-9A01-441343E402F6",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení dodávek základních potravin spojené s dlouhodobými výpadky "
         u"dodávek ze zahraničí, výpadky domácí produkce, prudkým nárůstem spotřeby apod."},
    {.level = 2,
     .name = u"Narušení dodávek vody",
     .guid = u"0078E938-CC1E-562B-84F7-83041BD9039B",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení dodávek pitné a užitkové vody spojené se dlouh. změnou "
         u"klimatických podmínek, vyčerpáním nebo znehodnocením existujících zdrojů, odstávkou čerpání, úpravy a "
         u"distribuce pitné vody, nárůstem spotřeby apod."},
    {.level = 2,
     .name = u"Narušení dodávek zdravotnického materiálu",
     .guid = u"0282936D-B2DC-5180-8DA7-DAB1D2EAFB2A",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení dodávek léčiv a dalšího zdravotnického materiálu spojené s "
         u"dlouhodobými výpadky dodávek ze zahraničí, výpadky domácí produkce, prudkým nárůstem spotřeby apod."},
    {.level = 2,
     .name = u"Narušení funkčnosti veřejné dopravní soustavy",
     .guid = u"5CF4B7C4-45FD-5B2C-8573-8E6A54188B4D",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení funkčnosti dopravní soustavy spojené s vynucenou "
         u"dlouhodobou "
         u"odstávkou kritických úseků dopravních cest a zařízení, prudkým nárůstem požadavků na zabezpečení přepravy "
         u"apod."},
    {.level = 2,
     .name = u"Narušení funkčnosti veřejné telekomunikační soustavy",
     .guid = u"564E31EF-45C8-5259-9054-D0020153448E",
     .kind = Node,
     .description =
         u"Standardními mechanismy nezvládnutelné narušení funkčnosti veřejných komunikačních vazeb spojené s "
         u"konstrukčními aj. nedostatky, úmyslným narušováním provozu, prudkým nárůstem využívání soustavy apod."},
    {.level = 2,
     .name = u"Narušení funkčnosti veřejné informační soustavy",
     .guid = u"24A0B623-CD69-50A7-ACA6-90025797BDB9",
     .kind = Node,
     .description = u"Standardními mechanismy nezvládnutelné narušení funkčnosti veřejných informačních vazeb spojené "
                    u"s konstrukčními "
                    u"aj. nedostatky, úmyslným narušováním provozu, prudkým nárůstem využívání soustavy apod."},
    {.level = 1, .name = u"Narušení mezinárodní bezpečnosti", .guid = u"AC8E015B-04D6-58C3-8BEC-83D74F91A5BA"},
    {.level = 2,
     .name = u"Mezinárodní bezpečnost narušující nevojenský konflikt",
     .guid = u"4CFFA5A3-4273-58FC-B0AE-71BB00AC8A68",
     .kind = Node,
     .description = u"Nefunkčnost a konflikty vnitrostátních politicko mocenských struktur v zahraničí řešené s "
                    u"využitím mechanismů "
                    u"mezinárodních organizací, přičemž ČR vyčleňuje omezené síly a prostředků PČR, VS ČR, státního "
                    u"zastupitelství "
                    u"apod. v rámci zahraniční pomoci"},
    {.level = 2,
     .name = u"Mezinárodní bezpečnost narušující humanitární katastrofa",
     .guid = u"6F033D1E-F72D-5E6A-B50A-49DF371DF6DD",
     .kind = Node,
     .description = u"Humanitární katastrofa v zahraničí, na jejíž řešení vyčleňuje ČR materiální humanitární pomoc "
                    u"nebo záchranářské "
                    u"síly a prostředky státních a dobrovolných organizací ČR v rámci zahraniční pomoci"},
    {.level = 0, .name = u"Rozsah dopadů TP", .guid = u"819A555C-A996-4999-8481-A26F82370BD3"},
    {.level = 1, .name = u"ohniskový", .guid = u"E787A213-A96B-5173-B1EC-B24626C17780"},
    {.level = 1, .name = u"skupinový", .guid = u"A662FBBE-1B68-5048-9F7B-D39F112F76D0"},
    {.level = 1, .name = u"plošný", .guid = u"CA31091F-B5CF-5E4E-B37E-D1C2D0409E24"},
    {.level = 0, .name = u"Intenzita dopadů TP", .guid = u"2D70753C-8826-40A4-8A08-8009805C1664"},
    {.level = 1, .name = u"malé", .guid = u"359AC8F3-2C66-5B8C-9F0E-8A9562837E5B"},
    {.level = 1, .name = u"průměrné", .guid = u"0A5788F4-0415-524C-ACC4-9425162330D6"},
    {.level = 1, .name = u"značné", .guid = u"D82A56DA-EE58-51F4-B05E-A318E8CCFFDF"},
};

// A flat list whose numbers are part of the captions. They have two digits, so sorting by text
// keeps the numeric order: "02." comes before "10.", whereas "2." would come after it. The numbers
// are also used inside a caption, since row 03 excludes types č.01 and č.02 by number, so
// renumbering means changing that text too. Rows 04 to 06 contain an en dash, not a hyphen, and a
// search typed with a hyphen does not match them. Like the Czech letters, it reaches the u""
// literal intact only if the compiler reads this source in the encoding it is saved in.
constexpr CSeedType kTypePlans2003[] = {
    {.level = 0, .name = u"Typové plány 2003", .guid = u"3F2013EF-5B67-431F-9050-B75C0682B77E"},
    {.level = 1, .name = u"01.Dlouhodobá inverzní situace", .guid = u"35925DEB-D38F-5A55-9E80-DD59638DD817"},
    {.level = 1, .name = u"02.Povodně velkého rozsahu", .guid = u"7E7097BA-EE83-5059-BA2C-184CA507715D"},
    {.level = 1,
     .name = u"03.Jiné živelní pohromy velkého rozsahu, mimo typu č.01 a č.02",
     .guid = u"A879B8EF-876A-58E3-8B28-92FFB8097E06"},
    {.level = 1, .name = u"04.Epidemie – hromadné nákazy osob", .guid = u"12662B88-0A29-57A0-8CB6-3E3864944F5D"},
    {.level = 1,
     .name = u"05.Epifytie – hromadné nákazy polních kultur",
     .guid = u"898E34D1-ABD9-5009-956E-FFF36FE0773E"},
    {.level = 1, .name = u"06.Epizootie – hromadné nákazy zvířat", .guid = u"C2A5B33B-8571-5499-94A1-067C624BBD6A"},
    {.level = 1, .name = u"07.Radiační havárie", .guid = u"80AF89B2-7C6E-53F9-8B0F-5C4F5B604634"},
    {.level = 1,
     .name = u"08.Havárie velkého rozsahu způsobená vybranými nebezpečnými látkami",
     .guid = u"E87B7FA2-E2E6-5BEE-A192-E3F5F7910E9D"},
    {.level = 1,
     .name = u"09.Jiné technické a technologické havárie velkého rozsahu",
     .guid = u"785B7E55-961F-5EAB-9181-0BBCFCA9CC9F"},
    {.level = 1,
     .name = u"10.Narušení hrází významných vodohospodářských děl se vznikem zvláštní povodně",
     .guid = u"6510C407-AF59-58F6-9632-F82FA3423737"},
    {.level = 1,
     .name = u"11.Znečištění vody, ovzduší a přírodního prostředí haváriemi velkého rozsahu",
     .guid = u"DEC3E52C-B9F5-5868-83DF-BE6F34D46FB5"},
    {.level = 1,
     .name = u"12.Narušení finančního a devizového hospodářství státu velkého rozsahu",
     .guid = u"309A45A8-4657-5689-82BC-6E24FB1A0457"},
    {.level = 1,
     .name = u"13.Narušení dodávek ropy a ropných produktů velkého rozsahu",
     .guid = u"704A4CE7-CF63-5058-BBBD-EC4B1E5050DA"},
    {.level = 1,
     .name = u"14.Narušení dodávek elektrické energie, plynu nebo tepelné energie velkého rozsahu",
     .guid = u"2CBDCB57-007E-57FF-A511-908711141FA4"},
    {.level = 1,
     .name = u"15.Narušení dodávek potravin velkého rozsahu",
     .guid = u"BC940751-5FA6-5B83-BD20-3B1617BAFFC6"},
    {.level = 1,
     .name = u"16.Narušení dodávek pitné vody velkého rozsahu",
     .guid = u"D33B87D1-DC0A-54BD-8BF8-D180399BAF5E"},
    {.level = 1,
     .name = u"17.Narušení dodávek léčiv a zdravotnického materiálu velkého rozsahu",
     .guid = u"855B7F6A-2C5F-59E2-9071-320433757091"},
    {.level = 1,
     .name = u"18.Narušení funkčnosti dopravní soustavy velkého rozsahu",
     .guid = u"05F0FAD1-87BA-5CA1-9F3B-0C4520597F86"},
    {.level = 1,
     .name = u"19.Narušení funkčnosti veřejných telekomunikačních vazeb velkého rozsahu",
     .guid = u"F8E23B98-4ACF-5C6E-830C-99D18BF5AC32"},
    {.level = 1,
     .name = u"20.Narušení funkčnosti veřejných informačních vazeb velkého rozsahu",
     .guid = u"9D66E0B3-FCC6-5409-8541-44DEA5392F81"},
    {.level = 1, .name = u"21.Migrační vlny velkého rozsahu", .guid = u"9C9FD35E-2199-5063-9BB8-1EE28CF74455"},
    {.level = 1, .name = u"22.Hromadné postižení osob mimo epidemií", .guid = u"5B44FBE3-3D20-5C6C-A7D2-A44D8A914D88"},
    {.level = 1, .name = u"23.Narušení zákonnosti velkého rozsahu", .guid = u"830EFAB3-7380-5E91-BBF2-C07BB0CDCC55"},
};

} // namespace

// Gives 15 rows, the head "Oblasti krizového plánu" and 14 areas. The head is an ordinary element
// of the span, so a list of areas for the user has to leave out element 0, and a count of areas is
// the size less one. The length follows the array by itself when a row is added, but positions
// behind an inserted row move by one, so code that needs a certain area should find it by guid and
// not by index.
std::span<const CSeedType> PlanAreaRows()
{
    // The implicit conversion from the array stores its address and row count in the span, without
    // copying or allocating. The array lives as long as the program, so the caller may keep the
    // span or pointers to its rows. The rows are const, and several threads can read them at once
    // without a lock.
    return kPlanAreas;
}

// The result is not one tree but three in a row, 46 rows in all. "Typové plány" starts at element
// 0 and takes 38 rows: itself, six groups and 31 plans. "Rozsah dopadů TP" starts at element 38
// and "Intenzita dopadů TP" at element 42, each with three values below it. A reader that treats
// only the first element as a root would hang the two scales under the plans; it has to start
// again at each level-0 row.
std::span<const CSeedType> TypePlanRows()
{
    // Going forward once is enough to find the parents, if the reader remembers the last row seen
    // at each level. For example, "Radiační havárie" is element 9 with level 2; the last level-1
    // row before it is element 8, "Průmyslové aj. havárie", whose own parent is element 0. Sorting
    // or filtering the rows before this step would break it, because a plan would then follow some
    // other group or none at all.
    return kTypePlans;
}

// Gives 24 rows, the head and the plans 01 to 23 without a gap, so at present the element index
// equals the number in the caption: element 7 is "07.Radiační havárie". That holds only while the
// head stays first and new plans are added at the end with the next number. The number has no
// field of its own, so a reader that needs it as a value has to parse the two digits before the
// dot.
std::span<const CSeedType> TypePlan2003Rows()
{
    // This table stands apart from kTypePlans, and the two cover some of the same subjects under
    // different guids. "07.Radiační havárie" here and "Radiační havárie" there are separate types,
    // and no row refers to its counterpart. A caller that wants both sets has to call both
    // accessors, and the guid of a plan from one set finds nothing in the other. The plans here
    // also have no groups and no descriptions, so code written for the three levels of
    // TypePlanRows has to cope with plans directly under the head.
    return kTypePlans2003;
}
