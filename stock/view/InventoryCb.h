#pragma once

#include "app/entity/FixedTextCb.h"
#include "app/entity/QelComboBoxMember.h"
#include "stock/RsEvidInventSkup.h"
#include "stock/RsUdal.h"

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
inline constexpr C NazEvidInventSkup = EvidInventSkup(4223);
inline constexpr C NazEvidInventSkupNew = EvidInventSkup(4223, 0, QelComboOf<CNazEvidInventSkupNewCb>);
inline constexpr C NazEvidInvent{
    .column = "NazEvidInventSkup", .captionId = 4223, .flags = C::kAnyNode, .listSet = QelListOf<CRsEvidInventSkup>};
inline constexpr C IdeEvidUdalN{.column = "IdeEvidUdal",
                                .captionId = 4900,
                                .keyColumn = "nUdal",
                                .listSet = QelListOf<CRsUdal>,
                                .ownSet = QelListOf<CRsUdal>};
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
