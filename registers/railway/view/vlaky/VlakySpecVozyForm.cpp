/*
 * Shows one train specification read-only and edits the cars that belong to it. PrepareRecord
 * joins the train and the traffic points to the specification, hangs the cars below it as a child
 * recordset, and gives that same recordset to both the edited car and the embedded list. The
 * controls declared in the constructor rely on those joins for their columns. On saving,
 * DoDataExchange demands the kind and series of a car that has an order number, and the button for
 * a new car is passed on to the list.
 */
#include "registers/railway/view/vlaky/VlakySpecVozyForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyEd.h"
#include "registers/railway/view/vlaky/TrainOrderField.h"
#include "registers/railway/view/vlaky/TrainStretch.h"
#include "registers/railway/view/vlaky/VlakyEd.h"
#include "registers/railway/view/vlaky/VlakySpecVozyList.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

namespace {

using Z = EZyrResize;

// Declares a control of the upper, display-only kind; the callers pass read-only field factories.
// The texts are decoded as UTF-8 because the labels hold Czech letters. A non-zero row is the id
// of the control whose line this one joins: the departure date passes kIdePridVlaku and so stands
// beside the train's assigned number.
CZyrControlDecl Shown(int id, CZyrFieldFactory field, const char* column, const char* label, Z resize = Z::None,
                      int row = 0)
{
    return {.id = id,
            .field = field,
            .column = QString::fromUtf8(column),
            .label = QString::fromUtf8(label),
            .row = row,
            .resize = resize};
}

} // namespace

// The prefix of a column tells which record feeds the control: Vlaky the train, DopravnyZ and
// DopravnyDo the ends of the stretch, VlakySpecVozy the car's own row, and VlakyVozy the joined
// record of its series. Weight, top speed and axle count come from that last record and are
// therefore only shown, while the order number and the remark are the car's own and can be edited.
CVlakySpecVozyForm::CVlakySpecVozyForm()
    : CEntityForm({
          .templateId = kTplVlakySpecVozyForm,
          .newTemplateId = kTplVlakySpecVozyFormAdd,
          .focusId = kPorVlakySpecVozu,
          .controls =
              {
                  Shown(kIdeVlaku, QelReadOnlyMember<QE::IdeVlaku>, "Vlaky.IdeVlaku", "Ident. vlaku QELKD:"),
                  Shown(kIdePridVlaku, ZyrReadOnlyField, "Vlaky.IdePridVlaku", "Přidělené drážní číslo vlaku:"),
                  Shown(kDatOdjVychBod, ZyrReadOnlyField, "Vlaky.DatOdjVychBod", "Datum vypravení:", Z::RightMove,
                        kIdePridVlaku),
                  Shown(kNazVlaku, QelReadOnlyMember<QE::NazVlaku>, "Vlaky.NazVlaku", "Název vlaku:", Z::Right),
                  Shown(kPorVlakySpec, ZyrReadOnlyLongField, "PorVlakySpec", "Pořadí specifikace vlaku:"),
                  Shown(kNazDopravnyVlakuZ, QelReadOnlyMember<QE::NazDopravnyVlakuZ>, "DopravnyZ.NazDopravny",
                        "Z dopravny:", Z::Right),
                  Shown(kIdeDopravnyVlakuZ, QelReadOnlyMember<QE::IdeDopravnyVlakuZ>, "DopravnyZ.IdeDopravny", "",
                        Z::RightMove, kNazDopravnyVlakuZ),
                  Shown(kNazDopravnyVlakuDo, QelReadOnlyMember<QE::NazDopravnyVlakuDo>, "DopravnyDo.NazDopravny",
                        "Do dopravny:", Z::Right),
                  Shown(kIdeDopravnyVlakuDo, QelReadOnlyMember<QE::IdeDopravnyVlakuDo>, "DopravnyDo.IdeDopravny", "",
                        Z::RightMove, kNazDopravnyVlakuDo),
                  {.id = kPorVlakySpecVozu,
                   .field = TrainOrderField,
                   .column = "VlakySpecVozy.PorVlakySpecVozu",
                   .label = "Pořadové číslo vozu:"},
                  {.id = kDruhVozu,
                   .field = QelField<QL::DruhVozu>,
                   .column = "VlakyVozy.DruhVozu",
                   .label = "Druh vozu:"},
                  // The series follows the kind: a change of kind clears it, and the kind narrows its picker.
                  {.id = kIdeRadyVozu,
                   .field = QelField<QE::IdeRadyVozu>,
                   .column = "VlakyVozy.IdeRadyVozu",
                   .label = "Řada:",
                   .follows = kDruhVozu,
                   .link = EZyrControlLink::Dependent},
                  {.id = kPickIdeRadyVozu,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kIdeRadyVozu,
                   .picks = kIdeRadyVozu},
                  {.id = kRadaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O vozu více",
                   .row = kIdeRadyVozu,
                   .more = {.templateId = kTplVlakyVozyForm, .field = kIdeRadyVozu}},
                  Shown(kHmoVozu, ZyrReadOnlyLongField, "VlakyVozy.HmoVozu", "Hmotnost [kg]:"),
                  Shown(kMaxRychlostVozu, ZyrReadOnlyLongField, "VlakyVozy.MaxRychlostVozu",
                        "Maximální rychlost [km/h]:"),
                  Shown(kMnoNaprav, ZyrReadOnlyLongField, "VlakyVozy.MnoNaprav", "Počet náprav:"),
                  {.id = kPozn,
                   .field = ZyrEditField,
                   .column = "VlakySpecVozy.Pozn",
                   .label = "Poznámka k vozu vlaku:",
                   .resize = Z::Right},
                  {.id = kVlakySpecVozyList, .field = ZyrListPlaceField, .resize = Z::BottomRight},
                  {.id = kNovyVuz, .field = ZyrCommandButtonField, .label = "Nový vůz", .resize = Z::RightMove},
              },
      })
{
    // Hands the series field the combo box of kinds, by which its picker is narrowed. The controls
    // must already exist, so this runs in the body, after the base constructor has received their
    // declarations.
    if (auto* series = dynamic_cast<CQelKeyLinkEd*>(GetControl(kIdeRadyVozu)))
        series->m_pCombo = dynamic_cast<CZyrComboBoxWithN*>(GetControl(kDruhVozu));
}

// Builds the record tree of the form: the specification with its joins, the child recordset of
// cars, and the single car bound to the edit controls.
bool CVlakySpecVozyForm::PrepareRecord(CRsVlakySpec& specification)
{
    // An open specification is left as it is. Running the rest again would add a second child
    // recordset, a second car record and a second list.
    if (specification.IsOpen())
        return true;
    specification.Initialize();
    specification.m_pVlaky->Initialize();
    specification.m_pVlaky->SetUsed();
    JoinStretch(*specification.m_pDopravnyZ, *specification.m_pDopravnyDo, kStretchShown);
    CZyrDatabase* database = specification.GetDatabase();
    auto* cars = specification.AddChild(QStringLiteral("nVlakySpec"), QStringLiteral("VlakySpecVozy_nVlakuSpec_Mf"),
                                        std::make_unique<CRsVlakySpecVozy>(database));
    // This record serves the edit controls, while the recordset above serves the list. It needs
    // its own join to VlakyVozy, because the kind, the series and the weight shown in the form are
    // columns of that record.
    auto car = std::make_unique<CRsVlakySpecVozy>(database);
    car->Initialize();
    car->m_pVlakyVozy->Initialize();
    car->m_pVlakyVozy->SetUsed();
    // The address is taken before the car is moved into the call below. Moving a unique_ptr passes
    // on ownership but leaves the object where it is, so the pointer stays good, whereas reading
    // it through car within that call could meet an already emptied pointer.
    long* carOwner = &car->m_nVlakySpec;
    // Ties the car to the child recordset, with the member that holds its specification's key and
    // the order number as its control.
    specification.AddSubRecord(cars, std::move(car), carOwner, kPorVlakySpecVozu);
    // The pointer is kept because OnCommand later sends the list its command for a new car.
    m_pCarList = new CVlakySpecVozyList(cars);
    // The id must be that of the list place declared in the constructor, since the list is
    // embedded there.
    AddDetailList(m_pCarList)->EmbedInForm(kVlakySpecVozyList);
    return true;
}

// Adds the check that a car is complete to the exchange done by the base class.
void CVlakySpecVozyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The check applies only when the whole form is being saved. Loading the controls, exchanging
    // a single one, or having no recordset ends here, so a half-filled car raises no complaint
    // while the user is still moving between fields.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // A blank order number means that no car is being entered, so the specification can be saved
    // without one. With "3" in the field both the kind and the series are required; with only
    // spaces, trimming leaves nothing and neither is asked for.
    if (ZyrGetWindowText(GetControl(kPorVlakySpecVozu)).trimmed().isEmpty())
        return;
    // The kind is asked for before the series.
    for (const auto& [id, caption] : {std::pair{kDruhVozu, kCapDruhVozu}, std::pair{kIdeRadyVozu, kCapIdeRadyVozu}}) {
        // Names the control under validation first, so that a failed check refers to this field
        // and not to the one exchanged before it.
        pDX->PrepareCtrl(id);
        DDV_Required(pDX, ZyrGetWindowText(GetControl(id)), caption, GetControl(id));
    }
}

bool CVlakySpecVozyForm::NeedsCodeListCheck(int nCtrlId)
{
    // An empty series has nothing to look up and is left to the required check in DoDataExchange.
    // Other controls, the kind included, get false here.
    return nCtrlId == kIdeRadyVozu && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

bool CVlakySpecVozyForm::OnCommand(int nId, qintptr argument)
{
    // Every other command goes to the base class with its argument unchanged.
    if (nId != kNovyVuz)
        return CEntityForm::OnCommand(nId, argument);
    // The list is created in PrepareRecord. Without it the command does nothing, yet it still
    // counts as handled and does not reach the base class.
    if (m_pCarList)
        ZyrSendCommand(m_pCarList, kCmdNew);
    return true;
}
