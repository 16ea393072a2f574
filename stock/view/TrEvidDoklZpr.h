#pragma once

#include <functional>

class CZyrRecordView;

// The posting of a stock document onto the stock states, run for the document's key from the view
// that shows it. The stock operations put their posting in with SetPosting; until they do, the
// command tells the user that posting is not available.
class CTrEvidDoklZpr
{
public:
    using Posting = std::function<bool(long nEvidDokl, CZyrRecordView* pView)>;

    CTrEvidDoklZpr(long nEvidDokl, CZyrRecordView* pView);

    // Posts the document; false when it was not posted.
    bool Run();

    static void SetPosting(Posting posting);

private:
    long m_nEvidDokl;
    CZyrRecordView* m_pView;
};
