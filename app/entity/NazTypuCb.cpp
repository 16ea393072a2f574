#include "app/entity/NazTypuCb.h"

#include "app/core/RsTypyBranch.h"

namespace QelComboSpecs {
constexpr C NazTypuDopravy = Typu(4573, QelListOf<CRsTypyDopravy>, QelListOf<CRsTypyDopravy>, 0, kWbs);
constexpr C NazTypuKrizStavu = Typu(4574, QelListOf<CRsTypyKrizStavy>, QelListOf<CRsTypyKrizStavy>);
constexpr C NazTypuPar = Typu(4578, QelListOf<CRsTypyPar>, QelListOf<CRsTypyPar>, C::kEmpty);
constexpr C NazTypuSkupiny = Typu(4581, QelListOf<CRsTypySkupiny>, QelListOf<CRsTypySkupiny>, C::kEmpty);
constexpr C NazTypuSluzby = Typu(4582, QelListOf<CRsTypySluzby>, QelListOf<CRsTypySluzby>);
constexpr C NazTypuSmlouvy = Typu(4583, QelListOf<CRsTypySmlouvy>, QelListOf<CRsTypySmlouvy>);
constexpr C NazTypuSpoje = Typu(4584, QelListOf<CRsTypySpojePlatny>, QelListOf<CRsTypySpoje>, C::kEmpty);
constexpr C NazTypuTp2 = Typu(4585, QelListOf<CRsTypyTp2>, QelListOf<CRsTypyTp2>, C::kEmpty);
constexpr C NazTypuTpInt = Typu(4586, QelListOf<CRsTypyTpInt>, QelListOf<CRsTypyTpInt>, C::kEmpty);
constexpr C NazTypuTpRoz = Typu(4587, QelListOf<CRsTypyTpRoz>, QelListOf<CRsTypyTpRoz>, C::kEmpty);
constexpr C NazTypuZdrojePar = Typu(4592, QelListOf<CRsTypyZdrojePar>, QelListOf<CRsTypyZdrojePar>, C::kEmpty);
constexpr C NazTypuProstrPlan{.column = "NazTypuProstr",
                              .captionId = 4580,
                              .listColumn = "NazTypu",
                              .listTable = "Typy",
                              .flags = C::kEmpty,
                              .listSort = "NazTypu",
                              .listSet = QelListOf<CRsTypyProstr>};
} // namespace QelComboSpecs
