#include "exchange/transfer/view/WizPrenProtectPages.h"

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDbError.h"
#include "framework/platform/DbException.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDbErrorBox.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

constexpr int kVisitingCard = 1;

} // namespace

CWizPrenExpSec::CWizPrenExpSec(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpSec),
      m_pSign(new QCheckBox(QStringLiteral("Digitálně podepsat exportovaný soubor"))),
      m_pEncrypt(new QCheckBox(QStringLiteral("Zašifrovat exportovaný soubor")))
{
    ZyrSetControlId(m_pSign, kSign);
    ZyrSetControlId(m_pEncrypt, kEncrypt);
    m_pLayout->addWidget(m_pSign);
    m_pLayout->addWidget(m_pEncrypt);
    m_pLayout->addStretch(1);
}

void CWizPrenExpSec::EnableEncrypt()
{
    // The visiting card carries the public key to nodes that do not know it yet.
    m_pEncrypt->setEnabled(Choice().exportMode != kVisitingCard);
}

bool CWizPrenExpSec::OnInitDialog()
{
    EnableEncrypt();
    return CWizPrenPage::OnInitDialog();
}

bool CWizPrenExpSec::OnSetActive()
{
    EnableEncrypt();
    m_pSign->setChecked(Choice().sign);
    m_pEncrypt->setChecked(Choice().encrypt);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpSec::NextTarget()
{
    CTrWizPrenChoice& choice = Choice();
    choice.sign = m_pSign->isChecked();
    choice.encrypt = m_pEncrypt->isEnabled() && m_pEncrypt->isChecked();
    if (choice.sign) {
        if (QFileInfo::exists(Choice().privateKeyFile))
            return CWizPren::kPageExpKey;
        ZyrShowMessage(EZyrMessage::Plain, kNoKeyText);
        return kStay;
    }
    return choice.encrypt ? CWizPren::kPageExpNode : CWizPren::kPageExpPop;
}

int CWizPrenExpSec::BackTarget()
{
    Choice().sign = false;
    Choice().encrypt = false;
    return CWizPren::kPageExpPop;
}

CWizPrenExpKey::CWizPrenExpKey(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpKey), m_pPassword(new QLineEdit)
{
    ZyrSetControlId(m_pPassword, kPassword);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setMaxLength(kMaxLength);
    m_pPassword->setMinimumWidth(m_pPassword->fontMetrics().averageCharWidth() * 30);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Heslo soukromého klíče:"), m_pPassword);
    m_pLayout->addLayout(form);
    m_pLayout->addStretch(1);
}

bool CWizPrenExpKey::OnSetActive()
{
    m_pPassword->setText(Choice().keyPassword);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpKey::NextTarget()
{
    const QString password = m_pPassword->text();
    if (password.size() < kMinLength) {
        ZyrWarn(ZyrUiFormatString(kStrMinLength, QString::number(kMinLength)));
        m_pPassword->setFocus(Qt::OtherFocusReason);
        return kStay;
    }
    Choice().keyPassword = password;
    return Choice().encrypt ? CWizPren::kPageExpNode : CWizPren::kPageExpPop;
}

int CWizPrenExpKey::BackTarget()
{
    return CWizPren::kPageExpSec;
}

CWizPrenExpNode::CWizPrenExpNode(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpNode), m_pList(NodeList(kList, false))
{
    m_pLayout->addWidget(new QLabel(QStringLiteral("Vyberte cílový uzel:")));
    m_pLayout->addWidget(m_pList, 1);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Zobrazeny uzle, které mají veřejný klíč.")));
    QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

void CWizPrenExpNode::Fill()
{
    m_pList->clear();
    CZyrDatabase* database = ZyrAppDatabase();
    if (!database)
        return;
    try {
        CRsUzle nodes(database);
        nodes.SetFilter(QStringLiteral("PubKeyUzlu IS NOT NULL"));
        nodes.SetSort(QStringLiteral("PorUzlu, nUzlu"));
        if (!nodes.Open())
            return;
        for (; !nodes.IsEOF(); nodes.MoveNext()) {
            auto* row = new QTreeWidgetItem(m_pList, {nodes.m_strNazUzlu, nodes.m_gUzlu});
            row->setData(0, Qt::UserRole, qlonglong(nodes.GetKey()));
        }
        nodes.Close();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenExpNode", e);
    }
}

bool CWizPrenExpNode::OnSetActive()
{
    m_nNode = 0;
    Fill();
    SetButtons(CZyrPropertySheetEx::kWizardBack);
    return CWizPrenPage::OnSetActive();
}

void CWizPrenExpNode::OnSelectionChanged()
{
    const QList<QTreeWidgetItem*> rows = m_pList->selectedItems();
    m_nNode = rows.isEmpty() ? 0 : long(rows.first()->data(0, Qt::UserRole).toLongLong());
    SetButtons(CZyrPropertySheetEx::kWizardBack | (m_nNode > 0 ? CZyrPropertySheetEx::kWizardNext : 0));
}

QString CWizPrenExpNode::GetTargetNodeGid() const
{
    CZyrDatabase* database = ZyrAppDatabase();
    if (m_nNode <= 0 || !database)
        return QString();
    try {
        CRsUzle node(database);
        node.SetFilter(QStringLiteral("nUzlu = ") + QString::number(m_nNode));
        if (!node.Open())
            return QString();
        const QString guid = node.IsEOF() ? QString() : node.m_gUzlu;
        node.Close();
        return guid;
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Cílový uzel se nepodařilo načíst"), e);
        return QString();
    }
}

int CWizPrenExpNode::NextTarget()
{
    Choice().targetNodeGid = GetTargetNodeGid();
    return CWizPren::kPageExpPop;
}

int CWizPrenExpNode::BackTarget()
{
    return Choice().sign ? CWizPren::kPageExpKey : CWizPren::kPageExpSec;
}
