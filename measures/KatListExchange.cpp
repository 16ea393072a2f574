/*
 * Selects the lookups that catalogue-sheet exchange needs on two recordsets. Each function
 * initialises a recordset, marks the wanted lookups as used and finally drops the rest, so a
 * lookup must be marked before RemoveUnusedLookups.
 */
#include "measures/KatListExchange.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/database/ZyrDatabase.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/forms/RsTxt.h"

void ZyrUseKatListMeasureLookups(CRsOpaKp& measures)
{
    measures.Initialize();
    measures.m_pAnUzlyOd->SetUsed();
    measures.m_pAnUzlyDo->SetUsed();
    measures.m_pAnPrjSkup->SetUsed();
    CRsAnPrjRoz& sheet = *measures.m_pAnPrjRoz;
    sheet.Initialize();
    sheet.SetUsed();
    for (CRsTxt* text : {sheet.m_pTxtPopReal.get(), sheet.m_pTxtNormy.get(), sheet.m_pTxtSilyProstr.get(),
                         sheet.m_pTxtNdMd.get(), sheet.m_pTxtPozn.get()})
        text->SetUsed();
    measures.RemoveUnusedLookups();
}

void ZyrUseKatListStepLookups(CRsAnPrjStru& structure)
{
    // Set before Initialize, so that the child lookup fetched below is built for this class.
    structure.SetChildProjectClass(ZyrRecordsetClassOf<CRsOpaSlo>());
    structure.Initialize();
    CRsAnPrj& step = *structure.GetChildLookup();
    step.Initialize();
    step.SetUsed();
    // The type key is looked up by GUID in the structure's own database.
    step.m_nDefaultKind = structure.GetDatabase()->GetTypeKey(CRsAnPrj::kProcedureGuid);
    step.m_pAnUzlyOd->SetUsed();
    step.m_pAnUzlyDo->SetUsed();
    CRsAnPrjRoz& sheet = *step.m_pAnPrjRoz;
    sheet.Initialize();
    sheet.SetUsed();
    sheet.m_pTxtPozn->SetUsed();
    structure.RemoveUnusedLookups();
}
