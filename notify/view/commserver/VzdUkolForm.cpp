/*
 * Shows one remote task in a form laid out for its kind and leads from it to the related records.
 * The constructor picks the layout by the received flag, PrepareRecord prepares the lookups whose
 * columns the controls name, OnInitialUpdate locks the fields and OnRecordShown fills in the
 * computed texts. Button commands arrive in OnCommand, and their handlers depend on Task, which
 * returns null unless the form stands on a record with a key. Opening the task or the event also
 * needs the measure's key, for which MeasureKey may query the record again.
 */
#include "notify/view/commserver/VzdUkolForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/commserver/ComputedTexts.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelMultiLineEdit.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// This must match the prefix in the ZdrojeMob.NazAnZdroje column below. The alias keeps the mobile
// resource apart from AnZdroje, the force, which is read through the same recordset class.
constexpr auto kMobileAlias = "ZdrojeMob";

QWidget* ReadOnlyTextField(const CZyrControlDecl& declaration)
{
    auto* edit = new CQelMultiLineEdit(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// A key counts only when it is positive and set, so 0 and the pseudo-null value both mean that
// there is no record to open.
bool HasKey(long key)
{
    return key > 0 && ZyrIsSetKey(key);
}

// The form of either kind; the received kind shows the sent task's identifier where the sent kind shows the
// sending time, adds the fulfilment and the last update, and names the contacts as where the answer came from.
CZyrFormDecl Declaration(bool received)
{
    std::vector<CZyrControlDecl> rows;
    if (received) {
        rows.insert(
            rows.end(),
            {
                {.id = kIdeVzdUkol, .field = ZyrReadOnlyField, .column = "IdeVzdUkol", .label = "Přijatý úkol:"},
                {.id = kNazKodZasl,
                 .field = ZyrReadOnlyField,
                 .column = "varNazKodZasl",
                 .label = "Stav přij.:",
                 .row = kIdeVzdUkol},
                {.id = kDatZasl,
                 .field = ZyrReadOnlyField,
                 .column = "IdeZaslUkol",
                 .label = "Zaslaný úkol:",
                 .resize = EZyrResize::RightMove},
                {.id = kKodStavu,
                 .field = ZyrReadOnlyField,
                 .column = "varNazKodStavu",
                 .label = "Plnění:",
                 .row = kDatZasl,
                 .resize = EZyrResize::RightMove},
                {.id = kDatObdrz,
                 .field = ZyrDateTimeField,
                 .column = "DatObdrz",
                 .label = "Obdrženo zdrojem:",
                 .resize = EZyrResize::RightMove},
                {.id = kDatAktual,
                 .field = ZyrDateTimeField,
                 .column = "DatAktual",
                 .label = "Aktualizováno zdrojem:",
                 .row = kDatObdrz,
                 .resize = EZyrResize::RightMove},
            });
    } else {
        // This kind has no kKodStavu control, which is why OnRecordShown passes the fulfilment
        // text only for the received kind.
        rows.insert(
            rows.end(),
            {
                {.id = kIdeVzdUkol, .field = ZyrReadOnlyField, .column = "IdeVzdUkol", .label = "Zaslaný úkol:"},
                {.id = kNazKodZasl, .field = ZyrReadOnlyField, .column = "varNazKodZasl", .row = kIdeVzdUkol},
                {.id = kDatZasl,
                 .field = ZyrDateTimeField,
                 .column = "DatZasl",
                 .label = "Zasláno:",
                 .resize = EZyrResize::RightMove},
                {.id = kDatObdrz,
                 .field = ZyrDateTimeField,
                 .column = "DatObdrz",
                 .label = "Obdrženo:",
                 .row = kDatZasl,
                 .resize = EZyrResize::RightMove},
            });
    }
    // These rows follow the leading ones in both kinds. A column with a prefix such as AnHrany,
    // AnZdroje or AnPrj is read from a lookup that PrepareRecord marks as used, so a new prefix
    // here needs its lookup there.
    rows.insert(
        rows.end(),
        {
            {.id = kIdeAnHrany, .field = ZyrReadOnlyField, .column = "AnHrany.IdeAnHrany", .label = "Ident. úkolu:"},
            {.id = kDatZac,
             .field = ZyrDateTimeField,
             .column = "DatZac",
             .label = "Zač./trvání:",
             .resize = EZyrResize::RightMove},
            {.id = kCasAkt,
             .field = ZyrReadOnlyField,
             .column = "varCasAkt",
             .row = kDatZac,
             .resize = EZyrResize::RightMove},
            {.id = kUkolVice,
             .field = ZyrCommandButtonField,
             .label = "O úkolu více ... ",
             .row = kDatZac,
             .resize = EZyrResize::RightMove},
            {.id = kTextUkol,
             .field = ReadOnlyTextField,
             .column = "TextUkol",
             .label = "Text úkolu:",
             .resize = EZyrResize::Right},
            {.id = kIdeSily, .field = ZyrReadOnlyField, .column = "AnZdroje.IdeAnZdroje", .label = "Zdroj síly:"},
            {.id = kNazSilyZdr,
             .field = ZyrReadOnlyField,
             .column = "AnZdroje.NazAnZdroje",
             .row = kIdeSily,
             .resize = EZyrResize::Right},
            {.id = kZdrojSilyVice,
             .field = ZyrCommandButtonField,
             .label = "O zdroji více ... ",
             .row = kIdeSily,
             .resize = EZyrResize::RightMove},
            {.id = kNazAnPrj,
             .field = ZyrReadOnlyField,
             .column = "AnPrj.NazAnPrj",
             .label = "Událost:",
             .resize = EZyrResize::Right},
            {.id = kIdeAnPrj,
             .field = ZyrReadOnlyField,
             .column = "AnPrj.IdeAnPrj",
             .row = kNazAnPrj,
             .resize = EZyrResize::RightMove},
            {.id = kCmdAnPrjVice,
             .field = ZyrCommandButtonField,
             .label = "O události více ...",
             .row = kNazAnPrj,
             .resize = EZyrResize::RightMove},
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
            {.id = kKodMobEmail,
             .field = ZyrReadOnlyField,
             .column = "KodMobEmail",
             .label = received ? "Z emailu:" : "Na email:",
             .resize = EZyrResize::Right},
            {.id = kKodMobSpoje,
             .field = ZyrReadOnlyField,
             .column = "KodMobSpoje",
             .label = received ? "Z mobilu:" : "Na mobil:",
             .row = kKodMobEmail,
             .resize = EZyrResize::RightMove},
            {.id = kNazAnZdroje,
             .field = ZyrReadOnlyField,
             .column = "ZdrojeMob.NazAnZdroje",
             .label = received ? "Od mobilního zdroje:" : "Mobilnímu zdroji:",
             .resize = EZyrResize::Right},
            {.id = kMobilVice,
             .field = ZyrCommandButtonField,
             .label = "O mobilním zdroji více ... ",
             .row = kNazAnZdroje,
             .resize = EZyrResize::RightMove},
        });
    return {.templateId = received ? kTplVzdUkolPriForm : kTplVzdUkolZasForm,
            .focusId = kIdeVzdUkol,
            .controls = std::move(rows)};
}

} // namespace

CVzdUkolForm::CVzdUkolForm(bool received) : CEntityForm(Declaration(received)), m_bReceived(received)
{
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CVzdUkolForm::PrepareRecord(CRsVzdUkol& task)
{
    task.Initialize();
    // The lookups are dereferenced without a test, here and in the list below, so the record must
    // already have them at this point.
    CRsAnHranyPoz& requirement = *task.m_pAnHranyPoz;
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             &requirement, requirement.m_pAnHrany.get(), requirement.m_pAnZdroje.get(), task.m_pUdal.get(),
             task.m_pUdal->m_pAnPrj.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // The mobile resource is known by its GUID; a reopened document attaches it once.
    if (!m_pMobile) {
        // The unique_ptr hands the resource over to the record, and the form keeps just a plain
        // pointer. The form must therefore not delete it, and the pointer is good only while the
        // record lives. A non-null pointer also marks the lookup as already attached.
        m_pMobile = task.AddTextLookup(&task.m_gAnZdrojeMob, QStringLiteral("gAnZdrojeMob"),
                                       std::make_unique<CRsAnZdroje>(task.GetDatabase()));
        // The form needs only the resource's own name and key, so its further lookups are left
        // out.
        m_pMobile->InitializeWithoutLookups();
        m_pMobile->SetSourceName(QLatin1String(kMobileAlias));
        m_pMobile->SetUsed();
    }
    return true;
}

void CVzdUkolForm::OnInitialUpdate()
{
    CEntityForm::OnInitialUpdate();
    // Everything here is the server's: nothing can be typed or chosen.
    for (auto* edit : findChildren<QLineEdit*>())
        edit->setReadOnly(true);
    // The search covers nested widgets too, but finds only those that exist at this moment. A
    // field created later would have to be made read-only by itself.
    for (auto* text : findChildren<QPlainTextEdit*>())
        text->setReadOnly(true);
    // Qt radio buttons have no read-only state, so they are disabled instead.
    for (const int id : {kSimulovana, kSkutecna}) {
        if (QWidget* radio = GetControl(id))
            radio->setEnabled(false);
    }
}

void CVzdUkolForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // The task is fetched once, so that the three texts and the flag all describe the same state.
    CRsVzdUkol* task = Task();
    const bool shown = task != nullptr;
    // Every entry needs a valid address even when there is no task; the static string supplies one
    // without touching a null task.
    static const QString kEmpty;
    NotifyShowComputedTexts(*this,
                            {{kNazKodZasl, shown ? &task->m_varNazKodZasl : &kEmpty},
                             {kCasAkt, shown ? &task->m_varCasAkt : &kEmpty},
                             {kKodStavu, shown && m_bReceived ? &task->m_varNazKodStavu : &kEmpty}},
                            shown);
}

CRsVzdUkol* CVzdUkolForm::Task() const
{
    // Record() returns a reference and cannot express absence, so the recordset is tested before
    // it is called.
    if (!GetRecordset())
        return nullptr;
    CRsVzdUkol& task = Record();
    // The tests run from the outside in: the recordset must be open before its end is asked for,
    // and must stand on a row before the key means anything.
    if (!task.IsOpen() || task.IsEOF() || !HasKey(task.m_nVzdUkol))
        return nullptr;
    return &task;
}

long CVzdUkolForm::MeasureKey()
{
    // The lambda walks from the task to the measure afresh on each call, because the requery
    // between the two calls can change the row or leave none. It returns 0 for any missing link
    // and for an unusable key.
    const auto key = [this]() -> long {
        CRsVzdUkol* task = Task();
        if (!task || !task->m_pUdal || !task->m_pUdal->m_pAnPrj)
            return 0;
        const long measure = task->m_pUdal->m_pAnPrj->m_nAnPrj;
        return HasKey(measure) ? measure : 0;
    };
    // Without a task there is nothing to refresh, so no query is spent.
    if (!Task())
        return 0;
    // The event may have arrived since the record was read.
    if (!key())
        Requery(false);
    // If the first look gave 0 and the requery brought a measure with key 57, this returns 57; if
    // nothing arrived it returns 0 and the callers stop.
    return key();
}

void CVzdUkolForm::OpenTask()
{
    // This must come before any reference into the record is taken, since it may requery. A
    // non-zero result also proves that Task() and the lookups down to the measure are not null,
    // which the dereferences below rely on.
    const long measure = MeasureKey();
    if (!measure)
        return;
    CRsVzdUkol& task = *Task();
    const CRsAnPrj& event = *task.m_pUdal->m_pAnPrj;
    if (CQelParam* param = QelGetParam()) {
        // The measure, its processor and its solver are set from the same event and before the
        // template opens, so that the three values belong together when they are read.
        param->SetCurAnPrj(measure);
        param->SetCurZpr(event.m_nZpr);
        param->SetCurRes(event.m_nRes);
    }
    // A missing requirement becomes the pseudo-null key, which HasKey refuses, so one test covers
    // both cases.
    const long taskKey = task.m_pAnHranyPoz ? task.m_pAnHranyPoz->m_nAnHrany : kPseudoNullLong;
    if (!HasKey(taskKey))
        return;
    // The general detail form stays the choice for a kind that is neither 1 nor 0, such as an
    // unset one.
    int templateId = kTplOpaKpUkolFormDetail;
    if (event.m_nKodReseni == 1)
        templateId = kTplOpaKpUkolFormDetailSku;
    else if (event.m_nKodReseni == 0)
        templateId = kTplOpaKpUkolFormDetailSim;
    // For a task key of 42 the condition reads "nAnHrany = 42"; the key is a number, so it needs
    // no quoting.
    OpenTemplate(templateId, QStringLiteral("nAnHrany = ") + QString::number(taskKey), true);
}

void CVzdUkolForm::OpenEvent()
{
    const long measure = MeasureKey();
    if (!measure)
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurAnPrj(measure);
    // Task() is dereferenced without a test because the non-zero measure key above has already
    // shown that the whole chain exists.
    OpenLinkedWithSet(kTplMimUdalForm, kCmdAnPrjVice, Task()->m_pUdal->m_pAnPrj);
}

void CVzdUkolForm::OpenResource(int nTemplateId, int nButton, CRsAnZdroje* pResource)
{
    // The lookup object can exist while no resource was found for it, so its key is tested as well
    // as the pointer.
    if (!Task() || !pResource || !HasKey(pResource->m_nAnZdroje))
        return;
    OpenLinkedInItsNode(nTemplateId, nButton, pResource);
}

bool CVzdUkolForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kUkolVice:
        OpenTask();
        return true;
    case kCmdAnPrjVice:
        OpenEvent();
        return true;
    case kZdrojSilyVice:
        // The force is reached through the requirement, so null is passed when either the task or
        // the requirement is absent; OpenResource then does nothing.
        OpenResource(kTplZdrojeSilyForm, nId,
                     Task() && Task()->m_pAnHranyPoz ? Task()->m_pAnHranyPoz->m_pAnZdroje.get() : nullptr);
        return true;
    case kMobilVice:
        // The pointer is null until PrepareRecord has attached the mobile resource, a case
        // OpenResource also accepts.
        OpenResource(kTplZdrojeMobilForm, nId, m_pMobile);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
