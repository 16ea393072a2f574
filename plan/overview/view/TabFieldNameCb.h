#pragma once

#include "framework/ui/controls/ZyrComboBox.h"
#include "plan/overview/view/TabSourceList.h"

class CNazTabCb;

// A column of a general overview's source list (the Sloupec of a definition row): it follows the
// list that the overview-name combo names, offers that list's column captions and stores the
// column's expression or field name.
class CTabFieldNameCb : public CZyrComboBox
{
public:
    // column: the row's Sloupec, "Alias.Sloupec" in a form that edits several kinds of row.
    CTabFieldNameCb(int captionId, const QString& column, QWidget* parent = nullptr);

    void SetNazTab(CNazTabCb* nazTab) { m_pNazTab = nazTab; }
    // Creates the source list of the followed template; false when no overview list has the id.
    bool SelectList();
    void FreeList() { m_source.Free(); }
    const CTabSourceList& GetSource() const { return m_source; }
    void Follow(long templateId) { m_nFollowedId = templateId; }

    QString ValueToText(const QString& column) const { return m_source.ValueToText(column); }
    QString TextToValue(const QString& caption) const { return m_source.TextToValue(caption); }
    // The stored value of the combo's current text; empty without a list.
    QString GetSelectedFieldName() const;

    int GetCaptionId() const override { return m_nCaptionId; }
    void FillFromRecordset() override;
    void DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet) override;

protected:
    // Whether the column of the caption belongs to this combo's items.
    virtual bool Offers(const QString& caption) const = 0;

private:
    int m_nCaptionId;
    CNazTabCb* m_pNazTab = nullptr;
    long m_nFollowedId = 0;
    CTabSourceList m_source;
};

// The columns an overview may show; choosing one sets the row's alignment and width from the list.
class CTabFieldNameColCb : public CTabFieldNameCb
{
public:
    static constexpr int kCaptionId = 4970;
    explicit CTabFieldNameColCb(QWidget* parent = nullptr) : CTabFieldNameColCb(QStringLiteral("Sloupec"), parent) {}
    explicit CTabFieldNameColCb(const QString& column, QWidget* parent = nullptr)
        : CTabFieldNameCb(kCaptionId, column, parent)
    {
    }
    bool Validate() override;

protected:
    bool Offers(const QString& caption) const override;
};

// The columns an overview may filter by.
class CTabFieldNameFilterCb : public CTabFieldNameCb
{
public:
    static constexpr int kCaptionId = 4975;
    explicit CTabFieldNameFilterCb(QWidget* parent = nullptr) : CTabFieldNameFilterCb(QStringLiteral("Sloupec"), parent)
    {
    }
    explicit CTabFieldNameFilterCb(const QString& column, QWidget* parent = nullptr)
        : CTabFieldNameCb(kCaptionId, column, parent)
    {
    }

protected:
    bool Offers(const QString& caption) const override;
};

// The columns an overview may sort by.
class CTabFieldNameSortCb : public CTabFieldNameCb
{
public:
    static constexpr int kCaptionId = 4980;
    explicit CTabFieldNameSortCb(QWidget* parent = nullptr) : CTabFieldNameSortCb(QStringLiteral("Sloupec"), parent) {}
    explicit CTabFieldNameSortCb(const QString& column, QWidget* parent = nullptr)
        : CTabFieldNameCb(kCaptionId, column, parent)
    {
    }

protected:
    bool Offers(const QString& caption) const override;
};
