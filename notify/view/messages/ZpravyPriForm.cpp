/*
 * Shows one received message, with its stored fields and a whole text that is computed, not read
 * from a column. The constructor declares the controls, and OnRecordShown fills the computed one
 * each time a record is shown.
 */
#include "notify/view/messages/ZpravyPriForm.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/commserver/ComputedTexts.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelMultiLineEdit.h"

namespace {

// The whole text is computed: nothing typed there is stored.
QWidget* WholeTextField(const CZyrControlDecl& declaration)
{
    // Read-only still lets the user scroll, select and copy a long text.
    auto* edit = new CQelMultiLineEdit(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Two texts stand side by side: varTextMulti is the computed whole, TextZpravy the text stored
// with this one record. MultiPor and MultiMno read together through their labels, so part 2 of 3
// appears as "Pořadí: 2 / Počet: 3".
CZpravyPriForm::CZpravyPriForm()
    : CEntityForm({
          .templateId = kTplZpravyPriForm,
          .focusId = kTextMulti,
          .controls =
              {
                  {.id = kDatPrijeti, .field = ZyrDateTimeField, .column = "DatPrijeti", .label = "Datum přijetí:"},
                  {.id = kTextMulti,
                   .field = WholeTextField,
                   .column = "varTextMulti",
                   .label = "Celý text:",
                   .resize = EZyrResize::Right},
                  {.id = kTextZpravy,
                   .field = ZyrEditField,
                   .column = "TextZpravy",
                   .label = "Krátký text:",
                   .resize = EZyrResize::Right},
                  {.id = kKodSpoje,
                   .field = ZyrEditField,
                   .column = "KodSpoje",
                   .label = "Spojení:",
                   .resize = EZyrResize::Right},
                  {.id = kOdesilatel,
                   .field = ZyrEditField,
                   .column = "Odesilatel",
                   .label = "Odesílatel:",
                   .resize = EZyrResize::Right},
                  {.id = kDatVytvoreni,
                   .field = ZyrDateTimeField,
                   .column = "DatVytvoreni",
                   .label = "Datum odeslání:"},
                  {.id = kMultiPor, .field = ZyrLongField, .column = "MultiPor", .label = "Pořadí:"},
                  {.id = kMultiMno, .field = ZyrLongField, .column = "MultiMno", .label = "/  Počet:"},
                  {.id = kIdeZpravy,
                   .field = ZyrEditField,
                   .column = "IdeZpravy",
                   .label = "Ident.zprávy:",
                   .resize = EZyrResize::RightMove},
              },
      })
{
    SetRight(CZyrUser::kDispatcher, -1);
}

// The base class shows the record first, then the computed text is put in. The last argument tells
// whether there is a record to compute from: it is false without a recordset, with a closed one or
// at its end. A further computed control needs its own pair of control id and text member in the
// list.
void CZpravyPriForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    CZyrRecordset* message = GetRecordset();
    NotifyShowComputedTexts(*this, {{kTextMulti, &Record().m_varTextMulti}},
                            message && message->IsOpen() && !message->IsEOF());
}
