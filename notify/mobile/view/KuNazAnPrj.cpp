#include "notify/mobile/view/KuNazAnPrj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrDataExchange.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "product/core/QelParam.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <typename W> W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

CKuNazAnPrj::CKuNazAnPrj()
    : CZyrPropertyPageEx(kTemplate, 0, kStrVyhledatUdalost, kStrVyhledejteUdalost),
      m_pSimulated(Named(new QRadioButton(QStringLiteral("Simulovaná mimořádná událost")), kSimulovana)),
      m_pReal(Named(new QRadioButton(QStringLiteral("Skutečná mimořádná událost")), kSkutecna)),
      m_pIdentifier(Named(new QLineEdit, kIdeUdalosti)), m_pName(Named(new QLineEdit, kNazUdalosti))
{
    auto* layout = new QFormLayout(this);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_pSimulated);
    kinds->addWidget(m_pReal);
    kinds->addStretch();
    layout->addRow(kinds);
    auto* identifier = new QHBoxLayout;
    identifier->addWidget(m_pIdentifier, 1);
    auto* pick = Named(new QPushButton(QStringLiteral("...")), kPickUdalost);
    pick->setFixedWidth(pick->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 4);
    identifier->addWidget(pick);
    layout->addRow(QStringLiteral("Ident. mim. udál.:"), identifier);
    m_pName->setReadOnly(true);
    m_pName->setMinimumWidth(m_pName->fontMetrics().averageCharWidth() * 50);
    layout->addRow(QStringLiteral("Název mim. udál.:"), m_pName);
    m_pSimulated->setChecked(true);
    QObject::connect(pick, &QPushButton::clicked, this, [this] { ZyrSendCommand(this, kPickUdalost); });
}

CKuNazAnPrj::~CKuNazAnPrj() = default;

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
        (buffer->m_nKodReseni == 1 ? m_pReal : m_pSimulated)->setChecked(true);
        m_pIdentifier->setText(buffer->m_strIdeAnPrj);
        m_pName->setText(buffer->m_strNazAnPrj);
        return;
    }
    buffer->m_nKodReseni = m_pReal->isChecked() ? 1 : 0;
    buffer->m_strIdeAnPrj = m_pIdentifier->text().trimmed();
    if (!IsSingleControlExchange() && NeedsValidation())
        DDV_Required(pDX, buffer->m_strIdeAnPrj, kCapIdeUdalosti);
}

void CKuNazAnPrj::OnPickEvent()
{
    CRsOpaKp* buffer = GetBuffer();
    if (!buffer)
        return;
    buffer->m_nKodReseni = m_pReal->isChecked() ? 1 : 0;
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
    if (const QString typed = m_pIdentifier->text().trimmed(); !typed.isEmpty())
        filter = SqlAnd(filter, SqlLike(QStringLiteral("AnPrj.IdeAnPrj"), typed, EZyrLike::Prefix));
    OpenTemplate(templateId, kIdeUdalosti, buffer, filter, QStringLiteral("AnPrj.IdeAnPrj DESC"), nullptr);
}

bool CKuNazAnPrj::OnCommand(int nId, qintptr argument)
{
    if (nId == kPickUdalost) {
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
