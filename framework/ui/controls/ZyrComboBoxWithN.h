#pragma once

#include "framework/ui/controls/ZyrComboBoxLong.h"

#include <memory>

// The code-list combo bound to a key (a long, the pseudo-NULL long for none): its items are the
// rows of its list recordset with their keys as item data. A stored key that the list no longer
// offers is shown as an inactive item (negated key) fetched from an own list recordset, and may
// not be chosen again; an empty item, when allowed, stands for no value.
class CZyrComboBoxWithN : public CZyrComboBoxLong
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

    bool Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet) override;
    // The recordset that finds the text of a key the list does not hold (owned).
    void SetOwnListRecordset(std::unique_ptr<CZyrRecordset> pSet) { m_pOwnListSet = std::move(pSet); }
    void SetDropAllOnFilter(bool on) { m_bDropAllOnFilter = on; }
    void SetRequired(bool on) { m_bRequired = on; }

    QString GetListColumn() const override { return m_strDisplayColumn; }
    QString GetListColumnText() const override;
    QString GetSourceQualifier() const override;
    QString GetItemText() override;
    void FillFromRecordset() override;
    void OnSelected() override;
    bool Validate() override;
    QString GetQueryCondition() const override;
    void ExchangeLong(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) override
    {
        DoItemDataExchange(pDX, pValue, pSet);
    }

private:
    QString KeyColumn() const;
    int FindKey(long key) const;
    void RefreshForFilter();

    QString m_strDisplayColumn;
    std::unique_ptr<CZyrRecordset> m_pOwnListSet;
    bool m_bDropAllOnFilter = false;
    bool m_bRequired = false;
};
