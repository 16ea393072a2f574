/*
 * Edits a map object together with its pictures, internet links and the position of a point.
 * PrepareRecord hangs the detail rows under the main record, so that the declared controls and the
 * data exchange can fill them. On a save, DoDataExchange checks that coordinates come in pairs,
 * ValidateRecord derives one coordinate system from the other, and OnAfterSave brings the
 * coordinate flag into line or removes an emptied position. The map and person commands first go
 * through SavedKey, so they work with a stored record. The object's kind decides whether
 * coordinate rows are visible.
 */
#include "maps/view/objects/ShpForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/pictures/ObrEd.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/objects/TrDelShpObj.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/RsShpLink.h"
#include "maps/RsShpObr.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/objects/ShpLinkListCtrl.h"
#include "maps/view/objects/ShpObrListCtrl.h"
#include "maps/view/objects/ShpSkupCb.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "risk/view/threats/WizMapOsoby.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <span>
#include <utility>

namespace {

using L = EZyrControlLink;

// These numbers are positions in the tabs list at the end of the constructor's declaration, so
// reordering that list means changing them too.
constexpr int kObrazkyTab = 0;
constexpr int kOdkazyTab = 1;
constexpr int kSouradniceTab = 2;

// The map-object kinds of the show-in-map command.
constexpr long kShowFirstKind = 100;

// A tenth of a second of latitude is about 3 m on the ground, which limits how finely a position
// can be typed in degrees.
constexpr int kSecondsDecimals = 1;
constexpr long kMaxLatitude = 90;
constexpr long kMaxLongitude = 180;
constexpr long kMaxMinutes = 59;
constexpr double kMaxSeconds = 60.0;

// The two groups are alternative ways to enter one position; CoupleCoordinates empties one group
// when the other is edited.
constexpr int kSjtskFields[] = {kX, kY};
constexpr int kDegreeFields[] = {kSirkaStupne, kSirkaMinuty, kSirkaVteriny, kDelkaStupne, kDelkaMinuty, kDelkaVteriny};

// Compares with the pseudo-null exactly, so 0.0 counts as a filled value.
bool IsSet(double value)
{
    return value != kPseudoNullDouble;
}

// The row of a form layout that holds the control, alone or with the controls joined to it; the
// row's label goes with it.
void ShowRow(QWidget* content, int nId, bool visible)
{
    QWidget* control = ZyrFindControl(content, nId);
    if (!control)
        return;
    // The control may sit in any nested form layout, so all of them are searched and the first row
    // that holds it ends the search. A joined control is not the row's field itself but an item of
    // the layout in that field, hence the second test.
    for (QFormLayout* form : content->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (field && (field->widget() == control || (field->layout() && field->layout()->indexOf(control) >= 0))) {
                form->setRowVisible(row, visible);
                return;
            }
        }
    }
}

// Ignores the declaration: the view is bound to no column and gets its content through the picture
// sources set in PrepareRecord.
QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureView;
}

} // namespace

// Controls with a row value join the row of the control they name, so hiding the row of
// kSirkaStupne hides its minutes and seconds as well. Columns prefixed with ShpObr, ShpLink or
// ShpObjData belong to the detail rows that PrepareRecord adds. The six degree fields have no
// column, because one angle is spread over three controls; DoDataExchange moves them by hand.
CShpForm::CShpForm()
    : CEntityForm(
          {.templateId = kTplShpForm,
           .newTemplateId = kTplShpFormAdd,
           .focusId = kNazShp,
           .controls =
               {
                   {.id = kKodMapObj,
                    .field = QelField<QL::KodMapObj>,
                    .column = "KodMapObj",
                    .label = "Typ mapového objektu:",
                    .required = kCapKodMapObj,
                    .resize = EZyrResize::Right},
                   {.id = kNazShpSkup,
                    .field = QelField<QS::NazShpSkup>,
                    .column = "ShpSkup.NazShpSkup",
                    .label = "Skupina mapových objektů:",
                    .resize = EZyrResize::Right},
                   {.id = kNazShp,
                    .field = QelField<QE::NazShp>,
                    .column = "NazShp",
                    .label = "Název mapového objektu:",
                    .required = kCapNazShp,
                    .resize = EZyrResize::Right},
                   {.id = kIdeShp,
                    .field = QelField<QE::IdeShp>,
                    .column = "IdeShp",
                    .label = "Identifikátor:",
                    .resize = EZyrResize::RightMove},
                   {.id = kPozn,
                    .field = ZyrEditField,
                    .column = "Pozn",
                    .label = "Poznámka:",
                    .resize = EZyrResize::Right},
                   {.id = kJeXY,
                    .field = ZyrCheckField,
                    .column = "JeXY",
                    .label = "Má souřadnice ?",
                    .resize = EZyrResize::RightMove},
                   {.id = kVyska, .field = ZyrEditField, .column = "Vyska", .label = "Nadm. výška [m]:"},
                   {.id = kCmdShowInMap,
                    .field = ZyrCommandButtonField,
                    .label = "Zobrazit v mapě",
                    .resize = EZyrResize::RightMove},
                   {.id = kSmazatSouradnice,
                    .field = ZyrCommandButtonField,
                    .label = "Smazat souřadnice",
                    .resize = EZyrResize::RightMove},
                   {.id = kFullRestore,
                    .field = ZyrCommandButtonField,
                    .label = "Vytvořit seznam osob nacházejících se v mapové ploše",
                    .resize = EZyrResize::RightMove},
                   {.id = kRizikovaMista,
                    .field = ZyrCommandButtonField,
                    .label = "Seznam rizikových míst",
                    .resize = EZyrResize::RightMove},

                   {.id = kNazObr,
                    .field = QelField<QE::NazObr>,
                    .column = "Obr.NazObr",
                    .label = "Název obrázku:",
                    .tab = kObrazkyTab},
                   {.id = kPickNazObr,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = kObrazkyTab,
                    .row = kNazObr},
                   {.id = kObrVice,
                    .field = ZyrCommandButtonField,
                    .label = "O obrázku více ...",
                    .tab = kObrazkyTab,
                    .row = kNazObr},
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
                    .row = kIdeObr},
                   {.id = kPorShpObr,
                    .field = ZyrLongField,
                    .column = "ShpObr.PorShpObr",
                    .label = "Pořadí obrázku:",
                    .tab = kObrazkyTab},
                   {.id = kZmensit, .field = ZyrCommandButtonField, .label = "-", .tab = kObrazkyTab, .row = kIdeObr},
                   {.id = kZvetsit, .field = ZyrCommandButtonField, .label = "+", .tab = kObrazkyTab, .row = kIdeObr},
                   {.id = kNovyObrazekShp,
                    .field = ZyrCommandButtonField,
                    .label = "Nový obrázek",
                    .tab = kObrazkyTab,
                    .row = kPorShpObr},
                   {.id = kObrazkyListShp, .field = ZyrListPlaceField, .tab = kObrazkyTab},
                   {.id = kObrazek, .field = PictureField, .tab = kObrazkyTab},

                   {.id = kLink,
                    .field = ZyrEditField,
                    .column = "ShpLink.Link",
                    .label = "Odkaz na internet:",
                    .tab = kOdkazyTab},
                   {.id = kPorShpLink,
                    .field = ZyrLongField,
                    .column = "ShpLink.PorShpLink",
                    .label = "Pořadí odkazu:",
                    .tab = kOdkazyTab},
                   {.id = kCtrlPozn,
                    .field = ZyrEditField,
                    .column = "ShpLink.Pozn",
                    .label = "Poznámka k odkazu:",
                    .tab = kOdkazyTab},
                   {.id = kOtevritOdkaz,
                    .field = ZyrCommandButtonField,
                    .label = "Otevřít odkaz",
                    .tab = kOdkazyTab,
                    .row = kPorShpLink},
                   {.id = kNovyOdkaz,
                    .field = ZyrCommandButtonField,
                    .label = "Nový odkaz",
                    .tab = kOdkazyTab,
                    .row = kPorShpLink},
                   {.id = kOdkazyList, .field = ZyrListPlaceField, .tab = kOdkazyTab},

                   {.id = kX,
                    .field = ZyrDoubleField,
                    .column = "ShpObjData.X",
                    .label = "S-JTSK X:",
                    .tab = kSouradniceTab},
                   {.id = kY,
                    .field = ZyrDoubleField,
                    .column = "ShpObjData.Y",
                    .label = "S-JTSK Y:",
                    .tab = kSouradniceTab},
                   {.id = kSirkaStupne, .field = ZyrLongField, .label = "WGS-84 N:", .tab = kSouradniceTab},
                   {.id = kSirkaMinuty, .field = ZyrLongField, .tab = kSouradniceTab, .row = kSirkaStupne},
                   {.id = kSirkaVteriny, .field = ZyrDoubleField, .tab = kSouradniceTab, .row = kSirkaStupne},
                   {.id = kDelkaStupne, .field = ZyrLongField, .label = "WGS-84 E:", .tab = kSouradniceTab},
                   {.id = kDelkaMinuty, .field = ZyrLongField, .tab = kSouradniceTab, .row = kDelkaStupne},
                   {.id = kDelkaVteriny, .field = ZyrDoubleField, .tab = kSouradniceTab, .row = kDelkaStupne},
               },
           .tabs = {{.captionId = kCapTabObrazky, .caption = "Obrázky"},
                    {.captionId = kCapTabOdkazy, .caption = "Odkazy na internet"},
                    {.captionId = kCapTabSouradnice, .caption = "Souřadnice"}}})
{
}

// Builds the record tree behind the form: pictures and links directly under the object, and
// vertices one level deeper, under a shape row. Pictures and links each get a recordset for the
// list and a separate row for the edit fields.
bool CShpForm::PrepareRecord(CRsShpQel& object)
{
    object.Initialize();
    // The group name is shown on the form, so its lookup must be marked as used before the unused
    // ones are removed.
    object.m_pShpSkup->SetUsed();
    object.RemoveUnusedLookups();
    CZyrDatabase* database = object.GetDatabase();
    const QString key = QStringLiteral("nShp");

    auto* pictures = object.AddChild(key, QStringLiteral("Obr_nShp_Mf"), std::make_unique<CRsShpObr>(database));
    auto picture = std::make_unique<CRsShpObr>(database);
    picture->Initialize();
    picture->m_pObr->SetUsed();
    // A picture is stored by its own form with its data: a name typed here links a stored one and never writes one.
    picture->m_pObr->SetLookupPolicy(EZyrLookupPolicy::Find);
    picture->RemoveUnusedLookups();
    // The address is taken in a statement of its own because the next call moves the pointer away.
    // It stays valid afterwards, since moving a unique_ptr does not move the object it owns.
    long* pictureOwner = &picture->m_nShp;
    m_pPictureRow = object.AddSubRecord(pictures, std::move(picture), pictureOwner, kNazObr);
    m_pPicturesList = new CShpObrListCtrl(pictures);
    AddDetailList(m_pPicturesList)->EmbedInForm(kObrazkyListShp);
    SetPictureSources(&m_pPictureRow->m_pObr, nullptr, m_pPicturesList);

    auto* links = object.AddChild(key, QStringLiteral("Link_nShp_Mf"), std::make_unique<CRsShpLink>(database));
    auto link = std::make_unique<CRsShpLink>(database);
    link->InitializeWithoutLookups();
    long* linkOwner = &link->m_nShp;
    m_pLinkRow = object.AddSubRecord(links, std::move(link), linkOwner, kLink);
    m_pLinksList = new CShpLinkListCtrl(links);
    AddDetailList(m_pLinksList)->EmbedInForm(kOdkazyList);

    // What the coordinate page enters is stored as the object's first shape row and vertex.
    auto* shapes = object.AddChild(key, QStringLiteral("ShpObj_nShp_Mf"), std::make_unique<CRsShpObj>(database));
    shapes->InitializeWithoutLookups();
    auto shape = std::make_unique<CRsShpObj>(database);
    shape->InitializeWithoutLookups();
    long* shapeOwner = &shape->m_nShp;
    // This row has no control of its own on the form; it links the object to the vertex, which
    // refers to the shape by nShpObj and not to the object by nShp.
    m_pShapeRow = object.AddSubRecord(shapes, std::move(shape), shapeOwner, 0);
    auto* vertices = m_pShapeRow->AddChild(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                                           std::make_unique<CRsShpObjData>(database));
    vertices->InitializeWithoutLookups();
    // Fixes the order of the vertices, so that which of them is the first one is well defined.
    vertices->SetSort(QStringLiteral("Obj, Poradi"));
    auto vertex = std::make_unique<CRsShpObjData>(database);
    vertex->InitializeWithoutLookups();
    long* vertexOwner = &vertex->m_nShpObj;
    m_pVertex = m_pShapeRow->AddSubRecord(vertices, std::move(vertex), vertexOwner, kX);
    return true;
}

// The signals can be connected before the base class fills the form: textEdited and activated fire
// on user input only, so loading a record clears nothing.
void CShpForm::OnInitialUpdate()
{
    CoupleCoordinates();
    CEntityForm::OnInitialUpdate();
}

void CShpForm::CoupleCoordinates()
{
    // Clearing by code does not emit textEdited, so emptying one group does not set off the
    // handler that would empty the group just being typed in.
    const auto clear = [this](std::span<const int> ids) {
        for (const int id : ids) {
            if (auto* edit = dynamic_cast<QLineEdit*>(GetControl(id)))
                edit->clear();
        }
    };
    // Typing in either S-JTSK field empties all six degree fields. Otherwise the old degrees would
    // stay beside the new grid values until the save recalculates them.
    for (const int id : kSjtskFields) {
        if (auto* edit = dynamic_cast<QLineEdit*>(GetControl(id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [clear] { clear(kDegreeFields); });
    }
    // The reverse direction matters more: ValidateRecord converts from degrees only if a grid
    // value is missing, so an old X and Y left in place would win over the degrees just typed.
    for (const int id : kDegreeFields) {
        if (auto* edit = dynamic_cast<QLineEdit*>(GetControl(id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [clear] { clear(kSjtskFields); });
    }
    // Another kind gets an identifier of its own on save.
    if (auto* kind = dynamic_cast<QComboBox*>(GetControl(kKodMapObj)))
        QObject::connect(kind, &QComboBox::activated, this, [this, kind] {
            if (auto* identifier = dynamic_cast<QLineEdit*>(GetControl(kIdeShp)))
                identifier->clear();
            // The row index of the box is compared with the kind code itself, so the items must
            // stand in code order. An index below 0 means no choice yet and shows the rows, as
            // ShowKindControls does for a record without a kind.
            for (const int id : {kX, kY, kSirkaStupne, kDelkaStupne})
                ShowRow(GetContent(), id, kind->currentIndex() == int(kMapObjPoint) || kind->currentIndex() < 0);
        });
}

// Moves one angle between its three controls and the record. The parts pass through local
// variables, so while loading the angle is left untouched, and while saving it is written only
// after the range checks.
void CShpForm::ExchangeDegrees(CDataExchange* pDX, int nDegrees, int nMinutes, int nSeconds, CGpsDms& angle,
                               long nMaxDegrees)
{
    long degrees = angle.Degrees;
    long minutes = angle.Minutes;
    double seconds = angle.Seconds;
    DDX_LongNullable(pDX, nDegrees, degrees);
    DDX_LongNullable(pDX, nMinutes, minutes);
    DDX_DoubleNumber(pDX, nSeconds, seconds, kSecondsDecimals, false);
    if (!pDX->m_bSaveAndValidate)
        return;
    // An empty part is no error here and skips its check; whether the angle as a whole may be
    // empty is decided in DoDataExchange. The lower limit is 0, so only northern latitudes and
    // eastern longitudes can be entered, as the labels say.
    if (degrees != kPseudoNullLong)
        DDV_MinMaxLong(pDX, degrees, 0, nMaxDegrees);
    if (minutes != kPseudoNullLong)
        DDV_MinMaxLong(pDX, minutes, 0, kMaxMinutes);
    if (IsSet(seconds))
        DDV_MinMaxDouble(pDX, seconds, 0.0, kMaxSeconds);
    angle.Degrees = int(degrees);
    angle.Minutes = int(minutes);
    angle.Seconds = seconds;
}

// Runs in both directions. The base class goes first because it moves the controls bound to
// columns, among them X and Y, whose new values the checks below depend on.
void CShpForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!GetRecordset())
        return;
    if (pDX->m_bSaveAndValidate)
        CheckPictureNames(pDX, kPorShpObr);
    ExchangePictures(pDX);
    // A loaded record may be of another kind than the one shown before, so the visible rows are
    // set again.
    if (!pDX->m_bSaveAndValidate)
        ShowKindControls();
    if (!m_pVertex)
        return;
    CRsShpObjData& vertex = *m_pVertex;
    ExchangeDegrees(pDX, kSirkaStupne, kSirkaMinuty, kSirkaVteriny, vertex.m_latitude, kMaxLatitude);
    ExchangeDegrees(pDX, kDelkaStupne, kDelkaMinuty, kDelkaVteriny, vertex.m_longitude, kMaxLongitude);
    if (!pDX->m_bSaveAndValidate)
        return;
    // Half a grid position cannot be converted: an X without a Y, or the reverse, stops the save.
    const bool hasX = IsSet(vertex.m_dX);
    const bool hasY = IsSet(vertex.m_dY);
    if (hasX != hasY) {
        ZyrWarn(QStringLiteral("Pokud je vyplněna jedna S-JTSK souřadnice, musí být vyplněna i druhá !"));
        pDX->Fail();
    }
    // The flags must be refreshed from the parts just read, because the tests below look only at
    // IsNull.
    vertex.m_latitude.UpdateNullFlag();
    vertex.m_longitude.UpdateNullFlag();
    // Degrees need to be paired only if the grid is empty. With X and Y filled, ValidateRecord
    // calculates the degrees of an S-JTSK vertex anew, so their typed state does not matter.
    if (!hasX && !hasY && vertex.m_latitude.IsNull != vertex.m_longitude.IsNull) {
        ZyrWarn(QStringLiteral("Pokud je vyplněna jedna WGS-84 souřadnice, musí být vyplněna i druhá !"));
        pDX->Fail();
    }
    // An emptied vertex row has nothing left that the save could write; the stored position goes after it.
    m_bPositionEmptied = !hasX && !hasY && vertex.m_latitude.IsNull && ZyrIsSetKey(vertex.m_nShpObjData);
}

// Completes the position of a vertex whose source is S-JTSK, after the base class has accepted the
// record. A filled grid takes precedence and yields the degrees; degrees are converted only when
// the grid is missing. A failed conversion warns and refuses the record.
bool CShpForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    if (!m_pVertex || m_pVertex->m_nKodSourData != CRsShpObjData::kSourceSjtsk)
        return true;
    CRsShpObjData& vertex = *m_pVertex;
    CSjtskConverter converter;
    if (!IsSet(vertex.m_dX) || !IsSet(vertex.m_dY)) {
        // With neither system filled there is no position to derive, and an object without one is
        // valid.
        if (vertex.m_latitude.IsNull || vertex.m_longitude.IsNull)
            return true;
        vertex.m_latitude.ClearNulls();
        vertex.m_longitude.ClearNulls();
        CGeoPoint position;
        position.SetFromDms(vertex.m_latitude, vertex.m_longitude);
        const SSjtskPoint grid = converter.Wgs84ToSjtsk(position);
        // The converter reports failure through this member and not through its result, so it has
        // to be tested after each conversion and before the result is stored.
        if (!converter.m_nValid) {
            ZyrWarn(QStringLiteral("Nepodařilo se převést souřadnice z WGS84 do SJTSK!"));
            return false;
        }
        // The map stores the grid as (-Y, -X).
        vertex.m_dX = -grid.Y;
        // For example, a grid point with X 1040000 and Y 740000 is stored as m_dX -740000 and m_dY
        // -1040000.
        vertex.m_dY = -grid.X;
        // The two values were assigned directly to plain members, which changes neither their null
        // mark nor their dirty mark, so both are set by hand.
        for (double* coordinate : {&vertex.m_dX, &vertex.m_dY}) {
            vertex.SetFieldNull(coordinate, false);
            vertex.SetFieldDirty(coordinate);
        }
        return true;
    }
    // Undoes the swap and the signs: a stored m_dX of -740000 and m_dY of -1040000 go in as X
    // 1040000 and Y 740000.
    const CGeoPoint position = converter.SjtskToWgs84(-vertex.m_dY, -vertex.m_dX);
    if (!converter.m_nValid) {
        ZyrWarn(QStringLiteral("Nepodařilo se převést souřadnice z SJTSK do WGS84!"));
        return false;
    }
    // The point, its text and both angles come from the same result, so they agree with each
    // other; degrees that were there before are overwritten.
    vertex.m_point = position;
    vertex.m_varGps = position.Format();
    vertex.m_latitude = position.GetLatitudeDms();
    vertex.m_longitude = position.GetLongitudeDms();
    return true;
}

// Keeps the stored position and the coordinate flag in step with what was saved. It concerns
// points only, as they are the kind whose coordinates are typed on this form.
void CShpForm::OnAfterSave()
{
    CEntityForm::OnAfterSave();
    // Read and reset in one step before any return, so the mark of one save cannot make a later
    // one remove a position.
    const bool emptied = std::exchange(m_bPositionEmptied, false);
    if (!GetRecordset() || !m_pVertex || Record().m_nKodMapObj != kMapObjPoint)
        return;
    // Emptied fields mean that the stored shape has to go. The reload is requested only if the
    // removal succeeded.
    if (emptied) {
        if (RemoveCoordinates(Record().m_nShp))
            ZyrPostCommand(this, kCmdReload);
        return;
    }
    const bool hasCoordinates = IsSet(m_pVertex->m_dX) && IsSet(m_pVertex->m_dY);
    const QString flag = hasCoordinates ? QStringLiteral("A") : QStringLiteral("N");
    // Nothing is written if the flag already agrees. If the database update fails, the record
    // keeps its old flag and so does not claim a change that was not stored.
    if (Record().m_strJeXY == flag || !CRsShp::MarkCoordinates(Record().GetDatabase(), Record().m_nShp, hasCoordinates))
        return;
    Record().m_strJeXY = flag;
    UpdateFormData(false);
}

void CShpForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // The flag follows from the coordinates and is set by OnAfterSave, so the user may not tick
    // it.
    if (QWidget* flag = GetControl(kJeXY))
        flag->setEnabled(false);
    ShowKindControls();
}

// Called while loading data and from UpdateControlStates, so the visible controls follow the
// record. It must cope with a missing recordset and with one that stands on no row.
void CShpForm::ShowKindControls()
{
    const bool record = GetRecordset() && !Record().IsEOF();
    const long kind = record ? Record().m_nKodMapObj : kPseudoNullLong;
    // The list of persons needs an area to search, so the button shows only for a stored area
    // object of the own node that has coordinates.
    if (QWidget* persons = GetControl(kFullRestore))
        persons->setVisible(record && GetState() != kNew && ZyrIsSetKey(Record().m_nShp) &&
                            Record().m_nUzlu == Record().GetOwnNode() && kind == kMapObjArea &&
                            Record().m_strJeXY == QLatin1String("A"));
    // Expressed as neither segment nor area, so the rows also show while the kind is still
    // unknown. Each row is named by its first control; minutes and seconds share the row of their
    // degrees.
    const bool point = kind != kMapObjSegment && kind != kMapObjArea;
    for (const int id : {kX, kY, kSirkaStupne, kDelkaStupne})
        ShowRow(GetContent(), id, point);
}

// Gives the key for commands that need a stored object, or 0 if there is none. A new record gives
// 0 without an attempt to save it; one being edited is saved first, and a refused save gives 0 as
// well. Callers must therefore stop on 0.
long CShpForm::SavedKey()
{
    if (!GetRecordset() || GetState() == kNew || !ZyrIsSetKey(Record().m_nShp))
        return 0;
    if (GetState() != kBrowse && !SaveRecord())
        return 0;
    return Record().m_nShp;
}

// Returns whether the command succeeded. A failure that carries no text returns false without a
// message, so callers do not add one of their own.
bool CShpForm::RemoveCoordinates(long key)
{
    CTrDelShpObj command(key, this);
    if (command.Execute())
        return true;
    if (const QString error = command.GetErrorText(); !error.isEmpty())
        ZyrWarn(error);
    return false;
}

void CShpForm::DeleteCoordinates()
{
    const long key = SavedKey();
    if (!key)
        return;
    // Tested after SavedKey, so the flag is the one left by any save made there.
    if (Record().m_strJeXY != QLatin1String("A")) {
        ZyrWarn(QStringLiteral("Mapový objekt nemá souřadnice !"));
        return;
    }
    if (!RemoveCoordinates(key))
        return;
    ZyrShowMessage(EZyrMessage::Information, QStringLiteral("Souřadnice odstraněny !"));
    // The command changed the stored data behind the form, so the record is reloaded before the
    // controls are refreshed from it.
    ZyrSendCommand(this, kCmdReload);
    RefreshControls(true);
}

// Passes the object to the map through the shared parameters as well as through the request's
// filter. The request set up here carries no kind, so kind and key have to be set before
// OpenRelated.
void CShpForm::ShowInMap()
{
    const long key = SavedKey();
    if (!key)
        return;
    const long kind = Record().m_nKodMapObj;
    // Kinds from point to area are shifted by 100, so a kind of code k is sent as 100 + k;
    // anything else, the pseudo-null included, is sent as -1.
    QelGetParam()->SetMapObjKind(kind >= kMapObjPoint && kind <= kMapObjArea ? kShowFirstKind + kind : -1);
    QelGetParam()->SetMapObjId(key);
    CQelShowInMapParam request;
    request.m_strFilter = QStringLiteral("Shp.nShp = ") + QString::number(key);
    OpenRelated(kCmdShowDataInMap, false, &request);
}

// Accepts only what can be opened as an internet address and returns nothing for the rest, so that
// a link cannot start a local file or some other protocol handler.
std::optional<QUrl> CShpForm::InternetAddress(const QString& text)
{
    // A colon after digits is a port: "host:8080" has no scheme.
    static const QRegularExpression kScheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QString address = text.trimmed();
    if (address.isEmpty() || address.startsWith(u'/') || address.startsWith(u'\\') || address.startsWith(u'.') ||
        address.startsWith(u'~'))
        return std::nullopt;
    const QRegularExpressionMatch scheme = kScheme.match(address);
    if (!scheme.hasMatch()) {
        // A bare host name, with or without a port, is taken as http. Strict parsing refuses what
        // tolerant parsing would repair, such as a blank inside the path, and the host must not be
        // empty.
        QUrl url(QStringLiteral("http://") + address, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() ? std::optional<QUrl>(url) : std::nullopt;
    }
    // Lower case makes the comparison below independent of how the scheme was typed. A drive path
    // such as C:\maps also gets this far, with c as its scheme, and is refused because c is not
    // among the accepted names.
    const QString name = scheme.captured(1).toLower();
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // A mail address has no host; its recipient is in the path, so that is what must not be empty.
    if (name == u"mailto")
        return url.path().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if ((name == u"http" || name == u"https" || name == u"ftp") && !url.host().isEmpty())
        return url;
    return std::nullopt;
}

void CShpForm::OpenLink()
{
    // The text comes from the control and not from the record, so a link that was just typed can
    // be opened before it is saved.
    const QString text = ControlText(kLink).trimmed();
    if (text.isEmpty()) {
        ZyrWarn(QStringLiteral("Odkaz na internet není vyplněn !"));
        return;
    }
    const std::optional<QUrl> address = InternetAddress(text);
    if (!address) {
        ZyrWarn(QStringLiteral("Odkaz na internet '") + text + QStringLiteral("' není internetová adresa !"));
        return;
    }
    // Override cursors form a stack, so each one set must be restored; no return may be placed
    // between these two calls.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(*address);
    QApplication::restoreOverrideCursor();
}

// Returning true marks the command as handled, even if the action stopped early, for example
// because SavedKey gave 0.
bool CShpForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kSmazatSouradnice:
        DeleteCoordinates();
        return true;
    case kCmdShowInMap:
        ShowInMap();
        return true;
    case kFullRestore:
        if (const long key = SavedKey())
            CWizMapOsoby::RunFrom(*this, key, -1);
        return true;
    case kRizikovaMista:
        // Does not go through SavedKey: pending changes are not saved first, and for a new record
        // the command does nothing.
        if (GetRecordset() && GetState() != kNew)
            QelOpenRiskPlaces(*this, Record().m_nShp);
        return true;
    case kNovyObrazekShp:
        // The new row is started by the list, so the command is passed on to it; without a list
        // the command counts as not handled.
        return m_pPicturesList && ZyrSendCommand(m_pPicturesList, kCmdNew);
    case kNovyOdkaz:
        return m_pLinksList && ZyrSendCommand(m_pLinksList, kCmdNew);
    case kOtevritOdkaz:
        OpenLink();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
