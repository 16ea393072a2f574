/*
 * Supplies the parts with which a form shows the line section its record lies on. The declarations
 * place the section number and the names of its two ends, and the record set-up joins the lookups
 * behind them. After the user picks a section, the exchange step reloads the end names from the
 * picked row. A separate test tells the form which typed texts have to be found in a lookup.
 */
#include "registers/railway/view/infra/InfraSectionPlace.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraUsekyEd.h"
#include "registers/railway/view/vlaky/TrainStretch.h"

std::vector<CZyrControlDecl> QelInfraSectionPlaceControls()
{
    using L = EZyrControlLink;
    // The picker and the "více" button both act on kIdeUseku. The two end names are read-only and
    // depend on that field, so they change through the section and not by typing.
    return {
        {.id = kIdeUseku, .field = QelField<QE::IdeUseku>, .column = "InfraUseky.IdeUseku", .label = "Číslo úseku:"},
        {.id = kPickIdeUseku, .field = ZyrCommandButtonField, .label = "...", .row = kIdeUseku, .picks = kIdeUseku},
        {.id = kUsekVice,
         .field = ZyrCommandButtonField,
         .label = "O úseku více",
         .row = kIdeUseku,
         .resize = EZyrResize::RightMove,
         .more = {.templateId = kTplInfraUsekyForm, .field = kIdeUseku}},
        {.id = kNazDopravnyZ,
         .field = ZyrReadOnlyField,
         .column = "DopravnyZ.NazDopravny",
         .label = "Z:",
         .follows = kIdeUseku,
         .link = L::Dependent},
        {.id = kNazDopravnyDo,
         .field = ZyrReadOnlyField,
         .column = "DopravnyDo.NazDopravny",
         .label = "Do:",
         .follows = kIdeUseku,
         .link = L::Dependent,
         .row = kNazDopravnyZ,
         .resize = EZyrResize::Right},
    };
}

// The caller passes its own map data type, so one set-up serves records whose map objects have
// different default kinds.
void QelPrepareInfraSectionPlace(CRsInfraUseky& section, CRsShp& shape, long nMapDataType)
{
    shape.SetUsed();
    shape.Initialize();
    shape.SetDefaultMapObjKind(DataTypeToMapObjKind(nMapDataType));
    section.Initialize();
    section.SetUsed();
    JoinStretch(*section.m_pDopravnyZ, *section.m_pDopravnyDo, kStretchShown);
}

bool QelTakeInfraSectionEnds(CZyrRecordView& form, int nCtrlId, CZyrRecordset* pValue, bool bSave, bool result)
{
    // Saving, or a value that came back under another control, leaves the caller's result as it
    // was.
    if (bSave || (nCtrlId != kPickIdeUseku && nCtrlId != kUsekVice))
        return result;
    // The exchange stands before "&& result" so that it runs even after a failure. With an
    // incoming result of false both names are still loaded, and the function still returns false.
    for (const int end : {kNazDopravnyZ, kNazDopravnyDo})
        result = form.ExchangeSingleControl(end, pValue, false, nullptr) && result;
    return result;
}

bool QelInfraSectionPlaceNeedsCheck(const CZyrRecordView& form, int nCtrlId)
{
    if (nCtrlId != kIdeUseku && nCtrlId != kNazShp)
        return false;
    // A control that is absent or is no bound edit gives a null pointer here and so needs no
    // check. Neither does an empty text, which lets the field stay blank.
    const auto* edit = dynamic_cast<const CZyrBoundEdit*>(form.GetControl(nCtrlId));
    return edit && !edit->GetText().isEmpty();
}
