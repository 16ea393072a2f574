/*
 * Holds four fixed trees of Czech type names as compile-time arrays and hands each out as a
 * read-only span. A row gives its depth, its text and its GUID, with Leaf as an optional fourth
 * value. No row names its parent: a row of depth 1 belongs under the row of depth 0 at the head of
 * the same array, so the order of rows carries the tree. The arrays are local to this source,
 * which leaves the four functions at the end as the way to them.
 */
#include "app/core/SeedTypeTables.h"

namespace {

using enum ESeedKind;

// Leaf stands on six rows in one run, from "Narušení hospodářství" to "Ropa závody"; the other
// rows take the default of CSeedType. The mark can't be worked out from the depths: "Cena celkem"
// and "Konkurenční boj" are both rows of depth 1 with nothing below them, yet the second alone is
// Leaf. Keep the mark with its row when rows are moved or copied.
constexpr CSeedType kInvalidTypes[] = {
    {0, u"Neplatné typy", u"2747ECF7-5EE5-47ED-BDC2-1C3C993C6966"},
    {1, u"Technické a technologické havárie", u"FF590605-64CE-5452-AFC1-384244911816"},
    {1, u"Živelní a ekologické události", u"13BDDC9F-5B5C-53FA-9B6F-793676EF7FE6"},
    {1, u"Narušení ekonomických vztahů", u"B0C7A339-0E47-5F45-8206-9D0589D14C9A"},
    {1, u"Narušení sociálních vztahů", u"EAD9981B-1BEC-5243-BC41-F4498C7C40DF"},
    {1, u"Mimořádná bezpečnostní situace", u"72FC8106-CC3A-5754-8BBD-D07F5E611242"},
    {1, u"Narušení hospodářství", u"5526B751-8A46-5515-87D8-4A6C8C2E34B4", Leaf},
    {1, u"Narušení funkčnosti řízení", u"B48C9E02-8AD9-5AA3-AFDA-764D773D96DF", Leaf},
    {1, u"Konkurenční boj", u"DA0A7899-51EA-593D-810F-E3FA9A098FED", Leaf},
    {1, u"Sociální nepokoje u subjektu", u"D05C4AEA-A100-52C9-B31D-A0D1F5092D5F", Leaf},
    {1, u"Mezistátní konflikt", u"EF5292D5-3257-57A7-AEA0-E64026B50F8A", Leaf},
    {1, u"Ropa závody", u"3725C943-37C6-581A-B73D-D007A41DB054", Leaf},
    {1, u"Spojení telefonní drážní", u"2C1288D5-614D-57D3-B816-EE86A59E0203"},
    {1, u"Spojení telefonní mobilní", u"F97502F1-73B2-55D5-9B31-66CA7FA0D6F2"},
    {1, u"Spojení internetové", u"13E8BB07-DAD4-5CB2-B903-EF31A7FC1437"},
    {1, u"Spojení jiné", u"8EDDA3BE-227B-56DF-A8BF-68FB87CE14E0"},
    {1, u"Cena celkem", u"A9C45189-1076-41B4-AA65-88A76D38AB9B"},
    {1, u"Cenový index", u"8B61A3C1-652C-4C23-BA72-03016FC7D8B6"},
};

// The unit in square brackets is part of the name and can be the sole difference between two rows:
// "Nosnost [kg]" and "Nosnost [t]" have separate GUIDs, as do the three rows of "Spotřeba" for
// l/100km, l/h and l/Mh. A load of 1500 under the first is 1.5 under the second, so swapping such
// texts would change what a value filed under either GUID means. Rows without a measure put a word
// such as [druh] or the sign [-] in the brackets, and the three SÚKL rows have none.
constexpr CSeedType kMeansParameters[] = {
    {0, u"Parametry prostředků a služeb", u"820C75CD-EBFF-4713-B1AE-31EDB9A85B46"},
    {1, u"Nosnost [kg]", u"4A0BDC04-7D70-5071-914B-5C35800E1254"},
    {1, u"Palivo [druh]", u"08D0504A-50FD-4855-8D07-CDFDF8C5F832"},
    {1, u"Počet míst [osoby]", u"9D30F52E-B4D4-57B2-80AE-C525196A3115"},
    {1, u"Výkon [kW]", u"76CE489A-47F4-5012-AE4D-EFA540E4EFE3"},
    {1, u"Spotřeba [l/100km]", u"99858ACC-E898-5BAB-A9D6-CE265CC3AE86"},
    {1, u"Spotřeba [l/h]", u"144C1835-CBC9-5755-97DA-C963F8CE16EF"},
    {1, u"Doba pohotovosti [h]", u"3675163F-87BA-5297-94A4-EAA10B49F1BB"},
    {1, u"Nosnost [t]", u"E06ABE06-DBD6-55BB-9EF9-F9B89C96F9CF"},
    {1, u"Sací výška [m]", u"49AE74D5-A897-5FD1-B6D3-C91228662155"},
    {1, u"Výtlačná výška [m]", u"CB4E2CC1-E02B-5D2E-B494-3301AD90C684"},
    {1, u"Výkon [l/min]", u"1D1EAFA8-F3BA-5370-998C-012BAE06FA5C"},
    {1, u"Kapacita [hl]", u"5F7A02C5-3411-51D6-A397-491146A3E1EA"},
    {1, u"Kapacita stravovací [osoby]", u"B62145E0-1DCB-53E2-94D2-D0BF12B748F9"},
    {1, u"Kapacita ubytovací [osoby]", u"02A2B1EF-1CDE-5BFC-9882-47313F033DC0"},
    {1, u"Kapacita kremační [těla/den]", u"330F2AED-DAC8-5E65-BB19-B3B6AC01E55E"},
    {1, u"Kapacita přepravní [osoby/h]", u"355E0143-7CB8-552D-8EC1-9069F9C0E03D"},
    {1, u"Hmotnost [kg]", u"E7A46A68-2C69-530C-9275-2D9D375739C1"},
    {1, u"Výkon [HP]", u"902F8389-AD10-55BC-90B4-409155F8C072"},
    {1, u"Napětí [V]", u"4B566687-294B-5267-9951-C94A88B01501"},
    {1, u"Kapacita přepravní [osoby]", u"EBFA6198-080F-5789-B35E-977C1F077308"},
    {1, u"Výkon motoru [HP]", u"8911B5BA-934A-5B20-9B21-E01C42FEA4AD"},
    {1, u"Výkon motoru [kW]", u"42109C5F-3865-53C5-A6FE-8AD6578D7353"},
    {1, u"Spotřeba [l/Mh]", u"463E1A12-783B-5706-876D-065E2814B6E3"},
    {1, u"Výkon elektrický [kVA]", u"95C6A883-D889-470C-96B0-18CAAF40355B"},
    {1, u"Výkon jmenovitý [kW]", u"3E52751B-E591-5952-B54A-9E877B5AF769"},
    {1, u"Výkon pracovní [m/hod]", u"FDC3C78D-F0EE-5891-AAFD-234C294FB901"},
    {1, u"Jmenovitý proud [A]", u"C09EFBD9-8436-51DD-9F12-F7ED4B5668E1"},
    {1, u"Max. přepravní rychlost [km/hod]", u"FE63E7B1-4B18-562E-A60B-A50E1F2979BA"},
    {1, u"Max. stoupání [promile]", u"1E4799BE-CDA8-56DB-B631-D4A5CC3C2AE5"},
    {1, u"Max. převýšení [mm]", u"19BF4283-0110-5CFD-963B-CEF9B8DA4C22"},
    {1, u"Max. zdvih [mm]", u"191AB4C5-84B4-5F92-99EB-B4180AECC758"},
    {1, u"Max. tlak [Pa]", u"8D55F299-7F0C-5112-8FCE-A9D90D675569"},
    {1, u"Obsah palivové nádrže [l]", u"14C36F28-D885-5F5F-A937-4EE7B0CABF6F"},
    {1, u"Kapacita tažná [t]", u"5E7B60B6-AC47-59A0-BA39-4F69E464A173"},
    {1, u"Výška [mm]", u"4249D9C9-ECED-5257-B33B-0569B27E36FF"},
    {1, u"Šířka [mm]", u"3BBD7E74-589B-5677-9E33-97F81BCFDF59"},
    {1, u"Délka [mm]", u"9ABC30F3-921D-5F5C-981C-1729093E7A6F"},
    {1, u"Hmotnost maximální [kg]", u"02E5BA14-0A60-5D0E-B28F-76E2ED77C974"},
    {1, u"Hmotnost pohotovostní [kg]", u"333D0073-BE02-5185-93A6-BBFC6BD39B30"},
    {1, u"Průměr [mm]", u"62C36A8A-C6D0-5E64-AD24-97C752F5D744"},
    {1, u"Objem [l]", u"95A53AAA-5C29-59E3-9D74-4816B0AD3154"},
    {1, u"Objem [m3]", u"29AC4F67-7F60-4133-AC43-D74A0BF8DAF0"},
    {1, u"Druh [název]", u"5E8CBFD3-49F6-4F33-BB56-2D79C15C1E73"},
    {1, u"Třída nemovitosti [-]", u"3D5CCCF0-5874-4F5D-B22A-7DD6FE484593"},
    {1, u"Odbor nemovitosti [-]", u"37724E3D-CF1D-45A8-B9E9-AF8D244D5757"},
    {1, u"Délka [m]", u"96DFAD29-AA80-4BF4-9896-D0622021919A"},
    {1, u"Plocha [m2]", u"B17A7DA2-C85D-4E52-AE95-E843CD7652FE"},
    {1, u"Linky [ks]", u"88B3B89A-9F9A-5C6A-BCB9-380179E21F65"},
    {1, u"Jeřáby [ks]", u"2204E10A-3EFA-5DF7-8426-C3D689C7569F"},
    {1, u"Stoly [ks]", u"3719DAF4-6117-5366-83C3-D00CBD1EE976"},
    {1, u"Kapacita maximální [bm/den]", u"B52E6364-4689-5E14-BC69-D3C3E99D9B5C"},
    {1, u"Kapacita [ks/den]", u"BDAF17E0-9DD3-582E-BE25-CA2917230BC3"},
    {1, u"Číslo součásti [-]", u"195EF601-7CBD-48C0-905F-9183ADEA1CC3"},
    {1, u"Druh vozidla podle TP [-]", u"30E7C507-F640-4CDE-A07A-0A852570F77B"},
    {1, u"Obvod [cm]", u"A1D5DEA4-3CC9-5879-B50E-063020BD4536"},
    {1, u"Objem [ml]", u"E2BC5ACC-5A26-5CE0-9E88-A54EC8983C6F"},
    {1, u"Max. vstupní tlak [bar]", u"6B8BCCB9-D261-5575-9939-244A4DD989F5"},
    {1, u"Výstupní tlak [bar]", u"871ABE09-A2A2-5014-B538-F9C3DA6DBE79"},
    {1, u"Průtok [l]", u"5313F20C-C594-5791-97E9-4D6A236A8A4F"},
    {1, u"Složení [účinné látky]", u"9913BAA2-8A2F-454A-9D07-8C9B1D32C25B"},
    {1, u"Průřez [mm2]", u"2234A97C-E6A0-514F-B0E0-3D4BE8CC659E"},
    {1, u"Kód SÚKL", u"AC5CA54F-F0A3-4DDE-B308-B482089E025C"},
    {1, u"Registrovaný název SÚKL", u"9098E2E6-59D5-420A-B84A-5EB49FC05A7A"},
    {1, u"Doplněk názvu SÚKL", u"8AA686E5-F881-455A-9D39-2E349BC15A02"},
};

// A flat list of one head and ten kinds, each with the default kind of CSeedType as none is marked
// Leaf. A new row goes after the head with depth 1; put before the head, it would have no parent
// above it, and with depth 2 it would hang under the kind just before it.
constexpr CSeedType kCrisisGroupKinds[] = {
    {0, u"Skupiny krizového řízení", u"8CE6B9AE-322E-4892-9950-E664BDC86AD6"},
    {1, u"Skupina vyrozumění", u"DA9AC4FF-AA54-456B-A2A8-3933C6DE2F32"},
    {1, u"Krizový štáb", u"24F7A8F1-3CE2-5521-A851-825A06303D3A"},
    {1, u"Pracovní skupina", u"800CA66C-DA67-585E-98AD-16539C5E5A5D"},
    {1, u"Profesní skupina", u"CEECB2C2-1805-573C-9F67-1E2C37622ECD"},
    {1, u"Bezpečnostní rada", u"14158AE4-83DE-512A-9B01-91B2391FD4CC"},
    {1, u"Řídící skupina", u"A3D809C0-CEEA-5E4D-A93E-D373B6D33AA7"},
    {1, u"Skupina funkcí", u"87421C4C-FD93-5534-AAF1-4C11DA33504A"},
    {1, u"Skupina prostředků", u"C57EC6A4-BD61-537E-9428-620817611180"},
    {1, u"Odborná skupina", u"14B08EE2-D3DF-58C5-AC85-1FB1089540FC"},
    {1, u"Povodňová komise", u"170AFA03-2C3F-45A6-85D4-E531B558D715"},
};

// "Obvod [cm]" and "Objem [ml]" also stand in kMeansParameters, with other GUIDs there. A search
// by name alone can't tell the two apart, while the GUID, or the name together with its parent,
// does. The unique key of CRsTypy works the same way: it joins nTypuVys and NazTypu, so a name may
// repeat under different parents but not under one. A new row needs a text not yet used in this
// array and a GUID of its own.
constexpr CSeedType kResourceParameters[] = {
    {0, u"Parametry zdrojů", u"FDCD6BAE-B44A-4743-A7A2-4E9CBF939675"},
    {1, u"Číslo motoru", u"BBF5AEB4-96EC-4B12-AA9A-3A377164C9AD"},
    {1, u"Výrobní číslo", u"91F73DD1-AFE4-4FD8-81D6-435F44158F7A"},
    {1, u"Číslo podvozku (rám)", u"019CFDD0-8B0B-5AB1-AC80-4AAFDB76E032"},
    {1, u"Číslo karoserie (korba)", u"B82AB6AB-2E80-581B-8D97-C7D2FB18B92B"},
    {1, u"Rok výroby", u"B8A0109E-A56D-4D93-BC74-5140B178DA9C"},
    {1, u"SPZ stará", u"7297E569-2B7C-51D1-8896-EEE826968021"},
    {1, u"SPZ platná", u"B0DDAF35-A07C-4FCB-993E-A77D38995086"},
    {1, u"V evidenci ode dne", u"564F18BE-D063-471C-95FC-9D27C91FF874"},
    {1, u"V evidenci na dopravním úřadu", u"1CAD29E9-CABF-5A7F-A79B-091F8925FAE0"},
    {1, u"Číslo technického průkazu", u"294F3C33-78EB-5719-84D5-B327706DCE04"},
    {1, u"Osvědčení o registraci vozidla", u"4A0065F1-7C65-5191-BB9D-28C1E6C9AE78"},
    {1, u"STK datum provedení", u"630510F2-4EDB-4448-B381-6F1331A7D633"},
    {1, u"Stav tachometru", u"545C09FE-6E52-4D8E-A3A5-005263DF1A50"},
    {1, u"Stav MH", u"2008E4CD-832D-4BA7-AD74-A4046501C900"},
    {1, u"Technický stav", u"C4BACE11-42A5-551D-9542-A75C0876C210"},
    {1, u"Stav pneumatik typ", u"D8752E8D-2FA8-5AAE-BEC6-7333AD7AAAE4"},
    {1, u"Stav pneumatik počet", u"3FE01EC7-84B8-4311-8315-5494EC800023"},
    {1, u"Stav pneumatik rok výroby", u"B1B02B1F-FD5C-5904-8919-4201318A4FAE"},
    {1, u"VIN", u"9642400E-35CC-4B7B-AF82-40F7FC3E915F"},
    {1, u"Číslo pojistky", u"99CC42D8-7BA9-4961-A198-EBE633DF9DBF"},
    {1, u"Záznam o revizích dne", u"236ECF71-9C38-4081-A568-1D11166FEC28"},
    {1, u"Záznam o ošetření a opravách dne", u"1287183A-FFB1-4CC0-831E-8E1E0DA0833D"},
    {1, u"Číslo skladové karty", u"1066BB28-B18D-5C9C-A363-ED3EA4C88B83"},
    {1, u"Číslo inventární", u"BF526C84-B482-488A-9DD0-DB5FAA05B6A6"},
    {1, u"Rok pořízení", u"D7512F24-1198-49A7-8043-02CC589FABEC"},
    {1, u"Rok rekonstrukce", u"28F424F8-27AE-4FEF-9882-3E5ECCC9F5E7"},
    {1, u"Poznámka", u"63DEFC29-BB76-4BC2-8BFE-9D7AE353D2D0"},
    {1, u"Parcelní číslo", u"6FF17AC4-B4FE-4037-866B-18158FD74D00"},
    {1, u"Doba expirace do dne", u"F989056C-D259-4A39-8398-01BB77F69A9C"},
    {1, u"Barva podle TP", u"C308008B-14A6-4F0B-9447-477FAFCC2FFC"},
    {1, u"Počet klíčů", u"0A0FEBC2-5D48-46C0-8173-E6D3F7D0216F"},
    {1, u"Režim ADR", u"03D97547-10B9-5B23-B06E-0952CB05FD7B"},
    {1, u"Palubní jednotka", u"8BCC475B-A9EE-5A11-9904-DC13E67EF0E2"},
    {1, u"Doba obměny ode dne", u"9B18478A-71A4-4B9B-B69A-914D437A8C14"},
    {1, u"Doba obměny do dne", u"2CFD40F3-3628-4C79-89C3-B871870081F0"},
    {1, u"Je v celním skladu", u"CA742CF6-C639-45F8-9728-D14EAB4D6FBE"},
    {1, u"Je vypořádáno DPH a CLO", u"8D709798-0985-4DA1-97EE-B34EF0A3BCA3"},
    {1, u"Počet palet vlastních", u"1278EAFE-AC2E-454B-B7B0-D5CACF0C3AE2"},
    {1, u"Počet palet cizích", u"9FF7046E-8990-4B09-95F2-71247CEE2219"},
    {1, u"Obvod [cm]", u"7B439CC1-6345-4F6B-B214-1D7F8898D9CD"},
    {1, u"Objem [ml]", u"273F3595-AD84-4B3D-9F3D-1683ABC8253A"},
    {1, u"Barva", u"D3425C21-AFC0-5B51-862A-B6ABD0AE7227"},
    {1, u"Nejmenší vydatelné balení", u"0CC9FAA6-2098-44E2-A39A-840DD339B471"},
    {1, u"Zpětný odkup", u"344CF8B1-339B-588F-8D9D-46F1FC66EB2A"},
};

} // namespace

// The span takes its length from the array type, here 18 rows with the head counted, so a row
// added to the table needs no change here. Nothing is copied, and as the array lives as long as
// the program, a caller may keep the span.
std::span<const CSeedType> InvalidTypeRows()
{
    return kInvalidTypes;
}

// Gives 65 rows in array order, the head at index 0 and the 64 parameters from index 1; a caller
// that wants the parameters alone has to skip the first row.
std::span<const CSeedType> MeansParameterRows()
{
    return kMeansParameters;
}

std::span<const CSeedType> CrisisGroupKindRows()
{
    return kCrisisGroupKinds;
}

// Gives the head and 44 parameters. Joined with MeansParameterRows the result has two rows of
// depth 0, and the rows after each belong to that one.
std::span<const CSeedType> ResourceParameterRows()
{
    return kResourceParameters;
}
