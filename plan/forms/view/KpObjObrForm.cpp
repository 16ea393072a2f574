#include "plan/forms/view/KpObjObrForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = CKpObjDeclForm;
using O = CKpObjObrForm;
using Rows = std::vector<CZyrControlDecl>;

const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí o obrázku více !");
constexpr long kLeastSize = 1;
constexpr long kMostSize = 999;

QWidget* Picture(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

F::CDecl PictureChapter()
{
    constexpr int parts = kCtrlPartsGroup;
    Rows rows{
        F::Flag(6976, "Log001", "Jako samostatnou kapitolu ?"),
        F::Flag(6977, "Log002", "S názvem obrázku ?"),
        F::Flag(kCtrlResize, "Log003", "Změnit velikost ?"),
        F::Flag(6979, "Log004", "Vycentrovat ?"),
        F::Flag(6980, "Log005", "Rámeček kolem obrázku ?"),
        {.id = kCtrlSize,
         .field = ZyrLongField,
         .column = QStringLiteral("Int002"),
         .label = QStringLiteral("Velikost [%]:"),
         .group = parts},
        {.id = kNazObr,
         .field = QelField<QE::NazObr>,
         .column = QStringLiteral("Obr.NazObr"),
         .label = QStringLiteral("Název:"),
         .required = kCapNazObr,
         .group = kPictureGroup},
        F::Picker(kPickNazObr, kNazObr, kPictureGroup),
        {.id = kIdeObr,
         .field = QelField<QE::IdeObr>,
         .column = QStringLiteral("Obr.IdeObr"),
         .label = QStringLiteral("Ident.:"),
         .required = kCapIdeObr,
         .group = kPictureGroup,
         .follows = kNazObr,
         .link = EZyrControlLink::Dependent},
        F::Picker(kPickIdeObr, kIdeObr, kPictureGroup),
        F::Button(kObrVice, "O obrázku více ...", kPictureGroup),
        F::Button(kZmensit, "-", kPictureGroup),
        F::Button(kZvetsit, "+", kPictureGroup),
        {.id = kObrazek, .field = Picture, .group = kPictureGroup},
    };
    F::Resize(rows, EZyrResize::Right, {kNazObr});
    F::Resize(rows, EZyrResize::RightMove, {kObrVice, kPickNazObr, kZmensit, kZvetsit});
    F::Resize(rows, EZyrResize::BottomRight, {kObrazek});
    F::JoinRow(rows, kNazObr, {kPickNazObr, kObrVice});
    F::JoinRow(rows, kIdeObr, {kPickIdeObr, kZmensit, kZvetsit});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = O::kDialog,
            .kind = 27,
            .controls = rows,
            .groups = {{.id = parts, .caption = QStringLiteral("Jak vygenerovat do dokumentu MS Word ?")},
                       {.id = kPictureGroup, .caption = QStringLiteral("Obrázek"), .resize = EZyrResize::BottomRight}},
            .lookups = kKpLookupObr,
            .codeListChecks = {kNazObr, kIdeObr}};
}

} // namespace

CKpObjObrForm::CKpObjObrForm() : CKpObjDeclForm(PictureChapter()) {}

void CKpObjObrForm::OnInitialUpdate()
{
    // Each of the name and the identifier names the picture: a change of either clears the other.
    ZyrLinkControls(GetControl(kIdeObr), GetControl(kNazObr), EZyrControlLink::Dependent);
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek));
    if (m_pPicture) {
        m_pPicture->SetPicture(kObrazek, &m_picture);
        m_pPicture->SetFileName(kMissingPicture);
    }
    CKpObjDeclForm::OnInitialUpdate();
}

void CKpObjObrForm::DoDataExchange(CDataExchange* pDX)
{
    CKpObjDeclForm::DoDataExchange(pDX);
    if (!GetRecordset() || IsSingleControlExchange())
        return;
    CRsObr* picture = Record().m_pObr;
    if (pDX->m_bSaveAndValidate) {
        // The size counts only when it is given or the picture is to be resized.
        const QString size = ControlText(kCtrlSize).trimmed();
        auto* resize = dynamic_cast<CZyrButton*>(GetControl(kCtrlResize));
        if (!size.isEmpty() || (resize && resize->checkState() == Qt::Checked))
            DDV_MinMaxLong(pDX, size.isEmpty() ? kPseudoNullLong : size.toLong(), kLeastSize, kMostSize);
    } else if (picture) {
        m_picture = picture->m_DataObr.GetData();
    }
    if (m_pPicture)
        m_pPicture->ExchangeControl(pDX);
}

bool CKpObjObrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (nCtrlId != kPickNazObr && nCtrlId != kPickIdeObr && nCtrlId != kObrVice)
        return false;
    CRsObr* picture = GetRecordset() ? static_cast<CRsObr*>(Record().m_pObr) : nullptr;
    if (!picture || bSave)
        return CKpObjDeclForm::ExchangeSingleControl(kPickNazObr, pValue, bSave, pSource ? pSource : picture);
    if (!CKpObjDeclForm::ExchangeSingleControl(kPickNazObr, pValue, bSave, pSource ? pSource : picture))
        return false;
    // The name and the identifier cleared each other's row; the row is the picked picture's, its bytes too.
    if (auto* picked = dynamic_cast<CRsObr*>(pValue)) {
        for (const CZyrColumn& column : picked->GetColumns()) {
            if (column.type == EZyrColumnType::Varchar)
                QelSetRowText(picture, column.name, QelRowText(picked, column.name));
        }
        picture->m_nObr = picked->m_nObr;
        picture->m_nObrSkup = picked->m_nObrSkup;
        picture->m_DataObr.SetData(picked->m_DataObr.GetData());
        picture->SetLookupKey(picked->m_nObr);
    }
    m_picture = picture->m_DataObr.GetData();
    return UpdateFormData(false);
}

bool CKpObjObrForm::PrepareLookup(int)
{
    // The pictures offered are those of the chapter's node.
    if (GetRecordset())
        m_nNextNode = Record().m_nUzlu;
    return true;
}

bool CKpObjObrForm::OnCommand(int nId, qintptr argument)
{
    CRsObr* picture = GetRecordset() ? static_cast<CRsObr*>(Record().m_pObr) : nullptr;
    switch (nId) {
    case kObrVice:
        if (picture) {
            // A picture without a node opens under the chapter's.
            const long node = picture->m_nUzlu;
            m_nNextNode = ZyrIsSetKey(node) && node > 0 ? node : Record().m_nUzlu;
            OpenLinkedWithSet(kTplObrForm, kObrVice, picture);
        }
        return true;
    case kZmensit:
    case kZvetsit:
        if (m_pPicture)
            ZyrSendCommand(m_pPicture, nId == kZmensit ? kCmdZoomOut : kCmdZoomIn);
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}
