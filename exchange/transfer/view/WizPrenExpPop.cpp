/*
 * Collects the file name, note and FTP options of an export and derives the caption of its profile
 * from the choices made on earlier pages. Activation computes the caption and, for some modes, a
 * proposed note, then Show copies the choice into the controls. Read carries the controls back
 * before the page is left, jumped from or finished. The choice belongs to the wizard, so whatever
 * calls Show after user input has to call Read first or that input is lost.
 */
#include "exchange/transfer/view/WizPrenExpPop.h"

#include "exchange/export/QelXmlExport.h"
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/export/QelXmlExportSelection.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelControlIds.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <iterator>

namespace {

// The profiles by the export mode alone.
struct CModeProfile
{
    // Modes run from 0 to 1008 with wide gaps, so they are searched for in a table and not used as
    // an index.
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

// Indexed by dataGroup, so the order is fixed: 0 gives kQelExportNl, 1 kQelExportOrg and 2
// kQelExportZdroje. The kind table above depends on its order in the same way.
const SQelExportIdentity* const kGroupProfiles[] = {&kQelExportNl, &kQelExportOrg, &kQelExportZdroje};

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

using P = CWizPrenExpPop;

// The file, the note and the caption each over the page's width; the server beside the upload.
const CZyrFormDecl kDeclaration{
    .templateId = P::kTemplate,
    .controls =
        {
            {.id = kFileName,
             .field = P::TextField,
             .label = "Zadejte název exportovaného souboru:",
             .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            {.id = kPopisGroup,
             .field = P::TextField,
             .label = "Zde je možné napsat poznámku k exportované dávce:",
             .fill = EZyrFill::Row},
            {.id = kCaptionWizPrenExpPop, .field = P::ShownTextField, .fill = EZyrFill::Row},
            {.id = P::kUpload,
             .field = ZyrCheckField,
             .label = "Přenést exportovaný soubor na FTP server",
             .fill = EZyrFill::Row},
            {.id = kServerLabel, .field = P::ShownTextField, .row = P::kUpload},
            {.id = P::kUpdate,
             .field = ZyrCheckField,
             .label = "Zjistit aktualizace z FTP serveru",
             .fill = EZyrFill::Row},
        },
    .buttons = {{.id = kProtection, .field = ZyrCommandButtonField, .label = "Podpis a šifrování"}},
};

} // namespace

CWizPrenExpPop::CWizPrenExpPop(CWizPren& sheet) : CWizPrenPage(sheet, kDeclaration, kStrPrenExpPop)
{
    // The clicked signal comes from the user and not from setChecked, so Show can restore a choice
    // whose two flags differ without one box changing the other. A click on the upload box gives
    // the update box the same state, which the user may then change separately.
    QObject::connect(static_cast<QCheckBox*>(GetControl(kUpload)), &QCheckBox::clicked, this,
                     [this](bool on) { SetChecked(kUpdate, on); });
}

bool CWizPrenExpPop::IsChecked(int nId) const
{
    return static_cast<const QCheckBox*>(GetControl(nId))->isChecked();
}

void CWizPrenExpPop::SetChecked(int nId, bool on) const
{
    static_cast<QCheckBox*>(GetControl(nId))->setChecked(on);
}

bool CWizPrenExpPop::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kBrowseFile:
        Browse();
        return true;
    case kProtection:
        // Stores what was typed before the jump, so that the choice is already current when the
        // protection page opens.
        Read();
        Wizard().JumpTo(CWizPren::kPageExpSec);
        return true;
    default:
        return CWizPrenPage::OnCommand(nId, argument);
    }
}

// Modes 4, 5, 6 and 7 need a second value from the choice to pick the profile; the others are
// found by the mode alone. An unknown mode or an index outside its table gives an empty caption.
// For example, mode 4 with dataGroup 2 takes kQelExportZdroje, while dataGroup 3 takes nothing.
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
    // Both modes share one table, and kind alone picks the row: kind 0 gives kQelExportNeOsoUzel
    // in either mode.
    case 7:
        if (choice.kind >= 0 && choice.kind < int(std::size(kKindProfiles)))
            identity = kKindProfiles[choice.kind];
        break;
    default:
        // The search runs to the end, so if a mode were entered twice the later row would win.
        for (const CModeProfile& row : kModeProfiles)
            if (row.mode == choice.exportMode)
                identity = &row.identity;
    }
    return identity ? QString::fromUtf16(identity->caption) : QString();
}

// Kinds 4 and 5 name the department and kind 7 the branch with its period; other kinds give an
// empty note. Either end of the period may be missing: with only dateTo valid, the note is the
// branch followed by ", do: " and that date.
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
    ZyrSetWindowText(GetControl(kServerLabel), label);
    // Without a server label there is nowhere to transfer to. The flags are cleared as well as the
    // boxes disabled, because a preset could otherwise stay switched on where the user cannot
    // change it.
    if (label.isEmpty()) {
        Choice().ftpUpload = false;
        Choice().updateCheck = false;
    }
    GetControl(kUpload)->setEnabled(!label.isEmpty());
    GetControl(kUpdate)->setEnabled(!label.isEmpty());
    // The TPKV edition's exports are neither signed nor encrypted.
    GetControl(kProtection)->setVisible(!IsTpkvEdition());
    return true;
}

bool CWizPrenExpPop::OnSetActive()
{
    CTrWizPrenChoice& choice = Choice();
    // The record-store page has written the accounting items' caption and note itself.
    if (choice.exportMode != 1001)
        choice.profileCaption = ProfileCaption(choice);
    // In these two modes the note follows the kind, department, branch and dates, which may have
    // changed on an earlier page, so it is built anew at each activation. In other modes the note
    // already in the choice is kept.
    if (choice.exportMode == 6 || choice.exportMode == 7)
        choice.note = ProposedNote(choice);
    // Comes after the caption and note are settled, since it only copies the choice into the
    // controls.
    Show();
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext |
               CZyrPropertySheetEx::kWizardFinish);
    return CWizPrenPage::OnSetActive();
}

bool CWizPrenExpPop::OnKillActive()
{
    // Covers leaving in either direction, so a return to the page finds the file name and options
    // as they were left.
    Read();
    return CWizPrenPage::OnKillActive();
}

void CWizPrenExpPop::Read()
{
    CTrWizPrenChoice& choice = Choice();
    // A name made only of spaces becomes empty here and is then refused by OnWizardFinish. The
    // note is kept exactly as typed.
    choice.fileName = ZyrGetWindowText(GetControl(kFileName)).trimmed();
    choice.note = ZyrGetWindowText(GetControl(kPopisGroup));
    choice.ftpUpload = IsChecked(kUpload);
    choice.updateCheck = IsChecked(kUpdate);
}

void CWizPrenExpPop::Show()
{
    const CTrWizPrenChoice& choice = Choice();
    ZyrSetWindowText(GetControl(kFileName), choice.fileName);
    ZyrSetWindowText(GetControl(kPopisGroup), choice.note);
    ZyrSetWindowText(GetControl(kCaptionWizPrenExpPop), choice.profileCaption);
    SetChecked(kUpload, choice.ftpUpload);
    SetChecked(kUpdate, choice.updateCheck);
}

// The page before this one depends on the export mode, so Back retraces the branch that led here.
// Mode 7 also depends on the edition: the TPKV edition returns to its export selection, the other
// to the TPKV page. Modes without their own case, such as 0 or 1002, return to the edition's
// export selection.
int CWizPrenExpPop::BackTarget()
{
    const bool tpkv = IsTpkvEdition();
    switch (Choice().exportMode) {
    case 1004:
    case 1008:
        // These two modes have no earlier page to return to, so Back stays here.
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
    // The checks below work on the choice, so the controls are read first; the name tested is the
    // one now on the page.
    Read();
    if (!CWizPrenPage::OnWizardFinish())
        return false;
    const QString& name = Choice().fileName;
    if (name.isEmpty()) {
        ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kStrFtpFileNameField)));
        // Puts the user back in the field that stopped the wizard.
        GetControl(kFileName)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A relative name is resolved against the current directory. For "C:/data/out/a.xml" the
    // folder is "C:/data/out", and mkpath creates the missing levels, so both "data" and "out" if
    // neither exists.
    const QString folder = QFileInfo(name).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        ZyrWarn(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + QDir::toNativeSeparators(folder) +
                QStringLiteral("' !"));
        // Refusing here keeps the wizard open, so another path can be entered.
        return false;
    }
    return true;
}

void CWizPrenExpPop::TakeChosenFile(const QString& path)
{
    // Show rewrites all the controls from the choice, so a note or a tick not yet stored would be
    // lost without this.
    Read();
    Choice().fileName = path;
    Show();
}

void CWizPrenExpPop::Browse()
{
    // Starts from the name in the control and not from the choice, which may lag behind what was
    // just typed.
    CZyrFileDialog dialog(false, QString(), ZyrGetWindowText(GetControl(kFileName)), false, kFilter, GetSheet());
    TakeChosenFile(dialog.DoModal() == IDOK ? dialog.GetPathName() : QString());
}
