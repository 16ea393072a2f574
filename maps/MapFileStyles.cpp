/*
 * Looks up the drawing style of a map file in a table fixed at compile time. A path is first
 * reduced to its file name, and the table is then read from the top until a row has that name and
 * its condition holds for the two values passed in. The order of the rows is therefore part of the
 * logic, since a conditional row works only above the plain row of the same file. Nothing is
 * changed at run time, and callers get a pointer to the row itself.
 */
#include "maps/MapFileStyles.h"

#include "mapengine/layers/MapColour.h"

#include <algorithm>

namespace {

using enum EMapFileStyleColumn;
// A short name that keeps the table rows narrow. The lookup does not interpret this value but
// returns it inside the row, so whoever applies a style has to test each such field for it before
// using the number.
constexpr long kKeep = kKeepStyle;
// The table is constexpr, so the function behind this name has to stay usable in constant
// expressions. Its arguments are red, green and blue.
constexpr auto Rgb = MapRgb;

// A variant stands before the row of the same file that it replaces when its condition holds.
// One row per line, as the table of styles reads.
// clang-format off
constexpr CMapFileStyle kMapFileStyles[] = {
    {u"stat.shp", {}, u"", Rgb(255, 255, 240), Rgb(169, 169, 169), 0, u"N", 16, 700, 1, 1, Rgb(0, 0, 128), 5, kKeep, 9, 15, 1},
    {u"kraje.shp", {}, u"", Rgb(255, 255, 240), Rgb(112, 128, 144), 1, u"N", 16, 700, 1, 1, Rgb(0, 0, 128), 5, kKeep, 4, 15, 1},
    {u"kraje_orp.shp", {}, u"", Rgb(255, 255, 240), Rgb(119, 136, 153), 1, u"N", 12, 700, 1, 1, Rgb(0, 0, 128), 5, kKeep, 3, 15, 1},
    {u"kraje_obce.shp", {}, u"", Rgb(255, 255, 240), Rgb(112, 128, 144), 1, u"N", 8, 700, 1, 1, Rgb(0, 0, 128), 5, kKeep, 1, 15, 1},
    {u"praha_so.shp", {}, u"", Rgb(255, 255, 240), Rgb(119, 136, 153), 1, u"N", 8, 700, 0, 0, Rgb(0, 0, 0), 5, kKeep, 4, 15, 1},
    {u"praha_mo.shp", {}, u"NAZEV", Rgb(255, 255, 240), Rgb(112, 128, 144), 1, u"N", 8, 700, 0, 0, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"kraje_hranice.shp", {}, u"", Rgb(255, 255, 240), Rgb(128, 128, 128), 1, u"N", 10, 700, 1, 1, Rgb(0, 0, 128), 5, kKeep, 2, 15, 1},
    {u"oblast_obydli.shp", {}, u"", Rgb(245, 245, 245), Rgb(245, 245, 245), 0, u"N", 10, 700, 1, 1, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"vodni_cesty_kanaly.shp", {}, u"", Rgb(135, 206, 250), Rgb(135, 206, 250), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"vodni_cesty_potoky.shp", {}, u"", Rgb(135, 206, 250), Rgb(135, 206, 250), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 2, 15, 1},
    {u"vodni_cesty_reky.shp", {}, u"", Rgb(135, 206, 250), Rgb(135, 206, 250), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 3, 15, 1},
    {u"priroda_vodni_plochy.shp", {}, u"", Rgb(135, 206, 250), Rgb(135, 206, 250), 0, u"N", 10, 700, 1, 1, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"priroda_lesy.shp", {}, u"", Rgb(60, 179, 113), Rgb(60, 179, 113), 1, u"N", 10, 700, 1, 1, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"budovy.shp", {}, u"name", Rgb(169, 169, 169), Rgb(0, 0, 0), 0, u"N", 8, 400, 0, 0, Rgb(0, 0, 139), 5, kKeep, 1, 15, 1},
    {u"pesiny_mensi.shp", {}, u"", Rgb(220, 220, 220), Rgb(220, 220, 220), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 2, kKeep, kKeep},
    {u"pesiny.shp", {}, u"", Rgb(211, 211, 211), Rgb(211, 211, 211), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 2, kKeep, kKeep},
    {u"silnice_mistni.shp", {MerDo, 7500}, u"name", Rgb(220, 220, 220), Rgb(128, 128, 128), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 4, kKeep, kKeep},
    {u"silnice_mistni.shp", {}, u"", Rgb(211, 211, 211), Rgb(128, 128, 128), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 4, kKeep, kKeep},
    {u"stezky.shp", {}, u"", Rgb(169, 169, 169), Rgb(169, 169, 169), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 3, kKeep, kKeep},
    {u"silnice_neoznacene.shp", {}, u"", Rgb(169, 169, 169), Rgb(169, 169, 169), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 2, kKeep, kKeep},
    {u"silnice_zpevnene.shp", {}, u"", Rgb(192, 192, 192), Rgb(192, 192, 192), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 2, kKeep, kKeep},
    {u"silnice_treti.shp", {}, u"", Rgb(255, 215, 0), Rgb(255, 165, 0), 0, u"A", 7, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 4, kKeep, kKeep},
    {u"silnice_treti_tunely.shp", {}, u"", Rgb(188, 143, 143), Rgb(255, 215, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 6, kKeep, kKeep},
    {u"silnice_druhe.shp", {}, u"", Rgb(255, 99, 71), Rgb(220, 20, 60), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 5, kKeep, kKeep},
    {u"silnice_druhe_tunely.shp", {}, u"", Rgb(188, 143, 143), Rgb(255, 69, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 7, kKeep, kKeep},
    {u"zeleznice_zel_trat.shp", {}, u"", Rgb(165, 42, 42), Rgb(128, 0, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 3, kKeep, kKeep},
    {u"zeleznice_zel_trat_tunely.shp", {}, u"", Rgb(105, 105, 105), Rgb(128, 0, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 3, kKeep, kKeep},
    {u"silnice_prvni.shp", {}, u"", Rgb(0, 255, 0), Rgb(220, 20, 60), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 7, kKeep, kKeep},
    {u"silnice_prvni_tunely.shp", {}, u"", Rgb(0, 128, 0), Rgb(220, 20, 60), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 7, kKeep, kKeep},
    {u"silnice_rychlostni.shp", {}, u"", Rgb(50, 205, 50), Rgb(255, 0, 0), 0, u"A", 8, 700, 0, 0, Rgb(0, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"silnice_rychlostni_tunely.shp", {}, u"", Rgb(0, 100, 0), Rgb(255, 0, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"dalnice.shp", {}, u"", Rgb(50, 205, 50), Rgb(255, 0, 0), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"dalnice_tunely.shp", {}, u"", Rgb(0, 100, 0), Rgb(255, 0, 0), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"silnice_mistni_mosty.shp", {}, u"", Rgb(169, 169, 169), Rgb(128, 128, 128), 0, u"A", 7, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 4, kKeep, kKeep},
    {u"silnice_treti_mosty.shp", {}, u"", Rgb(199, 21, 133), Rgb(255, 215, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 6, kKeep, kKeep},
    {u"silnice_druhe_mosty.shp", {}, u"", Rgb(220, 20, 60), Rgb(255, 99, 71), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 7, kKeep, kKeep},
    {u"zeleznice_zel_trat_mosty.shp", {}, u"", Rgb(255, 140, 0), Rgb(128, 0, 0), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, kKeep, 3, kKeep, kKeep},
    {u"silnice_prvni_mosty.shp", {}, u"", Rgb(46, 139, 87), Rgb(220, 20, 60), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 7, kKeep, kKeep},
    {u"silnice_rychlostni_mosty.shp", {}, u"", Rgb(0, 128, 128), Rgb(105, 105, 105), 0, u"A", 8, 400, 0, 0, Rgb(0, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"dalnice_mosty.shp", {}, u"", Rgb(0, 128, 128), Rgb(105, 105, 105), 0, u"A", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 0, 9, kKeep, kKeep},
    {u"zeleznice_dopravny.shp", {}, u"name", Rgb(165, 42, 42), Rgb(165, 42, 42), 0, u"N", 8, 700, 0, 0, Rgb(128, 0, 0), 5, 1, 1, 15, 1},
    {u"obce.shp", {}, u"Label", Rgb(47, 79, 79), Rgb(0, 0, 0), kKeep, u"N", 7, 700, kKeep, kKeep, Rgb(47, 79, 79), 5, kKeep, 1, 15, 1},
    {u"okresni_mesta.shp", {PorSoub, 33}, u"Label", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 14, 700, 0, 0, Rgb(0, 0, 0), 7, kKeep, 1, 15, 1},
    {u"okresni_mesta.shp", {}, u"Label", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(0, 0, 0), 5, kKeep, 1, 15, 1},
    {u"obce_mesta_velka.shp", {}, u"name", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 22, 700, 0, 0, Rgb(25, 25, 112), 13, kKeep, 1, kKeep, kKeep},
    {u"obce_mesta.shp", {MerDo, 250000}, u"name", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 14, 700, 0, 0, Rgb(25, 25, 112), 11, kKeep, 1, kKeep, kKeep},
    {u"obce_mesta.shp", {}, u"name", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 7, 700, 0, 0, Rgb(0, 0, 0), 5, kKeep, 1, kKeep, kKeep},
    {u"obce_vesnice.shp", {}, u"name", Rgb(105, 105, 105), Rgb(0, 0, 0), kKeep, u"N", 8, 700, 0, 0, Rgb(0, 0, 0), 5, kKeep, 1, kKeep, kKeep},
    {u"body_hzs.shp", {}, u"", Rgb(255, 69, 0), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(220, 20, 60), 30, 10, 1, kKeep, kKeep},
    {u"body_policie.shp", {}, u"", Rgb(46, 139, 87), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(106, 90, 205), 30, 10, 1, 15, 1},
    {u"body_nemocnice.shp", {}, u"", Rgb(65, 105, 225), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(255, 140, 0), 30, 10, 1, 15, 1},
    {u"body_skoly_materske.shp", {}, u"", Rgb(210, 180, 140), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(0, 0, 0), 30, 11, 1, 15, 1},
    {u"body_skoly_koleje.shp", {}, u"", Rgb(210, 180, 140), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(0, 0, 0), 30, 11, 1, 15, 1},
    {u"body_skoly_univerzity.shp", {}, u"", Rgb(210, 180, 140), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(0, 0, 0), 30, 11, 1, kKeep, kKeep},
    {u"body_skoly.shp", {}, u"", Rgb(210, 180, 140), Rgb(0, 0, 0), kKeep, u"N", 12, 700, 0, 0, Rgb(0, 0, 0), 30, 11, 1, kKeep, kKeep},
};
// clang-format on

bool Holds(const CMapFileStyleCondition& condition, long merDo, long porSoub)
{
    // Each condition looks at one column at most and the other value is ignored. The comparison is
    // for equality, not a range: a row with MerDo 7500 holds for 7500 but not for 7499 or 5000.
    switch (condition.column) {
    case None:
        return true;
    case MerDo:
        return merDo == condition.value;
    case PorSoub:
        return porSoub == condition.value;
    }
    // Reached only by a column value without a case above. A new enumerator needs its own case, or
    // the rows that use it will never be chosen.
    return false;
}

} // namespace

// Gives the form in which the table stores its names: no folder, and the extension in lower case.
// The base name keeps its letters, so "C:\maps\stat.SHP" gives "stat.shp" and finds its row, while
// "Stat.shp" stays as it is and finds none.
QString MapFileStyleName(const QString& path)
{
    // Both separators are looked for, as a path may be in the Windows form or the local one, or
    // mix them. The later one ends the folder. With neither, both searches give −1 and mid(0)
    // takes the whole text.
    const qsizetype folderEnd = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString name = path.mid(folderEnd + 1);
    // Searched in the name and not in the path, so a dot in a folder name is not taken for the
    // start of an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot is changed, so "a.B.SHP" gives "a.B.shp". A name without a
    // dot comes back unchanged, and a path that ends in a separator gives an empty name, which
    // matches no row.
    return dot < 0 ? name : name.left(dot + 1) + name.mid(dot + 1).toLower();
}

// The pointer refers to the static table, so it stays valid for the whole run and must not be
// deleted. Rows of the same file share no state, and the same arguments give the same row each
// time.
const CMapFileStyle* FindMapFileStyle(const QString& path, long merDo, long porSoub)
{
    const QString name = MapFileStyleName(path);
    // The first match wins. For "obce_mesta.shp" with merDo 250000 the conditional row is met
    // first and returned. With merDo 100000 its condition fails and the search goes on to the
    // plain row below it. If the two rows were swapped, the plain one would be returned in both
    // cases.
    for (const CMapFileStyle& style : kMapFileStyles) {
        if (style.file == name && Holds(style.condition, merDo, porSoub))
            return &style;
    }
    // A file that is not in the table has no style here, so callers have to check for null before
    // they read a field.
    return nullptr;
}
