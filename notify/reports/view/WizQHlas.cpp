/*
 * Declares two search pages over situation reports, one for reports and one that goes down to
 * their parts and parameters, and turns what is entered there into an SQL filter. HlasDecl builds
 * both page declarations from a common set of controls. BuildQueryCondition lets the base work
 * first and then appends the terms made by small helpers, which give an empty string for an empty
 * field. A picker button runs the other way: OnCommand opens a list narrowed by a filter, and
 * ExchangeSingleControl puts the picked row's value into the edit.
 */
#include "notify/reports/view/WizQHlas.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/util/ZyrDateTime.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/ResCb.h"

#include <QRadioButton>

namespace {

using F = EWizQForm;

// The button is made without a parent, so the caller has to place it on the page. Qt makes radio
// buttons exclude each other only among children of one parent, which the two event kinds rely on.
QWidget* RadioField(const CZyrControlDecl& declaration)
{
    return new QRadioButton(declaration.label);
}

// The defaults give a plain text edit with no column; the number and time edits pass a field
// factory and a column together.
CZyrControlDecl Edit(int id, const char* label, CZyrFieldFactory field = ZyrEditField, const char* column = "")
{
    return {.id = id, .field = field, .column = column, .label = label};
}

// The id doubles as the command: the same value stands in the picker entry and in the cases of
// OnCommand and ExchangeSingleControl.
CZyrControlDecl Button(int id)
{
    return {.id = id, .field = QelPushButtonField, .label = "..."};
}

// The flag selects the dialog, the subtitle and the result list, and adds the part and parameter
// controls at the end; everything else is common to both pages.
SWizQPageDecl HlasDecl(bool withParts)
{
    SWizQPageDecl decl{
        .dialogId = withParts ? 8700 : 8701,
        .subtitleId = withParts ? 3298 : 3299,
        .controls = {{.id = kEventKind, .field = RadioField, .label = "Simulovaná mimořádná událost"},
                     {.id = kReal, .field = RadioField, .label = "Skutečná mimořádná událost"},
                     CWizQPage::NodeControl(),
                     {.id = kNazOrgRes,
                      .field = QelField<QS::NazOrgRes>,
                      .column = "NazOrg",
                      .label = "Název organizace řeš.:",
                      .follows = kNodeControl,
                      .link = EZyrControlLink::Linked},
                     {.id = kNazRes,
                      .field = QelField<QS::NazRes>,
                      .column = "NazRes",
                      .label = "Název řešitele:",
                      .follows = kNazOrgRes,
                      .link = EZyrControlLink::Linked},
                     Edit(kNazUdalosti, "Název řeš. události:"),
                     Edit(kIdeUdalosti, "Ident. řeš. události:"),
                     Edit(kIdeEvidUdalWizQHlas, "Evid.č.kriz.sit.:"),
                     Edit(kPorHlas, "Č. hláš.:", ZyrLongField, "PorHlas"),
                     Button(kPickPorHlas),
                     Edit(kDatSitOd, "Datum a čas situace od:", ZyrDateTimeField, "DatSit"),
                     Button(kPickDatSitOd),
                     Edit(kDatSitDo, "Datum a čas situace do:", ZyrDateTimeField, "DatSit"),
                     Button(kPickDatSitDo),
                     Edit(kIdeHlas, "Ident. situační šabl.:"),
                     Button(kPickIdeHlas)},
        // The lower and the upper time each have a report buffer of their own.
        .buffers = {CWizQPage::NodeBuffer(),
                    {.create = QelListOf<CRsOrg>, .controls = {kNazOrgRes}, .nodeOwned = false},
                    {.create = QelListOf<CRsRes>, .controls = {kNazRes}, .nodeOwned = false},
                    {.create = QelListOf<CRsHlas>, .controls = {kDatSitOd}, .nodeOwned = false},
                    {.create = QelListOf<CRsHlas>, .controls = {kDatSitDo}, .nodeOwned = false}},
        .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Hlas.nUzlu = "},
                     {.control = kNazOrgRes, .form = F::Exact, .column = "OrgRes.NazOrg"},
                     {.control = kNazRes, .form = F::Exact, .column = "Res.NazRes"},
                     {.control = kNazUdalosti, .form = F::Contains, .column = "NazAnPrj"},
                     {.control = kIdeUdalosti, .form = F::PrefixTyped, .column = "IdeAnPrj"}},
        .pickers = {{.command = kPickIdeHlas,
                     .templateId = kTplHlasSablList,
                     .edit = kIdeHlas,
                     .copies = {{kIdeHlas, "IdeHlas"}}},
                    {.command = kPickPorHlas,
                     .templateId = kTplHlasSitList,
                     .edit = kPorHlas,
                     .copies = {{kPorHlas, "PorHlas"}}},
                    {.command = kPickDatSitOd,
                     .templateId = kTplHlasSitList,
                     .edit = kDatSitOd,
                     .copies = {{kDatSitOd, "DatSit"}}},
                    {.command = kPickDatSitDo,
                     .templateId = kTplHlasSitList,
                     .edit = kDatSitDo,
                     .copies = {{kDatSitDo, "DatSit"}}}},
        .listTemplate = withParts ? kTplHlasParList : kTplHlasSitList,
    };
    // These controls exist on one page only, so code shared by both pages must look them up before
    // using them. No criteria are added for them here; BuildQueryCondition appends their terms
    // itself.
    if (withParts) {
        decl.controls.push_back(Edit(kPorHlasCast, "Č. části hláš.:", ZyrLongField, "PorHlasCast"));
        decl.controls.push_back(Edit(kNazSitPar, "Název situač. parametru:"));
        decl.controls.push_back(Button(kPickNazSitPar));
        decl.pickers.push_back({.command = kPickNazSitPar,
                                .templateId = kTplSitParList,
                                .edit = kNazSitPar,
                                .copies = {{kNazSitPar, "NazSitPar"}}});
    }
    return decl;
}

// Both declarations are built once, during static initialisation, and the page constructors refer
// to them. A page must therefore not be constructed by a static initialiser of another source
// file, where the order is not fixed.
const SWizQPageDecl kHlasSit = HlasDecl(false);
const SWizQPageDecl kHlasPar = HlasDecl(true);

} // namespace

CWizQHlas::CWizQHlas(const SWizQPageDecl& decl) : CWizQPage(decl)
{
    // The simulated events are searched until the user chooses otherwise.
    if (auto* simulated = qobject_cast<QRadioButton*>(ZyrFindControl(this, kEventKind)))
        simulated->setChecked(true);
}

void CWizQHlas::ClearPage()
{
    // Clearing comes first, so that it cannot undo the choice of the simulated events made after
    // it. The call names CZyrPropertyPageEx directly and so bypasses CWizQPage.
    CZyrPropertyPageEx::ClearPage();
    if (auto* simulated = qobject_cast<QRadioButton*>(ZyrFindControl(this, kEventKind)))
        simulated->setChecked(true);
}

bool CWizQHlas::OnInitDialog()
{
    // The solver combo gets its organisation combo before the base initialises the page, so the
    // link already stands while the base does its work.
    auto* org = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kNazOrgRes));
    if (auto* solver = dynamic_cast<CNazResCb*>(ZyrFindControl(this, kNazRes)))
        solver->m_pOrgCombo = org;
    return CWizQPage::OnInitDialog();
}

QString CWizQHlas::KindTerm() const
{
    // Simulated events have code 0 and real ones code 1, so choosing the second button gives
    // "KodReseni = 1".
    for (const auto& [id, code] : {std::pair{kEventKind, 0}, std::pair{kReal, 1}}) {
        const auto* button = qobject_cast<const QRadioButton*>(ZyrFindControl(this, id));
        if (button && button->isChecked())
            return QStringLiteral("KodReseni = %1").arg(code);
    }
    return QString();
}

QString CWizQHlas::TimeTerm(int nCtrlId, const char* op) const
{
    // The time itself comes from the control's report buffer, and the text only tells whether the
    // edit is empty. An emptied edit thus gives no term even if its buffer still holds a time. The
    // buffer has to be up to date with the screen before the call.
    const auto* report = dynamic_cast<const CRsHlas*>(BufferOf(nCtrlId));
    const auto* edit = qobject_cast<const QLineEdit*>(ZyrFindControl(this, nCtrlId));
    if (!report || !edit || edit->text().trimmed().isEmpty() || report->m_DatSit.IsNullDate())
        return QString();
    return QStringLiteral("DatSit ") + QLatin1String(op) + QLatin1Char(' ') + report->m_DatSit.GetSqlTimestamp();
}

QString CWizQHlas::NumberTerm(const char* column, int nCtrlId) const
{
    // Text that is not wholly a number sets no condition: " 12 " for PorHlas gives "PorHlas = 12",
    // while "12a" gives an empty string. A typed 0 is a number and does give a term.
    bool number = false;
    const long value = GetValue(nCtrlId).trimmed().toLong(&number);
    return number ? QLatin1String(column) + QStringLiteral(" = ") + QString::number(value) : QString();
}

QString CWizQHlas::TextTerm(EWizQForm form, const char* column, int nCtrlId) const
{
    // Text of blanks alone counts as empty and does not restrict the search.
    const QString value = GetValue(nCtrlId).trimmed();
    return value.isEmpty() ? QString() : CWizQTerms::Term(form, column, value);
}

void CWizQHlas::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // The base deals with the node and its own conditions first. The filter below is a reference
    // into the parameter, so each Append changes the caller's object directly, and an empty term
    // is handed over as it is.
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    QString& filter = pParam->m_strFilter;
    CWizQTerms::Append(filter, KindTerm());
    CWizQTerms::Append(filter, NumberTerm("PorHlas", kPorHlas));
    CWizQTerms::Append(filter, TimeTerm(kDatSitOd, ">="));
    CWizQTerms::Append(filter, TimeTerm(kDatSitDo, "<="));
    CWizQTerms::Append(filter, TextTerm(F::Exact, "IdeEvidUdal", kIdeEvidUdalWizQHlas));
    // Only the page with parts has this control; on the other page the term is left out
    // altogether.
    if (ZyrFindControl(this, kPorHlasCast))
        CWizQTerms::Append(filter, NumberTerm("PorHlasCast", kPorHlasCast));
    CWizQTerms::Append(filter, TextTerm(F::Exact, "IdeHlas", kIdeHlas));
    if (ZyrFindControl(this, kNazSitPar))
        CWizQTerms::Append(filter, TextTerm(F::Contains, "NazSitPar", kNazSitPar));
}

void CWizQHlas::OpenPicker(int nCommand, int nTemplateId, const QString& filter, const QString& sort)
{
    // The lists keep their own node scope: no all-nodes flag.
    CQelParamCreate param;
    // The picker's command travels with the request; the same id is the case under which
    // ExchangeSingleControl takes the picked row.
    param.m_nCallerControlId = nCommand;
    OpenTemplate(nTemplateId, nCommand, nullptr, filter, sort, &param);
}

bool CWizQHlas::OnCommand(int nId, qintptr argument)
{
    // Without a parameter context the node is 0, and the filter then reads "Hlas.nUzlu = 0".
    CQelParam* context = QelGetParam();
    const QString ownNode = QString::number(context ? context->GetOwnNode() : 0);
    switch (nId) {
    case kPickIdeHlas:
        // The own node's templates, whatever node the page shows.
        OpenPicker(nId, kTplHlasSablList, QStringLiteral("Hlas.nUzlu = ") + ownNode, QStringLiteral("Hlas.NazHlas"));
        return true;
    case kPickNazSitPar:
        OpenPicker(nId, kTplSitParList, QStringLiteral("SitPar.nUzlu = ") + ownNode,
                   QStringLiteral("SitPar.NazSitPar"));
        return true;
    case kPickPorHlas:
    case kPickDatSitOd:
    case kPickDatSitDo: {
        // The screen goes into the buffers first, because TimeTerm reads the time from a buffer
        // and not from the text.
        UpdateData(true);
        QString filter;
        if (nId == kPickPorHlas) {
            // The number field's own condition: the typed digits begin the number.
            CWizQTerms::Append(filter, TextTerm(F::PrefixUpper, "PorHlas", kPorHlas));
            CWizQTerms::Append(filter, KindTerm());
        } else {
            // Both bounds narrow both time pickers. With a lower time entered, the list for the
            // upper one starts at that time; a bound already filled also limits its own next pick.
            // The typed report number is ignored here.
            CWizQTerms::Append(filter, KindTerm());
            CWizQTerms::Append(filter, TimeTerm(kDatSitOd, ">="));
            CWizQTerms::Append(filter, TimeTerm(kDatSitDo, "<="));
        }
        // Unlike the template and parameter lists, which keep to the own node, this one follows
        // the node chosen on the page.
        CWizQTerms::Append(filter, CWizQTerms::KeyTerm(QStringLiteral("Hlas.nUzlu = "), GetChosenKey(kNodeControl)));
        OpenPicker(nId, kTplHlasSitList, filter,
                   nId == kPickPorHlas ? QStringLiteral("Hlas.PorHlas, Hlas.NazHlas")
                                       : QStringLiteral("Hlas.DatSit, Hlas.PorHlas, Hlas.NazHlas"));
        return true;
    }
    default:
        return CWizQPage::OnCommand(nId, argument);
    }
}

bool CWizQHlas::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    // Only the way from a picked row to the page is handled here; saving is left to the base.
    if (bSave)
        return CWizQPage::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    // A null row or one of another type makes the cast null. The picker cases then leave the edit
    // unchanged but still report the command as handled.
    const auto* report = dynamic_cast<const CRsHlas*>(pSet);
    const auto* parameter = dynamic_cast<const CRsSitPar*>(pSet);
    switch (nCtrlId) {
    case kPickIdeHlas:
        if (report)
            SetValue(kIdeHlas, report->m_strIdeHlas);
        return true;
    case kPickPorHlas:
        if (report)
            SetValue(kPorHlas, QString::number(report->m_nPorHlas));
        return true;
    case kPickDatSitOd:
    case kPickDatSitDo:
        if (report)
            SetValue(nCtrlId == kPickDatSitOd ? kDatSitOd : kDatSitDo, report->m_DatSit.Format());
        return true;
    case kPickNazSitPar:
        if (parameter)
            SetValue(kNazSitPar, parameter->m_strNazSitPar);
        return true;
    default:
        return CWizQPage::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    }
}

CWizQHlasSit::CWizQHlasSit() : CWizQHlas(kHlasSit) {}
CWizQHlasPar::CWizQHlasPar() : CWizQHlas(kHlasPar) {}

void QelRegisterNotifySearchPages()
{
    // Each query id is tied to the factory of its page, so this has to run before the search sheet
    // is asked for either id.
    CWizQOpen::RegisterPage(kQryHlasSit, WizQPageOf<CWizQHlasSit>);
    CWizQOpen::RegisterPage(kQryHlasPar, WizQPageOf<CWizQHlasPar>);
}
