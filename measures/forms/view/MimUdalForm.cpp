/*
 * Edits the solution of an event and opens the views that belong to it. PrepareRecord narrows the
 * recordset by event kind and, if the context names one, by key; ValidateRecord carries the kind
 * chosen on the form back to the recordset before a save. The command buttons take two paths: four
 * of them go through this class's OpenDocument, which sets the whole event context first, while
 * the two task lists set only measure and solver and call the base directly. IsRealEvent is the
 * single source of the event kind for validation, context and choice of tree.
 */
#include "measures/forms/view/MimUdalForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "measures/RsAnUzly.h"
#include "measures/forms/view/EventContext.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/ResCb.h"

namespace {

using L = EZyrControlLink;

// The plan writer sets the time of the last update; it is shown only.
QWidget* ReadOnlyDateField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditDate(declaration.column);
    edit->SetEditable(false);
    return edit;
}

// The limit is a span counted from the start of the event, so negative input is refused.
QWidget* TaskTimeField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditTime(declaration.column);
    edit->SetAllowNegative(false);
    return edit;
}

} // namespace

// The solver field is declared as a dependent follower of the organisation field, so the
// organisation has to stay ahead of it in the list. Of the two radio buttons only the first names
// the column KodReseni; the second shares its row and has no column of its own.
CMimUdalForm::CMimUdalForm()
    : CEntityForm({
          .templateId = kTplMimUdalForm,
          .newTemplateId = kCmdInsertEvent,
          .focusId = kNazAnPrj,
          .controls =
              {
                  {.id = kNazOrg,
                   .field = QelField<QS::NazOrgRes>,
                   .column = "Org.NazOrg",
                   .label = "Název organizace řešící mimořádnou událost:",
                   .required = kCapNazOrgRes,
                   .resize = EZyrResize::Right},
                  {.id = kNazRes,
                   .field = QelField<QS::NazRes>,
                   .column = "Res.NazRes",
                   .label = "Název řešitele mimořádné události:",
                   .required = kCapNazRes,
                   .follows = kNazOrg,
                   .link = L::Dependent,
                   .resize = EZyrResize::Right},
                  {.id = kNazAnPrj,
                   .field = ZyrEditField,
                   .column = "NazAnPrj",
                   .label = "Název řešení události:",
                   .required = kCapNazUdalosti,
                   .resize = EZyrResize::Right},
                  {.id = kIdeAnPrj,
                   .field = ZyrEditField,
                   .column = "IdeAnPrj",
                   .label = "Ident. řešení události:",
                   .required = kCapIdeUdalosti},
                  {.id = kPoznAnPrj,
                   .field = ZyrEditField,
                   .column = "PoznAnPrj",
                   .label = "Poznámka k opatření:",
                   .resize = EZyrResize::Right},
                  {.id = kSimulovana,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .column = "KodReseni",
                   .label = "Simulovaná mimořádná událost"},
                  {.id = kSkutecna,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .label = "Skutečná mimořádná událost",
                   .row = kSimulovana},
                  {.id = kJeAutAkt,
                   .field = ZyrCheckField,
                   .column = "JeAutAkt",
                   .label = "Automatická aktualizace opatření ?"},
                  {.id = kDatPoslAkt,
                   .field = ReadOnlyDateField,
                   .column = "DatPoslAkt",
                   .label = "Poslední aktualizace opatření:"},
                  {.id = kJePrenUkol,
                   .field = ZyrCheckField,
                   .column = "JePrenUkol",
                   .label = "Vzdálený přenos úkolů ?",
                   .row = kJeAutAkt},
                  {.id = kCasUkolMax,
                   .field = TaskTimeField,
                   .column = "CasUkolMax",
                   .label = "Zasílat úkoly, které mají čas začátku od zahájení maxim.:"},
                  {.id = kZaslaneUkoly, .field = ZyrCommandButtonField, .label = "Zaslané úkoly"},
                  {.id = kPrijataPlneni,
                   .field = ZyrCommandButtonField,
                   .label = "Přijatá plnění úkolů",
                   .row = kZaslaneUkoly},
                  {.id = kOpatreni, .field = ZyrCommandButtonField, .label = "Opatření", .row = kZaslaneUkoly},
                  {.id = kStavAHlaseni,
                   .field = ZyrCommandButtonField,
                   .label = "Stav a hlášení",
                   .row = kZaslaneUkoly},
                  {.id = kEvidence, .field = ZyrCommandButtonField, .label = "Evidence", .row = kZaslaneUkoly},
                  {.id = kDokument, .field = ZyrCommandButtonField, .label = "Dokument", .row = kZaslaneUkoly},
              },
      })
{
    // The solver combo needs the organisation combo itself, not just the declared link. This runs
    // in the body because both controls come from the declaration handed to the base. If the
    // organisation control is of another type, the pointer is set to null.
    if (auto* solver = dynamic_cast<CNazResCb*>(GetControl(kNazRes)))
        solver->m_pOrgCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrg));
}

bool CMimUdalForm::PrepareRecord(CRsOpaKp& solution)
{
    // An open recordset keeps its lookups and filters; they are set only before the first opening.
    if (solution.IsOpen())
        return true;
    solution.Initialize();
    // Lookups are marked as used before the unused ones are removed; a lookup missing from this
    // list would be dropped and its fields on the form would have no source. The organisation is
    // reached through the solver, so both are listed.
    QelUseLookups({solution.m_pRes, solution.m_pRes->m_pOrg, solution.m_pAnUzlyOd, solution.m_pAnUzlyDo});
    solution.RemoveUnusedLookups();
    // Rows of the event kind the opener named; a solution named by its key is found whatever its kind.
    solution.SetSolutionCode(m_context.EventKind == CRsAnPrj::kRealEvent ? CRsAnPrj::kRealEvent
                                                                         : CRsAnPrj::kSimulatedEvent);
    // A context key of 0 or the pseudo-null sets no key filter, which leaves the rows of the
    // chosen kind. The recordset is prepared here but not opened.
    if (m_context.CurAnPrj > 0 && ZyrIsSetKey(m_context.CurAnPrj))
        solution.SetKeyFilter(m_context.CurAnPrj);
    return true;
}

bool CMimUdalForm::ValidateRecord()
{
    // The base checks come first; if they fail, the recordset keeps its former solution code.
    if (!CEntityForm::ValidateRecord())
        return false;
    // The save writes the solution code that the recordset's kind gives.
    Record().SetSolutionCode(IsRealEvent() ? CRsAnPrj::kRealEvent : CRsAnPrj::kSimulatedEvent);
    return true;
}

bool CMimUdalForm::IsRealEvent() const
{
    // Without a recordset the answer is false, so the event counts as simulated.
    return GetRecordset() && Record().m_nKodReseni == CRsAnPrj::kRealEvent;
}

void CMimUdalForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    CQelParamCreate own;
    // The request built here lives on the stack and is valid only until this method returns. It is
    // a CQelParamCreate, so QelSetEventContext can mark it with the event kind; it also names this
    // view and its frame as the caller.
    if (!pParam) {
        own.m_pCallerFrame = GetParentFrame();
        own.m_pCallerView = this;
        pParam = &own;
    }
    // The context is set before the base opens the document, because the view being opened takes
    // its measure and solver from there.
    if (GetRecordset())
        QelSetEventContext(Record().GetDatabase(), Record().m_nAnPrj, Record().m_nRes, IsRealEvent(), pParam);
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

bool CMimUdalForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kOpatreni:
    case kStavAHlaseni:
    case kEvidence:
    case kDokument: {
        // A refused save still returns true: the command counts as handled, and no view opens over
        // unsaved edits.
        if (!GetRecordset() || !SaveIfEditing())
            return true;
        // The order must match the index computed below. For example, kEvidence gives 2 and so the
        // evidence form, and kDokument falls through to 3. Only the measure tree depends on the
        // event kind.
        const int opened[] = {IsRealEvent() ? kTplOpaUdalSkuTree : kTplOpaUdalSimTree, kTplUdalForm, kTplEvidUdalForm,
                              kTplKpObjTreeRes};
        const int index = nId == kOpatreni ? 0 : nId == kStavAHlaseni ? 1 : nId == kEvidence ? 2 : 3;
        // The null request makes OpenDocument build its own and set the event context.
        OpenDocument(opened[index], nullptr);
        return true;
    }
    case kZaslaneUkoly:
    case kPrijataPlneni:
        // The dispatcher lists read only the measure and the solver of the context.
        if (GetRecordset() && ZyrIsSetKey(Record().m_nAnPrj) && Record().m_nAnPrj > 0) {
            if (CQelParam* param = QelGetParam()) {
                param->SetCurAnPrj(Record().m_nAnPrj);
                // An unset solver is written as 0, so that the solver of an earlier view does not
                // stay in the context.
                param->SetCurRes(ZyrIsSetKey(Record().m_nRes) ? Record().m_nRes : 0);
            }
            // Calls the base version on purpose: this class's override would also clear the
            // processor and set the event kind.
            CEntityForm::OpenDocument(nId == kZaslaneUkoly ? kTplVzdUkolZasList : kTplVzdUkolPriList, nullptr);
        }
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
