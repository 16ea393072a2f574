#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "app/entity/RsTypyBranch.h"
#include "registers/RsAnZdroje.h"
#include "registers/RsProstr.h"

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

class CRsKpObj;
class CRsOhrozeni;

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
    bool Validate() override;
};

using CNazTypuOhrozeniCb =
    CNazTypuParentOf<QelComboSpecs::NazTypuOhrozeni, CRsTypyOhrozeniPlatny, CRsTypyOhrozeni, CRsOhrozeni>;
using CNazTypuTpCb = CNazTypuParentOf<QelComboSpecs::NazTypuTp, CRsTypyTp, CRsTypyTp, CRsKpObj>;

// A resource that owns the combo's record computes its columns again, and the combo's linked
// controls follow the choice.
inline void QelRecalculateResourceOwner(CZyrComboBox& combo)
{
    CRsAnZdroje::RecalculateOwnerOf(combo.GetBoundRecordset());
    combo.RefillLinkedCombos();
    combo.FillLinked(false);
}

// A means type; choosing one on a resource's means computes the resource's columns again.
class CNazTypuProstrCb : public CNazTypuOf<QelComboSpecs::NazTypuProstr, CRsTypyProstr>
{
public:
    using CQelComboOf::CQelComboOf;
    void OnSelected() override
    {
        CQelComboOf::OnSelected();
        QelRecalculateResourceOwner(*this);
    }
};

// The means types of the resource forms; the needs take the same list.
class CNazTypuProstrNewCb : public CNazTypuProstrCb
{
public:
    using CNazTypuProstrCb::CNazTypuProstrCb;
};

class CNazTypuPotrebyCb : public CNazTypuProstrNewCb
{
public:
    using CNazTypuProstrNewCb::CNazTypuProstrNewCb;
    QString GetListFilter() const override { return CQelComboBoxWithN::GetListFilter(); }
};

// The means types a means of the stocks may have: the mains utilities (electricity, gas and
// running water from the network) are not stock. A type the database does not know gives key 0.
class CNazTypuZasobyCb : public CNazTypuProstrNewCb
{
public:
    static constexpr const char* kMainsUtilityGuids[] = {
        "388F326B-C2E4-416B-8C7C-2459D6F20558", "7242FE32-2DAD-48D6-93FB-CCF0FDD10EC4",
        "65809CE4-72B0-4396-AB66-F9E1AAAD5BDC", "D8F7AE36-617C-41FF-A75C-D815980C864C"};

    using CNazTypuProstrNewCb::CNazTypuProstrNewCb;
    QString GetListFilter() const override
    {
        const QString filter = CNazTypuProstrNewCb::GetListFilter();
        const CZyrRecordset* list = GetListRecordset();
        if (!dynamic_cast<CRsProstr*>(GetFormRecordset()) || !list)
            return filter;
        QStringList parts;
        if (!filter.isEmpty())
            parts << filter;
        for (const char* guid : kMainsUtilityGuids)
            parts << QStringLiteral("nTypu <> ") +
                         QString::number(list->GetDatabase()->GetTypeKey(QLatin1String(guid)));
        return parts.join(QStringLiteral(" AND "));
    }
};

// The means type of a plan row, kept as its name.
using CNazTypuProstrPlanCb = CQelComboOf<QelComboSpecs::NazTypuProstrPlan, CRsTypyProstr>;
