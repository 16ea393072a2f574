#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsZkr.h"

#include <QStringList>

namespace QelComboSpecs {
inline constexpr C IdeZkr{"IdeZkr", 0, nullptr, "IdeZkr", "Zkr"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

// Abbreviations that collect in one field, each chosen one appended after ", ". A form may offer
// texts of its own in m_extraTexts instead of the register's.
class CIdeZkrCb : public CQelComboOf<QS::IdeZkr, CRsZkr>
{
public:
    explicit CIdeZkrCb(const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;

    QStringList m_extraTexts;
};
