#pragma once

#include "framework/ui/controls/ZyrButton.h"

class CRsEvidDokl;

// What a stock-document form offers the "Na stavu" button: the stock-state flag it keeps for its
// save, set to whether the button is unchecked.
class CQelStockStateView
{
public:
    virtual ~CQelStockStateView() = default;
    virtual void SetStockStateFlag(bool bUnchecked) = 0;
};

// "Na stavu": saves a document being edited and posts it onto the stock states.
class CJeStavAktBt : public CZyrButton
{
public:
    explicit CJeStavAktBt(QWidget* parent = nullptr);
    void OnClicked() override;
};

// "Ochr. před.?": a transfer's first party is the organisation of the store's building.
class CJeOchr1Bt : public CZyrButton
{
public:
    explicit CJeOchr1Bt(QWidget* parent = nullptr);
    void OnClicked() override;
};

// "Ochr. přeb.?": the organisation of the second store's building becomes a transfer's second
// party, or its first one while m_pFirstButton is unchecked.
class CJeOchr2Bt : public CZyrButton
{
public:
    explicit CJeOchr2Bt(QWidget* parent = nullptr);
    void OnClicked() override;

    CJeOchr1Bt* m_pFirstButton = nullptr;
};
