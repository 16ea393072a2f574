#pragma once

#include "framework/ui/controls/ZyrComboBox.h"

struct CZyrControlDecl;

#include <QString>

// The overview kinds that a search page lets the opened list show, by their texts.
class CKodPrehledu
{
public:
    static constexpr long kBasic = 0;
    static constexpr long kPersonsContacts = 1;
    static constexpr long kPersonsFunctions = 2;
    static constexpr long kOrgContacts = 3;
    static constexpr long kGroupContacts = 6;
    static constexpr long kPersonsBuilding = 14;
    static constexpr long kOrgBuilding = 15;

    // The kind of the text, compared exactly; any other text (the empty one too) gives the
    // pseudo-null, which is no kind.
    static long GetKod(const QString& text);
    // The text of a kind; empty for a code that is no kind.
    static QString GetText(long kind);
};

// The overview choice of a search page: "Základní přehled" and the overviews that the page's
// dialog offers, in their fixed order.
class CKodPrehleduCb : public CZyrComboBox
{
public:
    explicit CKodPrehleduCb(QWidget* parent = nullptr);

    // Binds to the page's control without a recordset and selects "Základní přehled"; false
    // when the control is missing.
    bool BindForDialog(QWidget* pPage, int nCtrlId, int nDialogId);
    void FillFromRecordset() override;
    long GetKodPrehledu() const;
    // Selects the overview of the kind; false when the list does not offer it.
    bool SelectKod(long kind);

private:
    int m_nDialogId = -1;
    QString m_strValue;
};

// The field class of the overview choice in a page's control table.
QWidget* KodPrehleduField(const CZyrControlDecl& declaration);
