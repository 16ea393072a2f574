#pragma once

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/util/ZyrCurrency.h"

// The edit of a money amount kept as plain decimal text and shown in the currency format, with
// the program's currency symbol when asked.
class CZyrEditCurrency : public CZyrEdit
{
public:
    explicit CZyrEditCurrency(const QString& columnName = QString(), QWidget* parent = nullptr);

    bool FormatNumberText() override { return true; }
    QString GetSearchCondition() override;
    void Exchange(CDataExchange* pDX) override;
    void DoFieldExchange(CDataExchange* pDX, QString* pValue, CZyrRecordset* pSet) override;
    bool CommitValue() override;
    QString GetText() const override;

    bool Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pSet, bool bGlobalSymbol);
    CZyrCurrency& Settings() { return m_currency; }

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;

private:
    CZyrCurrency m_currency;
};
