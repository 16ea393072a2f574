#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/reports/view/HlasCaptionIds.h"

// The comments of a template or report on who fills it in, by when, and who hands and receives
// it, as every list of them shows them.
inline constexpr CZyrColumnDecl kHlasTextColumns[] = {
    {.column = "KomVypln", .captionId = kCapKomVypln, .width = 300},
    {.column = "KomTermin", .captionId = kCapKomTermin, .width = 200},
    {.column = "KomPredl", .captionId = kCapKomPredl, .width = 200},
    {.column = "KdoPredkl", .captionId = kCapKdoPredkl, .width = 200},
    {.column = "KdoPrebir", .captionId = kCapKdoPrebir, .width = 200},
    {.column = "KdoNavedomi", .captionId = kCapKdoNavedomi, .width = 200},
};
