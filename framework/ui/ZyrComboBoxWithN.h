#pragma once

#include "framework/ui/ZyrComboBox.h"

#include <memory>

// The code-list combo bound to a key (a long, the pseudo-NULL long for none): its items are the
// rows of its list recordset with their keys as item data. A stored key that the list no longer
// offers is shown as an inactive item (negated key) fetched from an own list recordset, and may
// not be chosen again; an empty item, when allowed, stands for no value.
class CZyrComboBoxWithN : public CZyrComboBox
{
public:
    // The combo binds the key column of the form's recordset and shows the display column of its
    // list recordset.
    explicit CZyrComboBoxWithN(const QString& columnName = QString(), const QString& displayColumn = QString(),
                               QWidget* parent = nullptr);
    ~CZyrComboBoxWithN() override;

    // ---- Virtual operations, in the order of the framework.
    // The list's key column; empty here: the list recordset's own key column.
    virtual QString GetKeyColumn() const;
    // The display text of the bound key; an absent key is fetched and added as inactive.
    virtual QString GetValueText();
    virtual long GetSelectedKey() const;
    virtual void DoItemDataExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet);

    bool Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet);
    // The recordset that finds the text of a key the list does not hold (owned).
    void SetOwnListRecordset(std::unique_ptr<CZyrRecordset> pSet) { m_pOwnListSet = std::move(pSet); }
    void SetDropAllOnFilter(bool on) { m_bDropAllOnFilter = on; }
    void SetRequired(bool on) { m_bRequired = on; }
    long GetValue() const { return m_pKey ? *m_pKey : 0; }

    bool IsNumeric() override { return false; }
    QString GetListColumn() const override { return m_strDisplayColumn; }
    QString GetListColumnText() const override;
    QString GetSourceQualifier() const override;
    QString GetItemText() override;
    void FillFromRecordset() override;
    bool IsEmpty() const override;
    void ClearValue() override;
    void OnSelected() override;
    bool Validate() override;
    QString GetQueryCondition() const override;
    void ExchangeBound(CDataExchange* pDX) override;
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

private:
    QString KeyColumn() const;
    int FindKey(long key) const;
    void RefreshForFilter();

    QString m_strDisplayColumn;
    long* m_pKey = nullptr;
    std::unique_ptr<CZyrRecordset> m_pOwnListSet;
    bool m_bDropAllOnFilter = false;
    bool m_bRequired = false;
};
