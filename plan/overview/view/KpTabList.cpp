/*
 * Declares what the three definition lists of an overview show and which stored columns they need
 * behind it. DefineColumns in the template base reads both arrays through the virtual Columns and
 * KeyColumns. Captions named var... are filled by CRsKpTab::OnRowChanged, so they are marked
 * computed, and the columns they are derived from are declared as keys.
 */
#include "plan/overview/view/KpTabList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "plan/overview/view/TabCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColColumns[] = {
    {.column = "PorCisKpTab", .captionId = kCapColPorCis, .align = kColumnCentre, .width = 80},
    {.column = "varSloupec", .captionId = kCapColSloupec, .width = 200, .computed = true},
    {.column = "Sirka", .captionId = kCapColSirka, .align = kColumnCentre, .width = 80},
    {.column = "varZarovnani", .captionId = kCapColZarovnani, .width = 80, .computed = true},
    {.column = "Vlastni", .captionId = kCapColVlastni, .width = 200},
};
// varSloupec is worked out from Sloupec and nKpObj, varZarovnani from Zarovnani. The number, width
// and own text are shown straight from their columns and need no entry here.
constexpr const char* kColKeys[] = {"Sloupec", "Zarovnani", "nKpObj"};

constexpr CZyrColumnDecl kFilterColumns[] = {
    {.column = "PorCisKpTab", .captionId = kCapFilterPorCis, .align = kColumnCentre, .width = 80},
    {.column = "varSloupec", .captionId = kCapFilterSloupec, .width = 200, .computed = true},
    {.column = "varPodminka", .captionId = kCapFilterPodminka, .align = kColumnCentre, .width = 80, .computed = true},
    {.column = "varHodnota", .captionId = kCapFilterHodnota, .width = 80, .computed = true},
    {.column = "varSpojeni", .captionId = kCapFilterSpojeni, .width = 80, .computed = true},
};
// Hodnota is listed because the list shows varHodnota, which stays empty when the row has no
// column.
constexpr const char* kFilterKeys[] = {"Sloupec", "Podminka", "Hodnota", "Spojeni", "nKpObj"};

constexpr CZyrColumnDecl kSortColumns[] = {
    {.column = "PorCisKpTab", .captionId = kCapSortPorCis, .align = kColumnCentre, .width = 80},
    {.column = "varSloupec", .captionId = kCapSortSloupec, .width = 200, .computed = true},
    {.column = "varSmer", .captionId = kCapSortSmer, .align = kColumnCentre, .width = 80, .computed = true},
};
// nKpObj is needed here too: the column's caption depends on the chapter's source list.
constexpr const char* kSortKeys[] = {"Sloupec", "Smer", "nKpObj"};

} // namespace

// The span points into a constant array that lives as long as the program, so the caller may keep
// it.
std::span<const CZyrColumnDecl> CKpTabColList::Columns() const
{
    return kColColumns;
}

std::span<const char* const> CKpTabColList::KeyColumns() const
{
    return kColKeys;
}

std::span<const CZyrColumnDecl> CKpTabFilterList::Columns() const
{
    return kFilterColumns;
}

std::span<const char* const> CKpTabFilterList::KeyColumns() const
{
    return kFilterKeys;
}

std::span<const CZyrColumnDecl> CKpTabSortList::Columns() const
{
    return kSortColumns;
}

std::span<const char* const> CKpTabSortList::KeyColumns() const
{
    return kSortKeys;
}
