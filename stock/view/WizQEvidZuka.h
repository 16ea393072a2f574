#pragma once

#include "query/view/pages/WizQPage.h"

// The search pages of the logistics documents: the requests of the state's organisational units
// and their items, the store turnover and the items received into and dispatched from the stores.
// The request pages search this installation's own requests only.
class CWizQEvidZuka : public CWizQPage
{
public:
    enum EKind
    {
        kRequests,
        kRequestItems,
        kTurnover,
        kReceivedItems,
        kDispatchedItems,
    };

    explicit CWizQEvidZuka(EKind kind);
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;

private:
    EKind m_kind;
};

#define ZYR_WIZ_Q_EVID_ZUKA_PAGE(Name, Kind)                                                                           \
    class Name : public CWizQEvidZuka                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() : CWizQEvidZuka(Kind) {}                                                                                \
    }

ZYR_WIZ_Q_EVID_ZUKA_PAGE(CWizQEvidZukaPoz, kRequests);
ZYR_WIZ_Q_EVID_ZUKA_PAGE(CWizQEvidZukaPozPol, kRequestItems);
ZYR_WIZ_Q_EVID_ZUKA_PAGE(CWizQEvidZukaObraty, kTurnover);
ZYR_WIZ_Q_EVID_ZUKA_PAGE(CWizQEvidZukaNaskl, kReceivedItems);
ZYR_WIZ_Q_EVID_ZUKA_PAGE(CWizQEvidZukaVyskl, kDispatchedItems);

// Enters the stock and logistics pages into the search sheet.
void QelRegisterStockSearchPages();
