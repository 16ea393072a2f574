/*
 * Defines the field descriptors with which forms edit the names and identifiers of drawings, their
 * groups, layers and objects. The edits pair a column with a caption, and those filled by picking
 * add a target, while the combo lists the existing groups.
 */
#include "maps/view/drawings/MapZakrEd.h"

#include "mapengine/drawings/RsMapZakrSkup.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazZakrMap{
    .column = "NazZakr", .captionId = kCapNazZakr, .targetId = kPickNazZakr, .templateId = kTplMapZakrList};
constexpr E IdeZakrMap{.column = "IdeZakr", .captionId = kCapIdeZakr};
constexpr E NazMapZakrSkup{.column = "NazMapZakrSkup", .captionId = kCapNazMapZakrSkup};
constexpr E NazZakrVrstvy{.column = "NazZakrVrstvy",
                          .captionId = kCapNazZakrVrstvy,
                          .targetId = kPickZakrVrstvy,
                          .templateId = kTplMapZakrVrstvyList};
// Has a pick target but no list template, unlike the drawing and layer names.
constexpr E NazZakrObj{.column = "NazZakrObj", .captionId = kCapNazZakrObj, .targetId = kPickEntity};
} // namespace QelEditSpecs

namespace QelComboSpecs {
// The list is sorted by the same column that it shows.
constexpr C NazMapZakrSkup{.column = "NazMapZakrSkup",
                           .listColumn = "NazMapZakrSkup",
                           .flags = C::kEmpty,
                           .listSort = "NazMapZakrSkup",
                           .listSet = QelListOf<CRsMapZakrSkup>};
} // namespace QelComboSpecs
