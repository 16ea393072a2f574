/*
 * Holds one fixed tree of Czech check findings, three levels deep, and hands it out as a read-only
 * span through a single function. Depth 0 is the head, depth 1 names a pair of compared sides and
 * depth 2 is one finding of that comparison. A row belongs under the nearest row above it with a
 * smaller depth, so the findings of a group have to stay together after their heading.
 */
#include "app/core/SeedTypeTables.h"

namespace {

using enum ESeedKind;

// Each row of depth 2 is Leaf and no other row is. The four groups hold 12, 5, 12 and 6 findings,
// which with the headings and the head makes 40 rows. A group starts with items present on one
// side alone and goes on to values that differ. The third group has no finding for the PKW code,
// as the fourth holds both of them for "ochraňovatel". A finding moved past a heading changes its
// group without any error, since the depth stays 2.
constexpr CSeedType kZepoCheckKinds[] = {
    {0, u"Kontrola na ZEPO", u"63725D78-B935-435E-B7DA-1F4484341DE1"},
    {1, u"Katalog ZEPO / Referenční katalog", u"DE242D6E-A123-4667-8CA3-B3074DB3291E"},
    {2, u"V referenčním katalogu je prostředek, který není napojen na ZEPO", u"10B9B49F-BE65-4604-92DB-E7E99B425165",
     Leaf},
    {2, u"V ZEPO je jiný název prostředku než v referenčním katalogu", u"09E294BC-7D17-4708-BC23-80ECE095CA75", Leaf},
    {2, u"V ZEPO je jiný kód CzCpa než v referenčním katalogu", u"E3BC6E6D-B993-4BCD-8D01-5DC3A4BE4E3E", Leaf},
    {2, u"V ZEPO je jiné SKP než v referenčním katalogu", u"149A2816-0D65-4F3B-A36B-439C2F6E40B9", Leaf},
    {2, u"V ZEPO je jiné JKPOV než v referenčním katalogu", u"3F6ABBA4-33B4-4A17-ADAB-4C942D7DBDAB", Leaf},
    {2, u"V ZEPO je jiný kód CND než v referenčním katalogu", u"1A1AC39D-D384-4A40-8739-647E6B778330", Leaf},
    {2, u"V ZEPO je jiný kód PKW než v referenčním katalogu", u"DCF947AA-D2FC-466A-B6B6-1B6F16A68F09", Leaf},
    {2, u"V ZEPO je jiná MJ než v referenčním katalogu", u"DBB7FCA3-3E09-4BB3-9A69-F24AC43FB907", Leaf},
    {2, u"V ZEPO je jiná MJ Man než v referenčním katalogu", u"7AC485FD-A7FD-4367-BA37-C93F76F68B77", Leaf},
    {2, u"V ZEPO je jiná MJ Pom než v referenčním katalogu", u"540D7ED3-66C4-433D-8E03-2DCE3CAA5B1E", Leaf},
    {2, u"V ZEPO je jiný koef. MJ Man než v referenčním katalogu", u"A052E2F3-0B9C-4F63-B41C-1A8EA4682885", Leaf},
    {2, u"V ZEPO je jiný koef. MJ Pom než v referenčním katalogu", u"53695EE0-E43A-4EFD-A57B-557B0592BDA0", Leaf},
    {1, u"Sklady ochraňovatelů / Sklady referenční", u"705E6931-5582-4465-B6C3-3CE699A80D26"},
    {2, u"U ochraňovatele je evidenční sklad, který není v referenčních skladech",
     u"61350BDE-D7CB-468B-B47F-DD06924C3AC6", Leaf},
    {2, u"V referenčních skladech je evidenční sklad, který není u ochraňovatele",
     u"9D85C2DF-1DC9-40AF-A94B-2872B40533FC", Leaf},
    {2, u"U ochraňovatele je v evidenčním skladu jiný název skladu", u"0C9B404A-97B6-4C65-AC0C-9CD079465A11", Leaf},
    {2, u"U ochraňovatele je v evidenčním skladu jiný rezort", u"E91AF643-09F4-4CEB-BE9B-9E7CE64656FD", Leaf},
    {2, u"U ochraňovatele je v evidenčním skladu jiný druh zásob", u"F9902165-A9E2-4C50-BCDC-4804D1F3734E", Leaf},
    {1, u"Katalog ochraňovatelů / Referenční katalog", u"80D5E830-826A-4C7D-9E13-4C3A8CFA3E93"},
    {2, u"U ochraňovatele je prostředek, který není pro ochraňovatele v ZEPO", u"D96D7BFC-E098-4F61-96D6-CF4F22180A58",
     Leaf},
    {2, u"V referenčním katalogu je prostředek, který nemá u ochraňovatele stav",
     u"D7583824-65B9-44E8-ACED-BFA2D06D8446", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiný název prostředku", u"C4C639A1-895C-49A6-B5AF-D7D1198D13AA",
     Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiný kód CzCpa", u"FE6BED8F-087B-4230-B2C4-4E951B3D3B83", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiné SKP", u"9A7E3725-64DB-42BB-B912-A88C8EB4714E", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiné JKPOV", u"9DD6C0F0-3B06-420F-B985-0722DA0898E9", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiný kód CND", u"A33ACCDB-8E0B-4DB5-9BF9-B15AD5F5BAF3", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiná MJ", u"468CCD07-5800-432D-B49C-81046277D6DA", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiná MJ Man", u"0C0BACD5-CEEE-4A52-BEDA-4FB4B9CEBA1E", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiná MJ Pom", u"6E8D7375-8D43-4290-919D-FDC7309104CF", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiný koef. MJ Man", u"B6C5939E-4729-4166-A042-4EC304FB9EBA", Leaf},
    {2, u"U ochraňovatele je v katalogu prostředku jiný koef. MJ Pom", u"B85A34EE-7793-495E-96D7-0614FD5B8880", Leaf},
    {1, u"Stavy ochraňovatelů / Stavy ZEPO", u"1141A58A-C164-4762-8DF2-5E0064DE1361"},
    {2, u"U ochraňovatele je účetní položka, která není v ZEPO", u"96236B30-8FC2-48C1-B2FC-2D4D56D11276", Leaf},
    {2, u"V ZEPO je účetní položka, která není u ochraňovatele", u"50AF84F7-2A53-47D4-ADDC-0C6AA62A697F", Leaf},
    {2, u"U ochraňovatele je na účetní položce větší množství", u"C0D57E06-8135-4C84-82C8-E9ABE1143578", Leaf},
    {2, u"U ochraňovatele je na účetní položce menší množství", u"1D04A588-B5ED-42FF-8B4B-D7E18152B915", Leaf},
    {2, u"U ochraňovatele je jiný kód PKW než v referenčním katalogu", u"B7DEF43E-8CCB-47A4-8180-F9E012C7064C", Leaf},
    {2, u"U ochraňovatele je jiný kód PKW než v ZEPO", u"0820CEA5-20B7-43D3-8AB5-13C288C6DA9C", Leaf},
};

} // namespace

// The headings stand at index 1, 14, 20 and 33, so the row at index 15 belongs to the one at 14.
// These positions shift when a row is added, while a GUID stays with its finding, which makes the
// GUID the one to refer to. The span views static data and stays valid for the whole run.
std::span<const CSeedType> ZepoCheckKindRows()
{
    return kZepoCheckKinds;
}
