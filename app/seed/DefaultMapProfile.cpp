/*
 * Holds the base files and data layers of the default map profile as compile-time tables and hands
 * them out as read-only spans. CQelDb::WriteDefaultMapProfile walks the file rows first and the
 * layer rows after them, and saves one record for each row in the order of the table. Nothing is
 * computed or cached at run time, so the tables can be read at any moment. A database whose own
 * node already has the profile does not pick up later edits, because SeedDefaultMapProfile returns
 * as soon as it finds one of that name.
 */
#include "app/seed/DefaultMapProfile.h"

#include "mapengine/layers/MapColour.h"

namespace {

// The row with order 10 must exist and stay first: AddDefaultMapFile knows it by that number and
// gives it the profile note, and its save creates the profile row. The steps of 10 leave room to
// put a file between two others without renumbering. A file may appear twice with adjoining
// ranges: silnice_mistni.shp covers 0 to 7500 at order 160 and 7500 to 50000 at order 170. As 0 is
// not stored, the first of these writes just the upper bound and the second writes both, so a
// moved boundary has to be changed in both rows.
constexpr CDefaultMapFile kDefaultMapFiles[] = {
    {.order = 10, .file = u".\\MAPY\\SJTSK\\stat.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u"A"},
    {.order = 20, .file = u".\\MAPY\\SJTSK\\kraje.shp", .scaleFrom = 250000, .scaleTo = 0, .shown = u"A"},
    {.order = 30, .file = u".\\MAPY\\SJTSK\\kraje_orp.shp", .scaleFrom = 250000, .scaleTo = 750000, .shown = u""},
    {.order = 40, .file = u".\\MAPY\\SJTSK\\kraje_obce.shp", .scaleFrom = 250000, .scaleTo = 500000, .shown = u""},
    {.order = 50, .file = u".\\MAPY\\SJTSK\\praha_so.shp", .scaleFrom = 250000, .scaleTo = 750000, .shown = u""},
    {.order = 60, .file = u".\\MAPY\\SJTSK\\praha_mo.shp", .scaleFrom = 0, .scaleTo = 200000, .shown = u"A"},
    {.order = 70, .file = u".\\MAPY\\SJTSK\\vodni_cesty_kanaly.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 80, .file = u".\\MAPY\\SJTSK\\vodni_cesty_potoky.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 90, .file = u".\\MAPY\\SJTSK\\vodni_cesty_reky.shp", .scaleFrom = 0, .scaleTo = 250000, .shown = u""},
    {.order = 100,
     .file = u".\\MAPY\\SJTSK\\priroda_vodni_plochy.shp",
     .scaleFrom = 0,
     .scaleTo = 250000,
     .shown = u""},
    {.order = 110, .file = u".\\MAPY\\SJTSK\\priroda_lesy.shp", .scaleFrom = 0, .scaleTo = 250000, .shown = u""},
    {.order = 120, .file = u".\\MAPY\\SJTSK\\oblast_obydli.shp", .scaleFrom = 0, .scaleTo = 250000, .shown = u""},
    {.order = 130, .file = u".\\MAPY\\SJTSK\\budovy.shp", .scaleFrom = 0, .scaleTo = 7500, .shown = u""},
    {.order = 140, .file = u".\\MAPY\\SJTSK\\pesiny_mensi.shp", .scaleFrom = 0, .scaleTo = 7500, .shown = u""},
    {.order = 150, .file = u".\\MAPY\\SJTSK\\pesiny.shp", .scaleFrom = 0, .scaleTo = 7500, .shown = u""},
    {.order = 160, .file = u".\\MAPY\\SJTSK\\silnice_mistni.shp", .scaleFrom = 0, .scaleTo = 7500, .shown = u""},
    {.order = 170, .file = u".\\MAPY\\SJTSK\\silnice_mistni.shp", .scaleFrom = 7500, .scaleTo = 50000, .shown = u""},
    {.order = 180, .file = u".\\MAPY\\SJTSK\\stezky.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 190, .file = u".\\MAPY\\SJTSK\\silnice_neoznacene.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 200, .file = u".\\MAPY\\SJTSK\\silnice_zpevnene.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 210, .file = u".\\MAPY\\SJTSK\\silnice_treti.shp", .scaleFrom = 0, .scaleTo = 250000, .shown = u""},
    {.order = 220,
     .file = u".\\MAPY\\SJTSK\\silnice_treti_tunely.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 230, .file = u".\\MAPY\\SJTSK\\silnice_druhe.shp", .scaleFrom = 0, .scaleTo = 500000, .shown = u""},
    {.order = 240,
     .file = u".\\MAPY\\SJTSK\\silnice_druhe_tunely.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 250, .file = u".\\MAPY\\SJTSK\\zeleznice_zel_trat.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u""},
    {.order = 260,
     .file = u".\\MAPY\\SJTSK\\zeleznice_zel_trat_tunely.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 270, .file = u".\\MAPY\\SJTSK\\silnice_prvni.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u"A"},
    {.order = 280,
     .file = u".\\MAPY\\SJTSK\\silnice_prvni_tunely.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 290, .file = u".\\MAPY\\SJTSK\\silnice_rychlostni.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u"A"},
    {.order = 300,
     .file = u".\\MAPY\\SJTSK\\silnice_rychlostni_tunely.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 310, .file = u".\\MAPY\\SJTSK\\dalnice.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u"A"},
    {.order = 320, .file = u".\\MAPY\\SJTSK\\dalnice_tunely.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 330, .file = u".\\MAPY\\SJTSK\\silnice_mistni_mosty.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 340, .file = u".\\MAPY\\SJTSK\\silnice_treti_mosty.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 350, .file = u".\\MAPY\\SJTSK\\silnice_druhe_mosty.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 360,
     .file = u".\\MAPY\\SJTSK\\zeleznice_zel_trat_mosty.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 370, .file = u".\\MAPY\\SJTSK\\silnice_prvni_mosty.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 380,
     .file = u".\\MAPY\\SJTSK\\silnice_rychlostni_mosty.shp",
     .scaleFrom = 0,
     .scaleTo = 100000,
     .shown = u""},
    {.order = 390, .file = u".\\MAPY\\SJTSK\\dalnice_mosty.shp", .scaleFrom = 0, .scaleTo = 100000, .shown = u""},
    {.order = 400, .file = u".\\MAPY\\SJTSK\\zeleznice_dopravny.shp", .scaleFrom = 0, .scaleTo = 50000, .shown = u""},
    {.order = 410, .file = u".\\MAPY\\SJTSK\\obce_vesnice.shp", .scaleFrom = 0, .scaleTo = 200000, .shown = u"A"},
    {.order = 420, .file = u".\\MAPY\\SJTSK\\obce_mesta.shp", .scaleFrom = 0, .scaleTo = 250000, .shown = u"A"},
    {.order = 430, .file = u".\\MAPY\\SJTSK\\obce_mesta.shp", .scaleFrom = 250000, .scaleTo = 0, .shown = u"A"},
    {.order = 440, .file = u".\\MAPY\\SJTSK\\obce_mesta_velka.shp", .scaleFrom = 0, .scaleTo = 0, .shown = u"A"},
    {.order = 450, .file = u".\\MAPY\\SJTSK\\body_hzs.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
    {.order = 460, .file = u".\\MAPY\\SJTSK\\body_policie.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
    {.order = 470, .file = u".\\MAPY\\SJTSK\\body_nemocnice.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
    {.order = 480, .file = u".\\MAPY\\SJTSK\\body_skoly_materske.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
    {.order = 490, .file = u".\\MAPY\\SJTSK\\body_skoly_koleje.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
    {.order = 500,
     .file = u".\\MAPY\\SJTSK\\body_skoly_univerzity.shp",
     .scaleFrom = 0,
     .scaleTo = 25000,
     .shown = u""},
    {.order = 510, .file = u".\\MAPY\\SJTSK\\body_skoly.shp", .scaleFrom = 0, .scaleTo = 25000, .shown = u""},
};

// Short name that keeps a layer with its three colours on one line. The table below is constexpr,
// so MapRgb has to stay usable in a constant expression, and a second overload of it would break
// this line, because auto could no longer tell which one is meant. The result goes unchanged from
// the table into the colour columns of the style record. In the row of data type 3, for instance,
// Rgb(255, 165, 0) is given for both the layer and its font, while the border has its own value.
constexpr auto Rgb = MapRgb;

// clang-format off
constexpr CDefaultDataLayer kDefaultDataLayers[] = {
    {.dataType = 0, .order = 8, .colour = Rgb(0, 255, 0), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(0, 128, 0), .pointStyle = 12, .borderColour = Rgb(0, 0, 0), .pointSize = 20, .lineWidth = 1}, // Organizace
    {.dataType = 1, .order = 2, .colour = Rgb(0, 128, 128), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 11, .borderColour = Rgb(255, 255, 255), .pointSize = 25, .lineWidth = 1}, // Budovy nebo areály
    {.dataType = 2, .order = 11, .colour = Rgb(199, 21, 133), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(255, 0, 0), .pointStyle = 10, .borderColour = Rgb(0, 0, 0), .pointSize = 20, .lineWidth = 1}, // Sklady
    {.dataType = 5, .order = 4, .colour = Rgb(255, 0, 0), .label = u"A", .areaStyle = 1, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 0), .pointStyle = 4, .borderColour = Rgb(139, 0, 0), .pointSize = 26, .lineWidth = 1}, // Místa vzniku bodově
    {.dataType = 7, .order = 6, .colour = Rgb(220, 20, 60), .label = u"A", .areaStyle = 1, .fontSize = 8, .fontWeight = 400, .fontColour = Rgb(210, 105, 30), .pointStyle = 4, .borderColour = Rgb(139, 0, 0), .pointSize = 18, .lineWidth = 7}, // Místa vzniku úsekově
    {.dataType = 3, .order = 5, .colour = Rgb(255, 165, 0), .label = u"N", .areaStyle = 1, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(255, 165, 0), .pointStyle = 0, .borderColour = Rgb(139, 0, 0), .pointSize = 5, .lineWidth = 1}, // Místa vzniku plošně
    {.dataType = 6, .order = 7, .colour = Rgb(255, 69, 0), .label = u"A", .areaStyle = 1, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(255, 69, 0), .pointStyle = 0, .borderColour = Rgb(139, 0, 0), .pointSize = 5, .lineWidth = 1}, // Ohrožená oblast
    {.dataType = 4, .order = 10, .colour = Rgb(255, 215, 0), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 128, 0), .pointStyle = 17, .borderColour = Rgb(0, 0, 0), .pointSize = 28, .lineWidth = 1}, // Pracoviště
    {.dataType = 10, .order = 3, .colour = Rgb(255, 0, 255), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 0, .borderColour = Rgb(0, 0, 0), .pointSize = 20, .lineWidth = 1}, // Dopravny
    {.dataType = 11, .order = 13, .colour = Rgb(128, 0, 128), .label = u"A", .areaStyle = 0, .fontSize = 8, .fontWeight = 700, .fontColour = Rgb(128, 0, 0), .pointStyle = 0, .borderColour = Rgb(0, 0, 0), .pointSize = 5, .lineWidth = 5}, // Traťové úseky
    {.dataType = 15, .order = 12, .colour = Rgb(153, 50, 204), .label = u"A", .areaStyle = 0, .fontSize = 8, .fontWeight = 700, .fontColour = Rgb(128, 0, 0), .pointStyle = 0, .borderColour = Rgb(0, 0, 0), .pointSize = 5, .lineWidth = 5}, // Tratě
    {.dataType = 16, .order = 14, .colour = Rgb(218, 112, 214), .label = u"A", .areaStyle = 0, .fontSize = 8, .fontWeight = 700, .fontColour = Rgb(128, 0, 0), .pointStyle = 0, .borderColour = Rgb(0, 0, 0), .pointSize = 5, .lineWidth = 5}, // Vlečky
    {.dataType = 12, .order = 15, .colour = Rgb(255, 0, 255), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 13, .borderColour = Rgb(0, 0, 0), .pointSize = 20, .lineWidth = 1}, // Železniční mosty
    {.dataType = 13, .order = 16, .colour = Rgb(255, 0, 255), .label = u"A", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 15, .borderColour = Rgb(0, 0, 0), .pointSize = 20, .lineWidth = 1}, // Železniční tunely
    {.dataType = 100, .order = 1, .colour = Rgb(255, 69, 0), .label = u"N", .areaStyle = 0, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 1, .borderColour = Rgb(255, 255, 255), .pointSize = 6, .lineWidth = 1}, // Body
    {.dataType = 101, .order = 13, .colour = Rgb(255, 69, 0), .label = u"A", .areaStyle = 0, .fontSize = 8, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 0, .borderColour = Rgb(255, 255, 255), .pointSize = 5, .lineWidth = 7}, // Úseky
    {.dataType = 102, .order = 9, .colour = Rgb(255, 69, 0), .label = u"A", .areaStyle = 1, .fontSize = 12, .fontWeight = 700, .fontColour = Rgb(128, 0, 128), .pointStyle = 0, .borderColour = Rgb(255, 255, 255), .pointSize = 5, .lineWidth = 1}, // Plochy
};
// clang-format on

} // namespace

// The position of a row in the span decides when it is saved, and its order field is the number
// stored in m_nPorSoub; in this table both rise together. The writer stops at the first file whose
// save is refused, so the rows after it are not tried, and the whole profile is then rolled back.
// The paths are views of string literals, which live as long as the program, so a caller may keep
// the span or a row of it; the writer makes its own QString of each path before storing it.
std::span<const CDefaultMapFile> DefaultMapFiles()
{
    // The span takes its length from the type of the array, so a row added to the table is seeded
    // without a count to update here.
    return kDefaultMapFiles;
}

// Here the position in the table and the order field are independent: data type 0 is saved first
// but stores 8 in m_nPorDat, while data type 100 comes near the end and stores 1. Each dataType
// occurs once, and a refused save is reported by it, as in "KodTypuDat 7". The font face, italic,
// underline and m_nStylUseku are the same for all layers and are set by the writer, so varying one
// of them takes a new field in CDefaultDataLayer as well. A field left out of a row silently
// becomes zero or empty.
std::span<const CDefaultDataLayer> DefaultDataLayers()
{
    // The array has static storage, so the span stays valid after the return and the caller owns
    // nothing.
    return kDefaultDataLayers;
}
