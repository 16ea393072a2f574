#pragma once

#include "framework/ui/controls/ZyrEditMultiFields.h"

#include <initializer_list>
#include <utility>

// Adds to the edit each column of the row that the recordset declares, with the text that follows it.
void QelAddRowFields(CZyrEditMultiFields& edit, CZyrRecordset* pSet,
                     std::initializer_list<std::pair<const char*, const char*>> columns);

// A contact person shown as one text: the name, then the mobile and the telephone the person's
// record carries as details.
class CKontaktEd : public CZyrEditMultiFields
{
public:
    explicit CKontaktEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("Kontakt"), parent) {}
    void OnFieldsReset() override;
};
