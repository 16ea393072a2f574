#pragma once

#include "framework/ui/controls/ZyrEdit.h"

class CTabFieldNameCb;

// The value of an overview filter row: free text, several alternatives separated by ";".
class CTabFilterValueEd : public CZyrEdit
{
public:
    static constexpr int kCaptionId = 4977;

    explicit CTabFilterValueEd(const QString& column = QStringLiteral("Hodnota"), QWidget* parent = nullptr)
        : CZyrEdit(column, parent)
    {
    }

    int GetCaptionId() const override { return kCaptionId; }
    // The column combo of the same filter row, set by the chapter form.
    void SetFieldName(CTabFieldNameCb* fieldName) { m_pFieldName = fieldName; }
    CTabFieldNameCb* GetFieldName() const { return m_pFieldName; }

private:
    CTabFieldNameCb* m_pFieldName = nullptr;
};
