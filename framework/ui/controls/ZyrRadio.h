#pragma once

#include "framework/ui/controls/ZyrButton.h"

#include <map>

// A group of radio buttons bound to one integer column: the value is the position of the checked
// button in the group (0 for the first), NULL (the pseudo-NULL long) when none is checked. The form binds the first
// button, which carries the column; the buttons declared after it without a column, up to the
// next button with a column or a control that starts a group, are its members.
class CZyrRadio : public CZyrButton
{
public:
    explicit CZyrRadio(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet);

    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
    bool IsUnchecked() const override;
    void SetValueN() override;
    void ApplyEditableState() override;
    // A radio group has no condition of its own.
    QString GetSearchCondition() const override { return QString(); }

    bool IsMember() const { return m_pLeader != nullptr; }
    CZyrRadio* GetMember(int nIndex) const;
    // 0 when the first button is checked, else the position of a checked member; -1 for none.
    int GetCheckedIndex() const;
    void BuildGroup();

    // Marks a control that starts a new group, so that a group before it ends there.
    static void MarkGroupStart(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnRadioClicked();
    void CheckOnly(int nIndex);
    long* BoundIndex() const;

    CZyrRadio* m_pLeader = nullptr;
    int m_nIndex = 0;
    int m_nClickedIndex = 0;
    int m_nLastValue = 0;
    std::map<int, CZyrRadio*> m_members;
};
