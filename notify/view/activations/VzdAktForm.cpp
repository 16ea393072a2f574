/*
 * Shows one activation together with its code, event and measure, and opens the views that belong
 * to them. PrepareRecord readies the joined recordsets before reading, and OnRecordShown adds the
 * computed texts once a record is on display. A button arrives in OnCommand, which relies on
 * ActivationKey or MeasureKey to tell whether there is anything to open; a 0 from them leaves the
 * command without effect. The message and task lists get no key as an argument: they depend on the
 * current activation or measure in the shared CQelParam, which therefore has to be set before
 * OpenDocument.
 */
#include "notify/view/activations/VzdAktForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/activations/VzdKodEd.h"
#include "notify/view/commserver/ComputedTexts.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelMultiLineEdit.h"

#include <algorithm>

namespace {

// A key counts only when both tests pass. 0 and negative keys fail the first one, so ZyrIsSetKey
// is asked about positive keys alone and can still turn one down as unset.
bool HasKey(long key)
{
    return key > 0 && ZyrIsSetKey(key);
}

} // namespace

// The order of the rows is the order of declaration, and .row puts a control on the line of an
// earlier one: the four list buttons share the line of kPrijateZpravy. The two radios form one
// choice, so only kSimulovana names the column AnPrj.KodReseni. The texts with a "var" column are
// filled by OnRecordShown. Of the fields only kIdeVzdAkt is required.
CVzdAktForm::CVzdAktForm()
    : CEntityForm({
          .templateId = kTplVzdAktForm,
          .focusId = kIdeVzdAkt,
          .controls =
              {
                  {.id = kIdeVzdAkt,
                   .field = QelField<QE::IdeVzdAkt>,
                   .column = "IdeVzdAkt",
                   .label = "Aktivace:",
                   .required = kCapIdeVzdAkt},
                  {.id = kNazKodVzdKod, .field = ZyrReadOnlyField, .column = "varNazKodVzdKod", .label = "Typ:"},
                  {.id = kNazStavVzdAkt,
                   .field = ZyrReadOnlyField,
                   .column = "varNazStavVzdAkt",
                   .label = "Stav aktivace:"},
                  {.id = kJeMistni, .field = ZyrCheckField, .column = "JeMistni", .label = "Místní aktivace ?"},
                  {.id = kVlozeno, .field = ZyrDateTimeField, .column = "w_datins", .label = "Vloženo:"},
                  {.id = kDatAkt, .field = ZyrDateTimeField, .column = "DatAkt", .label = "Aktivováno:"},
                  {.id = kDatPotvrzOde,
                   .field = ZyrDateTimeField,
                   .column = "DatPotvrzOde",
                   .label = "Potvrzení odesláno:"},
                  {.id = kDatPotvrzPri,
                   .field = ZyrDateTimeField,
                   .column = "DatPotvrzPri",
                   .label = "Potvrzení přijato:"},
                  {.id = kIdeVzdKod,
                   .field = QelField<QE::IdeVzdKod>,
                   .column = "VzdKod.IdeVzdKod",
                   .label = "Aktivační kód:"},
                  {.id = kNazVzdKod,
                   .field = QelField<QE::NazVzdKod>,
                   .column = "VzdKod.NazVzdKod",
                   .row = kIdeVzdKod,
                   .resize = EZyrResize::Right},
                  {.id = kBudovaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O aktivačním kódu více ...",
                   .row = kIdeVzdKod,
                   .resize = EZyrResize::RightMove},
                  {.id = kAktivoval,
                   .field = ZyrEditField,
                   .column = "w_osoins",
                   .label = "Aktivoval:",
                   .resize = EZyrResize::Right},
                  {.id = kKodMobSpoje,
                   .field = ZyrEditField,
                   .column = "KodMobSpoje",
                   .row = kAktivoval,
                   .resize = EZyrResize::RightMove},
                  {.id = kTextZpravy,
                   .field = QelMultiLineField,
                   .column = "TextZpravy",
                   .label = "Text vyrozumění:",
                   .resize = EZyrResize::Right},
                  {.id = kNazAnPrj,
                   .field = QelField<QE::NazAnPrj>,
                   .column = "AnPrj.NazAnPrj",
                   .label = "Událost:",
                   .resize = EZyrResize::Right},
                  {.id = kIdeAnPrj,
                   .field = QelField<QE::IdeAnPrj>,
                   .column = "AnPrj.IdeAnPrj",
                   .row = kNazAnPrj,
                   .resize = EZyrResize::RightMove},
                  {.id = kCmdAnPrjVice,
                   .field = ZyrCommandButtonField,
                   .label = "O události více ...",
                   .row = kNazAnPrj,
                   .resize = EZyrResize::RightMove},
                  {.id = kDatZacRes, .field = ZyrDateTimeField, .column = "DatZacRes", .label = "Začátek:"},
                  {.id = kSimulovana,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .column = "AnPrj.KodReseni",
                   .label = "Simulovaná mimořádná událost",
                   .resize = EZyrResize::RightMove},
                  {.id = kSkutecna,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .label = "Skutečná mimořádná událost",
                   .row = kSimulovana,
                   .resize = EZyrResize::RightMove},
                  {.id = kPrijateZpravy, .field = ZyrCommandButtonField, .label = "Přijaté zprávy"},
                  {.id = kZaslaneZpravy,
                   .field = ZyrCommandButtonField,
                   .label = "Zaslané zprávy",
                   .row = kPrijateZpravy},
                  {.id = kZaslaneUkoly,
                   .field = ZyrCommandButtonField,
                   .label = "Zaslané úkoly",
                   .row = kPrijateZpravy},
                  {.id = kPrijataPlneni,
                   .field = ZyrCommandButtonField,
                   .label = "Přijatá plnění úkolů",
                   .row = kPrijateZpravy},
              },
      })
{
    SetRight(CZyrUser::kDispatcher, -1);
}

// The measure hangs on the event and not on the activation, so the event is taken first and the
// measure is reached through it. Both must be prepared, or the AnPrj columns of the form would
// have no recordset ready behind them.
bool CVzdAktForm::PrepareRecord(CRsVzdAkt& activation)
{
    activation.Initialize();
    // The code and the event are shown here and kept in their own forms: a typed value adds no row.
    CRsUdal& event = *activation.m_pUdal;
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{activation.m_pVzdKod.get(), &event, event.m_pAnPrj.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
        // With Find an entry is matched against existing rows. The policy is set after Initialize
        // on each lookup, so that it is the last word on that recordset.
        lookup->SetLookupPolicy(EZyrLookupPolicy::Find);
    }
    return true;
}

// The caption is set before the base class does its initial update, so it is already in place when
// that update runs. A control that is not a CZyrBoundEdit is left as it is.
void CVzdAktForm::OnInitialUpdate()
{
    // The measure's identifier stands beside its name under the label "Událost:", without a label of its own.
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(kIdeAnPrj)))
        edit->SetCaptionId(kCapIdeUdalostiVzd);
    CEntityForm::OnInitialUpdate();
}

// The base class shows the record first and the two computed texts follow. They are handed over as
// pointers to the record's members, together with a flag that is false when no activation with a
// usable key is on display.
void CVzdAktForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    NotifyShowComputedTexts(
        *this, {{kNazKodVzdKod, &Record().m_varNazKodVzdKod}, {kNazStavVzdAkt, &Record().m_varNazStavVzdAkt}},
        ActivationKey() != 0);
}

// Asks for a lookup only for the two fields of the code and the two of the measure, and only when
// something is typed. A filled kNazAnPrj gives true; the same field emptied gives false, as does
// kTextZpravy whatever it holds.
bool CVzdAktForm::NeedsCodeListCheck(int nCtrlId)
{
    constexpr int kLookups[] = {kIdeVzdKod, kNazVzdKod, kNazAnPrj, kIdeAnPrj};
    return std::find(std::begin(kLookups), std::end(kLookups), nCtrlId) != std::end(kLookups) &&
           !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

// The tests run from the outside in: a recordset must exist, be open and stand on a row before
// Record() is read. Callers use the 0 as their single sign that there is no activation to work
// with.
long CVzdAktForm::ActivationKey() const
{
    if (!GetRecordset() || !GetRecordset()->IsOpen() || GetRecordset()->IsEOF())
        return 0;
    const long key = Record().m_nVzdAkt;
    return HasKey(key) ? key : 0;
}

// ActivationKey comes first because it proves that the record can be read; only then are the event
// and its measure followed. The result is also 0 for an activation whose measure key is not set,
// so 0 here does not mean that the form is empty.
long CVzdAktForm::MeasureKey() const
{
    if (!ActivationKey() || !Record().m_pUdal || !Record().m_pUdal->m_pAnPrj)
        return 0;
    const long key = Record().m_pUdal->m_pAnPrj->m_nAnPrj;
    return HasKey(key) ? key : 0;
}

void CVzdAktForm::OpenCode()
{
    if (!ActivationKey() || !Record().m_pVzdKod)
        return;
    // The kind of the code picks the form: kNotification leads to kTplVzdKodVyrForm and kSolution
    // to kTplVzdKodResForm. A code of another kind opens nothing, so a new kind needs its own case
    // here.
    switch (Record().m_pVzdKod->m_nKodVzdKod) {
    case CRsVzdKod::kNotification:
        OpenLinkedWithSet(kTplVzdKodVyrForm, kBudovaVice, Record().m_pVzdKod);
        break;
    case CRsVzdKod::kSolution:
        OpenLinkedWithSet(kTplVzdKodResForm, kBudovaVice, Record().m_pVzdKod);
        break;
    default:
        break;
    }
}

void CVzdAktForm::OpenEvent()
{
    if (!ActivationKey())
        return;
    // The event may have arrived since the record was read.
    if (!MeasureKey())
        Requery(false);
    // The key is asked for again because Requery may have changed the record, or left none. A
    // measure other than 0 also proves that m_pUdal and m_pAnPrj are there for the call below.
    const long measure = MeasureKey();
    if (!measure)
        return;
    // The current measure is set before the form opens. Without a parameter object the form still
    // opens, as it also receives the measure's recordset.
    if (CQelParam* param = QelGetParam())
        param->SetCurAnPrj(measure);
    OpenLinkedWithSet(kTplMimUdalForm, kCmdAnPrjVice, Record().m_pUdal->m_pAnPrj);
}

// A command of this form returns true even when there was nothing to open, so it does not travel
// on to the base class. Only unknown ids go there.
bool CVzdAktForm::OnCommand(int nId, qintptr argument)
{
    CQelParam* param = QelGetParam();
    switch (nId) {
    case kBudovaVice:
        OpenCode();
        return true;
    case kCmdAnPrjVice:
        OpenEvent();
        return true;
    case kPrijateZpravy:
    case kZaslaneZpravy:
        // Both message lists need the activation's key and the parameter object; if either is
        // missing, no list opens, since it would have no current activation to go by. The id then
        // only decides between received and sent messages.
        if (const long key = ActivationKey(); key && param) {
            param->SetCurVzdAkt(key);
            OpenDocument(nId == kPrijateZpravy ? kTplZpravyPriList : kTplZpravyOdeList, nullptr);
        }
        return true;
    case kZaslaneUkoly:
    case kPrijataPlneni:
        // Tasks belong to the measure, so an activation that has a key but no measure yet opens no
        // task list, although its message lists do open.
        if (const long measure = MeasureKey(); measure && param) {
            param->SetCurAnPrj(measure);
            OpenDocument(nId == kZaslaneUkoly ? kTplVzdUkolZasList : kTplVzdUkolPriList, nullptr);
        }
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
