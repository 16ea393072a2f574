#pragma once

#include "framework/ui/ZyrEdit.h"

class QByteArray;

// The edit of a long text held in a long binary (memo text in Windows-1250); clearing it sets
// only its own field NULL.
class CZyrEditTxt : public CZyrEdit
{
public:
    explicit CZyrEditTxt(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoTextExchange(CDataExchange* pDX, QByteArray* pValue, CZyrRecordset* pSet);

    void ClearValue() override;
    bool IsEmpty() const override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;
    QString GetSearchCondition() override;
    int GetMaxLength() override { return 1048575; }

    bool Bind(QWidget* pParent, int nId, QByteArray* pValue, CZyrRecordset* pSet);

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;
};
