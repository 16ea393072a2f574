#include "app/seed/DefaultMapProfile.h"

#include "maps/engine/MapColour.h"

namespace {

constexpr CDefaultMapFile kDefaultMapFiles[] = {
    {10, u".\\MAPY\\SJTSK\\stat.shp", 0, 0, u"A"},
    {20, u".\\MAPY\\SJTSK\\kraje.shp", 250000, 0, u"A"},
    {30, u".\\MAPY\\SJTSK\\kraje_orp.shp", 250000, 750000, u""},
    {40, u".\\MAPY\\SJTSK\\kraje_obce.shp", 250000, 500000, u""},
    {50, u".\\MAPY\\SJTSK\\praha_so.shp", 250000, 750000, u""},
    {60, u".\\MAPY\\SJTSK\\praha_mo.shp", 0, 200000, u"A"},
    {70, u".\\MAPY\\SJTSK\\vodni_cesty_kanaly.shp", 0, 50000, u""},
    {80, u".\\MAPY\\SJTSK\\vodni_cesty_potoky.shp", 0, 100000, u""},
    {90, u".\\MAPY\\SJTSK\\vodni_cesty_reky.shp", 0, 250000, u""},
    {100, u".\\MAPY\\SJTSK\\priroda_vodni_plochy.shp", 0, 250000, u""},
    {110, u".\\MAPY\\SJTSK\\priroda_lesy.shp", 0, 250000, u""},
    {120, u".\\MAPY\\SJTSK\\oblast_obydli.shp", 0, 250000, u""},
    {130, u".\\MAPY\\SJTSK\\budovy.shp", 0, 7500, u""},
    {140, u".\\MAPY\\SJTSK\\pesiny_mensi.shp", 0, 7500, u""},
    {150, u".\\MAPY\\SJTSK\\pesiny.shp", 0, 7500, u""},
    {160, u".\\MAPY\\SJTSK\\silnice_mistni.shp", 0, 7500, u""},
    {170, u".\\MAPY\\SJTSK\\silnice_mistni.shp", 7500, 50000, u""},
    {180, u".\\MAPY\\SJTSK\\stezky.shp", 0, 50000, u""},
    {190, u".\\MAPY\\SJTSK\\silnice_neoznacene.shp", 0, 50000, u""},
    {200, u".\\MAPY\\SJTSK\\silnice_zpevnene.shp", 0, 50000, u""},
    {210, u".\\MAPY\\SJTSK\\silnice_treti.shp", 0, 250000, u""},
    {220, u".\\MAPY\\SJTSK\\silnice_treti_tunely.shp", 0, 100000, u""},
    {230, u".\\MAPY\\SJTSK\\silnice_druhe.shp", 0, 500000, u""},
    {240, u".\\MAPY\\SJTSK\\silnice_druhe_tunely.shp", 0, 100000, u""},
    {250, u".\\MAPY\\SJTSK\\zeleznice_zel_trat.shp", 0, 0, u""},
    {260, u".\\MAPY\\SJTSK\\zeleznice_zel_trat_tunely.shp", 0, 100000, u""},
    {270, u".\\MAPY\\SJTSK\\silnice_prvni.shp", 0, 0, u"A"},
    {280, u".\\MAPY\\SJTSK\\silnice_prvni_tunely.shp", 0, 100000, u""},
    {290, u".\\MAPY\\SJTSK\\silnice_rychlostni.shp", 0, 0, u"A"},
    {300, u".\\MAPY\\SJTSK\\silnice_rychlostni_tunely.shp", 0, 100000, u""},
    {310, u".\\MAPY\\SJTSK\\dalnice.shp", 0, 0, u"A"},
    {320, u".\\MAPY\\SJTSK\\dalnice_tunely.shp", 0, 100000, u""},
    {330, u".\\MAPY\\SJTSK\\silnice_mistni_mosty.shp", 0, 50000, u""},
    {340, u".\\MAPY\\SJTSK\\silnice_treti_mosty.shp", 0, 100000, u""},
    {350, u".\\MAPY\\SJTSK\\silnice_druhe_mosty.shp", 0, 100000, u""},
    {360, u".\\MAPY\\SJTSK\\zeleznice_zel_trat_mosty.shp", 0, 100000, u""},
    {370, u".\\MAPY\\SJTSK\\silnice_prvni_mosty.shp", 0, 100000, u""},
    {380, u".\\MAPY\\SJTSK\\silnice_rychlostni_mosty.shp", 0, 100000, u""},
    {390, u".\\MAPY\\SJTSK\\dalnice_mosty.shp", 0, 100000, u""},
    {400, u".\\MAPY\\SJTSK\\zeleznice_dopravny.shp", 0, 50000, u""},
    {410, u".\\MAPY\\SJTSK\\obce_vesnice.shp", 0, 200000, u"A"},
    {420, u".\\MAPY\\SJTSK\\obce_mesta.shp", 0, 250000, u"A"},
    {430, u".\\MAPY\\SJTSK\\obce_mesta.shp", 250000, 0, u"A"},
    {440, u".\\MAPY\\SJTSK\\obce_mesta_velka.shp", 0, 0, u"A"},
    {450, u".\\MAPY\\SJTSK\\body_hzs.shp", 0, 25000, u""},
    {460, u".\\MAPY\\SJTSK\\body_policie.shp", 0, 25000, u""},
    {470, u".\\MAPY\\SJTSK\\body_nemocnice.shp", 0, 25000, u""},
    {480, u".\\MAPY\\SJTSK\\body_skoly_materske.shp", 0, 25000, u""},
    {490, u".\\MAPY\\SJTSK\\body_skoly_koleje.shp", 0, 25000, u""},
    {500, u".\\MAPY\\SJTSK\\body_skoly_univerzity.shp", 0, 25000, u""},
    {510, u".\\MAPY\\SJTSK\\body_skoly.shp", 0, 25000, u""},
};

constexpr auto Rgb = MapRgb;

// clang-format off
constexpr CDefaultDataLayer kDefaultDataLayers[] = {
    {0, 8, Rgb(0, 255, 0), u"A", 0, 12, 700, Rgb(0, 128, 0), 12, Rgb(0, 0, 0), 20, 1}, // Organizace
    {1, 2, Rgb(0, 128, 128), u"A", 0, 12, 700, Rgb(128, 0, 128), 11, Rgb(255, 255, 255), 25, 1}, // Budovy nebo areály
    {2, 11, Rgb(199, 21, 133), u"A", 0, 12, 700, Rgb(255, 0, 0), 10, Rgb(0, 0, 0), 20, 1}, // Sklady
    {5, 4, Rgb(255, 0, 0), u"A", 1, 12, 700, Rgb(128, 0, 0), 4, Rgb(139, 0, 0), 26, 1}, // Místa vzniku bodově
    {7, 6, Rgb(220, 20, 60), u"A", 1, 8, 400, Rgb(210, 105, 30), 4, Rgb(139, 0, 0), 18, 7}, // Místa vzniku úsekově
    {3, 5, Rgb(255, 165, 0), u"N", 1, 12, 700, Rgb(255, 165, 0), 0, Rgb(139, 0, 0), 5, 1}, // Místa vzniku plošně
    {6, 7, Rgb(255, 69, 0), u"A", 1, 12, 700, Rgb(255, 69, 0), 0, Rgb(139, 0, 0), 5, 1}, // Ohrožená oblast
    {4, 10, Rgb(255, 215, 0), u"A", 0, 12, 700, Rgb(128, 128, 0), 17, Rgb(0, 0, 0), 28, 1}, // Pracoviště
    {10, 3, Rgb(255, 0, 255), u"A", 0, 12, 700, Rgb(128, 0, 128), 0, Rgb(0, 0, 0), 20, 1}, // Dopravny
    {11, 13, Rgb(128, 0, 128), u"A", 0, 8, 700, Rgb(128, 0, 0), 0, Rgb(0, 0, 0), 5, 5}, // Traťové úseky
    {15, 12, Rgb(153, 50, 204), u"A", 0, 8, 700, Rgb(128, 0, 0), 0, Rgb(0, 0, 0), 5, 5}, // Tratě
    {16, 14, Rgb(218, 112, 214), u"A", 0, 8, 700, Rgb(128, 0, 0), 0, Rgb(0, 0, 0), 5, 5}, // Vlečky
    {12, 15, Rgb(255, 0, 255), u"A", 0, 12, 700, Rgb(128, 0, 128), 13, Rgb(0, 0, 0), 20, 1}, // Železniční mosty
    {13, 16, Rgb(255, 0, 255), u"A", 0, 12, 700, Rgb(128, 0, 128), 15, Rgb(0, 0, 0), 20, 1}, // Železniční tunely
    {100, 1, Rgb(255, 69, 0), u"N", 0, 12, 700, Rgb(128, 0, 128), 1, Rgb(255, 255, 255), 6, 1}, // Body
    {101, 13, Rgb(255, 69, 0), u"A", 0, 8, 700, Rgb(128, 0, 128), 0, Rgb(255, 255, 255), 5, 7}, // Úseky
    {102, 9, Rgb(255, 69, 0), u"A", 1, 12, 700, Rgb(128, 0, 128), 0, Rgb(255, 255, 255), 5, 1}, // Plochy
};
// clang-format on

} // namespace

std::span<const CDefaultMapFile> DefaultMapFiles()
{
    return kDefaultMapFiles;
}

std::span<const CDefaultDataLayer> DefaultDataLayers()
{
    return kDefaultDataLayers;
}
