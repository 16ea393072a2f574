#pragma once

#include "query/view/pages/WizQPage.h"

// The search pages of stock documents: receipts, issues, transfers and handover protocols, the
// receipts and issues of the material reserves and their states with turnover. Each opens the
// item list of its kind and hands its dates to the list as the context period.
class CWizQEvidDokl : public CWizQPage
{
public:
    // The kinds of page, by the criteria they offer.
    enum EKind
    {
        kReceipts,
        kIssues,
        kTransfers,
        kProtocols,
        kReserveReceipts,
        kReserveIssues,
        kReserveTurnover,
    };

    explicit CWizQEvidDokl(EKind kind);
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};

// A search page's buffer of stock documents for the controls: it starts with no dates and no
// states, which a new document's defaults would otherwise put into the search.
SWizQBuffer EvidDoklQueryBuffer(std::vector<int> controls);

#define ZYR_WIZ_Q_EVID_DOKL_PAGE(Name, Kind)                                                                           \
    class Name : public CWizQEvidDokl                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() : CWizQEvidDokl(Kind) {}                                                                                \
    }

ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklPrijmy, kReceipts);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklVydeje, kIssues);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklPrevody, kTransfers);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklProtokoly, kProtocols);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklPrijmyQmt, kReserveReceipts);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklVydejeQmt, kReserveIssues);
ZYR_WIZ_Q_EVID_DOKL_PAGE(CWizQEvidDoklObratyQmt, kReserveTurnover);
