#include "risk/view/codelists/RiskCodeListForms.h"

#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrDataExchange.h"
#include "product/core/QelCaptionIds.h"
#include "product/entity/CodeListCb.h"
#include "product/entity/QelField.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/QelEditMemberCodes.h"

namespace {

// A required long value as the required check reads it: none for the pseudo-null.
QString LongText(long value)
{
    return value == kPseudoNullLong ? QString() : QString::number(value);
}

} // namespace

CMnoRokForm::CMnoRokForm()
    : CEntityForm(
          {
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
                       .resize = EZyrResize::Right},
                  },
          },
          {
              .required = {{.column = "NazMnoRok", .captionId = kCapNazMnoRok}},
          })
{
}

void CMnoRokForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate && GetRecordset())
        DDV_GreaterThanZero(pDX, Record().m_strMnoRok, kCapMnoRok);
}

CMnoRokFormAdd::CMnoRokFormAdd()
{
    SetAddForm(true);
}

CKoefDopadForm::CKoefDopadForm()
    : CEntityForm(
          {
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
                       .label = "Typ:"},
                      {.id = kKoefDopad, .field = ZyrEditField, .column = "KoefDopad", .label = "Hodnota:"},
                      {.id = kNazKoefDopad,
                       .field = QelField<QE::NazKoefDopad>,
                       .column = "NazKoefDopad",
                       .label = "Název koeficientu dopadu:",
                       .resize = EZyrResize::Right},
                  },
          },
          {
              .required = {{.column = "NazKoefDopad", .captionId = kCapNazKoefDopad}},
          })
{
}

void CKoefDopadForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || !GetRecordset())
        return;
    DDV_Required(pDX, LongText(Record().m_nKodKoefDopad), kCapTypKoef);
    DDV_GreaterThanZero(pDX, Record().m_strKoefDopad, kCapKoefDopad);
}

CKoefDopadFormAdd::CKoefDopadFormAdd()
{
    SetAddForm(true);
}

CRizHodnForm::CRizHodnForm()
    : CEntityForm(
          {
              .templateId = kTplRizHodnForm,
              .newTemplateId = kTplRizHodnFormAdd,
              .focusId = kUrovRizRokVetsi,
              .controls =
                  {
                      {.id = kUrovRizRokVetsi,
                       .field = QelField<QE::UrovRizRokVetsi>,
                       .column = "UrovRizRokVetsi",
                       .label = "Úroveň rizika roční >:",
                       .follows = kUrovRizDenVetsi,
                       .link = EZyrControlLink::Linked},
                      {.id = kUrovRizDenVetsi,
                       .field = QelField<QE::UrovRizDenVetsi>,
                       .column = "UrovRizDenVetsi",
                       .label = "Úroveň rizika denní >:",
                       .follows = kUrovRizRokVetsi,
                       .link = EZyrControlLink::Linked},
                      {.id = kIndexRiz, .field = ZyrLongField, .column = "IndexRiz", .label = "Index rizika:"},
                      {.id = kTextRizOhrozDusl,
                       .field = ZyrEditField,
                       .column = "TextRizOhrozDusl",
                       .label = "Hodnocení rizika - důsledky:"},
                      {.id = kTextRizOhrozeni,
                       .field = ZyrEditField,
                       .column = "TextRizOhrozeni",
                       .label = "Hodnocení rizika - ohrožení:"},
                      {.id = kTextRizRizMista,
                       .field = ZyrEditField,
                       .column = "TextRizRizMista",
                       .label = "Hodnocení rizika - místa:"},
                  },
          },
          {
              .required = {{.column = "TextRizOhrozDusl", .captionId = kCapTextRizOhrozDusl},
                           {.column = "TextRizOhrozeni", .captionId = kCapTextRizOhrozeni},
                           {.column = "TextRizRizMista", .captionId = kCapTextRizRizMista}},
          })
{
}

void CRizHodnForm::DoDataExchange(CDataExchange* pDX)
{
    CCodeListForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || !GetRecordset())
        return;
    DDV_Required(pDX, Record().m_strUrovRizRokVetsi, kCapUrovRizRokVetsi);
    DDV_Required(pDX, Record().m_strUrovRizDenVetsi, kCapUrovRizDenVetsi);
    DDV_Required(pDX, LongText(Record().m_nIndexRiz), kCapIndexRizika);
}

CRizHodnFormAdd::CRizHodnFormAdd()
{
    SetAddForm(true);
}
