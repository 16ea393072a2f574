/*
 * Builds the style form from a list of controls and keeps a picture beside the icon combo in step
 * with the record. The base class CMapStyleForm handles the fields; this class adds the picture.
 * On loading, DoDataExchange copies the icon's bytes into m_picture, which the picture control
 * shows. When another icon is chosen, the combo reads the new picture itself, through the pointer
 * it gets in the constructor.
 */
#include "maps/view/styles/MapAtribForm.h"

#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "mapengine/view/styles/StylBoduCb.h"
#include "maps/RsMapObr.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/styles/MapCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"

namespace {

QWidget* PictureField(const CZyrControlDecl&)
{
    return new CZyrPictureCtrl;
}

} // namespace

// The columns name fields of the style record, and the icon combo stores the key nMapObr although
// it shows a name. The picture has no column, because it is filled by DoDataExchange and not by
// the record's field exchange. The last argument caps the point size at 200 and the line width at
// 100; its ids must match controls in the list.
CMapAtribForm::CMapAtribForm()
    : CMapStyleForm(
          {
              .templateId = kTplMapAtribForm,
              .focusId = kKodBarvy,
              .controls = WithLabelControls(
                  {
                      {.id = kKodBarvy,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvy",
                       .label = "Základní barva:",
                       .resize = EZyrResize::Right},
                      {.id = kStylBodu,
                       .field = MapStyleFieldOf<CStylBoduVektorCb>,
                       .column = "StylBodu",
                       .label = "Styl bodu:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerBodu,
                       .field = ZyrLongField,
                       .column = "RozmerBodu",
                       .label = "Velikost bodu:",
                       .resize = EZyrResize::RightMove},
                      {.id = kNazMapObr,
                       .field = QelField<QS::NazMapObr>,
                       .column = "nMapObr",
                       .label = "Ikona:",
                       .resize = EZyrResize::Right},
                      {.id = kObrazek, .field = PictureField, .resize = EZyrResize::RightMove},
                      {.id = kStylUseku,
                       .field = QelField<QL::StylUseku>,
                       .column = "StylUseku",
                       .label = "Styl čáry:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerCary,
                       .field = ZyrLongField,
                       .column = "RozmerCary",
                       .label = "Tloušťka čáry:",
                       .resize = EZyrResize::RightMove},
                      {.id = kStylPlochy,
                       .field = MapStyleFieldOf<CStylPlochyCb>,
                       .column = "StylPlochy",
                       .label = "Styl plochy:",
                       .resize = EZyrResize::Right},
                      {.id = kKodBarvyHranice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyHranice",
                       .label = "Barva hranice:",
                       .resize = EZyrResize::RightMove},
                  },
                  "Zobrazit nadpis ?"),
          },
          {}, {{.id = kRozmerBodu, .largest = 200}, {.id = kRozmerCary, .largest = 100}})
{
    // The cast gives null if the control is of another class, which is why the later methods test
    // m_pPicture before use.
    m_pPicture = dynamic_cast<CZyrPictureCtrl*>(GetControl(kObrazek));
    // Gives the combo the control in which its Validate draws the newly chosen icon, before the
    // style is saved.
    if (auto* icon = dynamic_cast<CNazMapObrCb*>(GetControl(kNazMapObr)))
        icon->m_pPictureCtrl = m_pPicture;
}

bool CMapAtribForm::PrepareRecord(CRsMapAtrib& style)
{
    if (!CMapStyleForm::PrepareRecord(style))
        return false;
    // Choosing an icon only links it: the icon row is shown, never written from here.
    if (CRsMapObr* icon = style.m_pMapObr) {
        // A style without an icon lookup skips this. Read-only matters because
        // CNazMapObrCb::Validate puts the chosen icon's picture into this same recordset, and that
        // must stay a matter of display.
        icon->SetUsed();
        icon->Initialize();
        icon->SetReadOnly(true);
    }
    return true;
}

void CMapAtribForm::OnInitialUpdate()
{
    if (m_pPicture) {
        // The control gets the address of m_picture, so later loads only have to change the
        // member's content. This is done before the base class's first update, so that the control
        // is ready if that update exchanges data.
        m_pPicture->SetPicture(kObrazek, &m_picture);
        m_pPicture->setMinimumSize(64, 64);
    }
    CMapStyleForm::OnInitialUpdate();
}

void CMapAtribForm::DoDataExchange(CDataExchange* pDX)
{
    CMapStyleForm::DoDataExchange(pDX);
    // Nothing is done when saving, since the picture is never an input, nor without a record to
    // read from.
    if (!GetRecordset() || !m_pPicture || pDX->m_bSaveAndValidate)
        return;
    // A style without an icon gives an empty array, which replaces the picture left from the
    // record shown before.
    m_picture = Record().m_pMapObr ? Record().m_pMapObr->m_DataMapObr.GetData() : QByteArray();
    m_pPicture->ExchangeControl(pDX);
}
