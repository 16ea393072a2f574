/*
 * Runs the picture page of a means resource: a list of picture items, an editable row for the
 * current one and a view of the image. PrepareRecord ties the list and the row to the same child
 * recordset, and the image bytes travel from that row through m_picture to the view. A picture
 * picked from the catalogue, or returned from its own form, takes one path through
 * ExchangeSingleControl, which refreshes both the row and the view. After a save the items are
 * counted in the database and the resource's picture flag is brought into line.
 */
#include "registers/resources/view/means/ZdrojeProstrObrForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeObrListCtrl.h"

namespace {

using L = EZyrControlLink;

// Given to the picture view in place of a file name while a picture is named; the user reads it,
// so it stays in Czech.
const QString kMissingPicture = QStringLiteral("Před uložením vložte další obrázek funkcí o obrázku více !");

// Ignores the declaration and creates a bare view, which the constructor looks up again by its
// control id.
QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

} // namespace

// HeadRows is static, so it can put the shared head before these rows while the base class is
// still being constructed.
CZdrojeProstrObrForm::CZdrojeProstrObrForm()
    : CZdrojeProstrPageForm({
          .templateId = kTplZdrojeProstrObrForm,
          .focusId = kNazObr2,
          .controls = HeadRows({
              {.id = kObrazkyList, .field = ZyrListPlaceField, .group = kObrazky},
              {.id = kNazObr2,
               .field = QelField<QE::NazObr2>,
               .column = "Obr.NazObr",
               .label = "Název obrázku:",
               .group = kObrazky},
              {.id = kPickNazObr2,
               .field = ZyrCommandButtonField,
               .label = "...",
               .group = kObrazky,
               .row = kNazObr2,
               .picks = kNazObr2},
              {.id = kIdeObr2,
               .field = QelField<QE::IdeObr2>,
               .column = "Obr.IdeObr",
               .label = "Ident. obrázku:",
               .group = kObrazky,
               .follows = kNazObr2,
               .link = L::Linked},
              {.id = kPickIdeObr2,
               .field = ZyrCommandButtonField,
               .label = "...",
               .group = kObrazky,
               .row = kIdeObr2,
               .picks = kIdeObr2},
              {.id = kPorObr,
               .field = ZyrLongField,
               .column = "AnZdrojeStru.PorAnZdrojeStru",
               .label = "Pořadí obrázku:",
               .group = kObrazky},
              {.id = kObr2Vice,
               .field = ZyrCommandButtonField,
               .label = "O obrázku více ...",
               .group = kObrazky,
               .row = kNazObr2},
              {.id = kZmensit2, .field = ZyrCommandButtonField, .label = "-", .group = kObrazky, .row = kIdeObr2},
              {.id = kZvetsit2, .field = ZyrCommandButtonField, .label = "+", .group = kObrazky, .row = kIdeObr2},
              {.id = kNovyObrazek,
               .field = ZyrCommandButtonField,
               .label = "Nový obrázek",
               .group = kObrazky,
               .row = kPorObr},
              {.id = kObrazek2, .field = PictureField, .group = kObrazky},
          }),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje", .resize = EZyrResize::Right},
                     {.id = kDodavatel, .caption = "Identifikace prostředku", .resize = EZyrResize::Right},
                     {.id = kObrazky, .caption = "Obrázky zdroje", .resize = EZyrResize::BottomRight}},
      })
{
    // Stays null if the control is not a picture view, which is why the other methods test the
    // pointer before using it.
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek2));
}

bool CZdrojeProstrObrForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    if (!CZdrojeProstrPageForm::PrepareRecord(means))
        return false;
    CZyrDatabase* database = means.GetDatabase();
    // The child recordset holds the items of this resource, matched by nAnZdroje. The editable row
    // and the list below are both built on it.
    auto* pictures = means.AddChild(QStringLiteral("nAnZdroje"), QStringLiteral("Obr_nAnZdroje_Mf"),
                                    std::make_unique<CRsAnZdrojeStruObr>(database));
    auto picture = std::make_unique<CRsAnZdrojeStruObr>(database);
    picture->Initialize();
    // The picture lookup has to be marked as used before RemoveUnusedLookups runs, or it would
    // count as unused although the name, the ident and the image are all read through it.
    ResourcesUseLookup(picture->m_pObr);
    picture->RemoveUnusedLookups();
    // The address is taken before the move because the unique pointer is empty afterwards. It
    // stays valid, since moving the pointer does not move the object on the heap.
    long* owner = &picture->m_nAnZdroje;
    m_pPictureRow = means.AddSubRecord(pictures, std::move(picture), owner, kNazObr2);
    m_pPictureList = new CZdrojeObrListCtrl(pictures);
    AddDetailList(m_pPictureList)->EmbedInForm(kObrazkyList);
    return true;
}

void CZdrojeProstrObrForm::OnInitialUpdate()
{
    // The view receives the address of m_picture, not a copy, so the buffer must live as long as
    // the form; it is connected before the base class runs its initial update.
    if (m_pPicture)
        m_pPicture->SetPicture(kObrazek2, &m_picture);
    CZdrojeProstrPageForm::OnInitialUpdate();
}

void CZdrojeProstrObrForm::DoDataExchange(CDataExchange* pDX)
{
    CZdrojeProstrPageForm::DoDataExchange(pDX);
    if (!GetRecordset())
        return;
    // The name is read after the base exchange and serves twice: in the check below and in
    // choosing the text for the picture view.
    const QString name = ZyrGetWindowText(GetControl(kNazObr2));
    // An ident without a name is refused on a full save, while both fields empty is accepted, as
    // the page may hold no picture. The exchange of a single control skips the check so that a
    // half-filled row can still be completed.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && !ZyrGetWindowText(GetControl(kIdeObr2)).isEmpty())
        DDV_Required(pDX, name, kCapNazObr, GetControl(kNazObr2));
    // A named picture must have been loaded in the picture's own form before the save.
    if (m_pPicture && m_pPictureRow && m_pPictureRow->m_pObr) {
        // The buffer is refilled from the row before ExchangeControl runs, so the view works with
        // the current row's image and not with the one shown before.
        m_picture = m_pPictureRow->m_pObr->m_DataObr.GetData();
        m_pPicture->SetFileName(name.isEmpty() ? QString() : kMissingPicture);
        m_pPicture->ExchangeControl(pDX);
    }
}

void CZdrojeProstrObrForm::OnAfterSave()
{
    CZdrojeProstrPageForm::OnAfterSave();
    if (!GetRecordset())
        return;
    // Counted after the save: one item with a picture is enough.
    const long key = Record().m_nAnZdroje;
    CRsAnZdrojeStruObr items(Record().GetDatabase());
    items.InitializeWithoutLookups();
    // Items of the picture kind whose nObr is null are left out, so a row without a picture does
    // not raise the flag: counts of 1 and 3 both give A, a count of 0 gives N.
    const long count =
        CZyrRecordset::SelectCount(items, QStringLiteral("nAnZdroje = %1 AND KodAnZdrojeStru = %2 AND nObr IS NOT NULL")
                                              .arg(key)
                                              .arg(CRsAnZdrojeStru::kPicture));
    const QString flag = count > 0 ? QStringLiteral("A") : QStringLiteral("N");
    CRsAnZdroje resource(Record().GetDatabase());
    resource.InitializeWithoutLookups();
    resource.SetKeyFilter(key);
    // Stops when the resource cannot be read, and also when the flag is already right, so an
    // ordinary save does not write the resource a second time.
    if (!resource.Open() || resource.IsEOF() || resource.m_strJeObr == flag)
        return;
    resource.Edit();
    resource.m_strJeObr = flag;
    resource.Update();
}

// An emptied name or ident needs no check against the catalogue, so a picture can be cleared;
// other controls on the page are not checked.
bool CZdrojeProstrObrForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazObr2 || nCtrlId == kIdeObr2) && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

bool CZdrojeProstrObrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The ident picker and the button to the picture's form are treated as the name picker, so all
    // three fill the same fields. This must come before the base call and the test below, which
    // both use the changed id.
    if (nCtrlId == kObr2Vice || nCtrlId == kPickIdeObr2)
        nCtrlId = kPickNazObr2;
    const bool exchanged = CZdrojeProstrPageForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // The picked picture shows at once.
    if (auto* picked = dynamic_cast<CRsObr*>(pValue); !bSave && picked && nCtrlId == kPickNazObr2 && m_pPicture) {
        // The row is read afresh by its key. If it cannot be found the buffer becomes empty, so
        // the previous image does not stay beside the new name.
        CRsObr read(picked->GetDatabase());
        read.InitializeWithoutLookups();
        read.SetKeyFilter(picked->m_nObr);
        m_picture = read.Open() && !read.IsEOF() ? read.m_DataObr.GetData() : QByteArray();
        // The row needs the bytes as well, because DoDataExchange copies them from there; without
        // this the next full exchange would bring the old image back.
        if (m_pPictureRow && m_pPictureRow->m_pObr)
            m_pPictureRow->m_pObr->m_DataObr.SetData(m_picture);
        // False means from data to screen, so the image is shown without saving or validating
        // anything.
        CDataExchange show(this, false);
        m_pPicture->DoPictureExchange(&show, &m_picture);
    }
    return exchanged;
}

bool CZdrojeProstrObrForm::PrepareLookup(int)
{
    // The pictures offered are those of the resource's node.
    if (GetRecordset())
        m_nNextNode = Record().m_nUzlu;
    return true;
}

bool CZdrojeProstrObrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kObr2Vice: {
        // Also with no picture chosen: a picture created there comes back to the page.
        if (!GetRecordset() || !m_pPictureRow || !m_pPictureRow->m_pObr)
            return true;
        // With no picture chosen the text is empty and converts to 0, so the resource's own node
        // is used; a picture with node 7 opens its form on node 7.
        const long node = m_pPictureRow->m_pObr->GetFieldTextByName(QStringLiteral("nUzlu")).toLong();
        m_nNextNode = node > 0 ? node : Record().m_nUzlu;
        // The id passed here is the one ExchangeSingleControl maps to the name picker, which is
        // how the result reaches the row.
        OpenLinkedWithSet(kTplObrForm, kObr2Vice, m_pPictureRow->m_pObr);
        return true;
    }
    case kNovyObrazek:
        // The button only forwards the command to the list, which creates the item; without a list
        // the command counts as not handled.
        return m_pPictureList && ZyrSendCommand(m_pPictureList, kCmdNew);
    case kZmensit2:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomOut);
    case kZvetsit2:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomIn);
    default:
        return CZdrojeProstrPageForm::OnCommand(nId, argument);
    }
}
