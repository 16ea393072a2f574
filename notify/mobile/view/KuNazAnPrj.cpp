#include "notify/mobile/view/KuNazAnPrj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

using P = CKuNazAnPrj;

QWidget* IdentifierField(const CZyrControlDecl&)
{
    return new QLineEdit;
}

QWidget* NameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
    return edit;
}

const CZyrFormDecl kDeclaration{
    .templateId = P::kTemplate,
    .controls =
        {
            {.id = kSimulovana, .field = ZyrRadioField, .label = "Simulovaná mimořádná událost"},
            {.id = kSkutecna, .field = ZyrRadioField, .label = "Skutečná mimořádná událost", .row = kSimulovana},
            {.id = kPodpol, .field = IdentifierField, .label = "Ident. mim. udál.:", .required = kCapIdeUdalosti},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "...", .row = kPodpol},
            {.id = kRezorty, .field = NameField, .label = "Název mim. udál.:"},
        },
};

} // namespace

CKuNazAnPrj::CKuNazAnPrj() : CZyrPropertyPageEx(kDeclaration, 0, kStrVyhledatUdalost, kStrVyhledejteUdalost)
{
    Radio(kSimulovana)->setChecked(true);
}

CKuNazAnPrj::~CKuNazAnPrj() = default;

QRadioButton* CKuNazAnPrj::Radio(int nId) const
{
    return static_cast<QRadioButton*>(GetControl(nId));
}

QLineEdit* CKuNazAnPrj::IdentifierEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kPodpol));
}

QRadioButton* CKuNazAnPrj::RealRadio() const
{
    return Radio(kSkutecna);
}

CRsOpaKp* CKuNazAnPrj::GetBuffer() const
{
    return static_cast<CRsOpaKp*>(GetRecordset());
}

bool CKuNazAnPrj::OnInitDialog()
{
    auto buffer = std::make_unique<CRsOpaKp>();
    buffer->InitializeWithoutLookups();
    // Nothing is read: the buffer starts empty and is never saved.
    buffer->SetFilter(QStringLiteral("1 = 0"));
    if (!EditRecordset(buffer.release()))
        return false;
    GetBuffer()->m_nKodReseni = 0;
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CKuNazAnPrj::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CKuNazAnPrj::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    CRsOpaKp* buffer = GetBuffer();
    if (!buffer)
        return;
    if (!pDX->m_bSaveAndValidate) {
        Radio(buffer->m_nKodReseni == 1 ? kSkutecna : kSimulovana)->setChecked(true);
        IdentifierEdit()->setText(buffer->m_strIdeAnPrj);
        ZyrSetWindowText(GetControl(kRezorty), buffer->m_strNazAnPrj);
        return;
    }
    buffer->m_nKodReseni = RealRadio()->isChecked() ? 1 : 0;
    buffer->m_strIdeAnPrj = IdentifierEdit()->text().trimmed();
    ValidateDeclaredRequired(pDX, kDeclaration.controls);
}

void CKuNazAnPrj::OnPickEvent()
{
    CRsOpaKp* buffer = GetBuffer();
    if (!buffer)
        return;
    buffer->m_nKodReseni = RealRadio()->isChecked() ? 1 : 0;
    int templateId = 0;
    if (buffer->m_nKodReseni == 0)
        templateId = kTplUdalostiListSim;
    else if (buffer->m_nKodReseni == 1)
        templateId = kTplUdalostiListSku;
    if (!templateId)
        return;
    CQelParam* param = QelGetParam();
    QString filter =
        SqlKeyTerm(QStringLiteral("AnPrj.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
    if (const QString typed = IdentifierEdit()->text().trimmed(); !typed.isEmpty())
        filter = SqlAnd(filter, SqlLike(QStringLiteral("AnPrj.IdeAnPrj"), typed, EZyrLike::Prefix));
    OpenTemplate(templateId, kPodpol, buffer, filter, QStringLiteral("AnPrj.IdeAnPrj DESC"), nullptr);
}

bool CKuNazAnPrj::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        OnPickEvent();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

CKuNazAnPrjSheet::CKuNazAnPrjSheet(QWidget* parent) : CZyrPropertySheetEx(kStrVyhledatUdalost, parent) {}

void CKuNazAnPrjSheet::AddPages()
{
    AddPage(&m_page);
}
