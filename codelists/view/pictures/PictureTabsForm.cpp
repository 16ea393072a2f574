/*
 * Gives an entity form its two picture tabs: it merges their controls into the form's declaration
 * and keeps the views in step with the record's picture and the chosen further picture. A derived
 * form hands over both lookups and the list through SetPictureSources; until then the buttons for
 * picture details and for a new picture have nothing to act on. OnInitialUpdate ties each view to
 * a byte array of the form, and ExchangePictures refills those arrays from the lookups before the
 * views exchange. Zoom commands go straight to the view of their tab.
 */
#include "codelists/view/pictures/PictureTabsForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"

#include <algorithm>
#include <utility>

namespace {

using F = CPictureTabsForm;

// Both messages ask the user to insert the picture through the "O obrázku více" button;
// ExchangePicture hands one to the view when the picture's name field has text.
const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí o obrázku více !");
const QString kMissingFurtherPicture = QStringLiteral("Před uložením vložte další obrázek funkcí o obrázku více !");

// A picture picked by its name or identifier shows the other one too.
constexpr std::pair<int, int> kPickerToPartner[] = {
    {kPickNazObr, kPickIdeObr},
    {kPickIdeObr, kPickNazObr},
    {kPickNazObr2, kPickIdeObr2},
    {kPickIdeObr2, kPickNazObr2},
};

// The declaration goes unused: the view gets its bytes in OnInitialUpdate and its message in
// ExchangePicture.
QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

// Works on one picture tab in both directions of the exchange. With no view or no current picture
// it returns before touching bytes. An empty name passes a null string instead of the message, so
// a record without a picture is not asked for one.
void ExchangePicture(CDataExchange* pDX, CZyrPictureView* view, QByteArray& bytes, const CRsObr* picture,
                     const QString& name, const QString& missing)
{
    if (!view || !picture)
        return;
    // The view holds the address of this array, so it must be refilled before ExchangeControl
    // runs.
    bytes = picture->m_DataObr.GetData();
    view->SetFileName(name.isEmpty() ? QString() : missing);
    view->ExchangeControl(pDX);
}

// The controls of both picture tabs, in the order of their rows.
std::vector<CZyrControlDecl> PictureControls(const F::CPictureTabs& pictures)
{
    using L = EZyrControlLink;
    const int nMainTab = pictures.mainTab;
    const int nFurtherTab = pictures.furtherTab;
    // The further tab's zoom buttons join an existing row: that of the identifier or that of the
    // order field.
    const int zoomRow = pictures.layout.zoomBesideIdent ? kIdeObr2 : kPorObr;
    const CZyrControlDecl list = {.id = kObrazkyList, .field = ZyrListPlaceField, .tab = nFurtherTab};
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazObr, .field = QelField<QE::NazObr>, .column = "Obr.NazObr", .label = "Název:", .tab = nMainTab},
        {.id = kPickNazObr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = nMainTab,
         .row = kNazObr,
         .picks = kNazObr},
        {.id = kObrVice,
         .field = ZyrCommandButtonField,
         .label = "O obrázku více ...",
         .tab = nMainTab,
         .row = kNazObr},
        {.id = kIdeObr,
         .field = QelField<QE::IdeObr>,
         .column = "Obr.IdeObr",
         .label = "Ident.:",
         .tab = nMainTab,
         .follows = kNazObr,
         .link = L::Linked},
        {.id = kPickIdeObr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = nMainTab,
         .row = kIdeObr,
         .picks = kIdeObr},
        {.id = kZmensit, .field = ZyrCommandButtonField, .label = "-", .tab = nMainTab, .row = kIdeObr},
        {.id = kZvetsit, .field = ZyrCommandButtonField, .label = "+", .tab = nMainTab, .row = kIdeObr},
        {.id = kObrazek, .field = PictureField, .tab = nMainTab},
    };
    // This test and its opposite below place the same declaration, so the list enters the table
    // exactly once, before or after the further picture's fields.
    if (pictures.layout.listAbove)
        controls.push_back(list);
    controls.insert(
        controls.end(),
        {
            {.id = kNazObr2,
             .field = QelField<QE::NazObr2>,
             .column = "ObrDalsi.NazObr",
             .label = "Název obrázku:",
             .tab = nFurtherTab},
            {.id = kPickNazObr2,
             .field = ZyrCommandButtonField,
             .label = "...",
             .tab = nFurtherTab,
             .row = kNazObr2,
             .picks = kNazObr2},
            {.id = kObr2Vice,
             .field = ZyrCommandButtonField,
             .label = "O obrázku více ...",
             .tab = nFurtherTab,
             .row = kNazObr2},
            {.id = kIdeObr2,
             .field = QelField<QE::IdeObr2>,
             .column = "ObrDalsi.IdeObr",
             .label = "Ident. obrázku:",
             .tab = nFurtherTab,
             .follows = kNazObr2,
             .link = L::Linked},
            {.id = kPickIdeObr2,
             .field = ZyrCommandButtonField,
             .label = "...",
             .tab = nFurtherTab,
             .row = kIdeObr2,
             .picks = kIdeObr2},
            {.id = kPorObr,
             .field = ZyrLongField,
             .column = pictures.orderColumn,
             .label = "Pořadí obrázku:",
             .tab = nFurtherTab},
            {.id = kZmensit2, .field = ZyrCommandButtonField, .label = "-", .tab = nFurtherTab, .row = zoomRow},
            {.id = kZvetsit2, .field = ZyrCommandButtonField, .label = "+", .tab = nFurtherTab, .row = zoomRow},
            {.id = kNovyObrazek,
             .field = ZyrCommandButtonField,
             .label = "Nový obrázek",
             .tab = nFurtherTab,
             .row = kPorObr},
        });
    if (!pictures.layout.listAbove)
        controls.push_back(list);
    controls.push_back({.id = kObrazek2, .field = PictureField, .tab = nFurtherTab});
    return controls;
}

// The picture tabs' controls go before the first control of a later tab.
CZyrFormDecl WithPictureTabs(CZyrFormDecl decl, const F::CPictureTabs& pictures)
{
    // Finds the insertion point by tab number. With picture tabs 1 and 2 and controls on tabs 0, 0
    // and 3, the new ones go in before the third control; with no later tab the search yields the
    // end and they are appended. This relies on the declared controls standing in tab order.
    const auto later = std::ranges::find_if(decl.controls, [&pictures](const CZyrControlDecl& control) {
        return control.tab > std::max(pictures.mainTab, pictures.furtherTab);
    });
    const std::vector<CZyrControlDecl> added = PictureControls(pictures);
    decl.controls.insert(later, added.begin(), added.end());
    return decl;
}

} // namespace

// The views can be looked up only here, once the base constructor has taken the declaration; the
// other constructor delegates to this one and so gets them too.
CPictureTabsForm::CPictureTabsForm(const CZyrFormDecl& decl) : CBaseForm(decl)
{
    TakePictureViews();
}

CPictureTabsForm::CPictureTabsForm(CZyrFormDecl decl, const CPictureTabs& pictures)
    : CPictureTabsForm(WithPictureTabs(std::move(decl), pictures))
{
}

void CPictureTabsForm::TakePictureViews()
{
    // The cast gives null when the form has no such control or one of another type, so each use of
    // the views tests for null first.
    m_pMainView = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek));
    m_pFurtherView = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek2));
}

// Keeps plain pointers and owns none of them, so the lookups and the list must live as long as the
// form uses them. The lookups are read through get() at each use, so a picture chosen later is
// picked up without another call. Null is accepted for any of the three.
void CPictureTabsForm::SetPictureSources(const CZyrLookup<CRsObr>* pMain, const CZyrLookup<CRsObr>* pFurther,
                                         QObject* pList)
{
    m_pMainPicture = pMain;
    m_pFurtherPicture = pFurther;
    m_pFurtherList = pList;
}

// The views get the addresses of the byte members before the base class runs its own initial
// update, so whatever that update triggers already finds them bound.
void CPictureTabsForm::OnInitialUpdate()
{
    if (m_pMainView)
        m_pMainView->SetPicture(kObrazek, &m_mainBytes);
    if (m_pFurtherView)
        m_pFurtherView->SetPicture(kObrazek2, &m_furtherBytes);
    CBaseForm::OnInitialUpdate();
}

// Reads the text on screen, not the record's value, so the checks built on it see what the user
// has typed but not yet saved.
QString CPictureTabsForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// Walks pairs of a field and the name it depends on, and demands the name only when the field
// holds more than blanks. With "3" in kPorObr and nothing in kNazObr2, DDV_Required receives the
// empty name; with kPorObr blank, the name may stay empty.
void CPictureTabsForm::CheckPictureNames(CDataExchange* pDX, int nPictureOrderId) const
{
    // A picture row's order alone names no picture either: the save would drop its row.
    for (const auto& [typed, name] : {std::pair{kIdeObr, kNazObr}, std::pair{kIdeObr2, kNazObr2},
                                      std::pair{kPorObr, kNazObr2}, std::pair{nPictureOrderId, kNazObr}}) {
        // A zero id, the default of nPictureOrderId, drops the last pair for forms without such an
        // order field.
        if (typed && !ControlText(typed).trimmed().isEmpty())
            DDV_Required(pDX, ControlText(name), kCapNazObr);
    }
}

// Without a recordset there is nothing to exchange. Each tab is handled on its own, so a form may
// supply just one of the two lookups.
void CPictureTabsForm::ExchangePictures(CDataExchange* pDX)
{
    if (!GetRecordset())
        return;
    if (m_pMainPicture)
        ExchangePicture(pDX, m_pMainView, m_mainBytes, m_pMainPicture->get(), ControlText(kNazObr), kMissingPicture);
    if (m_pFurtherPicture)
        ExchangePicture(pDX, m_pFurtherView, m_furtherBytes, m_pFurtherPicture->get(), ControlText(kNazObr2),
                        kMissingFurtherPicture);
}

// An empty name or identifier skips the check, because a record may have no picture; other
// controls follow the base class.
bool CPictureTabsForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazObr:
    case kIdeObr:
    case kNazObr2:
    case kIdeObr2:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return CBaseForm::NeedsCodeListCheck(nCtrlId);
    }
}

// When a value is loaded through one picker, its partner is loaded from the same record, so name
// and identifier stay a pair. For example kObrVice becomes kPickNazObr, and a load then also fills
// the control behind kPickIdeObr. Saving moves only the requested one.
bool CPictureTabsForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The picture's own form takes and gives the picture through its name's picker.
    if (nCtrlId == kObrVice)
        nCtrlId = kPickNazObr;
    else if (nCtrlId == kObr2Vice)
        nCtrlId = kPickNazObr2;
    const bool exchanged = CBaseForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    for (const auto& [picker, partner] : kPickerToPartner) {
        // The partner goes through the base class on purpose: this override would look up the
        // partner's partner, which is the first picker again, and never end. The explicit source
        // wins over pValue, and with neither there is nothing to load.
        if (nCtrlId == picker && !bSave && (pSource || pValue))
            CBaseForm::ExchangeSingleControl(partner, pSource ? pSource : pValue, false, nullptr);
    }
    return exchanged;
}

// Needs a record derived from CRsBase and a current picture, else it does nothing. The node is set
// before the form opens: a picture of node 2 opens with node 2 even from a record of node 1, while
// one with no node set takes node 1. nCommand is the button's id, which ExchangeSingleControl maps
// to the name's picker.
void CPictureTabsForm::OpenPicture(int nCommand, CRsObr* pPicture)
{
    auto* record = dynamic_cast<CRsBase*>(GetRecordset());
    if (!record || !pPicture)
        return;
    // The picture's node, or the record's for a picture not stored yet.
    m_nNextNode = ZyrIsSetKey(pPicture->m_nUzlu) ? pPicture->m_nUzlu : record->m_nUzlu;
    OpenLinkedWithSet(kTplObrForm, nCommand, pPicture);
}

// Returns true even without such a record, leaving m_nNextNode as it was. The picker's id plays no
// part, so all lookups of the form get the same node.
bool CPictureTabsForm::PrepareLookup(int)
{
    // The pictures offered are those of the record's node.
    if (auto* record = dynamic_cast<CRsBase*>(GetRecordset()))
        m_nNextNode = record->m_nUzlu;
    return true;
}

// The two detail buttons report the command as handled even when there is no picture to open.
bool CPictureTabsForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kObrVice:
        OpenPicture(kObrVice, m_pMainPicture ? m_pMainPicture->get() : nullptr);
        return true;
    case kObr2Vice:
        OpenPicture(kObr2Vice, m_pFurtherPicture ? m_pFurtherPicture->get() : nullptr);
        return true;
    // A zoom command counts as handled only if the view exists and ZyrSendCommand returns true;
    // each pair of buttons acts on its own tab's view.
    case kZmensit:
        return m_pMainView && ZyrSendCommand(m_pMainView, kCmdZoomOut);
    case kZvetsit:
        return m_pMainView && ZyrSendCommand(m_pMainView, kCmdZoomIn);
    case kZmensit2:
        return m_pFurtherView && ZyrSendCommand(m_pFurtherView, kCmdZoomOut);
    case kZvetsit2:
        return m_pFurtherView && ZyrSendCommand(m_pFurtherView, kCmdZoomIn);
    case kNovyObrazek:
        // The new picture is started by the list of further pictures, not by this form, so without
        // a list the command is reported as not handled.
        return m_pFurtherList && ZyrSendCommand(m_pFurtherList, kCmdNew);
    default:
        return CBaseForm::OnCommand(nId, argument);
    }
}
