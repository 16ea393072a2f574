#pragma once

#include "product/entity/fields/NazTypuCb.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

// A resource that owns the combo's record computes its columns again, and the combo's linked
// controls follow the choice.
inline void QelRecalculateResourceOwner(CZyrComboBox& combo)
{
    CRsAnZdroje::RecalculateOwnerOf(combo.GetBoundRecordset());
    combo.RefillLinkedCombos();
    combo.FillLinked(false);
}

// A means type; choosing one on a resource's means computes the resource's columns again.
class CNazTypuProstrCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    void OnSelected() override
    {
        CQelKeyComboMember::OnSelected();
        QelRecalculateResourceOwner(*this);
    }
};

// The means types a means of the stocks may have: the mains utilities (electricity, gas and
// running water from the network) are not stock. A type the database does not know gives key 0.
class CNazTypuZasobyCb : public CNazTypuProstrCb
{
public:
    static constexpr const char* kMainsUtilityGuids[] = {
        "388F326B-C2E4-416B-8C7C-2459D6F20558", "7242FE32-2DAD-48D6-93FB-CCF0FDD10EC4",
        "65809CE4-72B0-4396-AB66-F9E1AAAD5BDC", "D8F7AE36-617C-41FF-A75C-D815980C864C"};

    using CNazTypuProstrCb::CNazTypuProstrCb;
    QString GetListFilter() const override
    {
        const QString filter = CNazTypuProstrCb::GetListFilter();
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

namespace QelComboSpecs {
// The means types of the resource forms; the needs and the stocks take the same list.
extern const C NazTypuProstr;
extern const C NazTypuZasoby;
} // namespace QelComboSpecs
