/*
 * Turns a measure's texts into a list of the abbreviations they use: the known ones are loaded,
 * searched for in the text, and the hits become the filter of the list that opens.
 */
#include "measures/view/Abbreviations.h"

#include "codelists/RsZkr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjRoz.h"
#include "product/entity/bases/BaseForm.h"

void QelShowAbbreviations(CBaseForm& form, CRsAnPrj& project)
{
    if (form.GetState() != CZyrRecordView::kBrowse && !form.SaveRecord())
        return;
    QString text = project.CollectTexts();
    // A sheet that is absent or not marked used adds nothing, and the search covers the project's
    // own texts alone.
    if (CRsAnPrjRoz* sheet = project.m_pAnPrjRoz; sheet && sheet->IsUsed())
        text += sheet->CollectKatListText();
    CRsZkr abbreviations(project.GetDatabase());
    CRsZkr::CIdeSet known;
    abbreviations.LoadIdeSet(known);
    CRsZkr::CIdeSet found;
    FindAbbreviationsInText(text, known, found);
    CZyrParamCreate request;
    request.m_strFilter = abbreviations.BuildIdeFilter(found);
    request.m_strSort = QStringLiteral("IdeZkr");
    form.OpenDocument(kTplZkrList, &request);
}
