#pragma once

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/lists/ZyrListFields.h"

// The read-only show of a value joined from several fields (a whole address, a full name): the
// edit shows the joined texts when the form loads and never stores anything. Derived edits add
// their fields in OnFieldsReset, which runs whenever the edit gets another recordset. Bound, the edit
// is as long as its fields' columns and the separators between them, so that its first size has room
// for a whole value.
class CZyrEditMultiFields : public CZyrEdit
{
public:
    explicit CZyrEditMultiFields(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoMultiExchange(CDataExchange* pDX, CZyrRecordset* pSet);
    virtual void OnFieldsReset();

    bool IsEmpty() const override { return m_fields.IsEmpty(); }
    QString GetSearchCondition() override { return QString(); }
    void ClearValue() override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;
    int GetMaxLength() override;
    int GetDecimals() override { return -1; }
    int GetFieldType() override { return -1; }

    bool Bind(QWidget* pParent, int nId, CZyrRecordset* pSet);
    void AddField(QString* pMember, CZyrRecordset* pSet, const QString& separator = QString());
    void SetRecordset(CZyrRecordset* pSet);
    const CZyrListFields& GetFields() const { return m_fields; }
    bool IsBound() const override { return IsAttached(); }
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

private:
    bool m_bInExchange = false;
    CZyrListFields m_fields;
};
