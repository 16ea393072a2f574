/*
 * Defines the type combos as constant specs, one per branch recordset, nearly all through the
 * shared Typu shape. Each spec names the recordset that fills the list and the one that finds the
 * text of a stored key; QelNewMember later turns the spec into a control.
 */
#include "product/entity/fields/NazTypuCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace QelComboSpecs {
// Sorted by the outline column WbsTypu instead of the name, which also adds that column to the
// list's select.
constexpr C NazTypuDopravy = Typu(kCapTypDopravy, QelListOf<CRsTypyDopravy>, QelListOf<CRsTypyDopravy>, 0, kWbs);
constexpr C NazTypuKrizStavu = Typu(kCapTypKrizStavu, QelListOf<CRsTypyKrizStavy>, QelListOf<CRsTypyKrizStavy>);
constexpr C NazTypuPar = Typu(kCapParametr, QelListOf<CRsTypyPar>, QelListOf<CRsTypyPar>, C::kEmpty);
constexpr C NazTypuSkupiny = Typu(kCapTypSkupiny, QelListOf<CRsTypySkupiny>, QelListOf<CRsTypySkupiny>, C::kEmpty);
constexpr C NazTypuSluzby = Typu(kCapTypSluzby, QelListOf<CRsTypySluzby>, QelListOf<CRsTypySluzby>);
constexpr C NazTypuSmlouvy = Typu(kCapTypSmlouvy, QelListOf<CRsTypySmlouvy>, QelListOf<CRsTypySmlouvy>);
// The two recordsets differ here: the list offers the rows of CRsTypySpojePlatny, while a stored
// key is looked up in CRsTypySpoje.
constexpr C NazTypuSpoje = Typu(kCapTypSpoje, QelListOf<CRsTypySpojePlatny>, QelListOf<CRsTypySpoje>, C::kEmpty);
constexpr C NazTypuTp2 = Typu(kCapTypTp, QelListOf<CRsTypyTp2>, QelListOf<CRsTypyTp2>, C::kEmpty);
constexpr C NazTypuTpInt = Typu(kCapTypTpInt, QelListOf<CRsTypyTpInt>, QelListOf<CRsTypyTpInt>, C::kEmpty);
constexpr C NazTypuTpRoz = Typu(kCapTypTpRoz, QelListOf<CRsTypyTpRoz>, QelListOf<CRsTypyTpRoz>, C::kEmpty);
constexpr C NazTypuZdrojePar =
    Typu(kCapTypZdrojePar, QelListOf<CRsTypyZdrojePar>, QelListOf<CRsTypyZdrojePar>, C::kEmpty);
// With no keyColumn, QelNewMember builds a text member, so the column NazTypuProstr receives the
// name and not a key.
constexpr C NazTypuProstrPlan{.column = "NazTypuProstr",
                              .captionId = kCapTypProstr,
                              .listColumn = "NazTypu",
                              .listTable = "Typy",
                              .flags = C::kEmpty,
                              .listSort = "NazTypu",
                              .listSet = QelListOf<CRsTypyProstr>};
} // namespace QelComboSpecs
