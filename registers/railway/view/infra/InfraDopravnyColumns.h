#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"

// The columns of a traffic point, shared by its own list and by the ramps and tracks that show the
// point in the full column set: its identification, its qualifier and the kinds of point it is.
inline constexpr CZyrColumnDecl kDopravnyKindColumns[] = {
    {.column = "JeVyhybna", .captionId = kCapJeVyhybna, .align = kColumnCentre, .width = 70},
    {.column = "JeZastavka", .captionId = kCapJeZastavka, .align = kColumnCentre, .width = 70},
    {.column = "JeOdbocka", .captionId = kCapJeOdbocka, .align = kColumnCentre, .width = 70},
    {.column = "JeNakladiste", .captionId = kCapJeNakladiste, .align = kColumnCentre, .width = 70},
    {.column = "JeHradlo", .captionId = kCapJeHradlo, .align = kColumnCentre, .width = 70},
    {.column = "JeHlaska", .captionId = kCapJeHlaska, .align = kColumnCentre, .width = 70},
    {.column = "JeOdbVlecky", .captionId = kCapJeOdbVlecky, .align = kColumnCentre, .width = 80},
    {.column = "JeBodVlecky", .captionId = kCapJeBodVlecky, .align = kColumnCentre, .width = 80},
};

inline constexpr CZyrColumnDecl kDopravnyNameColumns[] = {
    {.column = "KodSpravy", .captionId = kCapKodSpravy, .align = kColumnLeft, .width = 50},
    {.column = "IdeDopravny", .captionId = kCapIdeDopravny, .align = kColumnLeft, .width = 60},
    {.column = "KodObvodu", .captionId = kCapKodObvodu, .align = kColumnLeft, .width = 45},
    {.column = "NazDopravny", .captionId = kCapNazDopravny, .align = kColumnLeft, .width = 150},
    {.column = "NazTarifni", .captionId = kCapNazTarifni, .align = kColumnLeft, .width = 150},
    {.column = "KodOpr", .captionId = kCapKodOpr, .align = kColumnLeft, .width = 100},
    {.column = "JeTarifMisto", .captionId = kCapJeTarifMisto, .align = kColumnCentre, .width = 80},
};

inline constexpr CZyrColumnDecl kDopravnyKvalifColumn[] = {
    {.column = "KodKvalif", .captionId = kCapKodKvalif, .align = kColumnLeft, .width = 65},
};
