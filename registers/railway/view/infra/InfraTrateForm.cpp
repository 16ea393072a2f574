/*
 * Edits one railway line and shows its sections in an embedded list. Preparing the record attaches
 * the sections as a child recordset of the line and builds the list over it. The section buttons
 * do no work of their own: they send the list its ordinary detail and new commands. The map button
 * passes the line's key on, because the line is drawn through its sections.
 */
#include "registers/railway/view/infra/InfraTrateForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/fields/FixedTextCb.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraUsekyList.h"
#include "registers/railway/view/infra/InfraUsekyShowInMap.h"
#include "registers/railway/view/infra/TrateEd.h"

namespace {

using Z = EZyrResize;

std::vector<CZyrControlDecl> Controls()
{
    return {
        {.id = kIdeTrate,
         .field = QelField<QE::IdeTrate>,
         .column = "IdeTrate",
         .label = "Číslo:",
         .required = kCapIdeTrate},
        {.id = kTridaTrate, .field = QelField<QF::TridaTrate>, .column = "TridaTrate", .label = "Třída:"},
        {.id = kTypTrate, .field = QelField<QF::TypTrate>, .column = "TypTrate", .label = "Typ:", .row = kTridaTrate},
        {.id = kRozchodTrate, .field = QelField<QF::RozchodTrate>, .column = "RozchodTrate", .label = "Rozchod:"},
        {.id = kNazTrate,
         .field = QelField<QE::NazTrate>,
         .column = "NazTrate",
         .label = "Název:",
         .required = kCapNazTrate,
         .resize = Z::Right},
        {.id = kUsekyListVice, .field = ZyrCommandButtonField, .label = "O úseku více", .resize = Z::RightMove},
        {.id = kNovyUsekList,
         .field = ZyrCommandButtonField,
         .label = "Nový úsek",
         .row = kUsekyListVice,
         .resize = Z::RightMove},
        {.id = kCmdShowInMap,
         .field = ZyrCommandButtonField,
         .label = "Zobrazit v mapě",
         .row = kUsekyListVice,
         .resize = Z::RightMove},
        {.id = kUsekyList, .field = ZyrListPlaceField, .resize = Z::BottomRight},
    };
}

} // namespace

CInfraTrateForm::CInfraTrateForm()
    : CEntityForm({
          .templateId = kTplInfraTrateForm,
          .newTemplateId = kTplInfraTrateFormAdd,
          .focusId = kIdeTrate,
          .controls = Controls(),
      })
{
}

bool CInfraTrateForm::PrepareRecord(CRsInfraTrate& line)
{
    line.Initialize();
    // The record is initialized on each call, but the child recordset and the list are made only
    // on the first. Without this test a repeated call would add a second list to the same place in
    // the form.
    if (m_pSectionsList)
        return true;
    // The child recordset is handed over to the line, so the pointer kept here is only borrowed
    // for the list below.
    auto* sections = line.AddChild(QStringLiteral("nInfraTrate"), QStringLiteral("Useky_nInfraTrate_Mf"),
                                   std::make_unique<CRsInfraUseky>(line.GetDatabase()));
    m_pSectionsList = new CInfraUsekyListCtrl(sections);
    // The sections have more columns than the form is wide.
    m_pSectionsList->TakeFormWidth();
    // kUsekyList is the list place declared among the controls; the two ids have to match for the
    // list to find its position.
    AddDetailList(m_pSectionsList)->EmbedInForm(kUsekyList);
    return true;
}

bool CInfraTrateForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // The list holds the template ids of the section forms, so the command goes there instead of a
    // form being opened from here.
    case kUsekyListVice:
        return ZyrSendCommand(m_pSectionsList, kCmdDetail);
    case kNovyUsekList:
        return ZyrSendCommand(m_pSectionsList, kCmdNew);
    // The command counts as handled even with no recordset, so it does not go on to the base
    // class. The test comes first because Record() is read for the line's key.
    case kCmdShowInMap:
        if (GetRecordset())
            QelShowFormInfraUsekyInMap(*this, Record().m_nInfraTrate, kQelSectionsOfLine);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
