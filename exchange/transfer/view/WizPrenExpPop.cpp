#include "exchange/transfer/view/WizPrenExpPop.h"

#include "exchange/export/QelXmlExport.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/export/QelXmlExportSelection.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrFileDialog.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// The profiles by the export mode alone.
struct CModeProfile
{
    int mode;
    const SQelExportIdentity& identity;
};
const CModeProfile kModeProfiles[] = {
    {.mode = 0, .identity = kQelExportAll},
    {.mode = 1, .identity = kQelExportVisit},
    {.mode = 2, .identity = kQelExportKp},
    {.mode = 8, .identity = kQelExportUzelVlastni},
    {.mode = 1000, .identity = kQelExportNoGid},
    {.mode = 1001, .identity = kQelExportNoGidEvidUct},
    {.mode = 1002, .identity = kQelExportNoGidEvidPlanPri},
    {.mode = 1003, .identity = kQelExportNoGidEvidPlanVyd},
    {.mode = 1004, .identity = kQelExportNoGidHlasSabl},
    {.mode = 1005, .identity = kQelExportNoGidEvidDoklNpri},
    {.mode = 1006, .identity = kQelExportNoGidEvidDoklVpri},
    {.mode = 1007, .identity = kQelExportNoGidEvidDoklPvst},
    {.mode = 1008, .identity = kQelExportNoGidMapObr},
};

// The profiles of an export without personal data, by its kind.
const SQelExportIdentity* const kKindProfiles[] = {
    &kQelExportNeOsoUzel,           &kQelExportNeOsoVse,           &kQelExportTPKVNeOsoUzel,   &kQelExportTPKVNeOsoVse,
    &kQelExportTPKVRezortNeOsoUzel, &kQelExportTPKVRezortNeOsoVse, &kQelExportTPKVNeOsoVseQmt, &kQelExportTPKVZukaUstr,
    &kQelExportTPKVZukaPob,
};

const SQelExportIdentity* const kGroupProfiles[] = {&kQelExportNl, &kQelExportOrg, &kQelExportZdroje};

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

CWizPrenExpPop::CWizPrenExpPop(CWizPren& sheet)
    : CWizPrenPage(sheet, kTemplate, kStrPrenExpPop), m_pFileName(NamedEdit(kFileName, false)),
      m_pNote(NamedEdit(kNote, false)), m_pCaption(NamedEdit(kCaption, true)),
      m_pUpload(new QCheckBox(QStringLiteral("Přenést exportovaný soubor na FTP server"))),
      m_pUpdate(new QCheckBox(QStringLiteral("Zjistit aktualizace z FTP serveru"))),
      m_pServerLabel(NamedEdit(kServerLabel, true)),
      m_pProtection(new QPushButton(QStringLiteral("Podpis a šifrování")))
{
    ZyrSetControlId(m_pUpload, kUpload);
    ZyrSetControlId(m_pUpdate, kUpdate);
    ZyrSetControlId(m_pProtection, kProtection);
    auto* browse = new QPushButton(QStringLiteral("Vyhledat..."));
    ZyrSetControlId(browse, kBrowse);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Zadejte název exportovaného souboru:")));
    auto* file = new QHBoxLayout;
    file->addWidget(m_pFileName, 1);
    file->addWidget(browse);
    m_pLayout->addLayout(file);
    m_pLayout->addWidget(new QLabel(QStringLiteral("Zde je možné napsat poznámku k exportované dávce:")));
    m_pLayout->addWidget(m_pNote);
    m_pLayout->addWidget(m_pCaption);
    m_pLayout->addSpacing(8);
    auto* ftp = new QHBoxLayout;
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(m_pUpload);
    boxes->addWidget(m_pUpdate);
    ftp->addLayout(boxes, 1);
    ftp->addWidget(m_pServerLabel, 1);
    m_pLayout->addLayout(ftp);
    m_pLayout->addStretch(1);
    auto* protection = new QHBoxLayout;
    protection->addStretch(1);
    protection->addWidget(m_pProtection);
    m_pLayout->addLayout(protection);
    QObject::connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    QObject::connect(m_pUpload, &QCheckBox::clicked, this, [this](bool on) { m_pUpdate->setChecked(on); });
    QObject::connect(m_pProtection, &QPushButton::clicked, this, [this] {
        Read();
        Wizard().JumpTo(CWizPren::kPageExpSec);
    });
}

QString CWizPrenExpPop::ProfileCaption(const CTrWizPrenChoice& choice)
{
    const SQelExportIdentity* identity = nullptr;
    switch (choice.exportMode) {
    case 4:
        if (choice.dataGroup >= 0 && choice.dataGroup < int(std::size(kGroupProfiles)))
            identity = kGroupProfiles[choice.dataGroup];
        break;
    case 5:
        identity = choice.ownNodeSelected ? &kQelExportUzle : &kQelExportUzleCizi;
        break;
    case 6:
    case 7:
        if (choice.kind >= 0 && choice.kind < int(std::size(kKindProfiles)))
            identity = kKindProfiles[choice.kind];
        break;
    default:
        for (const CModeProfile& row : kModeProfiles)
            if (row.mode == choice.exportMode)
                identity = &row.identity;
    }
    return identity ? QString::fromUtf16(identity->caption) : QString();
}

QString CWizPrenExpPop::ProposedNote(const CTrWizPrenChoice& choice)
{
    if (choice.kind == 4 || choice.kind == 5)
        return QStringLiteral("Rezort: ") + choice.department;
    if (choice.kind != 7)
        return QString();
    QString note = QStringLiteral("Pobočka: ") + choice.branch;
    if (choice.dateFrom.isValid())
        note += QStringLiteral(", od: ") + DateText(choice.dateFrom);
    if (choice.dateTo.isValid())
        note += QStringLiteral(", do: ") + DateText(choice.dateTo);
    return note;
}

bool CWizPrenExpPop::OnInitDialog()
{
    if (!CWizPrenPage::OnInitDialog())
        return false;
    const QString label = CZyrFtpFile::ReadSetting(QStringLiteral("Label"));
    m_pServerLabel->setText(label);
    if (label.isEmpty()) {
        Choice().ftpUpload = false;
        Choice().updateCheck = false;
    }
    m_pUpload->setEnabled(!label.isEmpty());
    m_pUpdate->setEnabled(!label.isEmpty());
    // The TPKV edition's exports are neither signed nor encrypted.
    m_pProtection->setVisible(!IsTpkvEdition());
    return true;
}

bool CWizPrenExpPop::OnSetActive()
{
    CTrWizPrenChoice& choice = Choice();
    // The record-store page has written the accounting items' caption and note itself.
    if (choice.exportMode != 1001)
        choice.profileCaption = ProfileCaption(choice);
    if (choice.exportMode == 6 || choice.exportMode == 7)
        choice.note = ProposedNote(choice);
    Show();
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext |
               CZyrPropertySheetEx::kWizardFinish);
    return CWizPrenPage::OnSetActive();
}

bool CWizPrenExpPop::OnKillActive()
{
    Read();
    return CWizPrenPage::OnKillActive();
}

void CWizPrenExpPop::Read()
{
    CTrWizPrenChoice& choice = Choice();
    choice.fileName = m_pFileName->text().trimmed();
    choice.note = m_pNote->text();
    choice.ftpUpload = m_pUpload->isChecked();
    choice.updateCheck = m_pUpdate->isChecked();
}

void CWizPrenExpPop::Show()
{
    const CTrWizPrenChoice& choice = Choice();
    m_pFileName->setText(choice.fileName);
    m_pNote->setText(choice.note);
    m_pCaption->setText(choice.profileCaption);
    m_pUpload->setChecked(choice.ftpUpload);
    m_pUpdate->setChecked(choice.updateCheck);
}

int CWizPrenExpPop::BackTarget()
{
    const bool tpkv = IsTpkvEdition();
    switch (Choice().exportMode) {
    case 1004:
    case 1008:
        return kStay;
    case 1001:
        return CWizPren::kPageEvidUct;
    case 7:
        return tpkv ? CWizPren::kPageSelExpTpkv : CWizPren::kPageExpTpkv;
    case 6:
        return CWizPren::kPageExpTpkv;
    case 5:
        return CWizPren::kPageSelNode;
    case 4:
        return CWizPren::kPageSkup;
    case 2:
        return CWizPren::kPageKpKpobj;
    default:
        return tpkv ? CWizPren::kPageSelExpTpkv : CWizPren::kPageSelExp;
    }
}

bool CWizPrenExpPop::OnWizardFinish()
{
    Read();
    if (!CWizPrenPage::OnWizardFinish())
        return false;
    const QString& name = Choice().fileName;
    if (name.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        m_pFileName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString folder = QFileInfo(name).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        ZyrWarn(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + QDir::toNativeSeparators(folder) +
                QStringLiteral("' !"));
        return false;
    }
    return true;
}

void CWizPrenExpPop::TakeChosenFile(const QString& path)
{
    Read();
    Choice().fileName = path;
    Show();
}

void CWizPrenExpPop::Browse()
{
    CZyrFileDialog dialog(false, QString(), m_pFileName->text(), false, kFilter, GetSheet());
    TakeChosenFile(dialog.DoModal() == IDOK ? dialog.GetPathName() : QString());
}
