/*
 * Decides how the exported file is protected: whether it is signed, with which key password, and
 * for which node it is encrypted. The first page branches on its two boxes, so the password page
 * is visited only for signing and the node page only for encryption, and the path ends on the file
 * page. The answers travel in the wizard's choice, and the later pages read them there to find
 * their way forward and back. The node page also keeps the selected key itself and offers Next
 * only while there is one.
 */
#include "exchange/transfer/view/WizPrenProtectPages.h"

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelControlIds.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

constexpr int kVisitingCard = 1;

const CZyrFormDecl kSecDeclaration{
    .templateId = CWizPrenExpSec::kTemplate,
    .controls =
        {
            {.id = kSign,
             .field = ZyrCheckField,
             .label = "Digitálně podepsat exportovaný soubor",
             .fill = EZyrFill::Row},
            {.id = kEncrypt, .field = ZyrCheckField, .label = "Zašifrovat exportovaný soubor", .fill = EZyrFill::Row},
        },
};

const CZyrFormDecl kKeyDeclaration{
    .templateId = CWizPrenExpKey::kTemplate,
    .controls = {CKeyLoginDialog::PasswordControl()},
};

// The list grows with the page; the note under it keeps under it.
const CZyrFormDecl kNodeDeclaration{
    .templateId = CWizPrenExpNode::kTemplate,
    .controls =
        {
            {.id = kNodeList,
             .field = CWizPrenPage::NodeListField,
             .label = "Vyberte cílový uzel:",
             .resize = EZyrResize::BottomRight,
             .fill = EZyrFill::Row},
            {.id = kNoteWizPrenExpNode,
             .field = ZyrTextField,
             .label = "Zobrazeny uzle, které mají veřejný klíč.",
             .resize = EZyrResize::BottomMove},
        },
};

} // namespace

// The boxes are not preset here; each activation sets them from the choice.
CWizPrenExpSec::CWizPrenExpSec(CWizPren& sheet) : CWizPrenPage(sheet, kSecDeclaration, kStrPrenExpSec) {}

QCheckBox* CWizPrenExpSec::Box(int nId) const
{
    return static_cast<QCheckBox*>(GetControl(nId));
}

void CWizPrenExpSec::EnableEncrypt()
{
    // The visiting card carries the public key to nodes that do not know it yet.
    Box(kEncrypt)->setEnabled(Choice().exportMode != kVisitingCard);
}

bool CWizPrenExpSec::OnInitDialog()
{
    EnableEncrypt();
    return CWizPrenPage::OnInitDialog();
}

// The export mode may have changed since the page was initialised, so the encryption box is
// enabled or disabled anew each time.
bool CWizPrenExpSec::OnSetActive()
{
    EnableEncrypt();
    Box(kSign)->setChecked(Choice().sign);
    Box(kEncrypt)->setChecked(Choice().encrypt);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

// Example: with both boxes checked the way is password page, node page, file page; with encryption
// alone it is node page, file page; with neither it goes straight to the file page.
int CWizPrenExpSec::NextTarget()
{
    CTrWizPrenChoice& choice = Choice();
    choice.sign = Box(kSign)->isChecked();
    // A disabled box keeps its check mark, so the check alone is not enough: for a visiting card
    // the result is false even if the box is still checked.
    choice.encrypt = Box(kEncrypt)->isEnabled() && Box(kEncrypt)->isChecked();
    if (choice.sign) {
        // Signing needs the private key file on disk. Without it the user is told how to create
        // one and the page stays.
        if (QFileInfo::exists(Choice().privateKeyFile))
            return CWizPren::kPageExpKey;
        ZyrShowMessage(EZyrMessage::Plain, kNoKeyText);
        return kStay;
    }
    return choice.encrypt ? CWizPren::kPageExpNode : CWizPren::kPageExpPop;
}

// Going back withdraws both answers, so the boxes come up unchecked the next time the page is
// shown.
int CWizPrenExpSec::BackTarget()
{
    Choice().sign = false;
    Choice().encrypt = false;
    return CWizPren::kPageExpPop;
}

CWizPrenExpKey::CWizPrenExpKey(CWizPren& sheet) : CWizPrenPage(sheet, kKeyDeclaration, kStrPrenExpKey) {}

QLineEdit* CWizPrenExpKey::Password() const
{
    return static_cast<QLineEdit*>(GetControl(kPassword));
}

bool CWizPrenExpKey::OnSetActive()
{
    Password()->setText(Choice().keyPassword);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenExpKey::NextTarget()
{
    const QString password = Password()->text();
    // Only the length is tested here, not whether the password opens the key. A password of
    // exactly the minimum length passes.
    if (password.size() < CKeyLoginDialog::kMinLength) {
        ZyrWarn(ZyrUiFormatString(kStrMinLength, QString::number(CKeyLoginDialog::kMinLength)));
        Password()->setFocus(Qt::OtherFocusReason);
        return kStay;
    }
    // Stored only after the length check, so a refused password does not replace one accepted
    // earlier.
    Choice().keyPassword = password;
    return Choice().encrypt ? CWizPren::kPageExpNode : CWizPren::kPageExpPop;
}

int CWizPrenExpKey::BackTarget()
{
    return CWizPren::kPageExpSec;
}

// The base constructor has already built the declared controls, so the list can be connected here.
CWizPrenExpNode::CWizPrenExpNode(CWizPren& sheet) : CWizPrenPage(sheet, kNodeDeclaration, kStrPrenExpNode)
{
    QObject::connect(GetList(), &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

QTreeWidget* CWizPrenExpNode::GetList() const
{
    return static_cast<QTreeWidget*>(GetControl(kNodeList));
}

// Runs on each activation, so the list is emptied first; otherwise returning to the page would
// show each node twice. After a database error the page still opens, with whatever rows were read.
void CWizPrenExpNode::Fill()
{
    GetList()->clear();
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
            auto* row = new QTreeWidgetItem(GetList(), {nodes.m_strNazUzlu, nodes.m_gUzlu});
            // The key is kept beside the visible name and GUID, and OnSelectionChanged reads it
            // back from this same column and role.
            row->setData(0, Qt::UserRole, qlonglong(nodes.GetKey()));
        }
        nodes.Close();
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenExpNode", e);
    }
}

// The list is built anew and nothing in it is selected, so the earlier node is forgotten and Next
// stays off until the user selects a row again.
bool CWizPrenExpNode::OnSetActive()
{
    m_nNode = 0;
    Fill();
    SetButtons(CZyrPropertySheetEx::kWizardBack);
    return CWizPrenPage::OnSetActive();
}

void CWizPrenExpNode::OnSelectionChanged()
{
    const QList<QTreeWidgetItem*> rows = GetList()->selectedItems();
    // The list allows a single selection, so the first row is the only one. When the selection is
    // cleared the key falls back to 0 and Next is switched off again.
    m_nNode = rows.isEmpty() ? 0 : long(rows.first()->data(0, Qt::UserRole).toLongLong());
    SetButtons(CZyrPropertySheetEx::kWizardBack | (m_nNode > 0 ? CZyrPropertySheetEx::kWizardNext : 0));
}

// Reads the GUID from the database by key and does not take it from the list's text. A database
// error is shown to the user and also gives an empty result.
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
    // The GUID is looked up at the moment of moving on, not with each change of selection.
    Choice().targetNodeGid = GetTargetNodeGid();
    return CWizPren::kPageExpPop;
}

int CWizPrenExpNode::BackTarget()
{
    // Retraces the way in: the password page comes before this one only when the file is signed.
    return Choice().sign ? CWizPren::kPageExpKey : CWizPren::kPageExpSec;
}
