/*
 * Keeps four constant tables of type rows with Czech captions and lends each of them to callers as
 * a read-only span through its own accessor. In each table one level-0 row comes first and the
 * level-1 rows under it follow. No row writes down a parent, so level and position together carry
 * the tree. The tables sit in an unnamed namespace, which leaves the accessors as the way in from
 * other sources. Nothing here changes at run time, so the accessors need no setup, can be called
 * in any order and give the same rows each time.
 */
#include "product/core/seed/SeedTypeTables.h"

namespace {

using enum ESeedKind;

// Six level-1 rows in the middle, from "Narušení hospodářství" to "Ropa závody", set kind to Leaf;
// the rows before and after them leave it out and take the member's default. A new row therefore
// needs a choice between the two, and a row that is moved has to take its kind along. The
// designated initializers must stay in the order in which CSeedType declares the members, so kind
// comes after guid, or the row does not compile.
constexpr CSeedType kInvalidTypes[] = {
    {.level = 0, .name = u"Neplatné typy", .guid = u"2747ECF7-5EE5-47ED-BDC2-1C3C993C6966"},
    {.level = 1, .name = u"Technické a technologické havárie", .guid = u"FF590605-64CE-5452-AFC1-384244911816"},
    {.level = 1, .name = u"Živelní a ekologické události", .guid = u"13BDDC9F-5B5C-53FA-9B6F-793676EF7FE6"},
    {.level = 1, .name = u"Narušení ekonomických vztahů", .guid = u"B0C7A339-0E47-5F45-8206-9D0589D14C9A"},
    {.level = 1, .name = u"Narušení sociálních vztahů", .guid = u"EAD9981B-1BEC-5243-BC41-F4498C7C40DF"},
    {.level = 1, .name = u"Mimořádná bezpečnostní situace", .guid = u"72FC8106-CC3A-5754-8BBD-D07F5E611242"},
    {.level = 1, .name = u"Narušení hospodářství", .guid = u"5526B751-8A46-5515-87D8-4A6C8C2E34B4", .kind = Leaf},
    {.level = 1, .name = u"Narušení funkčnosti řízení", .guid = u"B48C9E02-8AD9-5AA3-AFDA-764D773D96DF", .kind = Leaf},
    {.level = 1, .name = u"Konkurenční boj", .guid = u"DA0A7899-51EA-593D-810F-E3FA9A098FED", .kind = Leaf},
    {.level = 1,
     .name = u"Sociální nepokoje u subjektu",
     .guid = u"D05C4AEA-A100-52C9-B31D-A0D1F5092D5F",
     .kind = Leaf},
    {.level = 1, .name = u"Mezistátní konflikt", .guid = u"EF5292D5-3257-57A7-AEA0-E64026B50F8A", .kind = Leaf},
    {.level = 1, .name = u"Ropa závody", .guid = u"3725C943-37C6-581A-B73D-D007A41DB054", .kind = Leaf},
    {.level = 1, .name = u"Spojení telefonní drážní", .guid = u"2C1288D5-614D-57D3-B816-EE86A59E0203"},
    {.level = 1, .name = u"Spojení telefonní mobilní", .guid = u"F97502F1-73B2-55D5-9B31-66CA7FA0D6F2"},
    {.level = 1, .name = u"Spojení internetové", .guid = u"13E8BB07-DAD4-5CB2-B903-EF31A7FC1437"},
    {.level = 1, .name = u"Spojení jiné", .guid = u"8EDDA3BE-227B-56DF-A8BF-68FB87CE14E0"},
    {.level = 1, .name = u"Cena celkem", .guid = u"A9C45189-1076-41B4-AA65-88A76D38AB9B"},
    {.level = 1, .name = u"Cenový index", .guid = u"8B61A3C1-652C-4C23-BA72-03016FC7D8B6"},
};

// The unit is part of the caption, in square brackets, and there is no separate field for it. One
// quantity in two units is therefore two rows with two guids: "Nosnost [kg]" and "Nosnost [t]" are
// different parameters, and nothing here converts between them. "[-]" stands where there is no
// unit, and some brackets hold a word such as "[druh]" instead. The three SÚKL rows at the end
// have no brackets, so code that splits a caption at the bracket has to accept a caption without
// one.
constexpr CSeedType kMeansParameters[] = {
    {.level = 0, .name = u"Parametry prostředků a služeb", .guid = u"820C75CD-EBFF-4713-B1AE-31EDB9A85B46"},
    {.level = 1, .name = u"Nosnost [kg]", .guid = u"4A0BDC04-7D70-5071-914B-5C35800E1254"},
    {.level = 1, .name = u"Palivo [druh]", .guid = u"08D0504A-50FD-4855-8D07-CDFDF8C5F832"},
    {.level = 1, .name = u"Počet míst [osoby]", .guid = u"9D30F52E-B4D4-57B2-80AE-C525196A3115"},
    {.level = 1, .name = u"Výkon [kW]", .guid = u"76CE489A-47F4-5012-AE4D-EFA540E4EFE3"},
    {.level = 1, .name = u"Spotřeba [l/100km]", .guid = u"99858ACC-E898-5BAB-A9D6-CE265CC3AE86"},
    {.level = 1, .name = u"Spotřeba [l/h]", .guid = u"144C1835-CBC9-5755-97DA-C963F8CE16EF"},
    {.level = 1, .name = u"Doba pohotovosti [h]", .guid = u"3675163F-87BA-5297-94A4-EAA10B49F1BB"},
    {.level = 1, .name = u"Nosnost [t]", .guid = u"E06ABE06-DBD6-55BB-9EF9-F9B89C96F9CF"},
    {.level = 1, .name = u"Sací výška [m]", .guid = u"49AE74D5-A897-5FD1-B6D3-C91228662155"},
    {.level = 1, .name = u"Výtlačná výška [m]", .guid = u"CB4E2CC1-E02B-5D2E-B494-3301AD90C684"},
    {.level = 1, .name = u"Výkon [l/min]", .guid = u"1D1EAFA8-F3BA-5370-998C-012BAE06FA5C"},
    {.level = 1, .name = u"Kapacita [hl]", .guid = u"5F7A02C5-3411-51D6-A397-491146A3E1EA"},
    {.level = 1, .name = u"Kapacita stravovací [osoby]", .guid = u"B62145E0-1DCB-53E2-94D2-D0BF12B748F9"},
    {.level = 1, .name = u"Kapacita ubytovací [osoby]", .guid = u"02A2B1EF-1CDE-5BFC-9882-47313F033DC0"},
    {.level = 1, .name = u"Kapacita kremační [těla/den]", .guid = u"330F2AED-DAC8-5E65-BB19-B3B6AC01E55E"},
    {.level = 1, .name = u"Kapacita přepravní [osoby/h]", .guid = u"355E0143-7CB8-552D-8EC1-9069F9C0E03D"},
    {.level = 1, .name = u"Hmotnost [kg]", .guid = u"E7A46A68-2C69-530C-9275-2D9D375739C1"},
    {.level = 1, .name = u"Výkon [HP]", .guid = u"902F8389-AD10-55BC-90B4-409155F8C072"},
    {.level = 1, .name = u"Napětí [V]", .guid = u"4B566687-294B-5267-9951-C94A88B01501"},
    {.level = 1, .name = u"Kapacita přepravní [osoby]", .guid = u"EBFA6198-080F-5789-B35E-977C1F077308"},
    {.level = 1, .name = u"Výkon motoru [HP]", .guid = u"8911B5BA-934A-5B20-9B21-E01C42FEA4AD"},
    {.level = 1, .name = u"Výkon motoru [kW]", .guid = u"42109C5F-3865-53C5-A6FE-8AD6578D7353"},
    {.level = 1, .name = u"Spotřeba [l/Mh]", .guid = u"463E1A12-783B-5706-876D-065E2814B6E3"},
    {.level = 1, .name = u"Výkon elektrický [kVA]", .guid = u"95C6A883-D889-470C-96B0-18CAAF40355B"},
    {.level = 1, .name = u"Výkon jmenovitý [kW]", .guid = u"3E52751B-E591-5952-B54A-9E877B5AF769"},
    {.level = 1, .name = u"Výkon pracovní [m/hod]", .guid = u"FDC3C78D-F0EE-5891-AAFD-234C294FB901"},
    {.level = 1, .name = u"Jmenovitý proud [A]", .guid = u"C09EFBD9-8436-51DD-9F12-F7ED4B5668E1"},
    {.level = 1, .name = u"Max. přepravní rychlost [km/hod]", .guid = u"FE63E7B1-4B18-562E-A60B-A50E1F2979BA"},
    {.level = 1, .name = u"Max. stoupání [promile]", .guid = u"1E4799BE-CDA8-56DB-B631-D4A5CC3C2AE5"},
    {.level = 1, .name = u"Max. převýšení [mm]", .guid = u"19BF4283-0110-5CFD-963B-CEF9B8DA4C22"},
    {.level = 1, .name = u"Max. zdvih [mm]", .guid = u"191AB4C5-84B4-5F92-99EB-B4180AECC758"},
    {.level = 1, .name = u"Max. tlak [Pa]", .guid = u"8D55F299-7F0C-5112-8FCE-A9D90D675569"},
    {.level = 1, .name = u"Obsah palivové nádrže [l]", .guid = u"14C36F28-D885-5F5F-A937-4EE7B0CABF6F"},
    {.level = 1, .name = u"Kapacita tažná [t]", .guid = u"5E7B60B6-AC47-59A0-BA39-4F69E464A173"},
    {.level = 1, .name = u"Výška [mm]", .guid = u"4249D9C9-ECED-5257-B33B-0569B27E36FF"},
    {.level = 1, .name = u"Šířka [mm]", .guid = u"3BBD7E74-589B-5677-9E33-97F81BCFDF59"},
    {.level = 1, .name = u"Délka [mm]", .guid = u"9ABC30F3-921D-5F5C-981C-1729093E7A6F"},
    {.level = 1, .name = u"Hmotnost maximální [kg]", .guid = u"02E5BA14-0A60-5D0E-B28F-76E2ED77C974"},
    {.level = 1, .name = u"Hmotnost pohotovostní [kg]", .guid = u"333D0073-BE02-5185-93A6-BBFC6BD39B30"},
    {.level = 1, .name = u"Průměr [mm]", .guid = u"62C36A8A-C6D0-5E64-AD24-97C752F5D744"},
    {.level = 1, .name = u"Objem [l]", .guid = u"95A53AAA-5C29-59E3-9D74-4816B0AD3154"},
    {.level = 1, .name = u"Objem [m3]", .guid = u"29AC4F67-7F60-4133-AC43-D74A0BF8DAF0"},
    {.level = 1, .name = u"Druh [název]", .guid = u"5E8CBFD3-49F6-4F33-BB56-2D79C15C1E73"},
    {.level = 1, .name = u"Třída nemovitosti [-]", .guid = u"3D5CCCF0-5874-4F5D-B22A-7DD6FE484593"},
    {.level = 1, .name = u"Odbor nemovitosti [-]", .guid = u"37724E3D-CF1D-45A8-B9E9-AF8D244D5757"},
    {.level = 1, .name = u"Délka [m]", .guid = u"96DFAD29-AA80-4BF4-9896-D0622021919A"},
    {.level = 1, .name = u"Plocha [m2]", .guid = u"B17A7DA2-C85D-4E52-AE95-E843CD7652FE"},
    {.level = 1, .name = u"Linky [ks]", .guid = u"88B3B89A-9F9A-5C6A-BCB9-380179E21F65"},
    {.level = 1, .name = u"Jeřáby [ks]", .guid = u"2204E10A-3EFA-5DF7-8426-C3D689C7569F"},
    {.level = 1, .name = u"Stoly [ks]", .guid = u"3719DAF4-6117-5366-83C3-D00CBD1EE976"},
    {.level = 1, .name = u"Kapacita maximální [bm/den]", .guid = u"B52E6364-4689-5E14-BC69-D3C3E99D9B5C"},
    {.level = 1, .name = u"Kapacita [ks/den]", .guid = u"BDAF17E0-9DD3-582E-BE25-CA2917230BC3"},
    {.level = 1, .name = u"Číslo součásti [-]", .guid = u"195EF601-7CBD-48C0-905F-9183ADEA1CC3"},
    {.level = 1, .name = u"Druh vozidla podle TP [-]", .guid = u"30E7C507-F640-4CDE-A07A-0A852570F77B"},
    {.level = 1, .name = u"Obvod [cm]", .guid = u"A1D5DEA4-3CC9-5879-B50E-063020BD4536"},
    {.level = 1, .name = u"Objem [ml]", .guid = u"E2BC5ACC-5A26-5CE0-9E88-A54EC8983C6F"},
    {.level = 1, .name = u"Max. vstupní tlak [bar]", .guid = u"6B8BCCB9-D261-5575-9939-244A4DD989F5"},
    {.level = 1, .name = u"Výstupní tlak [bar]", .guid = u"871ABE09-A2A2-5014-B538-F9C3DA6DBE79"},
    {.level = 1, .name = u"Průtok [l]", .guid = u"5313F20C-C594-5791-97E9-4D6A236A8A4F"},
    {.level = 1, .name = u"Složení [účinné látky]", .guid = u"9913BAA2-8A2F-454A-9D07-8C9B1D32C25B"},
    {.level = 1, .name = u"Průřez [mm2]", .guid = u"2234A97C-E6A0-514F-B0E0-3D4BE8CC659E"},
    {.level = 1, .name = u"Kód SÚKL", .guid = u"AC5CA54F-F0A3-4DDE-B308-B482089E025C"},
    {.level = 1, .name = u"Registrovaný název SÚKL", .guid = u"9098E2E6-59D5-420A-B84A-5EB49FC05A7A"},
    {.level = 1, .name = u"Doplněk názvu SÚKL", .guid = u"8AA686E5-F881-455A-9D39-2E349BC15A02"},
};

// This table is flat, with one head row and the kinds directly under it, and no row sets kind or
// description, so both keep their defaults throughout. The rows are not in alphabetical order; a
// list that should be sorted for the user has to be sorted by its reader, with Czech collation,
// because plain UTF-16 order puts "Řídící skupina" after "Skupina funkcí".
constexpr CSeedType kCrisisGroupKinds[] = {
    {.level = 0, .name = u"Skupiny krizového řízení", .guid = u"8CE6B9AE-322E-4892-9950-E664BDC86AD6"},
    {.level = 1, .name = u"Skupina vyrozumění", .guid = u"DA9AC4FF-AA54-456B-A2A8-3933C6DE2F32"},
    {.level = 1, .name = u"Krizový štáb", .guid = u"24F7A8F1-3CE2-5521-A851-825A06303D3A"},
    {.level = 1, .name = u"Pracovní skupina", .guid = u"800CA66C-DA67-585E-98AD-16539C5E5A5D"},
    {.level = 1, .name = u"Profesní skupina", .guid = u"CEECB2C2-1805-573C-9F67-1E2C37622ECD"},
    {.level = 1, .name = u"Bezpečnostní rada", .guid = u"14158AE4-83DE-512A-9B01-91B2391FD4CC"},
    {.level = 1, .name = u"Řídící skupina", .guid = u"A3D809C0-CEEA-5E4D-A93E-D373B6D33AA7"},
    {.level = 1, .name = u"Skupina funkcí", .guid = u"87421C4C-FD93-5534-AAF1-4C11DA33504A"},
    {.level = 1, .name = u"Skupina prostředků", .guid = u"C57EC6A4-BD61-537E-9428-620817611180"},
    {.level = 1, .name = u"Odborná skupina", .guid = u"14B08EE2-D3DF-58C5-AC85-1FB1089540FC"},
    {.level = 1, .name = u"Povodňová komise", .guid = u"170AFA03-2C3F-45A6-85D4-E531B558D715"},
};

// A fact with several values is split into one row per value: tyres have separate rows for type,
// count and year of manufacture, and a replacement period has one row for its start and one for
// its end. "Obvod [cm]" and "Objem [ml]" also occur in kMeansParameters with the same level and
// caption but other guids, so only the guid tells the two rows of such a pair apart. "Barva podle
// TP" and "Barva" are likewise two parameters, not one entered twice.
constexpr CSeedType kResourceParameters[] = {
    {.level = 0, .name = u"Parametry zdrojů", .guid = u"FDCD6BAE-B44A-4743-A7A2-4E9CBF939675"},
    {.level = 1, .name = u"Číslo motoru", .guid = u"BBF5AEB4-96EC-4B12-AA9A-3A377164C9AD"},
    {.level = 1, .name = u"Výrobní číslo", .guid = u"91F73DD1-AFE4-4FD8-81D6-435F44158F7A"},
    {.level = 1, .name = u"Číslo podvozku (rám)", .guid = u"019CFDD0-8B0B-5AB1-AC80-4AAFDB76E032"},
    {.level = 1, .name = u"Číslo karoserie (korba)", .guid = u"B82AB6AB-2E80-581B-8D97-C7D2FB18B92B"},
    {.level = 1, .name = u"Rok výroby", .guid = u"B8A0109E-A56D-4D93-BC74-5140B178DA9C"},
    {.level = 1, .name = u"SPZ stará", .guid = u"7297E569-2B7C-51D1-8896-EEE826968021"},
    {.level = 1, .name = u"SPZ platná", .guid = u"B0DDAF35-A07C-4FCB-993E-A77D38995086"},
    {.level = 1, .name = u"V evidenci ode dne", .guid = u"564F18BE-D063-471C-95FC-9D27C91FF874"},
    {.level = 1, .name = u"V evidenci na dopravním úřadu", .guid = u"1CAD29E9-CABF-5A7F-A79B-091F8925FAE0"},
    {.level = 1, .name = u"Číslo technického průkazu", .guid = u"294F3C33-78EB-5719-84D5-B327706DCE04"},
    {.level = 1, .name = u"Osvědčení o registraci vozidla", .guid = u"4A0065F1-7C65-5191-BB9D-28C1E6C9AE78"},
    {.level = 1, .name = u"STK datum provedení", .guid = u"630510F2-4EDB-4448-B381-6F1331A7D633"},
    {.level = 1, .name = u"Stav tachometru", .guid = u"545C09FE-6E52-4D8E-A3A5-005263DF1A50"},
    {.level = 1, .name = u"Stav MH", .guid = u"2008E4CD-832D-4BA7-AD74-A4046501C900"},
    {.level = 1, .name = u"Technický stav", .guid = u"C4BACE11-42A5-551D-9542-A75C0876C210"},
    {.level = 1, .name = u"Stav pneumatik typ", .guid = u"D8752E8D-2FA8-5AAE-BEC6-7333AD7AAAE4"},
    {.level = 1, .name = u"Stav pneumatik počet", .guid = u"3FE01EC7-84B8-4311-8315-5494EC800023"},
    {.level = 1, .name = u"Stav pneumatik rok výroby", .guid = u"B1B02B1F-FD5C-5904-8919-4201318A4FAE"},
    {.level = 1, .name = u"VIN", .guid = u"9642400E-35CC-4B7B-AF82-40F7FC3E915F"},
    {.level = 1, .name = u"Číslo pojistky", .guid = u"99CC42D8-7BA9-4961-A198-EBE633DF9DBF"},
    {.level = 1, .name = u"Záznam o revizích dne", .guid = u"236ECF71-9C38-4081-A568-1D11166FEC28"},
    {.level = 1, .name = u"Záznam o ošetření a opravách dne", .guid = u"1287183A-FFB1-4CC0-831E-8E1E0DA0833D"},
    {.level = 1, .name = u"Číslo skladové karty", .guid = u"1066BB28-B18D-5C9C-A363-ED3EA4C88B83"},
    {.level = 1, .name = u"Číslo inventární", .guid = u"BF526C84-B482-488A-9DD0-DB5FAA05B6A6"},
    {.level = 1, .name = u"Rok pořízení", .guid = u"D7512F24-1198-49A7-8043-02CC589FABEC"},
    {.level = 1, .name = u"Rok rekonstrukce", .guid = u"28F424F8-27AE-4FEF-9882-3E5ECCC9F5E7"},
    {.level = 1, .name = u"Poznámka", .guid = u"63DEFC29-BB76-4BC2-8BFE-9D7AE353D2D0"},
    {.level = 1, .name = u"Parcelní číslo", .guid = u"6FF17AC4-B4FE-4037-866B-18158FD74D00"},
    {.level = 1, .name = u"Doba expirace do dne", .guid = u"F989056C-D259-4A39-8398-01BB77F69A9C"},
    {.level = 1, .name = u"Barva podle TP", .guid = u"C308008B-14A6-4F0B-9447-477FAFCC2FFC"},
    {.level = 1, .name = u"Počet klíčů", .guid = u"0A0FEBC2-5D48-46C0-8173-E6D3F7D0216F"},
    {.level = 1, .name = u"Režim ADR", .guid = u"03D97547-10B9-5B23-B06E-0952CB05FD7B"},
    {.level = 1, .name = u"Palubní jednotka", .guid = u"8BCC475B-A9EE-5A11-9904-DC13E67EF0E2"},
    {.level = 1, .name = u"Doba obměny ode dne", .guid = u"9B18478A-71A4-4B9B-B69A-914D437A8C14"},
    {.level = 1, .name = u"Doba obměny do dne", .guid = u"2CFD40F3-3628-4C79-89C3-B871870081F0"},
    {.level = 1, .name = u"Je v celním skladu", .guid = u"CA742CF6-C639-45F8-9728-D14EAB4D6FBE"},
    {.level = 1, .name = u"Je vypořádáno DPH a CLO", .guid = u"8D709798-0985-4DA1-97EE-B34EF0A3BCA3"},
    {.level = 1, .name = u"Počet palet vlastních", .guid = u"1278EAFE-AC2E-454B-B7B0-D5CACF0C3AE2"},
    {.level = 1, .name = u"Počet palet cizích", .guid = u"9FF7046E-8990-4B09-95F2-71247CEE2219"},
    {.level = 1, .name = u"Obvod [cm]", .guid = u"7B439CC1-6345-4F6B-B214-1D7F8898D9CD"},
    {.level = 1, .name = u"Objem [ml]", .guid = u"273F3595-AD84-4B3D-9F3D-1683ABC8253A"},
    {.level = 1, .name = u"Barva", .guid = u"D3425C21-AFC0-5B51-862A-B6ABD0AE7227"},
    {.level = 1, .name = u"Nejmenší vydatelné balení", .guid = u"0CC9FAA6-2098-44E2-A39A-840DD339B471"},
    {.level = 1, .name = u"Zpětný odkup", .guid = u"344CF8B1-339B-588F-8D9D-46F1FC66EB2A"},
};

} // namespace

// The length of the span comes from the array type, so a row added to the table is counted without
// a number to update here. At present it is 18: the head, five rows with the default kind, the six
// Leaf rows and six more with the default.
std::span<const CSeedType> InvalidTypeRows()
{
    // The array converts to a span that holds just its address and length; no row is copied.
    // Returning it is sound because the array has static storage duration and outlives the call. A
    // table built as an ordinary local variable would leave the caller with a dangling span.
    return kInvalidTypes;
}

// The head row is part of the result, so the parameters themselves begin at element 1, and a loop
// that wants only them has to skip level 0. For example, element 0 is "Parametry prostředků a
// služeb", element 1 is "Nosnost [kg]" and element 8 is "Nosnost [t]".
std::span<const CSeedType> MeansParameterRows()
{
    // The table is constexpr, so it is filled by constant initialization, before the dynamic
    // initializers run. The rows are therefore complete even when the call comes from the
    // constructor of a static object in another source.
    return kMeansParameters;
}

// Gives 11 rows, the head and ten kinds of group. The span is never empty, so reading its first
// element for the name or guid of the group needs no check.
std::span<const CSeedType> CrisisGroupKindRows()
{
    // The element type is const, so a caller cannot rewrite a row through the span; one that needs
    // a changed caption has to work on its own copy of the row.
    return kCrisisGroupKinds;
}

// A caller that puts these rows and those of MeansParameterRows into one map has to key it by
// guid. Keyed by name, "Obvod [cm]" and "Objem [ml]" would each meet an entry that is already
// there, and one of the two parameters would be lost.
std::span<const CSeedType> ResourceParameterRows()
{
    // Spans, iterators and row addresses taken from this table stay valid until the program ends,
    // since the array never grows or moves.
    return kResourceParameters;
}
