/*
 * Shows the crisis event of one measure, with its situation reports, pictures, drawings and text
 * description on four tabs. PrepareRecord makes sure the event's row exists, joins the solution
 * and its solver, and attaches the three detail lists; pictures and drawings also get a row edited
 * in the form's own fields. The picture's bytes travel from the picture row through m_picture to
 * the view, both in the data exchange and after a pick. Reports are not edited here: they are
 * created or copied by a separate command, which hands back the new key, and one report's key can
 * be carried between events in the program's parameters.
 */
#include "measures/forms/view/UdalForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "measures/forms/view/HlasSitCtrlList.h"
#include "measures/forms/view/UdalObrListCtrl.h"
#include "measures/forms/view/UdalZakrListCtrl.h"
#include "measures/forms/view/ZakrEd.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelShownRadio.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/NazOrgZprEd.h"

namespace {

using L = EZyrControlLink;

// The map data kind of drawings, which the map command reads from the context.
constexpr long kMapKindDrawing = 255;

// Not a plain warning: DoDataExchange hands this text to the picture view in place of a file name.
const QString kMissingPicture = QStringLiteral("Před uložením vložte obrázek funkcí o obrázku více !");
const QString kForeignDelete = QStringLiteral("V cizím uzlu nelze smazat situační hlášení!");
const QString kForeignNew = QStringLiteral("V cizím uzlu nelze vytvořit situační hlášení!");
const QString kChooseReport =
    QStringLiteral("Před uložením hlášení do paměti vyberte, které hlášení chcete dát do paměti!");
const QString kForeignTake = QStringLiteral("Do cizího uzlu nelze šablonu hlášení nebo situační hlášení uložit!");
const QString kEmptyMemory = QStringLiteral("Uložte nejdříve šablonu hlášení nebo situační hlášení do paměti!");

// The values number the pages from zero, so their order has to match the captions in the form's
// tabs table: kTabPopis is 3 and its caption is the fourth.
enum ETab
{
    kTabHlaseni,
    kTabObrazky,
    kTabZakresy,
    kTabPopis,
};

QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

// OnInitialUpdate finds this control again as a CZyrEditMultiFields and binds it to the solver's
// record; a field of another type would stay unbound.
QWidget* OwnerField(const CZyrControlDecl&)
{
    return new CNazOrgResEd;
}

} // namespace

// The table ties controls to columns, tabs and pickers by id. Three ids mark places that
// PrepareRecord fills with lists: kSirkaVteriny takes the reports, kObrazkyListShp the pictures
// and kSirkaMinuty the drawings, whatever the names suggest. The column prefixes have to match the
// source names of the joined records.
CUdalForm::CUdalForm()
    : CEntityForm({
          .templateId = kTplUdalForm,
          .focusId = kNazTypuKrizStavu,
          .controls =
              {
                  // Only the controls above the tabs follow the form's size: the tab pages lay out their own.
                  {.id = kNazOwner, .field = OwnerField, .label = "Název řešitele:", .resize = EZyrResize::Right},
                  {.id = kNazAnPrjHlv,
                   .field = ZyrReadOnlyField,
                   .column = "AnPrj.NazAnPrj",
                   .label = "Název řešení:",
                   .required = kCapNazAnPrjHlv,
                   .resize = EZyrResize::Right},
                  {.id = kIdeAnPrjHlv,
                   .field = ZyrReadOnlyField,
                   .column = "AnPrj.IdeAnPrj",
                   .required = kCapIdeAnPrjHlv,
                   .row = kNazAnPrjHlv,
                   .resize = EZyrResize::RightMove},
                  {.id = kNazTypuKrizStavu,
                   .field = QelField<QS::NazTypuKrizStavu>,
                   .column = "nTypuKrizStavu",
                   .label = "Krizový stav:"},
                  {.id = kIdeEvidUdal,
                   .field = ZyrReadOnlyField,
                   .column = "IdeEvidUdal",
                   .label = "Evid.č.kriz.sit.:",
                   .row = kNazTypuKrizStavu},
                  // The solution's kind is set in the solution's own form.
                  {.id = kSimulovana,
                   .field = QelShownRadioField,
                   .column = "AnPrj.KodReseni",
                   .label = "Simulovaná mimořádná událost"},
                  {.id = kSkutecna,
                   .field = QelShownRadioMemberField,
                   .label = "Skutečná mimořádná událost",
                   .row = kSimulovana},
                  {.id = kSirkaVteriny, .field = ZyrListPlaceField, .tab = kTabHlaseni},
                  {.id = kNoveHlaseni, .field = ZyrCommandButtonField, .label = "Nové hlášení", .tab = kTabHlaseni},
                  {.id = kHlaseniDoPameti,
                   .field = ZyrCommandButtonField,
                   .label = "Uložit hlášení do paměti",
                   .tab = kTabHlaseni,
                   .row = kNoveHlaseni},
                  {.id = kHlaseniZPameti,
                   .field = ZyrCommandButtonField,
                   .label = "Převzít hlášení z paměti",
                   .tab = kTabHlaseni,
                   .row = kNoveHlaseni},
                  {.id = kDetailHlaseni,
                   .field = ZyrCommandButtonField,
                   .label = "Detail hlášení",
                   .tab = kTabHlaseni,
                   .row = kNoveHlaseni},
                  {.id = kSmazatHlaseni,
                   .field = ZyrCommandButtonField,
                   .label = "Smazat hlášení",
                   .tab = kTabHlaseni,
                   .row = kNoveHlaseni},
                  {.id = kNazObr,
                   .field = QelField<QE::NazObr>,
                   .column = "Obr.NazObr",
                   .label = "Název obrázku:",
                   .tab = kTabObrazky},
                  {.id = kPickNazObr,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .tab = kTabObrazky,
                   .row = kNazObr,
                   .picks = kNazObr},
                  {.id = kObrVice,
                   .field = ZyrCommandButtonField,
                   .label = "O obrázku více ...",
                   .tab = kTabObrazky,
                   .row = kNazObr},
                  {.id = kIdeObr,
                   .field = QelField<QE::IdeObr>,
                   .column = "Obr.IdeObr",
                   .label = "Ident. obrázku:",
                   .tab = kTabObrazky,
                   .follows = kNazObr,
                   .link = L::Linked},
                  {.id = kPickIdeObr,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .tab = kTabObrazky,
                   .row = kIdeObr,
                   .picks = kIdeObr},
                  {.id = kPorUdalObr,
                   .field = ZyrLongField,
                   .column = "UdalObr.PorUdalObr",
                   .label = "Pořadí obrázku:",
                   .tab = kTabObrazky},
                  {.id = kZmensit, .field = ZyrCommandButtonField, .label = "-", .tab = kTabObrazky, .row = kIdeObr},
                  {.id = kZvetsit, .field = ZyrCommandButtonField, .label = "+", .tab = kTabObrazky, .row = kIdeObr},
                  {.id = kNovyObrazekShp,
                   .field = ZyrCommandButtonField,
                   .label = "Nový obrázek",
                   .tab = kTabObrazky,
                   .row = kPorUdalObr},
                  {.id = kObrazkyListShp, .field = ZyrListPlaceField, .tab = kTabObrazky},
                  {.id = kObrazek, .field = PictureField, .tab = kTabObrazky},
                  {.id = kNazZakr,
                   .field = QelField<QE::NazZakr>,
                   .column = "MapZakr.NazZakr",
                   .label = "Název zákresu:",
                   .tab = kTabZakresy},
                  {.id = kPickNazZakr,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .tab = kTabZakresy,
                   .row = kNazZakr,
                   .picks = kNazZakr},
                  {.id = kZakrVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zákresu více",
                   .tab = kTabZakresy,
                   .row = kNazZakr,
                   .more = {.templateId = kTplMapZakrForm, .field = kNazZakr}},
                  {.id = kIdeZakr,
                   .field = ZyrReadOnlyField,
                   .column = "MapZakr.IdeZakr",
                   .label = "Ident. zákresu:",
                   .tab = kTabZakresy},
                  {.id = kCtrlPozn,
                   .field = ZyrReadOnlyField,
                   .column = "MapZakr.Pozn",
                   .label = "Poznámka k zákresu:",
                   .tab = kTabZakresy},
                  {.id = kPorUdalZakr,
                   .field = ZyrLongField,
                   .column = "UdalZakr.PorUdalZakr",
                   .label = "Pořadí zákresu:",
                   .tab = kTabZakresy},
                  {.id = kZakresVMape,
                   .field = ZyrCommandButtonField,
                   .label = "Zobrazit zákres v mapě",
                   .tab = kTabZakresy,
                   .row = kPorUdalZakr},
                  {.id = kNovyZakres,
                   .field = ZyrCommandButtonField,
                   .label = "Nový zákres",
                   .tab = kTabZakresy,
                   .row = kPorUdalZakr},
                  {.id = kSirkaMinuty, .field = ZyrListPlaceField, .tab = kTabZakresy},
                  {.id = kPopisUdal,
                   .field = ZyrFieldOf<CZyrRichEditCtrl>,
                   .column = "Doc.DataDoc",
                   .tab = kTabPopis,
                   .fill = EZyrFill::Page},
              },
          .tabs = {{.captionId = kCapTabSitHlaseni, .caption = "Situační hlášení"},
                   {.captionId = kCapTabObrazky, .caption = "Obrázky"},
                   {.captionId = kCapTabZakresy, .caption = "Zákresy"},
                   {.captionId = kCapTabTextovyPopis, .caption = "Textový popis"}},
      })
{
    // Null if the table has no picture control of this type, which is why the other methods test
    // the pointer before use.
    m_pPicture = dynamic_cast<CZyrPictureView*>(GetControl(kObrazek));
}

// Builds the event's joins, filter, child recordsets and lists before the record is opened. False
// means that there is no event to show.
bool CUdalForm::PrepareRecord(CRsUdal& event)
{
    // An open record has been through this already; a second pass would attach the children and
    // the lists again.
    if (event.IsOpen())
        return true;
    CZyrDatabase* database = event.GetDatabase();
    event.Initialize();
    // The chain runs from the event to its solution, the solver and the solver's organisation,
    // plus the document with the text description.
    QelUseLookups({event.m_pAnPrj, event.m_pAnPrj->m_pRes, event.m_pAnPrj->m_pRes->m_pOrg, event.m_pDocUdal});
    // The organisation is read under this alias, so a filter or column for it has to say OrgRes.
    event.m_pAnPrj->m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    // The solution and its solver are shown here and changed in their own forms.
    event.m_pAnPrj->SetLookupPolicy(EZyrLookupPolicy::Find);
    event.m_pAnPrj->m_pRes->SetLookupPolicy(EZyrLookupPolicy::Find);
    event.m_pAnPrj->m_pRes->m_pOrg->SetLookupPolicy(EZyrLookupPolicy::Find);
    // Has to follow the marking above, as it drops the lookups not marked as used.
    event.RemoveUnusedLookups();
    CQelParam* param = QelGetParam();
    const long measure = m_context.CurAnPrj;
    // The form edits an existing row, so the event of the measure is found or created first. A
    // result of zero means there is none, and the form does not open. Without parameters the node
    // is passed as 0.
    if (CRsUdal::EnsureForMeasure(database, measure, param ? param->GetOwnNode() : 0, QString()) == 0)
        return false;
    // Limits the form to the event of the current measure: for measure 42 the condition reads
    // nAnPrj=42.
    event.AddFilter(QStringLiteral("nAnPrj=") + QString::number(measure));

    auto* pictures =
        event.AddChild(QStringLiteral("nUdal"), QStringLiteral("Obr_nUdal_Mf"), std::make_unique<CRsUdalObr>(database));
    // The row behind the picture fields is a recordset of its own, apart from the one the list
    // runs on, and it joins the picture itself for its name, identifier and data.
    auto picture = std::make_unique<CRsUdalObr>(database);
    picture->Initialize();
    picture->m_pObr->Initialize();
    picture->m_pObr->SetUsed();
    picture->RemoveUnusedLookups();
    // The address is taken before the call because picture may already be empty once std::move has
    // handed it over. It stays valid afterwards: the move changes the owner, not the place of the
    // object.
    long* pictureOwner = &picture->m_nUdal;
    m_pPictureRow = event.AddSubRecord(pictures, std::move(picture), pictureOwner, kNazObr);
    m_pPictureList = new CUdalObrListCtrl(pictures);
    AddDetailList(m_pPictureList)->EmbedInForm(kObrazkyListShp);

    auto* drawings = event.AddChild(QStringLiteral("nUdal"), QStringLiteral("Zakr_nUdal_Mf"),
                                    std::make_unique<CRsUdalZakr>(database));
    auto drawing = std::make_unique<CRsUdalZakr>(database);
    drawing->Initialize();
    drawing->m_pMapZakr->Initialize();
    drawing->m_pMapZakr->SetUsed();
    drawing->RemoveUnusedLookups();
    // Taken ahead of the move for the same reason as the picture's.
    long* drawingOwner = &drawing->m_nUdal;
    m_pDrawingRow = event.AddSubRecord(drawings, std::move(drawing), drawingOwner, kNazZakr);
    m_pDrawingList = new CUdalZakrListCtrl(drawings);
    AddDetailList(m_pDrawingList)->EmbedInForm(kSirkaMinuty);

    // The reports get a list but no row of their own, since no field of this form edits them.
    auto* reports = event.AddChild(QStringLiteral("nUdal"), QStringLiteral("Hlas_nUdal_Mf"),
                                   std::make_unique<CRsHlasSit>(database));
    m_pReportList = new CHlasSitCtrlList(reports, &event);
    AddDetailList(m_pReportList)->EmbedInForm(kSirkaVteriny);
    return true;
}

// The solver field and the picture view are connected before the base class does its initial
// update.
void CUdalForm::OnInitialUpdate()
{
    if (auto* owner = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); owner && GetRecordset())
        owner->Bind(GetContent(), kNazOwner, Record().m_pAnPrj->m_pRes);
    // The view receives the address of the member, so m_picture has to stay in place as long as
    // the view uses it.
    if (m_pPicture)
        m_pPicture->SetPicture(kObrazek, &m_picture);
    CEntityForm::OnInitialUpdate();
}

// The text is trimmed, so a field holding nothing but blanks counts as empty in the checks that
// use this.
QString CUdalForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

// Adds the picture to the base exchange. Without a recordset there is no picture row to take it
// from, so it stops after the base part.
void CUdalForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!GetRecordset())
        return;
    // An identifier without a name is refused, but both may be empty, as an event need not have a
    // picture. The check belongs to a full save; while a single control is exchanged the name may
    // still be on its way.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && !ControlText(kIdeObr).isEmpty())
        DDV_Required(pDX, ControlText(kNazObr), kCapNazObr, GetControl(kNazObr));
    // A named picture must have been loaded in the picture's own form before the save.
    if (m_pPicture && m_pPictureRow && m_pPictureRow->m_pObr) {
        // The picture row is the source here and m_picture a working copy, so whatever changes the
        // shown picture has to update the row as well, as ShowPicture does.
        m_picture = m_pPictureRow->m_pObr->m_DataObr.GetData();
        // Without a name no picture is expected, and the view gets an empty text instead of the
        // message.
        m_pPicture->SetFileName(ControlText(kNazObr).isEmpty() ? QString() : kMissingPicture);
        m_pPicture->ExchangeControl(pDX);
    }
}

// The drawing's name and the picture's name and identifier are checked against their code lists
// once something is filled in; left empty, they pass.
bool CUdalForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazZakr:
    case kNazObr:
    case kIdeObr:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return CEntityForm::NeedsCodeListCheck(nCtrlId);
    }
}

// Takes over the record that a picker or a linked form returns. The base class does the exchange,
// then the texts that belong to the record are shown at once, without waiting for a reload.
bool CUdalForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The drawing's and the picture's own forms give their record back through the name's picker.
    if (nCtrlId == kZakrVice)
        nCtrlId = kPickNazZakr;
    else if (nCtrlId == kObrVice || nCtrlId == kPickIdeObr)
        nCtrlId = kPickNazObr;
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // On a save the values go from the controls to the record, so there is nothing to show.
    if (bSave)
        return exchanged;
    // The source record takes precedence; the value record is used when no source was given.
    CZyrRecordset* returned = pSource ? pSource : pValue;
    // The type is tested along with the id, so a record of another kind leaves the drawing's
    // fields as they are.
    if (auto* drawing = dynamic_cast<CRsMapZakr*>(returned); drawing && nCtrlId == kPickNazZakr) {
        for (const auto& [id, text] :
             {std::pair{kNazZakr, drawing->m_strNazZakr}, std::pair{kIdeZakr, drawing->m_strIdeZakr},
              std::pair{kCtrlPozn, drawing->m_strPozn}})
            ZyrSetWindowText(GetControl(id), text);
    }
    // After kPickIdeObr, for instance, the id has been changed to kPickNazObr above, so a pick by
    // identifier also fills the name and loads the picture.
    if (auto* picture = dynamic_cast<CRsObr*>(returned); picture && nCtrlId == kPickNazObr) {
        ZyrSetWindowText(GetControl(kNazObr), picture->m_strNazObr);
        ZyrSetWindowText(GetControl(kIdeObr), picture->m_strIdeObr);
        ShowPicture(picture->m_nObr);
    }
    return exchanged;
}

// Reads the picture's data by its key with a recordset of its own and shows it at once.
void CUdalForm::ShowPicture(long nObr)
{
    if (!m_pPicture || !GetRecordset())
        return;
    CRsObr read(Record().GetDatabase());
    read.InitializeWithoutLookups();
    read.SetKeyFilter(nObr);
    // When the picture can't be read, an empty array replaces the old data, so the previous
    // picture does not stay under the new name.
    m_picture = read.Open() && !read.IsEOF() ? read.m_DataObr.GetData() : QByteArray();
    // The next DoDataExchange fills m_picture from this row; without this line the previous
    // picture would come back.
    if (m_pPictureRow && m_pPictureRow->m_pObr)
        m_pPictureRow->m_pObr->m_DataObr.SetData(m_picture);
    // The false means the direction from data to screen.
    CDataExchange show(this, false);
    m_pPicture->DoPictureExchange(&show, &m_picture);
}

void CUdalForm::OpenPicture()
{
    if (!GetRecordset() || !m_pPictureRow || !m_pPictureRow->m_pObr)
        return;
    // The picture's node, or the event's for a picture not stored yet.
    const long node = m_pPictureRow->m_pObr->m_nUzlu;
    // Both tests are needed for a usable node: the value has to be positive and a set key. A
    // picture stored in node 12 opens in 12; for a new one the event's node is used.
    m_nNextNode = node > 0 && ZyrIsSetKey(node) ? node : Record().m_nUzlu;
    OpenLinkedWithSet(kTplObrForm, kObrVice, m_pPictureRow->m_pObr);
}

// Needs a drawing with a stored key. The save comes last in the condition, so nothing is saved
// when there is no drawing to show, and a failed save keeps the map from opening.
void CUdalForm::ShowDrawingInMap()
{
    if (!m_pDrawingRow || !ZyrIsSetKey(m_pDrawingRow->m_nMapZakr) || m_pDrawingRow->m_nMapZakr <= 0 || !SaveIfEditing())
        return;
    // The map command is told what to show through the shared parameters, so they have to be set
    // before it is started below.
    if (CQelParam* param = QelGetParam()) {
        param->SetMapObjKind(kMapKindDrawing);
        param->SetZakrGroup(0);
        param->SetZakrId(m_pDrawingRow->m_nMapZakr);
        param->SetZakrFlag(0);
    }
    CQelCommandParam request;
    request.m_pCallerView = this;
    CEntityForm::OpenDocument(kCmdShowDataInMap, &request);
}

// Accepts exactly one report, with a valid key. Only the key is remembered, not the content of the
// report.
void CUdalForm::StoreReport()
{
    if (!m_pReportList || m_pReportList->GetCurrentRow() < 0 || !ZyrIsSetKey(m_pReportList->GetCurrentKey()) ||
        m_pReportList->GetCurrentKey() <= 0 || m_pReportList->GetSelectedCount() > 1) {
        ZyrWarn(kChooseReport);
        return;
    }
    if (CQelParam* param = QelGetParam())
        param->SetMemoryHlas(m_pReportList->GetCurrentKey());
}

// Copies the remembered report into this event. The right to add is checked first, so that a
// refused take does not save the form.
void CUdalForm::TakeReport()
{
    if (!m_pReportList || !m_pReportList->CanAddNew()) {
        ZyrWarn(kForeignTake);
        return;
    }
    // The copy is attached to the event by its key, so pending changes are stored first; if that
    // fails, nothing is copied.
    if (!SaveIfEditing())
        return;
    const CQelParam* param = QelGetParam();
    const long stored = param ? param->GetMemoryHlas() : 0;
    // Zero stands for an empty memory, also when there are no parameters. Taking does not clear
    // the memory, so the same report can be taken into several events.
    if (stored <= 0 || !ZyrIsSetKey(stored)) {
        ZyrWarn(kEmptyMemory);
        return;
    }
    CopyReport(stored);
}

// Creates a report of this event through the insert command, from the given source or, with 0, as
// a new one. It then waits for the row, refreshes the form and opens the report.
void CUdalForm::CopyReport(long nSourceReport)
{
    if (!GetRecordset())
        return;
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_pCallerFrame = GetParentFrame();
    request.m_nSourceKey = nSourceReport;
    request.m_nOwnerKey = Record().m_nUdal;
    CZyrDocManager* manager = ZyrGetDocManager();
    // The command writes the new key into the request, so the request has to outlive the call. A
    // key that is not positive means no report was made, and nothing is reloaded or opened.
    if (!manager || !manager->OpenTemplate(kCmdInsertSituationReport, &request) || request.m_nNewKey <= 0)
        return;
    // The command may write the report on a connection of its own: its key reads back within the
    // framework's rounds of a second.
    CRsHlas report(Record().GetDatabase());
    report.InitializeWithoutLookups();
    report.SetClock(m_pClock);
    if (!report.OpenWaitForRows(request.m_nNewKey))
        return;
    // The recordset served for the wait alone and is closed before the form reads its data again.
    report.Close();
    // The reload comes before the report's form opens, so that the list behind it is read with the
    // new report.
    ZyrSendCommand(this, kCmdReload);
    OpenTemplate(kTplHlasSitForm, QStringLiteral("Hlas.nHlas = ") + QString::number(request.m_nNewKey), false);
}

// Checks that the event belongs to this node and leaves the deletion to the list, which works on
// its current report.
void CUdalForm::DeleteReport()
{
    if (!GetRecordset() || !Record().IsOwnRow()) {
        ZyrWarn(kForeignDelete);
        return;
    }
    if (m_pReportList)
        ZyrSendCommand(m_pReportList, kCmdDelete);
}

// The answer is the same whichever lookup asks. Without a recordset the lookup still goes ahead,
// with m_nNextNode as it was last set, for example by OpenPicture.
bool CUdalForm::PrepareLookup(int)
{
    // The pictures and drawings offered are those of the event's node.
    if (GetRecordset())
        m_nNextNode = Record().m_nUzlu;
    return true;
}

// Commands passed on to the picture or to a list return the outcome of the sending, and false when
// that control does not exist. The others count as handled even if they ended in a warning.
bool CUdalForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // The picture has a case of its own because its node must be chosen first; the similar
    // kZakrVice is described by the more entry in the control table.
    case kObrVice:
        OpenPicture();
        return true;
    case kZakresVMape:
        ShowDrawingInMap();
        return true;
    // Zooming changes the view alone; the picture's data is not touched.
    case kZmensit:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomOut);
    case kZvetsit:
        return m_pPicture && ZyrSendCommand(m_pPicture, kCmdZoomIn);
    case kNovyObrazekShp:
        return m_pPictureList && ZyrSendCommand(m_pPictureList, kCmdNew);
    case kNovyZakres:
        return m_pDrawingList && ZyrSendCommand(m_pDrawingList, kCmdNew);
    case kDetailHlaseni:
        return m_pReportList && ZyrSendCommand(m_pReportList, kCmdDetail);
    case kSmazatHlaseni:
        DeleteReport();
        return true;
    case kHlaseniDoPameti:
        StoreReport();
        return true;
    case kHlaseniZPameti:
        TakeReport();
        return true;
    case kNoveHlaseni:
        // Ownership is tested before the save, so an event of another node is refused without
        // being written.
        if (!GetRecordset() || !Record().IsOwnRow()) {
            ZyrWarn(kForeignNew);
            return true;
        }
        if (SaveIfEditing())
            CopyReport(0);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
