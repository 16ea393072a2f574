/*
 * Shows one archive transfer file and runs its commands: export, import, and the two that set or
 * clear the update mark. OnCommand first makes sure that the record may change and did not come
 * from a custodian, then hands over to ImportFile or MarkForUpdate. Both bring a browsed record
 * into editing, change it, refresh the controls and save it. ValidateRecord holds back a marked
 * file that lacks a node or stored bytes, and UpdateControlStates hides or locks controls
 * according to the record's origin and its prepared flag.
 */
#include "stock/reserves/view/NstForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/reserves/view/NstFormParts.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The value that counts as yes in JeProAkt and JeVAkt. Any other text reads as no, and
// MarkForUpdate writes an empty string for it.
const QString kYes = QStringLiteral("A");

} // namespace

// The controls are bound by column name. Those that begin with "Soub." belong to the joined stored
// file, so they depend on the join made in PrepareRecord.
CNstForm::CNstForm()
    : CEntityForm({
          .templateId = kTplNstForm,
          .newTemplateId = kTplNstFormAdd,
          .focusId = kNazNst,
          .controls =
              {
                  {.id = kIdeNst, .field = ZyrReadOnlyField, .column = "IdeNst", .label = "Ident. arch. nst:"},
                  {.id = kUrceniNst,
                   .field = ZyrReadOnlyField,
                   .column = "varTyp",
                   .label = "Určení nst:",
                   .row = kIdeNst},
                  {.id = kJeProAkt,
                   .field = ZyrDisabledCheckField,
                   .column = "JeProAkt",
                   .label = "Je zařazen k aktualizaci?",
                   .row = kIdeNst,
                   .resize = EZyrResize::RightMove},
                  {.id = kNazNst,
                   .field = ZyrEditField,
                   .column = "NazNst",
                   .label = "Název arch. nst:",
                   .resize = EZyrResize::Right},
                  {.id = kJeVAkt,
                   .field = ZyrDisabledCheckField,
                   .column = "JeVAkt",
                   .label = "Je připraven pro aktualizaci?",
                   .row = kNazNst,
                   .resize = EZyrResize::RightMove},
                  {.id = kPoznNst,
                   .field = ZyrEditField,
                   .column = "PoznNst",
                   .label = "Poznámka:",
                   .resize = EZyrResize::Right},
                  {.id = kGidUzlu,
                   .field = NstNodeField,
                   .column = "GidUzlu",
                   .label = "Název uzlu:",
                   .resize = EZyrResize::Right},
                  {.id = kNazSoub,
                   .field = ZyrReadOnlyField,
                   .column = "Soub.NazSoub",
                   .label = "Původní název souboru:",
                   .resize = EZyrResize::Right},
                  {.id = kDelkaSoub,
                   .field = ZyrReadOnlyLongField,
                   .column = "Soub.DelkaSoub",
                   .label = "Velikost souboru [byte]:",
                   .row = kNazSoub,
                   .resize = EZyrResize::RightMove},
                  {.id = kDatModSoub,
                   .field = NstReadOnlyTimeField,
                   .column = "Soub.DatModSoub",
                   .label = "Vytvoření původního souboru:"},
                  {.id = kDatUlozSoub,
                   .field = NstReadOnlyTimeField,
                   .column = "Soub.w_datupd",
                   .label = "Uložení souboru do archívu:",
                   .row = kDatModSoub},
                  {.id = kCmdExportNst,
                   .field = ZyrCommandButtonField,
                   .label = "Export do nst souboru",
                   .tab = kZyrBelowTabs},
                  {.id = kCmdZaraditNst,
                   .field = ZyrStateButtonField,
                   .label = "Zařadit k aktualizaci",
                   .tab = kZyrBelowTabs,
                   .row = kCmdExportNst},
                  {.id = kCmdImportNst,
                   .field = ZyrStateButtonField,
                   .label = "Import nst souboru",
                   .tab = kZyrBelowTabs},
                  {.id = kCmdVyraditNst,
                   .field = ZyrStateButtonField,
                   .label = "Vyřadit z aktualizace",
                   .tab = kZyrBelowTabs,
                   .row = kCmdImportNst},
              },
      })
{
}

// Joins the stored file, which ValidateRecord and ImportFile later reach through m_pSoub.
bool CNstForm::PrepareRecord(CRsNstArchiv& files)
{
    files.InitializeWithStoredFile();
    return true;
}

void CNstForm::OnRecordShown()
{
    // The base shows the bound columns first, then the direction is filled in by hand. Without a
    // recordset it is cleared, so that the text of an earlier record does not stay.
    CEntityForm::OnRecordShown();
    if (auto* direction = qobject_cast<QLineEdit*>(GetControl(kUrceniNst)))
        direction->setText(GetRecordset() ? Record().m_varTyp : QString());
}

bool CNstForm::IsFromCustodian() const
{
    // Also false when there is no recordset, so a caller that goes on to read the record must have
    // checked for one itself.
    return GetRecordset() && Record().m_nTypNst == CRsNst::kOdOchr;
}

bool CNstForm::MayChange()
{
    // A record already being edited or added passes at once; a browsed one must belong to the own
    // node. After true, Record() can be used, because the recordset was tested first.
    return GetRecordset() && (GetState() != kBrowse || IsOwnNodeRecord());
}

bool CNstForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // The node and the file are demanded of a marked record only, so an unmarked one can be saved
    // while still incomplete.
    if (Record().m_strJeProAkt != kYes)
        return true;
    // The test reads the text shown in the combo, not the GUID in the record. A missing combo
    // counts as an empty one.
    const auto* node = dynamic_cast<QComboBox*>(GetControl(kGidUzlu));
    if (!node || node->currentText().isEmpty()) {
        ZyrWarn(QStringLiteral("Vyplňte název uzlu!"));
        return false;
    }
    // Zero, a negative size and the pseudo-null all count as no file; a size of 1 passes.
    if (Record().m_pSoub->m_nDelkaSoub <= 0 || Record().m_pSoub->m_nDelkaSoub == kPseudoNullLong) {
        ZyrWarn(QStringLiteral("Vložte nst soubor pomocí volby 'Import nst souboru'!"));
        return false;
    }
    return true;
}

void CNstForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    const bool prepared = Record().m_strJeVAkt == kYes;
    // An unprepared file of our own shows the three buttons and leaves the fields open. An
    // unprepared one from a custodian hides the buttons but keeps the fields open. A prepared file
    // hides the buttons and locks the name, note and node.
    const bool changeable = !IsFromCustodian() && !prepared;
    for (const int id : {kCmdImportNst, kCmdZaraditNst, kCmdVyraditNst})
        ZyrShowControl(GetControl(id), changeable);
    for (const int id : {kNazNst, kPoznNst, kGidUzlu})
        ChangeControlEditable(id, !prepared);
}

bool CNstForm::ImportFile(const QString& path)
{
    // Extension and size are tested before editing begins, so a refused file leaves the form's
    // state and the record as they were.
    if (const QString refused = CRsNst::FileExtensionError(path); !refused.isEmpty()) {
        ZyrWarn(refused);
        return false;
    }
    if (const QString refused = CRsNst::FileSizeError(path); !refused.isEmpty()) {
        ZyrWarn(refused);
        return false;
    }
    // A form already in editing goes straight on, so an import can join changes the user has not
    // saved yet.
    if (GetState() == kBrowse && !BeginEdit())
        return false;
    if (!Record().m_pSoub->LoadFile(path, true))
        return false;
    // The name, size and times of the new file are in the record now, and the controls must show
    // them before the save.
    RefreshControls(true);
    return SaveRecord();
}

void CNstForm::MarkForUpdate(bool on)
{
    if (GetState() == kBrowse)
        ZyrSendCommand(this, kCmdBeginEdit);
    // The command reports nothing back here, so the state is read again. If the form is still
    // browsing, editing did not begin and the record must not be touched.
    if (GetState() == kBrowse)
        return;
    Record().m_strJeProAkt = on ? kYes : QString();
    RefreshControls(true);
    SaveRecord();
}

bool CNstForm::OnCommand(int nId, qintptr argument)
{
    // Each command handled here answers true even after a refusal, so that it is not passed on to
    // the base as unhandled.
    switch (nId) {
    case kCmdExportNst:
        // Export only reads the record, so it needs no MayChange. Without a recordset it passes
        // null, which ends in the warning given here.
        NstExportWithDialog(this, GetRecordset() ? &Record() : nullptr,
                            QStringLiteral("Nst soubor nebyl doposud do archivu naimportován!"));
        return true;
    case kCmdImportNst: {
        // This must come first: it also proves that there is a recordset, which the tests below
        // rely on.
        if (!MayChange())
            return true;
        if (IsFromCustodian()) {
            ZyrWarn(QStringLiteral("Archivní nst soubor od ochraňovatele nelze přepsat jiným nst souborem!"));
            return true;
        }
        // An empty path means the user cancelled, and nothing changes.
        if (const QString path = NstChooseFileToImport(this); !path.isEmpty())
            ImportFile(path);
        return true;
    }
    case kCmdZaraditNst:
        if (!MayChange())
            return true;
        // Origin is tested before the mark, so a custodian's file gets the message about its
        // origin whatever its mark. A file of our own with "A" is only warned about, without a
        // needless edit and save.
        if (IsFromCustodian())
            ZyrWarn(QStringLiteral("Archivní nst soubor od ochraňovatele nelze zařadit k aktualizaci!"));
        else if (Record().m_strJeProAkt == kYes)
            ZyrWarn(QStringLiteral("Archivní nst soubor je již zařazen k aktualizaci!"));
        else
            MarkForUpdate(true);
        return true;
    case kCmdVyraditNst:
        if (!MayChange())
            return true;
        // The mirror of the case above: the mark is cleared only when it is "A" at this moment.
        if (IsFromCustodian())
            ZyrWarn(QStringLiteral("Archivní nst soubor od ochraňovatele nelze zařadit k aktualizaci, proto ho nelze "
                                   "ani vyřadit z aktualizace!"));
        else if (Record().m_strJeProAkt != kYes)
            ZyrWarn(QStringLiteral("Archivní nst soubor je již vyřazen z aktualizace!"));
        else
            MarkForUpdate(false);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
