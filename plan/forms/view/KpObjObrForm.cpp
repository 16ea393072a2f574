#include "plan/forms/view/KpObjObrForm.h"

#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrButton.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrPictureView.h"
#include "product/core/QelCaptionIds.h"
#include "product/entity/QelEditMember.h"
#include "product/entity/QelField.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/pictures/ObrEd.h"

namespace {

using F = CKpObjDeclForm;
using O = CKpObjObrForm;
using Rows = std::vector<CZyrControlDecl>;

const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí o obrázku více !");
constexpr int kPictureGroup = 6366;
constexpr long kLeastSize = 1;
constexpr long kMostSize = 999;

QWidget* Picture(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

F::CDecl PictureChapter()
{
    constexpr int parts = F::kCtrlPartsGroup;
    Rows rows{
        F::Flag(6976, "Log001", "Jako samostatnou kapitolu ?"),
        F::Flag(6977, "Log002", "S názvem obrázku ?"),
        F::Flag(O::kCtrlResize, "Log003", "Změnit velikost ?"),
        F::Flag(6979, "Log004", "Vycentrovat ?"),
        F::Flag(6980, "Log005", "Rámeček kolem obrázku ?"),
        {.id = O::kCtrlSize,
         .field = ZyrLongField,
         .column = QStringLiteral("Int002"),
         .label = QStringLiteral("Velikost [%]:"),
         .group = parts},
        {.id = O::kCtrlNazObr,
         .field = QelField<QE::NazObr>,
         .column = QStringLiteral("Obr.NazObr"),
         .label = QStringLiteral("Název:"),
         .required = kCapNazObr,
         .group = kPictureGroup},
        F::Picker(O::kCmdPickNazObr, O::kCtrlNazObr, kPictureGroup),
        {.id = O::kCtrlIdeObr,
         .field = QelField<QE::IdeObr>,
         .column = QStringLiteral("Obr.IdeObr"),
         .label = QStringLiteral("Ident.:"),
         .required = kCapIdeObr,
         .group = kPictureGroup,
         .follows = O::kCtrlNazObr,
         .link = EZyrControlLink::Dependent},
        F::Picker(O::kCmdPickIdeObr, O::kCtrlIdeObr, kPictureGroup),
        F::Button(O::kCmdObrVice, "O obrázku více ...", kPictureGroup),
        F::Button(O::kCmdSmaller, "-", kPictureGroup),
        F::Button(O::kCmdLarger, "+", kPictureGroup),
        {.id = O::kCtrlPicture, .field = Picture, .group = kPictureGroup},
    };
    F::Resize(rows, EZyrResize::Right, {O::kCtrlNazObr});
    F::Resize(rows, EZyrResize::RightMove, {O::kCmdObrVice, O::kCmdPickNazObr, O::kCmdSmaller, O::kCmdLarger});
    F::Resize(rows, EZyrResize::BottomRight, {O::kCtrlPicture});
    F::JoinRow(rows, O::kCtrlNazObr, {O::kCmdPickNazObr, O::kCmdObrVice});
    F::JoinRow(rows, O::kCtrlIdeObr, {O::kCmdPickIdeObr, O::kCmdSmaller, O::kCmdLarger});
    for (const CZyrControlDecl& text : F::TextButtons())
        rows.push_back(text);
    return {.dialogId = O::kDialog,
            .kind = 27,
            .controls = rows,
            .groups = {{.id = parts, .caption = QStringLiteral("Jak vygenerovat do dokumentu MS Word ?")},
                       {.id = kPictureGroup, .caption = QStringLiteral("Obrázek"), .resize = EZyrResize::BottomRight}},
            .lookups = kKpLookupObr,
            .codeListChecks = {O::kCtrlNazObr, O::kCtrlIdeObr}};
}

} // namespace

CKpObjObrForm::CKpObjObrForm() : CKpObjDeclForm(PictureChapter()) {}

void CKpObjObrForm::OnInitialUpdate()
{
    // Each of the name and the identifier names the picture: a change of either clears the other.
    ZyrLinkControls(GetControl(kCtrlIdeObr), GetControl(kCtrlNazObr), EZyrControlLink::Dependent);
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kCtrlPicture));
    if (m_pPicture) {
        m_pPicture->SetPicture(kCtrlPicture, &m_picture);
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
    if (nCtrlId != kCmdPickNazObr && nCtrlId != kCmdPickIdeObr && nCtrlId != kCmdObrVice)
        return false;
    CRsObr* picture = GetRecordset() ? static_cast<CRsObr*>(Record().m_pObr) : nullptr;
    if (!picture || bSave)
        return CKpObjDeclForm::ExchangeSingleControl(kCmdPickNazObr, pValue, bSave, pSource ? pSource : picture);
    if (!CKpObjDeclForm::ExchangeSingleControl(kCmdPickNazObr, pValue, bSave, pSource ? pSource : picture))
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
    case kCmdObrVice:
        if (picture) {
            // A picture without a node opens under the chapter's.
            const long node = picture->m_nUzlu;
            m_nNextNode = ZyrIsSetKey(node) && node > 0 ? node : Record().m_nUzlu;
            OpenLinkedWithSet(kTplObrForm, kCmdObrVice, picture);
        }
        return true;
    case kCmdSmaller:
    case kCmdLarger:
        if (m_pPicture)
            ZyrSendCommand(m_pPicture, nId == kCmdSmaller ? kCmdZoomOut : kCmdZoomIn);
        return true;
    default:
        return CKpObjDeclForm::OnCommand(nId, argument);
    }
}
