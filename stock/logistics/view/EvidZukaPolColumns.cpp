/*
 * Holds the column groups that the logistics item lists have in common, so that a caption or width
 * changed here changes in each list that uses the group. Each function returns a view of a
 * constant array in this file, and the caller joins the groups in the order it wants.
 */
#include "stock/logistics/view/EvidZukaPolColumns.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "stock/view/StockCaptionIds.h"

namespace EvidZukaPolColumns {
namespace {

// The order within a group is the order in which its columns are joined into a list. Names such as
// Typy.NazTypu and MJ.IdeMJ need the caller's recordset to have those tables joined.
constexpr CZyrColumnDecl kMeans[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "Typy.NazTypu", .captionId = kCapNazTypu, .align = kColumnLeft, .width = 200},
    {.column = "Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
};

constexpr CZyrColumnDecl kOrdered[] = {
    {.column = "MnoStavPoz", .captionId = kCapMnoAktPoz, .align = kColumnRight, .width = 80},
    {.column = "MnoDod", .captionId = kCapMnoNprik, .align = kColumnRight, .width = 80},
    {.column = "MnoDodPoz", .captionId = kCapMnoVprik, .align = kColumnRight, .width = 80},
};

// Both areas are called Plocha in their tables, so only the prefix tells the resource's area from
// the warehouse's.
constexpr CZyrColumnDecl kAreas[] = {
    {.column = "AnZdroje.Plocha", .captionId = kCapPlochaZdrojeZuka, .align = kColumnRight, .width = 100},
    {.column = "Sklady.Plocha", .captionId = kCapPlochaSkladuZuka, .align = kColumnRight, .width = 105},
    {.column = "PlochaVolna", .captionId = kCapPlochaVolna, .align = kColumnRight, .width = 95},
    {.column = "Sklady.IdeSkladu", .captionId = kCapIdeSkladu, .align = kColumnLeft, .width = 60},
    {.column = "Sklady.NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 150},
};

// Marked computed, as their values do not come straight from a database column; the lists that use
// them also fetch nSoub and nSoub2 as hidden columns.
constexpr CZyrColumnDecl kFiles[] = {
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "varJeSoub2", .captionId = kCapJsouPrilohy, .align = kColumnCentre, .width = 65, .computed = true},
};

constexpr CZyrColumnDecl kParties[] = {
    {.column = "DatZac", .captionId = kCapDatZacZuka, .align = kColumnLeft, .width = 100},
    {.column = "DatKon", .captionId = kCapDatKonZuka, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg1", .captionId = kCapOrgOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt1", .captionId = kCapOrgStruktOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt2", .captionId = kCapNazOrgStruktPob, .align = kColumnLeft, .width = 150},
    {.column = "NazOsoby2", .captionId = kCapOsobaPob, .align = kColumnLeft, .width = 150},
};

} // namespace

std::span<const CZyrColumnDecl> Means()
{
    // The span owns nothing, but the array lives as long as the program. Being constexpr, it is
    // also ready before any dynamic initialisation, which EvidZukaPolList.cpp relies on when it
    // builds its column vectors at start-up.
    return kMeans;
}

std::span<const CZyrColumnDecl> Ordered()
{
    return kOrdered;
}

std::span<const CZyrColumnDecl> Areas()
{
    return kAreas;
}

std::span<const CZyrColumnDecl> Files()
{
    return kFiles;
}

std::span<const CZyrColumnDecl> Parties()
{
    return kParties;
}

} // namespace EvidZukaPolColumns
