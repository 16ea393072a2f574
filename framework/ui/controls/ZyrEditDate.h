#pragma once

#include "framework/ui/controls/ZyrEdit.h"

#include <vector>

class CZyrDateTime;

// The edit of a date-time value (or only its date, or only its time of day). Leaving it parses
// and reformats the typed text, gives it the fixed year when one is set and hands it to the
// empty sibling date edits; the empty date is 31.12.9999 00:00:00 with a NULL field.
class CZyrEditDate : public CZyrEdit
{
public:
    explicit CZyrEditDate(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoDateExchange(CDataExchange* pDX, CZyrDateTime* pValue, CZyrRecordset* pSet);

    bool FormatNumberText() override { return true; }
    QString GetSearchCondition() override;
    void ClearValue() override;
    bool IsEmpty() const override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    bool CommitValue() override;

    bool Bind(QWidget* pParent, int nId, CZyrDateTime* pValue, CZyrRecordset* pSet, int nFixedYear = 0);
    void AddSiblingDate(CZyrEditDate* edit) { m_siblingDates.push_back(edit); }
    void SetHideSeconds(bool on) { m_bHideSeconds = on; }
    bool IsDateOnly() const { return m_bDateOnly; }
    bool IsTimeOnly() const { return m_bTimeOnly; }

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;

    bool m_bDateOnly = false;
    bool m_bTimeOnly = false;

private:
    CZyrDateTime* Value() const;

    std::vector<CZyrEditDate*> m_siblingDates;
    int m_nFixedYear = 0;
    bool m_bHideSeconds = false;
};

// A date edit that keeps only the date.
class CZyrEditDateDateOnly : public CZyrEditDate
{
public:
    explicit CZyrEditDateDateOnly(const QString& columnName = QString(), QWidget* parent = nullptr);
};

// A date edit that keeps only the time of day, on 30.12.1899.
class CZyrEditDateTimeOnly : public CZyrEditDate
{
public:
    explicit CZyrEditDateTimeOnly(const QString& columnName = QString(), QWidget* parent = nullptr);
};

// The parsing and reformatting of a typed date, shared with the universal edit's date kind: the
// shown text, or false after the message of a text that is no date.
bool ZyrCommitDateText(CZyrEdit& edit, bool bDateOnly, bool bTimeOnly, bool bHideSeconds, int nFixedYear,
                       QString& shown);
