/*
 * Gives the register comparison fixed handles on rows of the code list, so that a rule names a
 * kind in code and the difference it writes ends up under the right row. The constants hold bare
 * literals, which lets the struct be constexpr; text objects come into being when Name() or Guid()
 * is called. The GUIDs must equal those stored in Typy.gTypu, where ZepoCheckTest reads them back.
 * Being inline, a constant is one object however many sources include the header.
 */
#pragma once

#include <QString>

// A kind of difference of the register comparison: the name under which the run looks it up (and names it when
// its code-list row is missing) and the GUID of that row.
struct SZepoCheckKind
{
    // Equal to the constant's own identifier and read as Latin-1, so keep it plain ASCII. It
    // reaches the user when the row is missing: ZepoCheckTest expects "Nebyl nalezen typ kontroly
    // 'GID_TYPY_ZK_OSKL_OVICE'!".
    const char* name;
    // Not owned: the pointer must refer to storage that lasts as long as the constant, as a string
    // literal does. The text must end with a zero.
    const char16_t* guid;

    QString Name() const { return QString::fromLatin1(name); }
    // No length is passed, so fromUtf16 reads up to the terminating zero.
    QString Guid() const { return QString::fromUtf16(guid); }
};

// The built-in code-list row above the four groups of kinds.
inline constexpr char16_t kZepoCheckRootGuid[] = u"63725D78-B935-435E-B7DA-1F4484341DE1";

// The groups; each fixes the pairing column its differences point to.
inline constexpr char16_t kZepoGroupCatalogueMaterials[] = u"DE242D6E-A123-4667-8CA3-B3074DB3291E";
inline constexpr char16_t kZepoGroupRecordStores[] = u"705E6931-5582-4465-B6C3-3CE699A80D26";
inline constexpr char16_t kZepoGroupCatalogues[] = u"80D5E830-826A-4C7D-9E13-4C3A8CFA3E93";
inline constexpr char16_t kZepoGroupAccountStates[] = u"1141A58A-C164-4762-8DF2-5E0064DE1361";

// The kinds that a rule writes, in the order of their code-list rows.
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_REFVICE{"GID_TYPY_ZK_ZREF_REFVICE",
                                                         u"10B9B49F-BE65-4604-92DB-E7E99B425165"};
// The list has 33 constants while ZepoCheckTest counts 35 kind rows after a run, so a row of the
// code list need not have a constant here.
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_NAZPROSTR{"GID_TYPY_ZK_ZREF_NAZPROSTR",
                                                           u"09E294BC-7D17-4708-BC23-80ECE095CA75"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_CZCPA{"GID_TYPY_ZK_ZREF_CZCPA",
                                                       u"E3BC6E6D-B993-4BCD-8D01-5DC3A4BE4E3E"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_SKP{"GID_TYPY_ZK_ZREF_SKP", u"149A2816-0D65-4F3B-A36B-439C2F6E40B9"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_JKPOV{"GID_TYPY_ZK_ZREF_JKPOV",
                                                       u"3F6ABBA4-33B4-4A17-ADAB-4C942D7DBDAB"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_ND{"GID_TYPY_ZK_ZREF_ND", u"1A1AC39D-D384-4A40-8739-647E6B778330"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_MJ{"GID_TYPY_ZK_ZREF_MJ", u"DBB7FCA3-3E09-4BB3-9A69-F24AC43FB907"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_MJMAN{"GID_TYPY_ZK_ZREF_MJMAN",
                                                       u"7AC485FD-A7FD-4367-BA37-C93F76F68B77"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_MJPOM{"GID_TYPY_ZK_ZREF_MJPOM",
                                                       u"540D7ED3-66C4-433D-8E03-2DCE3CAA5B1E"};
// Coefficients compare as rounded text: in ZepoCheckTest 0.12341 and 0.12344 both read "0,1234"
// and give no difference of this kind.
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_KMJMAN{"GID_TYPY_ZK_ZREF_KMJMAN",
                                                        u"A052E2F3-0B9C-4F63-B41C-1A8EA4682885"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_ZREF_KMJPOM{"GID_TYPY_ZK_ZREF_KMJPOM",
                                                        u"53695EE0-E43A-4EFD-A57B-557B0592BDA0"};
// A store that the custodian holds and the register lacks: the register's value is empty and the
// custodian's is the identifier, for example S01.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSKL_OVICE{"GID_TYPY_ZK_OSKL_OVICE",
                                                       u"61350BDE-D7CB-468B-B47F-DD06924C3AC6"};
// The reverse of the kind above: S01 stands on the register's side and the custodian's value is
// empty.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSKL_REFVICE{"GID_TYPY_ZK_OSKL_REFVICE",
                                                         u"9D85C2DF-1DC9-40AF-A94B-2872B40533FC"};
// Compares the store's name, not its identifier. The identifier is what pairs the two rows, so it
// cannot differ here: S01 gives "Sklad A" against "Sklad B".
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSKL_EVIDSKLAD{"GID_TYPY_ZK_OSKL_EVIDSKLAD",
                                                           u"0C9B404A-97B6-4C65-AC0C-9CD079465A11"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSKL_REZORT{"GID_TYPY_ZK_OSKL_REZORT",
                                                        u"E91AF643-09F4-4CEB-BE9B-9E7CE64656FD"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSKL_DZ{"GID_TYPY_ZK_OSKL_DZ", u"F9902165-A9E2-4C50-BCDC-4804D1F3734E"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_OVICE{"GID_TYPY_ZK_OREF_OVICE",
                                                       u"D96D7BFC-E098-4F61-96D6-CF4F22180A58"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_REFVICE{"GID_TYPY_ZK_OREF_REFVICE",
                                                         u"D7583824-65B9-44E8-ACED-BFA2D06D8446"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_NAZPROSTR{"GID_TYPY_ZK_OREF_NAZPROSTR",
                                                           u"C4C639A1-895C-49A6-B5AF-D7D1198D13AA"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_CZCPA{"GID_TYPY_ZK_OREF_CZCPA",
                                                       u"FE6BED8F-087B-4230-B2C4-4E951B3D3B83"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_SKP{"GID_TYPY_ZK_OREF_SKP", u"9A7E3725-64DB-42BB-B912-A88C8EB4714E"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_JKPOV{"GID_TYPY_ZK_OREF_JKPOV",
                                                       u"9DD6C0F0-3B06-420F-B985-0722DA0898E9"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_ND{"GID_TYPY_ZK_OREF_ND", u"A33ACCDB-8E0B-4DB5-9BF9-B15AD5F5BAF3"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_MJ{"GID_TYPY_ZK_OREF_MJ", u"468CCD07-5800-432D-B49C-81046277D6DA"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_MJMAN{"GID_TYPY_ZK_OREF_MJMAN",
                                                       u"0C0BACD5-CEEE-4A52-BEDA-4FB4B9CEBA1E"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_MJPOM{"GID_TYPY_ZK_OREF_MJPOM",
                                                       u"6E8D7375-8D43-4290-919D-FDC7309104CF"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_KMJMAN{"GID_TYPY_ZK_OREF_KMJMAN",
                                                        u"B6C5939E-4729-4166-A042-4EC304FB9EBA"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OREF_KMJPOM{"GID_TYPY_ZK_OREF_KMJPOM",
                                                        u"B85A34EE-7793-495E-96D7-0614FD5B8880"};
// An account item held by the custodian alone. Its value is the item's short text, such as "u;
// S01; Deka; 12,5; 0". A differing unit price also leads here, since the price is part of the
// item's key.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSTV_OVICE{"GID_TYPY_ZK_OSTV_OVICE",
                                                       u"96236B30-8FC2-48C1-B2FC-2D4D56D11276"};
// An account item held by the register alone. A price of 12.51 against 12.5 gives one difference
// of this kind and one of the kind above.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSTV_ZVICE{"GID_TYPY_ZK_OSTV_ZVICE",
                                                       u"50AF84F7-2A53-47D4-ADDC-0C6AA62A697F"};
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSTV_MNOVICE{"GID_TYPY_ZK_OSTV_MNOVICE",
                                                         u"C0D57E06-8135-4C84-82C8-E9ABE1143578"};
// Both sides hold the item and the custodian has less of it: 10 in the register against 8 gives
// this kind.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSTV_MNOMENE{"GID_TYPY_ZK_OSTV_MNOMENE",
                                                         u"1D04A588-B5ED-42FF-8B4B-D7E18152B915"};
// Compares the use codes of a paired account item; code A in the register and none at the
// custodian is already a difference.
inline constexpr SZepoCheckKind GID_TYPY_ZK_OSTV_PKWZEPO{"GID_TYPY_ZK_OSTV_PKWZEPO",
                                                         u"0820CEA5-20B7-43D3-8AB5-13C288C6DA9C"};
