#include "notify/reports/view/WizQHlas.h"

#include "framework/ui/ZyrControls.h"
#include "framework/util/ZyrDateTime.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelCommandIds.h"
#include "product/core/QelParam.h"
#include "product/entity/CodeListForm.h"
#include "product/entity/QelField.h"
#include "product/entity/QelParamCreate.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/ResCb.h"

#include <QRadioButton>

namespace {

using F = EWizQForm;
using H = CWizQHlas;

QWidget* RadioField(const CZyrControlDecl& declaration)
{
    return new QRadioButton(declaration.label);
}

CZyrControlDecl Edit(int id, const char* label, CZyrFieldFactory field = ZyrEditField, const char* column = "")
{
    return {.id = id, .field = field, .column = column, .label = label};
}

CZyrControlDecl Button(int id)
{
    return {.id = id, .field = QelPushButtonField, .label = "..."};
}

SWizQPageDecl HlasDecl(bool withParts)
{
    SWizQPageDecl decl{
        .dialogId = withParts ? 8700 : 8701,
        .subtitleId = withParts ? 3298 : 3299,
        .controls = {{.id = H::kSimulated, .field = RadioField, .label = "Simulovaná mimořádná událost"},
                     {.id = H::kReal, .field = RadioField, .label = "Skutečná mimořádná událost"},
                     CWizQPage::NodeControl(),
                     {.id = H::kNazOrgRes,
                      .field = QelField<QS::NazOrgRes>,
                      .column = "NazOrg",
                      .label = "Název organizace řeš.:",
                      .follows = CWizQPage::kNodeControl,
                      .link = EZyrControlLink::Linked},
                     {.id = H::kNazRes,
                      .field = QelField<QS::NazRes>,
                      .column = "NazRes",
                      .label = "Název řešitele:",
                      .follows = H::kNazOrgRes,
                      .link = EZyrControlLink::Linked},
                     Edit(H::kNazAnPrj, "Název řeš. události:"),
                     Edit(H::kIdeAnPrj, "Ident. řeš. události:"),
                     Edit(H::kIdeEvidUdal, "Evid.č.kriz.sit.:"),
                     Edit(H::kPorHlas, "Č. hláš.:", ZyrLongField, "PorHlas"),
                     Button(H::kPickPorHlas),
                     Edit(H::kDatSitOd, "Datum a čas situace od:", ZyrDateTimeField, "DatSit"),
                     Button(H::kPickDatSitOd),
                     Edit(H::kDatSitDo, "Datum a čas situace do:", ZyrDateTimeField, "DatSit"),
                     Button(H::kPickDatSitDo),
                     Edit(H::kIdeHlas, "Ident. situační šabl.:"),
                     Button(H::kPickIdeHlas)},
        // The lower and the upper time each have a report buffer of their own.
        .buffers = {CWizQPage::NodeBuffer(),
                    {.create = QelListOf<CRsOrg>, .controls = {H::kNazOrgRes}, .nodeOwned = false},
                    {.create = QelListOf<CRsRes>, .controls = {H::kNazRes}, .nodeOwned = false},
                    {.create = QelListOf<CRsHlas>, .controls = {H::kDatSitOd}, .nodeOwned = false},
                    {.create = QelListOf<CRsHlas>, .controls = {H::kDatSitDo}, .nodeOwned = false}},
        .criteria = {{.control = CWizQPage::kNodeControl, .form = F::Node, .column = "Hlas.nUzlu = "},
                     {.control = H::kNazOrgRes, .form = F::Exact, .column = "OrgRes.NazOrg"},
                     {.control = H::kNazRes, .form = F::Exact, .column = "Res.NazRes"},
                     {.control = H::kNazAnPrj, .form = F::Contains, .column = "NazAnPrj"},
                     {.control = H::kIdeAnPrj, .form = F::PrefixTyped, .column = "IdeAnPrj"}},
        .pickers = {{.command = H::kPickIdeHlas,
                     .templateId = kTplHlasSablList,
                     .edit = H::kIdeHlas,
                     .copies = {{H::kIdeHlas, "IdeHlas"}}},
                    {.command = H::kPickPorHlas,
                     .templateId = kTplHlasSitList,
                     .edit = H::kPorHlas,
                     .copies = {{H::kPorHlas, "PorHlas"}}},
                    {.command = H::kPickDatSitOd,
                     .templateId = kTplHlasSitList,
                     .edit = H::kDatSitOd,
                     .copies = {{H::kDatSitOd, "DatSit"}}},
                    {.command = H::kPickDatSitDo,
                     .templateId = kTplHlasSitList,
                     .edit = H::kDatSitDo,
                     .copies = {{H::kDatSitDo, "DatSit"}}}},
        .listTemplate = withParts ? kTplHlasParList : kTplHlasSitList,
    };
    if (withParts) {
        decl.controls.push_back(Edit(H::kPorHlasCast, "Č. části hláš.:", ZyrLongField, "PorHlasCast"));
        decl.controls.push_back(Edit(H::kNazSitPar, "Název situač. parametru:"));
        decl.controls.push_back(Button(H::kPickNazSitPar));
        decl.pickers.push_back({.command = H::kPickNazSitPar,
                                .templateId = kTplSitParList,
                                .edit = H::kNazSitPar,
                                .copies = {{H::kNazSitPar, "NazSitPar"}}});
    }
    return decl;
}

const SWizQPageDecl kHlasSit = HlasDecl(false);
const SWizQPageDecl kHlasPar = HlasDecl(true);

} // namespace

CWizQHlas::CWizQHlas(const SWizQPageDecl& decl) : CWizQPage(decl)
{
    // The simulated events are searched until the user chooses otherwise.
    if (auto* simulated = qobject_cast<QRadioButton*>(ZyrFindControl(this, kSimulated)))
        simulated->setChecked(true);
}

void CWizQHlas::ClearPage()
{
    CZyrPropertyPageEx::ClearPage();
    if (auto* simulated = qobject_cast<QRadioButton*>(ZyrFindControl(this, kSimulated)))
        simulated->setChecked(true);
}

bool CWizQHlas::OnInitDialog()
{
    auto* org = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kNazOrgRes));
    if (auto* solver = dynamic_cast<CNazResCb*>(ZyrFindControl(this, kNazRes)))
        solver->m_pOrgCombo = org;
    return CWizQPage::OnInitDialog();
}

QString CWizQHlas::KindTerm() const
{
    for (const auto& [id, code] : {std::pair{kSimulated, 0}, std::pair{kReal, 1}}) {
        const auto* button = qobject_cast<const QRadioButton*>(ZyrFindControl(this, id));
        if (button && button->isChecked())
            return QStringLiteral("KodReseni = %1").arg(code);
    }
    return QString();
}

QString CWizQHlas::TimeTerm(int nCtrlId, const char* op) const
{
    const auto* report = dynamic_cast<const CRsHlas*>(BufferOf(nCtrlId));
    const auto* edit = qobject_cast<const QLineEdit*>(ZyrFindControl(this, nCtrlId));
    if (!report || !edit || edit->text().trimmed().isEmpty() || report->m_DatSit.IsNullDate())
        return QString();
    return QStringLiteral("DatSit ") + QLatin1String(op) + QLatin1Char(' ') + report->m_DatSit.GetSqlTimestamp();
}

QString CWizQHlas::NumberTerm(const char* column, int nCtrlId) const
{
    bool number = false;
    const long value = GetValue(nCtrlId).trimmed().toLong(&number);
    return number ? QLatin1String(column) + QStringLiteral(" = ") + QString::number(value) : QString();
}

QString CWizQHlas::TextTerm(EWizQForm form, const char* column, int nCtrlId) const
{
    const QString value = GetValue(nCtrlId).trimmed();
    return value.isEmpty() ? QString() : CWizQTerms::Term(form, column, value);
}

void CWizQHlas::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    QString& filter = pParam->m_strFilter;
    CWizQTerms::Append(filter, KindTerm());
    CWizQTerms::Append(filter, NumberTerm("PorHlas", kPorHlas));
    CWizQTerms::Append(filter, TimeTerm(kDatSitOd, ">="));
    CWizQTerms::Append(filter, TimeTerm(kDatSitDo, "<="));
    CWizQTerms::Append(filter, TextTerm(F::Exact, "IdeEvidUdal", kIdeEvidUdal));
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
    param.m_nCallerControlId = nCommand;
    OpenTemplate(nTemplateId, nCommand, nullptr, filter, sort, &param);
}

bool CWizQHlas::OnCommand(int nId, qintptr argument)
{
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
        UpdateData(true);
        QString filter;
        if (nId == kPickPorHlas) {
            // The number field's own condition: the typed digits begin the number.
            CWizQTerms::Append(filter, TextTerm(F::PrefixUpper, "PorHlas", kPorHlas));
            CWizQTerms::Append(filter, KindTerm());
        } else {
            CWizQTerms::Append(filter, KindTerm());
            CWizQTerms::Append(filter, TimeTerm(kDatSitOd, ">="));
            CWizQTerms::Append(filter, TimeTerm(kDatSitDo, "<="));
        }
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
    if (bSave)
        return CWizQPage::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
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
    CWizQOpen::RegisterPage(kQryHlasSit, WizQPageOf<CWizQHlasSit>);
    CWizQOpen::RegisterPage(kQryHlasPar, WizQPageOf<CWizQHlasPar>);
}
