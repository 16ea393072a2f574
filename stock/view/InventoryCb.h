#pragma once

#include "measures/RsUdal.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "registers/warehouses/RsEvidInventSkup.h"

// An inventory group that may be chosen once and is then kept, also after the record is saved.
class CNazEvidInventSkupNewCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    bool IsFixedAfterSave() const override
    {
        return !currentText().isEmpty() && CQelKeyComboMember::IsFixedAfterSave();
    }
};

namespace QelComboSpecs {
inline constexpr unsigned kRefillFill = C::kRefillOnSelect | C::kFillOnSelect;
// An inventory group by its name, kept as its key.
constexpr C EvidInventSkup(int captionId, unsigned flags = 0, CQelComboFactory create = nullptr)
{
    return C{.column = "NazEvidInventSkup",
             .captionId = captionId,
             .flags = flags,
             .keyColumn = "nEvidInventSkup",
             .listSet = QelListOf<CRsEvidInventSkup>,
             .ownSet = QelListOf<CRsEvidInventSkup>,
             .create = create};
}
extern const C NazEvidInventSkup;
extern const C NazEvidInventSkupNew;
extern const C NazEvidInvent;
extern const C IdeEvidUdalN;
} // namespace QelComboSpecs

// The inventory groups, fixed by the reserves authority; choosing one selects its accounting
// group in m_pGroupCombo.
class CNazEvidInventSkupCisCb : public CFixedTextCb
{
public:
    explicit CNazEvidInventSkupCisCb(QWidget* parent = nullptr);
    bool Validate() override;
    // The accounting-group text of an inventory group; empty for any other text.
    static QString AccountingGroupText(const QString& group);

    CZyrComboBox* m_pGroupCombo = nullptr;
};
