#include "stock/view/TrEvidDoklZpr.h"

#include "framework/ui/ZyrMessageBox.h"

#include <QString>
#include <utility>

namespace {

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
        ZyrMessageBox(QStringLiteral("Doklad je uložen, zaúčtování skladového dokladu na stav zatím není v programu "
                                     "k dispozici."),
                      MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return posting(m_nEvidDokl, m_pView);
}

void CTrEvidDoklZpr::SetPosting(Posting posting)
{
    InstalledPosting() = std::move(posting);
}
