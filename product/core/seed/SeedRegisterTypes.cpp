/*
 * Holds a constant table of code-tree rows for eight root nodes and gives it out through one
 * function. The tree is stored flat: a row carries only its level, and its parent follows from the
 * rows above it, so order is part of the data. SeedTypeTree can walk such a table in one pass,
 * handing each row to a writer together with the key its parent was given. The rows under
 * "Spojení" take their GUIDs from the QelContactKind constants, so code that uses those constants
 * means the same rows. Nothing here is computed or changed at run time.
 */
#include "product/core/QelContactKinds.h"
#include "product/core/seed/SeedTypeTables.h"

namespace {

using enum ESeedKind;

// Moving a row can change its parent. With example keys, "Projekty" is written under 0 and gets
// 40, "Opatření" is written under 40 and gets 41, and both level 2 rows go under 41; "Postup
// opatření", back on level 1, goes under 40 again. A level may rise by only one from row to row,
// since a row whose parent level has no key is not written. If "Opatření" fails, its two level 2
// rows are skipped and "Postup opatření" is still tried. Rows without .kind are Node, valid and
// not a leaf; InvalidNode on "Modem" and "Dálnopis" makes IsValid() false too.
constexpr CSeedType kRegisterTypes[] = {
    {.level = 0, .name = u"Adresy", .guid = u"AECE4E63-5C9E-11D4-95E5-0020AF90AECE"},
    {.level = 1, .name = u"Adresy organizací", .guid = u"AECE4E64-5C9E-11D4-95E5-0020AF90AECE"},
    {.level = 1, .name = u"Adresy budov", .guid = u"2BE8159C-AA8F-4EB4-BAA4-932E39B36AA0"},
    {.level = 0, .name = u"Organizace", .guid = u"AECE4E65-5C9E-11D4-95E5-0020AF90AECE"},
    {.level = 1, .name = u"Organizace základní", .guid = u"30898D2B-4946-461B-9410-1B491078FBF9"},
    {.level = 0, .name = u"Osoby", .guid = u"522AF39E-A5A2-4F4A-B530-3A9536DAE851"},
    {.level = 0, .name = u"Dokumenty", .guid = u"91C67F82-7972-4889-B57B-25D7EB66E7D7"},
    {.level = 1, .name = u"Systémové dokumenty", .guid = u"AFD886F5-7632-4EB6-9F5E-4F5D93C7A9B2"},
    {.level = 0, .name = u"Spojení", .guid = u"AECE4E68-5C9E-11D4-95E5-0020AF90AECE"},
    {.level = 1, .name = u"Telefon", .guid = QelContactKind::kTelefon},
    {.level = 1, .name = u"Mobil", .guid = QelContactKind::kMobil},
    {.level = 1, .name = u"Fax", .guid = QelContactKind::kFax},
    {.level = 1, .name = u"Modem", .guid = QelContactKind::kModem, .kind = InvalidNode},
    {.level = 1, .name = u"E-mail", .guid = QelContactKind::kEmail},
    {.level = 1, .name = u"Web", .guid = QelContactKind::kWeb},
    {.level = 1, .name = u"Dálnopis", .guid = QelContactKind::kDalnopis, .kind = InvalidNode},
    {.level = 1, .name = u"IP", .guid = QelContactKind::kIp},
    {.level = 1, .name = u"Skype", .guid = QelContactKind::kSkype},
    {.level = 1, .name = u"Icq", .guid = QelContactKind::kIcq},
    {.level = 1, .name = u"Dat.schr.", .guid = QelContactKind::kDatSchr},
    {.level = 0, .name = u"Smlouvy", .guid = u"D3948414-D6B9-40E1-8335-B47030CAD7C6"},
    {.level = 1, .name = u"Stravování", .guid = u"7185D5B6-AB86-5633-9D7A-F87C2874B78F"},
    {.level = 1, .name = u"Služby telefonické", .guid = u"A37F279A-1AA1-552F-8899-0158299381CA"},
    {.level = 1, .name = u"Služby internetové", .guid = u"2B0DFC9A-A394-5D99-9440-95994732C2DB"},
    {.level = 1, .name = u"Služby poštovní", .guid = u"4A75398F-2080-59C8-8822-D2ECA21FC694"},
    {.level = 1, .name = u"Služby finanční", .guid = u"60A24FDE-7E70-5627-87FF-FAAB9AF0C74E"},
    {.level = 1, .name = u"Služby zdravotnické", .guid = u"337963DF-E6C9-5D5E-8C15-102125A75D97"},
    {.level = 1, .name = u"Ostatní", .guid = u"2AD0803A-79F8-44E6-A8C1-97E0A84A430D"},
    {.level = 1, .name = u"Uzavření budoucí smlouvy", .guid = u"B2D1A1F1-3A2C-5551-B02A-6BC5783219B1"},
    {.level = 1, .name = u"Kupní", .guid = u"36887AE8-DCE5-4698-A6DD-65A14A0774C5"},
    {.level = 1, .name = u"Koupě najaté věci", .guid = u"DE3DB436-C413-55DB-B426-8DEC0FE9F0BE"},
    {.level = 1, .name = u"Uložení věci", .guid = u"8953B642-6AFA-5C7B-9373-5F1E772FBA81"},
    {.level = 1, .name = u"Skladování", .guid = u"8E5D9124-798C-552A-9733-921D83B7C927"},
    {.level = 1, .name = u"Dílo", .guid = u"F08C8B79-F571-5D4F-A8A7-C78E1991E63F"},
    {.level = 1, .name = u"Mandátní", .guid = u"61379F2F-ED67-5CBC-91D7-EC602C277AE1"},
    {.level = 1, .name = u"Komisionářská", .guid = u"EB1696D4-13D3-5988-AC6B-2E1E2B12FA36"},
    {.level = 1, .name = u"Kontrolní činnost", .guid = u"B5A735BE-BA0C-5D10-AAD6-B5456B3D8ED2"},
    {.level = 1, .name = u"Zasilatelská", .guid = u"A1523680-1556-5AAE-A897-DDEB869144F3"},
    {.level = 1, .name = u"Přeprava věci", .guid = u"27A61CE5-8C22-5C43-82D7-9A7521E06910"},
    {.level = 1, .name = u"Nájem dopravního prostředku", .guid = u"5307E3F7-B495-5AAD-B8A1-49951CA455D3"},
    {.level = 1, .name = u"Provoz dopravního prostředku", .guid = u"0DB63829-75AC-5945-97B5-816440DD3EC7"},
    {.level = 1, .name = u"Zprostředkování", .guid = u"EB8AA492-21D3-52FA-97BE-FB2B04B650AA"},
    {.level = 1, .name = u"Ochraňování", .guid = u"D0E9AC3A-F625-5A5D-B01E-AB5C5B5F847D"},
    {.level = 1, .name = u"Nájemní", .guid = u"1179A760-E8F5-5198-82E2-8DCB8C7E386B"},
    {.level = 1, .name = u"Obstarání věci", .guid = u"64017AF5-40E0-5155-AA04-281746A83F65"},
    {.level = 1, .name = u"Úschova", .guid = u"A4C310E9-FC94-589E-943B-361F00E1BB7F"},
    {.level = 1, .name = u"Ubytování", .guid = u"D72A2F1E-877E-516D-BEC2-E0BB648CCC75"},
    {.level = 1, .name = u"Nájem nebytových prostor", .guid = u"6657CCC4-822F-5D2E-8937-8B6B82D57DF8"},
    {.level = 1, .name = u"Inominátní", .guid = u"30CD7D6C-B768-5C81-B13A-38381A19AFC8"},
    {.level = 1, .name = u"Ubytování a stravování", .guid = u"11697FF5-FAD3-5990-8352-D4F7188F46C1"},
    {.level = 1, .name = u"S odloženým plněním", .guid = u"59749A57-1D7A-59E8-8D98-635DF8846F87"},
    {.level = 1, .name = u"Obnova železniční infrastruktury", .guid = u"41030D52-3506-5504-A339-AFB0B7EBE3F4"},
    {.level = 1, .name = u"Plnění mobilizační dodávky", .guid = u"EE20122F-6BD5-54F5-80C0-959BE3315CDC"},
    {.level = 1, .name = u"Zápis o převodu", .guid = u"75B88B9E-75BA-4E02-8623-E7EE515D3122"},
    {.level = 0, .name = u"Projekty", .guid = u"6675423E-56C0-480E-B34F-A54945BB757A"},
    {.level = 1, .name = u"Opatření", .guid = u"46D2C305-28E4-467D-B58C-021659A164CD"},
    {.level = 2, .name = u"Opatření krizového plánování", .guid = u"FA87EDC7-65A5-43D1-B817-D4699F5CDA1A"},
    {.level = 2, .name = u"Opatření řešení krizí", .guid = u"0BA80483-3F93-5B35-8EC3-FF05840924B8"},
    {.level = 1, .name = u"Postup opatření", .guid = u"739DF537-3BA5-4426-8B02-EB5876C73472"},
    {.level = 1, .name = u"Proveditelnost opatření", .guid = u"3CFFB987-C763-4001-B5CD-A04A3BE49449"},
    {.level = 0, .name = u"Krizové stavy", .guid = u"7A43E9AF-AF6E-44B5-AD69-BBCC3AD5934C"},
    {.level = 1, .name = u"Nevyhlášen", .guid = u"F3D72AE4-ACAE-4C60-A515-E0A4904A26A4"},
    {.level = 1, .name = u"Stav nebezpečí", .guid = u"7055840D-9687-5740-85DA-223C495539F4"},
    {.level = 1, .name = u"Nouzový stav", .guid = u"51746C48-7065-5301-A2C3-8BD94DB95A16"},
    {.level = 1, .name = u"Stav ohrožení státu", .guid = u"743F71B8-385E-59AF-81FA-44B1DE27CD11"},
};

} // namespace

// The span owns nothing, but the array and the literals behind its names have static storage, so
// callers may keep the span or the row views for the whole run. The signature is also the one that
// CSeededKindRef::table points to, so a set member could name this table. FindSeedTypeGuid
// compares whole names: "Ubytování" does not match "Ubytování a stravování", but a second row
// called exactly "Ubytování" would make that name give an empty result.
std::span<const CSeedType> RegisterTypeRows()
{
    // The array converts to a span that takes its length from the type, so a row added to the
    // table needs no count changed here.
    return kRegisterTypes;
}
