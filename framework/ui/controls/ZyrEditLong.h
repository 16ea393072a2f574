#pragma once

#include "framework/ui/controls/ZyrEdit.h"

#include <QtGlobal>

// The edit of a long; the empty value is the pseudo-NULL long with a NULL field. A text that is
// no number is refused. The duration and 64-bit edits derive from it.
class CZyrEditLong : public CZyrEdit
{
public:
    explicit CZyrEditLong(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void ValidateRange(CDataExchange* pDX, long nMin, long nMax);
    virtual void DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet);

    bool IsNumeric() override { return false; }
    bool TakesOnlyNumbers() override { return true; }
    QString GetSearchCondition() override;
    void ClearValue() override;
    bool IsEmpty() const override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;

    // Binds the number (long, int, double or 64-bit by the edit's kind).
    bool Bind(QWidget* pParent, int nId, void* pValue, CZyrRecordset* pSet);
    bool BindValue(QWidget* pForm, int nId, void* pValue);

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;
    // The value as decimal text; empty for the empty value.
    virtual QString ValueText() const;
    long* Value() const { return static_cast<long*>(m_pValue); }
};

// The edit of a duration in seconds, typed with the day, hour, minute and second units.
class CZyrEditTime : public CZyrEditLong
{
public:
    explicit CZyrEditTime(const QString& columnName = QString(), QWidget* parent = nullptr);

    void DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    bool CommitValue() override;
    // A duration is typed with its units.
    bool TakesOnlyNumbers() override { return false; }
    void SetAllowNegative(bool on) { m_bAllowNegative = on; }

private:
    bool m_bAllowNegative = true;
};

// The edit of a 64-bit integer; its checks and its search condition are those of the long edit.
class CZyrEditLongLong : public CZyrEditLong
{
public:
    using CZyrEditLong::CZyrEditLong;

    virtual void DoLongLongExchange(CDataExchange* pDX, qint64* pValue, CZyrRecordset* pSet);
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ClearValue() override;
    bool IsEmpty() const override;

protected:
    QString ValueText() const override;
};

// The edit of an int; the empty value is the pseudo-NULL int.
class CZyrEditInt : public CZyrEditLong
{
public:
    using CZyrEditLong::CZyrEditLong;

    void DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ValidateRange(CDataExchange* pDX, long nMin, long nMax) override;
    void ClearValue() override;
    bool IsEmpty() const override;

protected:
    QString ValueText() const override;
};

// The edit of a double, read and shown through the user's number format; the empty value is the
// empty number -9.123e19 with a NULL field.
class CZyrEditDouble : public CZyrEditLong
{
public:
    using CZyrEditLong::CZyrEditLong;

    void DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ValidateRange(CDataExchange* pDX, long nMin, long nMax) override;
    void ClearValue() override;
    bool IsEmpty() const override;

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;
    QString ValueText() const override;
};
