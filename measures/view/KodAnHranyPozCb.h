#pragma once

#include "product/entity/fields/QelComboBox.h"
#include "registers/resources/KodAnHranyPoz.h"

#include <optional>

// The kind of a task's requirement (KodAnHranyPoz): its texts follow the task and the resource
// of the form's requirement, so the list is built anew from them for every record.
class CKodAnHranyPozCb : public CQelComboBoxWithN
{
public:
    explicit CKodAnHranyPozCb(QWidget* parent = nullptr);
    // Bound to the column as named: a form with several requirement rows names each by its alias.
    explicit CKodAnHranyPozCb(const QString& column, QWidget* parent = nullptr);

    void FillFromRecordset() override;
    long GetSelectedKey() const override;
    QString GetValueText() override;
    int GetCaptionId() const override;
    // Loading rebuilds the list first, since its texts depend on the record.
    void DoItemDataExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) override;

private:
    // The requirement's texts; none when the form's row is no requirement or lacks its task or
    // its resource.
    std::optional<CKodAnHranyPoz> RequirementCodes() const;
};
