#pragma once

#include <QString>

class CZyrReportBar;
class CZyrReportItem;

// A value the layout computes as it goes, kept as text: the printing of its trigger item makes it
// accumulate, the completion of its reset band resets it.
class CZyrReportVariable
{
public:
    CZyrReportVariable(CZyrReportItem* pTrigger, CZyrReportBar* pResetBand, const QString& field);
    virtual ~CZyrReportVariable() = default;

    virtual void Reset();
    virtual void Accumulate();
    void AccumulateIfTriggered(const CZyrReportItem* pItem);
    void ResetIfBand(const CZyrReportBar* pBand);
    void ResetIfPageBand();

    const QString& GetValue() const { return m_strValue; }
    void SetValue(const QString& value) { m_strValue = value; }
    CZyrReportItem* GetTrigger() const { return m_pTrigger; }
    CZyrReportBar* GetResetBand() const { return m_pResetBand; }
    const QString& GetFieldName() const { return m_strFieldName; }

protected:
    // The plain decimal text of the field in the trigger band's current row; none without one.
    bool ReadField(const QString& field, QString& text) const;

    CZyrReportItem* m_pTrigger;
    CZyrReportBar* m_pResetBand;
    QString m_strValue;
    QString m_strFieldName;
};

// A running count: empty, then "1", "2", ...
class CZyrRVCnt : public CZyrReportVariable
{
public:
    using CZyrReportVariable::CZyrReportVariable;
    void Accumulate() override;
};

// A running count as ordinals: "1.", "2.", ...
class CZyrRVCntWithPoint : public CZyrRVCnt
{
public:
    using CZyrRVCnt::CZyrRVCnt;
    void Accumulate() override;
};

// A sum of a field, exact to two decimals.
class CZyrRVSum : public CZyrReportVariable
{
public:
    using CZyrReportVariable::CZyrReportVariable;
    void Reset() override;
    void Accumulate() override;

    static inline const QString kZero = QStringLiteral("0.00");
};

// A sum that starts from a constant field of the row current at the reset.
class CZyrRVSumWithConst : public CZyrRVSum
{
public:
    CZyrRVSumWithConst(CZyrReportItem* pTrigger, CZyrReportBar* pResetBand, const QString& field,
                       const QString& constField);
    void Reset() override;

private:
    QString m_strConstField;
};
