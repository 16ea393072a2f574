/*
 * Holds constant GUID, caption and description triples, one for each kind of data set that is not
 * tied to a node. Nothing runs here: the constants are built at compile time, and being inline
 * they are one object for the whole program however many sources include them. A changed GUID
 * breaks the match with transfer files that already carry the old one.
 */
#pragma once

// What the header of a transfer file names an export profile by, and its description.
struct SQelExportIdentity
{
    // The three pointers refer to string literals, which live as long as the program, so nobody
    // frees them. Two equal GUIDs may still have different addresses: compare the text, not the
    // pointers.
    const char16_t* guid;
    const char16_t* caption;
    const char16_t* description;
};

// The data sets that the import treats by their kind, known to it by these GUIDs.

inline constexpr SQelExportIdentity kQelExportNoGid{
    .guid = u"3CBCDC48-3131-465E-957E-E41BCFEF3A75",
    .caption = u"Datový set",
    .description = u"Data pro jakýkoliv uzel",
};
// This caption and those below begin with the whole caption of kQelExportNoGid, so a prefix test
// on captions cannot tell the sets apart; the GUIDs can.
inline constexpr SQelExportIdentity kQelExportNoGidEvidUct{
    .guid = u"EA087BAF-4462-4AAA-AD31-9AEA488E1D14",
    .caption = u"Datový set účetních položek",
    .description = u"Účetní položky pro jakýkoliv uzel",
};
inline constexpr SQelExportIdentity kQelExportNoGidHlasSabl{
    .guid = u"C8BCD5DA-B5C7-46FD-9FFF-15FBDD2E8276",
    .caption = u"Datový set situačních šablon",
    .description = u"Export situačních šablon",
};
inline constexpr SQelExportIdentity kQelExportNoGidMapObr{
    .guid = u"E7C48B8E-B09C-4731-9353-A3BDF43F8443",
    .caption = u"Datový set mapových ikon",
    .description = u"Export mapových ikon",
};
inline constexpr SQelExportIdentity kQelExportNoGidEvidPlanPri{
    .guid = u"076A688B-890F-4F14-8E97-38E262C58429",
    .caption = u"Datový set plánu příjmů",
    .description = u"Plán příjmů",
};
inline constexpr SQelExportIdentity kQelExportNoGidEvidPlanVyd{
    .guid = u"B3CBC551-83EB-4EA0-9643-74869E8C0C94",
    .caption = u"Datový set plánu výdejů",
    .description = u"Plán výdejů",
};
inline constexpr SQelExportIdentity kQelExportNoGidEvidDoklNpri{
    .guid = u"0B09A924-E824-47DA-953C-BEAB34F7AD18",
    .caption = u"Datový set naskladňovacích příkazů",
    .description = u"Naskladňovací příkazy",
};
inline constexpr SQelExportIdentity kQelExportNoGidEvidDoklVpri{
    .guid = u"4F41008E-6B62-40DB-B011-303DC69828C0",
    .caption = u"Datový set vyskladňovacích příkazů",
    .description = u"Vyskladňovací příkazy",
};
inline constexpr SQelExportIdentity kQelExportNoGidEvidDoklPvst{
    .guid = u"EAF0839B-5C90-4DF7-8B9C-DCDCA8EA3F57",
    .caption = u"Datový set povolení ke vstupu",
    .description = u"Povolení ke vstupu",
};
