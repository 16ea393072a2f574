/*
 * Defines the edits through which records refer to a traffic point, by number or by name. All of
 * them open the same list of traffic points and read one of two columns, IdeDopravny or
 * NazDopravny. What varies is the caption the user sees and the target id, which keeps apart
 * several references to points. The constants come in groups: the point itself, the Bodu pair, and
 * three sets of Z and Do.
 */
#include "registers/railway/view/infra/InfraDopravnyEd.h"

#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
// No target id is given here or for the name below, so the member keeps its default; the other
// edits in the file each name their own.
constexpr E IdeDopravny{
    .column = "IdeDopravny", .captionId = kCapIdeDopravny, .templateId = kTplInfraDopravnyList, .flags = kS};
constexpr E NazDopravny{
    .column = "NazDopravny", .captionId = kCapNazDopravny, .templateId = kTplInfraDopravnyList, .flags = kS};
// Column and list match the plain number edit; the caption and the picker are its own. Designated
// initialisers must follow the order of the members, so keep the target id between caption and
// template when adding an edit.
constexpr E IdeDopravnyBodu{.column = "IdeDopravny",
                            .captionId = kCapIdeDopravnyBodu,
                            .targetId = kPickIdeDopravnyBodu,
                            .templateId = kTplInfraDopravnyList,
                            .flags = kS};
constexpr E NazDopravnyBodu{.column = "NazDopravny",
                            .captionId = kCapNazDopravnyBodu,
                            .targetId = kPickNazDopravnyBodu,
                            .templateId = kTplInfraDopravnyList,
                            .flags = kS};
// The suffix Z belongs to the constant, the caption and the picker, not to the column: a traffic
// point has just the column IdeDopravny, whichever end it stands for.
constexpr E IdeDopravnyZ{.column = "IdeDopravny",
                         .captionId = kCapIdeDopravnyZ,
                         .targetId = kPickIdeDopravnyZ,
                         .templateId = kTplInfraDopravnyList,
                         .flags = kS};
constexpr E IdeDopravnyDo{.column = "IdeDopravny",
                          .captionId = kCapIdeDopravnyDo,
                          .targetId = kPickIdeDopravnyDo,
                          .templateId = kTplInfraDopravnyList,
                          .flags = kS};
// The name edits mirror the number edits, with NazDopravny as column, so either end can be given
// by number or by name.
constexpr E NazDopravnyZ{.column = "NazDopravny",
                         .captionId = kCapNazDopravnyZ,
                         .targetId = kPickNazDopravnyZ,
                         .templateId = kTplInfraDopravnyList,
                         .flags = kS};
constexpr E NazDopravnyDo{.column = "NazDopravny",
                          .captionId = kCapNazDopravnyDo,
                          .targetId = kPickNazDopravnyDo,
                          .templateId = kTplInfraDopravnyList,
                          .flags = kS};
// The Vlaku set reuses the captions of the plain Z and Do edits and changes only the target: this
// one shows kCapIdeDopravnyZ, as IdeDopravnyZ does, but uses kPickIdeDopravnyVlakuZ. A changed
// caption text therefore shows in all three sets.
constexpr E IdeDopravnyVlakuZ{.column = "IdeDopravny",
                              .captionId = kCapIdeDopravnyZ,
                              .targetId = kPickIdeDopravnyVlakuZ,
                              .templateId = kTplInfraDopravnyList,
                              .flags = kS};
constexpr E IdeDopravnyVlakuDo{.column = "IdeDopravny",
                               .captionId = kCapIdeDopravnyDo,
                               .targetId = kPickIdeDopravnyVlakuDo,
                               .templateId = kTplInfraDopravnyList,
                               .flags = kS};
constexpr E NazDopravnyVlakuZ{.column = "NazDopravny",
                              .captionId = kCapNazDopravnyZ,
                              .targetId = kPickNazDopravnyVlakuZ,
                              .templateId = kTplInfraDopravnyList,
                              .flags = kS};
constexpr E NazDopravnyVlakuDo{.column = "NazDopravny",
                               .captionId = kCapNazDopravnyDo,
                               .targetId = kPickNazDopravnyVlakuDo,
                               .templateId = kTplInfraDopravnyList,
                               .flags = kS};
// The Vozidla set follows the same pattern with its own four targets. Sharing a target with the
// Vlaku set would leave two edits with the same id, no longer told apart by it.
constexpr E IdeDopravnyVozidlaZ{.column = "IdeDopravny",
                                .captionId = kCapIdeDopravnyZ,
                                .targetId = kPickIdeDopravnyVozidlaZ,
                                .templateId = kTplInfraDopravnyList,
                                .flags = kS};
constexpr E IdeDopravnyVozidlaDo{.column = "IdeDopravny",
                                 .captionId = kCapIdeDopravnyDo,
                                 .targetId = kPickIdeDopravnyVozidlaDo,
                                 .templateId = kTplInfraDopravnyList,
                                 .flags = kS};
constexpr E NazDopravnyVozidlaZ{.column = "NazDopravny",
                                .captionId = kCapNazDopravnyZ,
                                .targetId = kPickNazDopravnyVozidlaZ,
                                .templateId = kTplInfraDopravnyList,
                                .flags = kS};
// The last of the twelve Z and Do edits; a further set would again need four constants, number and
// name for each end, and four new target ids.
constexpr E NazDopravnyVozidlaDo{.column = "NazDopravny",
                                 .captionId = kCapNazDopravnyDo,
                                 .targetId = kPickNazDopravnyVozidlaDo,
                                 .templateId = kTplInfraDopravnyList,
                                 .flags = kS};
} // namespace QelEditSpecs
