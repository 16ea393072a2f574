/*
 * Declares an edit that holds up to four variables and works with one of them at a time. Bind
 * comes first and selects text, then SetValueType chooses the kind, and it may be called again
 * whenever the kind changes.
 */
#pragma once

#include "framework/ui/controls/ZyrEdit.h"

class CZyrDateTime;

// The edit of a value whose kind is chosen at run time: a text (0), a number kept as plain
// decimal text (1), a date (2) or an "A"/"N" flag (3), each in a column of its own.
class CZyrEditUniv : public CZyrEdit
{
public:
    enum EKind
    {
        kText = 0,
        kNumber = 1,
        kDate = 2,
        kAN = 3,
    };

    // The name given here goes to the base class; GetColumnName answers from the names set by the
    // column setters below.
    explicit CZyrEditUniv(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual bool CommitDate();
    virtual bool ValidateAN();
    virtual void DoDateExchange(CDataExchange* pDX, CZyrDateTime* pValue, CZyrRecordset* pSet);

    void ClearValue() override;
    bool IsEmpty() const override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    bool CommitValue() override;
    QString GetColumnName() const override;
    QString GetSearchCondition() override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;

    bool Bind(QWidget* pParent, int nId, QString* pText, QString* pNumber, CZyrRecordset* pSet);
    bool Bind(QWidget* pParent, int nId, QString* pText, QString* pNumber, CZyrDateTime* pDate, QString* pAN,
              CZyrRecordset* pSet);
    // A number outside EKind is kept as it is but handled as text.
    void SetValueType(int nKind);
    int GetValueType() const { return m_nValueType; }
    void SetTextColumn(const QString& column) { m_strTextColumn = column; }
    void SetNumberColumn(const QString& column) { m_strNumberColumn = column; }
    void SetDateColumn(const QString& column) { m_strDateColumn = column; }
    void SetAnColumn(const QString& column) { m_strAnColumn = column; }

private:
    // The edit does not own these variables, and null means that the kind was not bound. They must
    // outlive their use by the edit.
    QString* m_pText = nullptr;
    QString* m_pNumber = nullptr;
    CZyrDateTime* m_pDate = nullptr;
    QString* m_pAN = nullptr;
    QString m_strTextColumn;
    QString m_strNumberColumn;
    QString m_strDateColumn;
    QString m_strAnColumn;
    int m_nValueType = kText;
};
