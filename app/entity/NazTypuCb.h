#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelComboBoxMember.h"

// The type combos: a type of one branch of the code tree, chosen by its name; the item carries
// the type's key.
namespace QelComboSpecs {
// The shape all type combos share: the name shown, the key nTypu, sorted by name or outline; the
// text of a type the list no longer offers is found through the own list.
constexpr C Typu(int captionId, CQelListFactory list, CQelListFactory own, unsigned flags = 0,
                 const char* sort = "NazTypu", CQelComboFactory create = nullptr)
{
    return C{.column = "NazTypu",
             .captionId = captionId,
             .flags = flags,
             .listSort = sort,
             .keyColumn = "nTypu",
             .listSet = list,
             .ownSet = own,
             .create = create};
}
inline constexpr const char* kWbs = "WbsTypu";
inline constexpr C NazTypuDopravy = Typu(4573, QelListOf<CRsTypyDopravy>, QelListOf<CRsTypyDopravy>, 0, kWbs);
inline constexpr C NazTypuKrizStavu = Typu(4574, QelListOf<CRsTypyKrizStavy>, QelListOf<CRsTypyKrizStavy>);
inline constexpr C NazTypuPar = Typu(4578, QelListOf<CRsTypyPar>, QelListOf<CRsTypyPar>, C::kEmpty);
inline constexpr C NazTypuSkupiny = Typu(4581, QelListOf<CRsTypySkupiny>, QelListOf<CRsTypySkupiny>, C::kEmpty);
inline constexpr C NazTypuSluzby = Typu(4582, QelListOf<CRsTypySluzby>, QelListOf<CRsTypySluzby>);
inline constexpr C NazTypuSmlouvy = Typu(4583, QelListOf<CRsTypySmlouvy>, QelListOf<CRsTypySmlouvy>);
inline constexpr C NazTypuSpoje = Typu(4584, QelListOf<CRsTypySpojePlatny>, QelListOf<CRsTypySpoje>, C::kEmpty);
inline constexpr C NazTypuTp2 = Typu(4585, QelListOf<CRsTypyTp2>, QelListOf<CRsTypyTp2>, C::kEmpty);
inline constexpr C NazTypuTpInt = Typu(4586, QelListOf<CRsTypyTpInt>, QelListOf<CRsTypyTpInt>, C::kEmpty);
inline constexpr C NazTypuTpRoz = Typu(4587, QelListOf<CRsTypyTpRoz>, QelListOf<CRsTypyTpRoz>, C::kEmpty);
inline constexpr C NazTypuZdrojePar = Typu(4592, QelListOf<CRsTypyZdrojePar>, QelListOf<CRsTypyZdrojePar>, C::kEmpty);
// The means type of a plan row, kept as its name.
inline constexpr C NazTypuProstrPlan{.column = "NazTypuProstr",
                                     .captionId = 4580,
                                     .listColumn = "NazTypu",
                                     .listTable = "Typy",
                                     .flags = C::kEmpty,
                                     .listSort = "NazTypu",
                                     .listSet = QelListOf<CRsTypyProstr>};
} // namespace QelComboSpecs

// Shows the parent of the chosen type in the parent-type lookup of the record's lookup of the
// type that the key member holds; the parent's name is empty when the type has none.
void QelShowParentType(CZyrRecordset* pRecord, const long* pKey, long nChosen);

// A type combo that shows the chosen type's parent beside it on the records it belongs to.
class CNazTypuParentCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    bool Validate() override;

protected:
    // Whether the record is of the kind that shows the parent.
    virtual bool ShowsParent(const CZyrRecordset* pRecord) const = 0;
};
