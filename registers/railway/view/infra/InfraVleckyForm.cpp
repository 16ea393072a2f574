/*
 * Builds the form of one siding from a table of control declarations and ties its three detail
 * lists (sections, pictures and documents) to child recordsets of the siding. PrepareRecord has to
 * run before the lists and the current picture and document rows exist, so methods that use the
 * document row test its pointer first. Field values pass through DoDataExchange, which adds the
 * checks that span several fields. The PDF buttons depend on form state, tab, node and document
 * row together, so UpdateControlStates is called again after each step here that may change one of
 * them. Commands arrive in OnCommand, which hands them to a list, a PDF method or the map helper.
 */
#include "registers/railway/view/infra/InfraVleckyForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsOrg.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/infra/RsInfraVleckySoub.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraTrackEntry.h"
#include "registers/railway/view/infra/InfraUsekyList.h"
#include "registers/railway/view/infra/InfraUsekyShowInMap.h"
#include "registers/railway/view/infra/InfraVleckyObrListCtrl.h"
#include "registers/railway/view/infra/InfraVleckySoubListCtrl.h"
#include "registers/railway/view/infra/VleckyEd.h"

#include <QTabWidget>

namespace {

using L = EZyrControlLink;
using Z = EZyrResize;

// These are positions in the constructor's list of tabs, so both must change together:
// kDokumentyTab is 3 because "Dokumenty" is the fourth entry. UpdateControlStates also compares
// kDokumentyTab with the tab widget's current index.
constexpr int kPopisTab = 0;
constexpr int kObrazkyTab = 1;
constexpr int kUsekyTab = 2;
constexpr int kDokumentyTab = 3;

// Has the shape that the field member of a declaration expects, a function from declaration to
// widget. The declaration is ignored because the picture view is built the same way whatever it
// says.
QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

// Shorthand for the command buttons on the tabs. The row argument is the id of the control whose
// row the button shares, as kShowPdf names kInsertPdf; the default 0 names none.
CZyrControlDecl Button(int id, const char* label, int tab, int row = 0, Z resize = Z::RightMove)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QString::fromUtf8(label),
            .tab = tab,
            .row = row,
            .resize = resize};
}

// The siding's fields in their group, then its four tabs.
std::vector<CZyrControlDecl> Controls()
{
    // A column's prefix names the source it is read from. The owner and the user are both
    // organisations, so "OrgMaj.NazOrg" and "OrgUziv.NazOrg" are the same column of two separate
    // joins. Columns prefixed InfraVleckyObr or InfraVleckySoub belong to the current picture or
    // document row and not to the siding. A row, picks, follows or more entry refers to another
    // control by its id, so renaming or removing a control means checking those references too.
    return {
        {.id = kIdeVlecky,
         .field = QelField<QE::IdeVlecky>,
         .column = "IdeVlecky",
         .label = "Číslo:",
         .required = kCapIdeVlecky,
         .group = kZakladni},
        {.id = kCmdShowInMap,
         .field = ZyrCommandButtonField,
         .label = "Zobrazit v mapě",
         .group = kZakladni,
         .row = kIdeVlecky,
         .resize = Z::RightMove},
        {.id = kNazVlecky,
         .field = QelField<QE::NazVlecky>,
         .column = "NazVlecky",
         .label = "Název:",
         .required = kCapNazVlecky,
         .group = kZakladni,
         .resize = Z::Right},
        {.id = kNazOrgMaj,
         .field = QelField<QE::NazOrgMaj>,
         .column = "OrgMaj.NazOrg",
         .label = "Vlastník vlečky:",
         .group = kZakladni,
         .resize = Z::Right},
        {.id = kPickOrgMaj,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = kZakladni,
         .row = kNazOrgMaj,
         .resize = Z::RightMove,
         .picks = kNazOrgMaj},
        {.id = kVlastnikVice,
         .field = ZyrCommandButtonField,
         .label = "O vlastníku více",
         .group = kZakladni,
         .row = kNazOrgMaj,
         .resize = Z::RightMove,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrgMaj}},
        {.id = kNazOrgUziv,
         .field = QelField<QE::NazOrgUziv>,
         .column = "OrgUziv.NazOrg",
         .label = "Uživatel vlečky:",
         .group = kZakladni,
         .resize = Z::Right},
        {.id = kPickOrgUziv,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = kZakladni,
         .row = kNazOrgUziv,
         .resize = Z::RightMove,
         .picks = kNazOrgUziv},
        {.id = kUzivatelVice,
         .field = ZyrCommandButtonField,
         .label = "O uživateli více",
         .group = kZakladni,
         .row = kNazOrgUziv,
         .resize = Z::RightMove,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrgUziv}},
        {.id = kPozn,
         .field = ZyrEditField,
         .column = "Pozn",
         .label = "Poznámka:",
         .group = kZakladni,
         .resize = Z::Right},

        {.id = kPopisVlecky,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = "Doc.DataDoc",
         .tab = kPopisTab,
         .fill = EZyrFill::Page},

        {.id = kNazObr,
         .field = QelField<QE::NazObr>,
         .column = "Obr.NazObr",
         .label = "Název obrázku:",
         .tab = kObrazkyTab,
         .resize = Z::Right},
        {.id = kPickNazObr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kObrazkyTab,
         .row = kNazObr,
         .resize = Z::RightMove,
         .picks = kNazObr},
        Button(kObrVice, "O obrázku více ...", kObrazkyTab, kNazObr),
        {.id = kIdeObr,
         .field = QelField<QE::IdeObr>,
         .column = "Obr.IdeObr",
         .label = "Ident. obrázku:",
         .tab = kObrazkyTab,
         .follows = kNazObr,
         .link = L::Linked},
        {.id = kPickIdeObr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kObrazkyTab,
         .row = kIdeObr,
         .picks = kIdeObr},
        {.id = kPorInfraVleckyObr,
         .field = ZyrLongField,
         .column = "InfraVleckyObr.PorInfraVleckyObr",
         .label = "Pořadí obrázku:",
         .tab = kObrazkyTab,
         .row = kIdeObr,
         .resize = Z::RightMove},
        Button(kZmensit, "-", kObrazkyTab, kIdeObr),
        Button(kZvetsit, "+", kObrazkyTab, kIdeObr),
        Button(kNovyObrazekShp, "Nový obrázek", kObrazkyTab, kIdeObr),
        {.id = kObrazkyListShp, .field = ZyrListPlaceField, .tab = kObrazkyTab},
        {.id = kObrazek, .field = PictureField, .tab = kObrazkyTab},

        Button(kUsekyListVice, "O úseku více", kUsekyTab),
        Button(kNovyUsekList, "Nový úsek", kUsekyTab, kUsekyListVice),
        {.id = kUsekyList, .field = ZyrListPlaceField, .tab = kUsekyTab, .resize = Z::BottomRight},

        {.id = kNazInfraVleckySoub,
         .field = ZyrEditField,
         .column = "InfraVleckySoub.NazInfraVleckySoub",
         .label = "Název dokumentu:",
         .tab = kDokumentyTab,
         .resize = Z::Right},
        {.id = kPorInfraVleckySoub,
         .field = ZyrLongField,
         .column = "InfraVleckySoub.PorInfraVleckySoub",
         .label = "Pořadí dokumentu:",
         .tab = kDokumentyTab,
         .row = kNazInfraVleckySoub,
         .resize = Z::RightMove},
        {.id = kPoznInfraVleckySoub,
         .field = ZyrEditField,
         .column = "InfraVleckySoub.PoznInfraVleckySoub",
         .label = "Pozn. k dokumentu:",
         .tab = kDokumentyTab,
         .resize = Z::Right},
        Button(kNovyDokument, "Nový dokument", kDokumentyTab, kPoznInfraVleckySoub),
        {.id = kVleckySoubList, .field = ZyrListPlaceField, .tab = kDokumentyTab, .resize = Z::BottomRight},
        Button(kInsertPdf, "Vložit pdf dokument", kDokumentyTab, 0, Z::BottomMove),
        Button(kShowPdf, "Zobrazit pdf dokument", kDokumentyTab, kInsertPdf, Z::BottomMove),
        Button(kRemovePdf, "Odstranit pdf dokument", kDokumentyTab, kInsertPdf, Z::BottomMove),
    };
}

} // namespace

// The order of the tabs here gives the tab constants their meaning, and the group id is the one
// that the siding's own fields name in Controls.
CInfraVleckyForm::CInfraVleckyForm()
    : CEntityForm({
          .templateId = kTplInfraVleckyForm,
          .newTemplateId = kTplInfraVleckyFormAdd,
          .focusId = kIdeVlecky,
          .controls = Controls(),
          .groups = {{.id = kZakladni, .caption = "Základní údaje", .resize = Z::Right}},
          .tabs = {{.captionId = kCapTabPopisVlecky, .caption = "Popis"},
                   {.captionId = kCapTabObrazkyVlecky, .caption = "Obrázky"},
                   {.captionId = kCapTabUsekyVlecky, .caption = "Úseky"},
                   {.captionId = kCapTabDokumentyVlecky, .caption = "Dokumenty"}},
          .tabsId = kTabsInfraVlecky,
          .tabsResize = Z::BottomRight,
      })
{
    // The description on the first tab is a rich text control.
    SetHasFormatBar();
}

void CInfraVleckyForm::OnInitialUpdate()
{
    // The base call comes first, and the tabs are asked for only after it.
    CEntityForm::OnInitialUpdate();
    // The PDF buttons belong to the documents' tab.
    if (QTabWidget* tabs = GetTabs())
        connect(tabs, &QTabWidget::currentChanged, this, [this] { UpdateControlStates(); });
    // The signal reports later changes of tab only, so the state for the tab shown at the start
    // has to be set here.
    UpdateControlStates();
}

// May run more than once for the same form. The joins are marked on each run, while the child
// recordsets and their lists are created on the first run only.
bool CInfraVleckyForm::PrepareRecord(CRsInfraVlecky& siding)
{
    siding.Initialize();
    // The three joins supply the description text and the names of the owner and user that the
    // declared columns read.
    siding.m_pDocPopis->SetUsed();
    siding.m_pOrgMaj->SetUsed();
    siding.m_pOrgUziv->SetUsed();
    // The sections' list doubles as the mark that the children are attached. Without this exit a
    // second run would add each relation and each embedded list again.
    if (m_pSectionsList)
        return true;
    const QString key = QStringLiteral("nInfraVlecky");
    // The siding takes over the new recordset; the pointer kept here is only borrowed, for
    // building the list.
    auto* sections = siding.AddChild(key, QStringLiteral("Useky_nInfraVlecky_Mf"),
                                     std::make_unique<CRsInfraUseky>(siding.GetDatabase()));
    m_pSectionsList = new CInfraUsekyListCtrl(sections);
    // The sections have more columns than the form is wide.
    m_pSectionsList->TakeFormWidth();
    AddDetailList(m_pSectionsList)->EmbedInForm(kUsekyList);

    CRsInfraVleckyObr* pictures = nullptr;
    // The call yields two things: the returned row, whose columns the fields of the tab edit, and
    // the recordset put into the last argument, which feeds the list below. The last argument is
    // therefore read only after the call.
    m_pPictureRow =
        QelAttachInfraEntry(siding, key, QStringLiteral("Obr_nInfraVlecky_Mf"), QStringLiteral("InfraVleckyObr"),
                            &CRsInfraVleckyObr::m_nInfraVlecky, kNazObr, pictures);
    m_pPictureRow->m_pObr->SetUsed();
    m_pPicturesList = new CInfraVleckyObrListCtrl(pictures);
    AddDetailList(m_pPicturesList)->EmbedInForm(kObrazkyListShp);
    SetPictureSources(&m_pPictureRow->m_pObr, nullptr, m_pPicturesList);

    CRsInfraVleckySoub* documents = nullptr;
    // Same pattern as for the pictures, with the document's name as the entry's leading field.
    m_pDocumentRow =
        QelAttachInfraEntry(siding, key, QStringLiteral("Soub_nInfraVlecky_Mf"), QStringLiteral("InfraVleckySoub"),
                            &CRsInfraVleckySoub::m_nInfraVlecky, kNazInfraVleckySoub, documents);
    // The PDF itself sits in this joined record, which the insert, show and remove methods pass
    // on.
    m_pDocumentRow->m_pSoub->SetUsed();
    m_pDocumentsList = new CInfraVleckySoubListCtrl(documents);
    AddDetailList(m_pDocumentsList)->EmbedInForm(kVleckySoubList);
    return true;
}

// The base exchanges the declared fields, then the checks run when saving, and the pictures are
// exchanged last.
void CInfraVleckyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!GetRecordset())
        return;
    // Checks apply only when values go from the controls to the record. With order "2" and an
    // empty name the name is demanded; with name, order and note all blank nothing is demanded,
    // since there is no document to keep. Blanks alone count as empty because the texts are
    // trimmed.
    if (pDX->m_bSaveAndValidate) {
        CheckPictureNames(pDX, kPorInfraVleckyObr);
        // A document row with its order or note alone names no document: the save would drop it.
        if (!ControlText(kPorInfraVleckySoub).trimmed().isEmpty() ||
            !ControlText(kPoznInfraVleckySoub).trimmed().isEmpty()) {
            pDX->PrepareCtrl(kNazInfraVleckySoub);
            DDV_Required(pDX, ControlText(kNazInfraVleckySoub).trimmed(), kCapNazInfraVleckySoub,
                         GetControl(kNazInfraVleckySoub));
        }
    }
    // Unlike the checks above, this runs both when loading and when saving.
    ExchangePictures(pDX);
}

// False without a recordset or parameters, and the order of the tests keeps Record() from being
// reached then. Only the nodes are compared here; UpdateControlStates adds the user's right
// through IsReadOnlyForUser.
bool CInfraVleckyForm::IsOwnSiding() const
{
    CQelParam* param = QelGetParam();
    return GetRecordset() && param && Record().m_nUzlu == param->GetOwnNode();
}

// Two conditions decide each button: whether the PDF buttons are shown at all, and whether this
// one fits the document row. On an own, writable siding a named row without a file offers only
// insert, and a row with a file offers show and remove. On another node's siding a row with a file
// offers show alone.
void CInfraVleckyForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    const QTabWidget* tabs = GetTabs();
    // The row pointer is null until PrepareRecord has run, which hides the buttons. A form without
    // a tab widget counts as being on the documents' tab.
    const bool shown = GetState() == kBrowse && m_pDocumentRow && GetRecordset() && !GetRecordset()->IsEOF() &&
                       (!tabs || tabs->currentIndex() == kDokumentyTab);
    // A missing row is treated like key 0.
    const bool stored = ZyrIsSetKey(m_pDocumentRow ? m_pDocumentRow->m_nSoub : 0);
    const bool own = IsOwnSiding() && !IsReadOnlyForUser();
    const std::pair<int, bool> buttons[] = {
        {kInsertPdf, own && !stored && !ControlText(kNazInfraVleckySoub).isEmpty()},
        {kShowPdf, stored},
        {kRemovePdf, own && stored},
    };
    // Visibility is set on each pass in both directions, so a button hidden for one record comes
    // back for the next.
    for (const auto& [id, visible] : buttons) {
        if (QWidget* button = GetControl(id))
            button->setVisible(shown && visible);
    }
}

void CInfraVleckyForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // The new record may belong to another node or have a different document row, so the buttons
    // are worked out again after the base has shown it.
    UpdateControlStates();
}

// The owner's name is checked against its code list only when something is entered, so an empty
// owner passes. The user's name is not checked at all, and other controls follow the base rule.
bool CInfraVleckyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazOrgMaj:
        return !ControlText(nCtrlId).isEmpty();
    case kNazOrgUziv:
        return false;
    default:
        return CEntityForm::NeedsCodeListCheck(nCtrlId);
    }
}

bool CInfraVleckyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The organisation's own form gives the organisation back as its picker does.
    if (nCtrlId == kVlastnikVice)
        nCtrlId = kPickOrgMaj;
    else if (nCtrlId == kUzivatelVice)
        nCtrlId = kPickOrgUziv;
    // The id has been replaced by the matching picker's before this call, so the base handles both
    // routes alike. The result is held back so that the buttons are refreshed whether or not the
    // exchange succeeded.
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    UpdateControlStates();
    return exchanged;
}

void CInfraVleckyForm::InsertPdf(const QString& path)
{
    // The node is tested in the browse state only; a record being edited or added passes on the
    // state alone.
    if (!m_pDocumentRow || (GetState() == kBrowse && !IsOwnNodeRecord()))
        return;
    // The form is handed over along with the file record because storing also saves the siding.
    // The buttons are refreshed afterwards whatever the outcome.
    QelStoreRecordPdf(*this, m_pDocumentRow->m_pSoub.get(), path, QStringLiteral("Soubor dokumentu"), kMaxPdfKb);
    UpdateControlStates();
}

// Has no node test, so documents of other nodes' sidings can be opened too.
void CInfraVleckyForm::ShowPdf()
{
    if (!GetRecordset() || !m_pDocumentRow || !m_pDocumentRow->m_pSoub)
        return;
    // Number and document name make up the file name: "12" and "Plan" give Vlecka_12_Plan.pdf,
    // provided TextToFileName leaves both as they are.
    QelShowStoredPdf(QStringLiteral("Vlecka_") + TextToFileName(Record().m_strIdeVlecky) + u'_' +
                         TextToFileName(ControlText(kNazInfraVleckySoub)) + QStringLiteral(".pdf"),
                     *m_pDocumentRow->m_pSoub, QStringLiteral("Nepodařilo se vytvořit dočasný soubor dokumentu '"));
}

void CInfraVleckyForm::RemovePdf()
{
    // Tested before the question, so the user is not asked about a removal that would then not
    // happen.
    if (!m_pDocumentRow || (GetState() == kBrowse && !IsOwnNodeRecord()))
        return;
    // Any answer other than Yes leaves the document as it is.
    if (ZyrAsk(EZyrMessage::Question,
               QStringLiteral("Přejete si opravdu odstranit z vlečky pdf dokument '") +
                   ControlText(kNazInfraVleckySoub) + QStringLiteral("' ?"),
               EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return;
    QelRemoveRecordPdf(*this, m_pDocumentRow->m_pSoub.get(), m_pDocumentRow->m_nSoub);
    UpdateControlStates();
}

// The buttons beside the lists are translated into the list's own new and detail commands, so the
// list decides which record is meant. Handled commands return true even when a guard or a
// cancelled dialog means nothing was done.
bool CInfraVleckyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNovyObrazekShp:
        return ZyrSendCommand(m_pPicturesList, kCmdNew);
    case kUsekyListVice:
        return ZyrSendCommand(m_pSectionsList, kCmdDetail);
    case kNovyUsekList:
        return ZyrSendCommand(m_pSectionsList, kCmdNew);
    case kNovyDokument:
        return ZyrSendCommand(m_pDocumentsList, kCmdNew);
    case kInsertPdf: {
        // Stops before the file dialog opens. InsertPdf repeats the test because it is public and
        // can be called without this path.
        if (GetState() == kBrowse && !IsOwnNodeRecord())
            return true;
        CZyrFileDialog dialog(true, QStringLiteral("doc"), QString(), false,
                              QStringLiteral("PDF soubor (*.pdf)|*.pdf||"), this);
        if (dialog.DoModal() == IDOK)
            InsertPdf(dialog.GetPathName());
        return true;
    }
    case kShowPdf:
        ShowPdf();
        return true;
    case kRemovePdf:
        RemovePdf();
        return true;
    case kCmdShowInMap:
        // The key goes over by reference to the record's own field. The helper saves an edited
        // record before it reads the key, so a new siding's key is seen; passing a copy taken here
        // would hand over the value from before the save.
        if (GetRecordset())
            QelShowFormInfraUsekyInMap(*this, Record().m_nInfraVlecky, kQelSectionsOfSiding);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
