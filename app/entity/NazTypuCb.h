#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelComboBoxMember.h"

// A type of one branch of the code tree, chosen by its name; the item carries the type's key.
class CNazTypuCb : public CQelComboBoxWithN
{
public:
    using CQelComboBoxWithN::CQelComboBoxWithN;
};

namespace QelComboSpecs {
// The shape all type combos share: the name shown, the key nTypu, sorted by name or outline.
constexpr C Typu(int captionId, const char* caption, unsigned flags = 0, const char* sort = "NazTypu")
{
    return C{"NazTypu", captionId, caption, nullptr, nullptr, flags, sort, "nTypu"};
}
inline constexpr const char* kWbs = "WbsTypu";
inline constexpr C NazTypuDopravy = Typu(4573, "Obor dopravy", 0, kWbs);
inline constexpr C NazTypuKrizStavu = Typu(4574, "Název krizového stavu");
inline constexpr C NazTypuOhrozeni = Typu(4576, "Typový plán", 0, kWbs);
inline constexpr C NazTypuPar = Typu(4578, "Parametr", C::kEmpty);
inline constexpr C NazTypuProstr = Typu(4580, "Typ prostředku");
inline constexpr C NazTypuSkupiny = Typu(4581, "Typ skupiny", C::kEmpty);
inline constexpr C NazTypuSluzby = Typu(4582, "Typ služby");
inline constexpr C NazTypuSmlouvy = Typu(4583, "Typ smlouvy");
inline constexpr C NazTypuSpoje = Typu(4584, "Typ spojení", C::kEmpty);
inline constexpr C NazTypuTp = Typu(4585, "Typ krizové situace", C::kEmpty);
inline constexpr C NazTypuTpInt = Typu(4586, "Intenzita dopadů", C::kEmpty);
inline constexpr C NazTypuTpRoz = Typu(4587, "Rozsah dopadů", C::kEmpty);
inline constexpr C NazTypuZdrojePar = Typu(4592, "Parametr", C::kEmpty);
inline constexpr C NazTypuProstrPlan{"NazTypuProstr", 4580, "Typ prostředku", "NazTypu", "Typy", C::kEmpty, "NazTypu"};
} // namespace QelComboSpecs

// A type combo over the branch recordset List; the text of a type the list no longer offers is
// found through Own.
template <const SQelComboSpec& S, class List, class Own = List>
using CNazTypuOf = CQelComboOf<S, List, CNazTypuCb, Own>;

using CNazTypuDopravyCb = CNazTypuOf<QelComboSpecs::NazTypuDopravy, CRsTypyDopravy>;
using CNazTypuKrizStavuCb = CNazTypuOf<QelComboSpecs::NazTypuKrizStavu, CRsTypyKrizStavy>;
using CNazTypuParCb = CNazTypuOf<QelComboSpecs::NazTypuPar, CRsTypyPar>;
using CNazTypuSkupinyCb = CNazTypuOf<QelComboSpecs::NazTypuSkupiny, CRsTypySkupiny>;
using CNazTypuSluzbyCb = CNazTypuOf<QelComboSpecs::NazTypuSluzby, CRsTypySluzby>;
using CNazTypuSmlouvyCb = CNazTypuOf<QelComboSpecs::NazTypuSmlouvy, CRsTypySmlouvy>;
using CNazTypuSpojeCb = CNazTypuOf<QelComboSpecs::NazTypuSpoje, CRsTypySpojePlatny, CRsTypySpoje>;
using CNazTypuTp2Cb = CNazTypuOf<QelComboSpecs::NazTypuTp, CRsTypyTp2>;
using CNazTypuTpIntCb = CNazTypuOf<QelComboSpecs::NazTypuTpInt, CRsTypyTpInt>;
using CNazTypuTpRozCb = CNazTypuOf<QelComboSpecs::NazTypuTpRoz, CRsTypyTpRoz>;
using CNazTypuZdrojeParCb = CNazTypuOf<QelComboSpecs::NazTypuZdrojePar, CRsTypyZdrojePar>;

// Shows the parent of the chosen type in the parent-type lookup of the record's lookup of the
// type that the key member holds; the parent's name is empty when the type has none.
void QelShowParentType(CZyrRecordset* pRecord, const long* pKey, long nChosen);

// A type combo of a Record that shows the chosen type's parent beside it.
template <const SQelComboSpec& S, class List, class Own, class Record>
class CNazTypuParentOf : public CNazTypuOf<S, List, Own>
{
    using Base = CNazTypuOf<S, List, Own>;

public:
    using Base::Base;
    bool Validate() override
    {
        if (!Base::Validate())
            return false;
        if (dynamic_cast<Record*>(this->GetFormRecordset()))
            QelShowParentType(this->GetFormRecordset(), this->m_pLong, this->GetSelectedKey());
        return true;
    }
};

// The means type of a plan row, kept as its name.
using CNazTypuProstrPlanCb = CQelComboOf<QelComboSpecs::NazTypuProstrPlan, CRsTypyProstr>;
