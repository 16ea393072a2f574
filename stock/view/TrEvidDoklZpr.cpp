/*
 * Runs the posting of one stock document through a single process-wide function: SetPosting
 * replaces it, and Run calls it with the stored key and view, or shows a message and returns false
 * while it is empty.
 */
#include "stock/view/TrEvidDoklZpr.h"

#include "framework/data/ZyrDataApp.h"

#include <QString>
#include <utility>

namespace {

// A local static is built on first use, so SetPosting works even during another file's static
// initialisation.
CTrEvidDoklZpr::Posting& InstalledPosting()
{
    static CTrEvidDoklZpr::Posting posting;
    return posting;
}

} // namespace

CTrEvidDoklZpr::CTrEvidDoklZpr(long nEvidDokl, CZyrRecordView* pView) : m_nEvidDokl(nEvidDokl), m_pView(pView) {}

bool CTrEvidDoklZpr::Run()
{
    const Posting& posting = InstalledPosting();
    if (!posting) {
        ZyrShowMessage(EZyrMessage::Information,
                       QStringLiteral("Doklad je uložen, zaúčtování skladového dokladu na stav zatím není v programu "
                                      "k dispozici."));
        return false;
    }
    return posting(m_nEvidDokl, m_pView);
}

void CTrEvidDoklZpr::SetPosting(Posting posting)
{
    InstalledPosting() = std::move(posting);
}
