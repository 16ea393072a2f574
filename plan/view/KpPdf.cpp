/*
 * Reads one plan document by its key together with its stored file and passes the file on to be
 * shown under a name built from the document's own; an unset key or a missing row ends the call
 * silently.
 */
#include "plan/view/KpPdf.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "plan/RsKp.h"
#include "product/core/RsSoub.h"
#include "registers/contracts/view/SmlouvyPdf.h"

void QelShowKpPdf(CZyrDatabase* database, long nKp)
{
    if (!ZyrIsSetKey(nKp))
        return;
    CRsKp document(database);
    document.Initialize();
    document.m_pSoub->SetUsed();
    document.SetKeyFilter(nKp);
    if (!document.Open() || document.IsEOF())
        return;
    // The stored extension may come from another node; the name is always ours.
    QelShowStoredPdf(QStringLiteral("Dokument ") + TextToFileName(document.m_strNazKp) + QStringLiteral(".pdf"),
                     *document.m_pSoub);
}
