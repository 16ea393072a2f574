/*
 * Declares the edit forms of three code lists as tables handed to the CEntityForm base, tying a
 * control id to a field maker, a record column and a label. The add variants inherit their
 * parent's table and only switch on the add mode. Two of the forms also extend the data exchange,
 * so that a number that is not above zero is stopped when the record is saved.
 */
#include "risk/view/codelists/RiskCodeListForms.h"

#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/QelEditMemberCodes.h"

// MnoRok carries no required caption, because its check sits in DoDataExchange, which demands more
// than merely a filled field.
CMnoRokForm::CMnoRokForm()
    : CEntityForm({
          .templateId = kTplMnoRokForm,
          .newTemplateId = kTplMnoRokFormAdd,
          .focusId = kMnoRok,
          .controls =
              {
                  {.id = kMnoRok, .field = ZyrEditField, .column = "MnoRok", .label = "Roční četnost:"},
                  {.id = kNazMnoRok,
                   .field = QelField<QE::NazMnoRok>,
                   .column = "NazMnoRok",
                   .label = "Název roční četnosti:",
                   .required = kCapNazMnoRok,
                   .resize = EZyrResize::Right},
              },
      })
{
}

// Adds the check of the frequency to the exchange inherited from the code list form.
void CMnoRokForm::DoDataExchange(CDataExchange* pDX)
{
    // The base goes first: it moves the typed text into the record, and the check below reads the
    // record's member, not the control.
    CCodeListForm::DoDataExchange(pDX);
    // The exchange also runs the other way, to fill the controls; nothing is checked then, so a
    // record that already holds 0 can still be shown. Without a recordset there is no record to
    // read.
    if (pDX->m_bSaveAndValidate && GetRecordset())
        DDV_GreaterThanZero(pDX, Record().m_strMnoRok, kCapMnoRok, GetControl(kMnoRok));
}

// The parent's constructor has already passed on the whole declaration, including newTemplateId,
// when this body runs.
CMnoRokFormAdd::CMnoRokFormAdd()
{
    SetAddForm(true);
}

// The group is stored by its key in nKoefSkup, while the name is text of the record itself.
// KoefDopad has no required caption, since DoDataExchange checks it.
CKoefDopadForm::CKoefDopadForm()
    : CEntityForm({
          .templateId = kTplKoefDopadForm,
          .newTemplateId = kTplKoefDopadFormAdd,
          .focusId = kNazKoefSkup,
          .controls =
              {
                  {.id = kNazKoefSkup,
                   .field = QelField<QS::NazKoefSkup>,
                   .column = "nKoefSkup",
                   .label = "Skupina koeficientů:"},
                  {.id = kKodKoefDopad,
                   .field = QelField<QL::KodKoefDopad>,
                   .column = "KodKoefDopad",
                   .label = "Typ:",
                   .required = kCapTypKoef},
                  {.id = kKoefDopad, .field = ZyrEditField, .column = "KoefDopad", .label = "Hodnota:"},
                  {.id = kRescueMeasures,
                   .field = QelField<QE::NazKoefDopad>,
                   .column = "NazKoefDopad",
                   .label = "Název koeficientu dopadu:",
                   .required = kCapNazKoefDopad,
                   .resize = EZyrResize::Right},
              },
      })
{
}

// Same order as in CMnoRokForm: exchange first, then the check on the stored text. On saving, a
// coefficient of 0 is refused and 0.5 passes.
void CKoefDopadForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate && GetRecordset())
        DDV_GreaterThanZero(pDX, Record().m_strKoefDopad, kCapKoefDopad, GetControl(kKoefDopad));
}

CKoefDopadFormAdd::CKoefDopadFormAdd()
{
    SetAddForm(true);
}

// The thresholds name each other in follows, so the link works in both directions; with one of the
// two entries missing, a change of that side would leave the other showing its old value. All six
// fields are required, and there is no further check on the numbers here.
CRizHodnForm::CRizHodnForm()
    : CEntityForm({
          .templateId = kTplRizHodnForm,
          .newTemplateId = kTplRizHodnFormAdd,
          .focusId = kUrovRizRokVetsi,
          .controls =
              {
                  {.id = kUrovRizRokVetsi,
                   .field = QelField<QE::UrovRizRokVetsi>,
                   .column = "UrovRizRokVetsi",
                   .label = "Úroveň rizika roční >:",
                   .required = kCapUrovRizRokVetsi,
                   .follows = kUrovRizDenVetsi,
                   .link = EZyrControlLink::Linked},
                  {.id = kUrovRizDenVetsi,
                   .field = QelField<QE::UrovRizDenVetsi>,
                   .column = "UrovRizDenVetsi",
                   .label = "Úroveň rizika denní >:",
                   .required = kCapUrovRizDenVetsi,
                   .follows = kUrovRizRokVetsi,
                   .link = EZyrControlLink::Linked},
                  {.id = kIndexRizRizHodn,
                   .field = ZyrLongField,
                   .column = "IndexRiz",
                   .label = "Index rizika:",
                   .required = kCapIndexRizika},
                  {.id = kTextRiz,
                   .field = ZyrEditField,
                   .column = "TextRizOhrozDusl",
                   .label = "Hodnocení rizika - důsledky:",
                   .required = kCapTextRizOhrozDusl},
                  {.id = kTextRizSum,
                   .field = ZyrEditField,
                   .column = "TextRizOhrozeni",
                   .label = "Hodnocení rizika - ohrožení:",
                   .required = kCapTextRizOhrozeni},
                  {.id = kTextRizRizMista,
                   .field = ZyrEditField,
                   .column = "TextRizRizMista",
                   .label = "Hodnocení rizika - místa:",
                   .required = kCapTextRizRizMista},
              },
      })
{
}

// The link between the thresholds comes with the inherited table, so it works while adding too.
CRizHodnFormAdd::CRizHodnFormAdd()
{
    SetAddForm(true);
}
