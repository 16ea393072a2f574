#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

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
extern const C NazTypuDopravy;
extern const C NazTypuKrizStavu;
extern const C NazTypuPar;
extern const C NazTypuSkupiny;
extern const C NazTypuSluzby;
extern const C NazTypuSmlouvy;
extern const C NazTypuSpoje;
extern const C NazTypuTp2;
extern const C NazTypuTpInt;
extern const C NazTypuTpRoz;
extern const C NazTypuZdrojePar;
// The means type of a plan row, kept as its name.
extern const C NazTypuProstrPlan;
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
