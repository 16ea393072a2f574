/*
 * Defines the edit members declared in the header. The include is needed for linkage too: a
 * constexpr object is internal to its file unless an earlier extern declaration, as in the header,
 * makes it visible to others.
 */
#include "notify/reports/view/HlasEd.h"

#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/entity/fields/QelEditMemberDates.h"

namespace QelEditSpecs {
constexpr E NazSitPar{.column = "NazSitPar",
                      .captionId = kCapNazSitPar,
                      .targetId = kPickNazSitPar,
                      .templateId = kTplSitParList,
                      .flags = kS};
constexpr E IdeEvidUdalHlas{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .flags = kS};
// This and the next member edit one column, DatSit, through its date and its time half.
constexpr E DatSit{.column = "DatSit", .captionId = kCapDatSit, .create = QelEditOf<CDatDt>};
constexpr E DatSitHod{.column = "DatSit", .captionId = kCapDatSit, .create = QelEditOf<CDatHodDt>};
constexpr E DatHlas{.column = "DatHlas", .captionId = kCapDatHlas, .create = QelEditOf<CDatDt>};
constexpr E DatHlasHod{.column = "DatHlas", .captionId = kCapDatHlas, .create = QelEditOf<CDatHodDt>};
} // namespace QelEditSpecs
