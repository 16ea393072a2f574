#pragma once

#include "codelists/RsZkr.h"
#include "product/entity/fields/QelComboBoxMember.h"

#include <QStringList>

// Abbreviations that collect in one field, each chosen one appended after ", ". A form may offer
// texts of its own in m_extraTexts instead of the register's: then exactly those, in byte order.
class CIdeZkrCb : public CQelComboMember
{
public:
    explicit CIdeZkrCb(const SQelComboSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;

    QStringList m_extraTexts;
};

namespace QelComboSpecs {
extern const C IdeZkr;
} // namespace QelComboSpecs
