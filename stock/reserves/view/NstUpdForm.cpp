/*
 * Shows one update transfer file and lets the user export its stored bytes. PrepareRecord joins
 * the stored file, the controls show its size and time, and OnCommand hands the export to the
 * helper shared with the archive form. Unlike that form, it has no commands for importing or
 * marking.
 */
#include "stock/reserves/view/NstUpdForm.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/reserves/view/NstFormParts.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

// Each control is tied to the record by its column name. The two "Soub." columns come from the
// stored file and not from the row itself, so a control added for such a column relies on
// PrepareRecord as well.
CNstUpdForm::CNstUpdForm()
    : CEntityForm({
          .templateId = kTplNstUpdForm,
          .newTemplateId = kTplNstUpdFormAdd,
          .focusId = kIdeNst,
          .controls =
              {
                  {.id = kIdeNst, .field = ZyrReadOnlyField, .column = "IdeNst", .label = "Ident. akt. nst:"},
                  {.id = kNazNst,
                   .field = ZyrReadOnlyField,
                   .column = "NazNst",
                   .label = "Název akt. nst:",
                   .resize = EZyrResize::Right},
                  {.id = kJeVAkt,
                   .field = ZyrDisabledCheckField,
                   .column = "JeVAkt",
                   .label = "Je připraven pro aktualizaci?",
                   .row = kNazNst,
                   .resize = EZyrResize::RightMove},
                  {.id = kPoznNst,
                   .field = ZyrReadOnlyField,
                   .column = "PoznNst",
                   .label = "Poznámka:",
                   .resize = EZyrResize::Right},
                  {.id = kGidUzlu,
                   .field = NstNodeField,
                   .column = "GidUzlu",
                   .label = "Název uzlu:",
                   .resize = EZyrResize::Right},
                  {.id = kDelkaSoub,
                   .field = ZyrReadOnlyLongField,
                   .column = "Soub.DelkaSoub",
                   .label = "Velikost souboru [byte]:"},
                  {.id = kDatUlozSoub,
                   .field = NstReadOnlyTimeField,
                   .column = "Soub.w_datupd",
                   .label = "Datum uložení souboru:",
                   .row = kDelkaSoub,
                   .resize = EZyrResize::RightMove},
                  {.id = kCmdExportNst,
                   .field = ZyrCommandButtonField,
                   .label = "Export do nst souboru",
                   .tab = kZyrBelowTabs},
              },
      })
{
}

bool CNstUpdForm::PrepareRecord(CRsNstUpdate& files)
{
    // The join has to be in place before the record is read, since the size, the time and the
    // exported bytes come from it.
    files.InitializeWithStoredFile();
    return true;
}

bool CNstUpdForm::OnCommand(int nId, qintptr argument)
{
    // Export is the one command handled here; everything else, such as editing and saving, goes to
    // the base.
    if (nId != kCmdExportNst)
        return CEntityForm::OnCommand(nId, argument);
    // A null record stands for an empty form and leads to the same warning as a record without
    // stored bytes.
    NstExportWithDialog(this, GetRecordset() ? &Record() : nullptr,
                        QStringLiteral("Nst soubor pro aktualizaci nebyl doposud vložen!"));
    return true;
}
