/*
 * Builds the form of one train: its own fields on top and four tabs, each with a detail list and
 * the fields of one row. The constructor declares the controls through small builders, and
 * PrepareRecord sets up the records and lists behind them, under source names that must match the
 * column prefixes of the controls. It also fills m_lists for the new-row buttons in OnCommand and
 * m_pSpecRow for OpenCars. On saving, DoDataExchange checks the rows after the base exchange,
 * while a picked row comes back through ExchangeSingleControl, which spreads it over the related
 * fields.
 */
#include "registers/railway/view/vlaky/VlakyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyEd.h"
#include "registers/railway/view/infra/InfraUsekyEd.h"
#include "registers/railway/view/vlaky/TrainOrderField.h"
#include "registers/railway/view/vlaky/TrainStretch.h"
#include "registers/railway/view/vlaky/VlakyBodyList.h"
#include "registers/railway/view/vlaky/VlakyEd.h"
#include "registers/railway/view/vlaky/VlakySpecList.h"
#include "registers/railway/view/vlaky/VlakySpecVozidlaList.h"
#include "registers/railway/view/vlaky/VlakyUsekyList.h"
#include "registers/railway/view/vlaky/VlakyVozidlaEd.h"
#include "registers/railway/vlaky/RsVlakyBody.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"
#include "registers/railway/vlaky/RsVlakyUseky.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"

namespace {

using L = EZyrControlLink;
using Z = EZyrResize;

// The values are the tab numbers of the controls and the indexes into m_lists, and their order is
// that of the tabs in the constructor. Moving one means moving its tab entry too, or its fields
// would appear under another caption.
enum ETab
{
    kTabBody,
    kTabUseky,
    kTabSpec,
    kTabVozidla,
};

// The three track fields of a route point use this: they hold text but are aligned like numbers.
QWidget* RightTextField(const CZyrControlDecl& declaration)
{
    QWidget* edit = ZyrEditField(declaration);
    // The field comes back as a plain widget, so the cast finds the line edit behind it. A widget
    // of another class is returned as it was built, without the alignment.
    if (auto* text = dynamic_cast<QLineEdit*>(edit))
        text->setAlignment(Qt::AlignRight);
    return edit;
}

// Builds an ordinary labelled field of a tab. No row is set here; controls that share a line name
// the control already standing on it, as kCasPrij names kDatumPrij.
CZyrControlDecl Field(int id, CZyrFieldFactory field, const char* column, const char* label, int tab,
                      Z resize = Z::None)
{
    // Column and label are read as UTF-8 because the labels hold Czech letters: the ř of Pořadí
    // takes two bytes, which Latin-1 would show as two wrong characters.
    return {.id = id,
            .field = field,
            .column = QString::fromUtf8(column),
            .label = QString::fromUtf8(label),
            .tab = tab,
            .resize = resize};
}

// A field shown beside the one it follows, cleared and read again when that one changes.
CZyrControlDecl Beside(int id, CZyrFieldFactory field, const char* column, int tab, int follows)
{
    // The one id serves twice: as the field followed it ties the value, and as the row it sets the
    // place. kIdeDopravnyBodu, for example, both depends on kNazDopravnyBodu and stands on its
    // line, which is also why it has no label of its own.
    return {.id = id,
            .field = field,
            .column = QString::fromUtf8(column),
            .tab = tab,
            .follows = follows,
            .link = L::Dependent,
            .row = follows,
            .resize = Z::RightMove};
}

// Row and picks are separate because a button may stand on the line of one field and pick by
// another, as the to-point of the train specification does. The id that comes back after the pick
// is the button's, so a new picker also needs an entry in kPickedFields to have its fields filled
// together.
CZyrControlDecl Picker(int id, int tab, int row, int picks)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QStringLiteral("..."),
            .tab = tab,
            .row = row,
            .resize = Z::RightMove,
            .picks = picks};
}

// Builds the button that opens the form with more about a field's row; the last argument names the
// form template and the field. Its id is also listed in kPickedFields, since the row may come back
// from that form.
CZyrControlDecl More(int id, const char* label, int tab, int row, CZyrMoreAbout more)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QString::fromUtf8(label),
            .tab = tab,
            .row = row,
            .resize = Z::RightMove,
            .more = more};
}

// These buttons carry neither a pick nor a linked form. What a press does is decided by the id in
// OnCommand, so a new button needs a branch there.
CZyrControlDecl Button(int id, const char* label, int tab)
{
    return {.id = id,
            .field = ZyrCommandButtonField,
            .label = QString::fromUtf8(label),
            .tab = tab,
            .resize = Z::RightMove};
}

// Reserves the room for a tab's list and has no column or label. PrepareRecord embeds the list by
// this id, so both places must use the same one.
CZyrControlDecl ListPlace(int id, int tab)
{
    return {.id = id, .field = ZyrListPlaceField, .tab = tab, .resize = Z::BottomRight};
}

// The five traffic point buttons open the same form template and differ in the field they are
// about.
CZyrMoreAbout PointForm(int field)
{
    return {.templateId = kTplInfraDopravnyForm, .field = field};
}

// The controls whose typed text must name a row of their lookup list.
constexpr int kCheckedLookups[] = {kNazDopravnyBodu,
                                   kIdeDopravnyBodu,
                                   kIdeUseku,
                                   kNazDopravnyVlakuZ,
                                   kIdeDopravnyVlakuZ,
                                   kNazDopravnyVlakuDo,
                                   kIdeDopravnyVlakuDo,
                                   kNazDopravnyVozidlaZ,
                                   kIdeDopravnyVozidlaZ,
                                   kNazDopravnyVozidlaDo,
                                   kIdeDopravnyVozidlaDo,
                                   kIdeRadyVozidla,
                                   kNazShp};

// The ids under which a pick or a linked form comes back, and the fields that it fills.
constexpr struct
{
    // The ids of the picker button or buttons and of the linked form's button. Entries with two
    // ids are filled up with 0 by aggregate initialisation.
    int returns[3];
    // The fields that show parts of one row and so must change together. Here too missing places
    // are 0, which ExchangeSingleControl skips, so 0 cannot serve as a control id in this table.
    int fields[3];
} kPickedFields[] = {
    {{kPickNazDopravnyBodu, kPickIdeDopravnyBodu, kDopravnaVice}, {kNazDopravnyBodu, kIdeDopravnyBodu}},
    {{kPickIdeUseku, kUsekVice}, {kIdeUseku, kNazDopravnyZ, kNazDopravnyDo}},
    {{kPickNazDopravnyVlakuZ, kPickIdeDopravnyVlakuZ, kDopravnaVlakuZVice}, {kNazDopravnyVlakuZ, kIdeDopravnyVlakuZ}},
    {{kPickNazDopravnyVlakuDo, kPickIdeDopravnyVlakuDo, kDopravnaVlakuDoVice},
     {kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo}},
    {{kPickNazDopravnyVozidlaZ, kPickIdeDopravnyVozidlaZ, kDopravnaVozidlaZVice},
     {kNazDopravnyVozidlaZ, kIdeDopravnyVozidlaZ}},
    {{kPickNazDopravnyVozidlaDo, kPickIdeDopravnyVozidlaDo, kDopravnaVozidlaDoVice},
     {kNazDopravnyVozidlaDo, kIdeDopravnyVozidlaDo}},
    {{kPickIdeRadyVozidla, kVozidloVice}, {kIdeRadyVozidla, kNazRadyVozidla}},
    {{kPickShp, kShpVice}, {kNazShp, kIdeShp}},
};

// The new-row button of each tab and the tab's list.
constexpr struct
{
    // The tab serves as the index into m_lists. A new tab needs its pair here and its list in
    // PrepareRecord; without the pair the button's command would go on to the base class.
    int button;
    int tab;
} kNewRowButtons[] = {
    {kNovyBod, kTabBody}, {kNovyUsek, kTabUseky}, {kNovaSpecifikace, kTabSpec}, {kNoveHnacVozidlo, kTabVozidla}};

} // namespace

// The train's own columns stand without a prefix, and the others name their source, as in
// Shp.NazShp or VlakyBody.Pozn. The prefixes of stretch points must equal the names that
// PrepareRecord gives to JoinStretch. Arrival and departure each take one column shown by two
// controls: kDatumPrij edits the date of VlakyBody.CasPrij and kCasPrij its time. Read-only fields
// such as kNazDopravnyZ depend on the field they follow, here kIdeUseku, and are refreshed from
// its row.
CVlakyForm::CVlakyForm()
    : CEntityForm({
          .templateId = kTplVlakyForm,
          .newTemplateId = kTplVlakyFormAdd,
          .focusId = kIdeVlaku,
          .controls =
              {
                  {.id = kIdeVlaku,
                   .field = QelField<QE::IdeVlaku>,
                   .column = "IdeVlaku",
                   .label = "Ident. vlaku QELKD:",
                   .required = kCapIdeVlaku},
                  {.id = kIdePridVlaku,
                   .field = ZyrReadOnlyField,
                   .column = "IdePridVlaku",
                   .label = "Přidělené drážní číslo vlaku:"},
                  {.id = kDatOdjVychBod,
                   .field = ZyrDateField,
                   .column = "DatOdjVychBod",
                   .label = "Datum vypravení:",
                   .row = kIdePridVlaku,
                   .resize = Z::RightMove},
                  {.id = kNazVlaku,
                   .field = QelField<QE::NazVlaku>,
                   .column = "NazVlaku",
                   .label = "Název vlaku:",
                   .resize = Z::Right},
                  {.id = kPoznVlaku,
                   .field = ZyrEditField,
                   .column = "Pozn",
                   .label = "Poznámka k vlaku:",
                   .resize = Z::Right},
                  {.id = kJePozadovan,
                   .field = ZyrCheckField,
                   .column = "JePozadovan",
                   .label = "Požadován ?",
                   .row = kPoznVlaku,
                   .resize = Z::RightMove},
                  {.id = kNazShp,
                   .field = QelField<QE::NazShp>,
                   .column = "Shp.NazShp",
                   .label = "Název map.objektu:",
                   .resize = Z::Right},
                  {.id = kPickShp,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kNazShp,
                   .resize = Z::RightMove,
                   .picks = kNazShp},
                  {.id = kIdeShp,
                   .field = QelReadOnlyMember<QE::IdeShp>,
                   .column = "Shp.IdeShp",
                   .follows = kNazShp,
                   .link = L::Dependent,
                   .row = kNazShp,
                   .resize = Z::RightMove},
                  {.id = kShpVice,
                   .field = ZyrCommandButtonField,
                   .label = "O map.objektu více",
                   .row = kNazShp,
                   .resize = Z::RightMove,
                   .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},

                  Field(kPorVlakyBodu, TrainOrderField, "VlakyBody.PorVlakyBodu", "Pořadí bodu:", kTabBody),
                  Field(kNazDopravnyBodu, QelField<QE::NazDopravnyBodu>, "InfraDopravny.NazDopravny",
                        "Dopravna:", kTabBody, Z::Right),
                  Beside(kIdeDopravnyBodu, QelField<QE::IdeDopravnyBodu>, "InfraDopravny.IdeDopravny", kTabBody,
                         kNazDopravnyBodu),
                  Picker(kPickNazDopravnyBodu, kTabBody, kNazDopravnyBodu, kNazDopravnyBodu),
                  More(kDopravnaVice, "O dopravně více", kTabBody, kNazDopravnyBodu, PointForm(kNazDopravnyBodu)),
                  Field(kDatumPrij, ZyrDateField, "VlakyBody.CasPrij", "Datum příjezdu:", kTabBody),
                  {.id = kCasPrij,
                   .field = ZyrTimeField,
                   .column = "VlakyBody.CasPrij",
                   .label = "Čas příjezdu:",
                   .tab = kTabBody,
                   .row = kDatumPrij},
                  {.id = kPorKolejeStanPrij,
                   .field = RightTextField,
                   .column = "VlakyBody.PorKolejeStanPrij",
                   .label = "Stan.kolej příj.:",
                   .tab = kTabBody,
                   .row = kDatumPrij},
                  Field(kDatumOdj, ZyrDateField, "VlakyBody.CasOdj", "Datum odjezdu:", kTabBody),
                  {.id = kCasOdj,
                   .field = ZyrTimeField,
                   .column = "VlakyBody.CasOdj",
                   .label = "Čas odjezdu:",
                   .tab = kTabBody,
                   .row = kDatumOdj},
                  {.id = kPorKolejeStanOdj,
                   .field = RightTextField,
                   .column = "VlakyBody.PorKolejeStanOdj",
                   .label = "Stan.kolej odj.:",
                   .tab = kTabBody,
                   .row = kDatumOdj},
                  {.id = kPorKolejeTratOdj,
                   .field = RightTextField,
                   .column = "VlakyBody.PorKolejeTratOdj",
                   .label = "Trať.kolej odj.:",
                   .tab = kTabBody,
                   .row = kDatumOdj},
                  Field(kPoznBodu, ZyrEditField, "VlakyBody.Pozn", "Poznámka k bodu:", kTabBody, Z::Right),
                  ListPlace(kVlakyBodyList, kTabBody),
                  Button(kNovyBod, "Nový bod", kTabBody),

                  Field(kPorVlakyUseku, TrainOrderField, "VlakyUseky.PorVlakyUseku", "Pořadí úseku:", kTabUseky),
                  Field(kIdeUseku, QelField<QE::IdeUseku>, "InfraUseky.IdeUseku", "Číslo úseku:", kTabUseky),
                  Picker(kPickIdeUseku, kTabUseky, kIdeUseku, kIdeUseku),
                  More(kUsekVice, "O úseku více", kTabUseky, kIdeUseku,
                       {.templateId = kTplInfraUsekyForm, .field = kIdeUseku}),
                  {.id = kNazDopravnyZ,
                   .field = ZyrReadOnlyField,
                   .column = "DopravnyZ.NazDopravny",
                   .label = "Z:",
                   .tab = kTabUseky,
                   .follows = kIdeUseku,
                   .link = L::Dependent,
                   .resize = Z::Right},
                  {.id = kNazDopravnyDo,
                   .field = ZyrReadOnlyField,
                   .column = "DopravnyDo.NazDopravny",
                   .label = "Do:",
                   .tab = kTabUseky,
                   .follows = kIdeUseku,
                   .link = L::Dependent,
                   .resize = Z::Right},
                  Field(kPoznVlakyUseku, ZyrEditField, "VlakyUseky.Pozn", "Poznámka k úseku:", kTabUseky, Z::Right),
                  ListPlace(kVlakyUsekyList, kTabUseky),
                  Button(kNovyUsek, "Nový úsek", kTabUseky),

                  Field(kPorVlakySpec, TrainOrderField, "VlakySpec.PorVlakySpec",
                        "Pořadí specifikace vlaku:", kTabSpec),
                  Field(kDruhVlaku, QelField<QF::DruhVlaku>, "VlakySpec.DruhVlaku", "Druh vlaku:", kTabSpec),
                  Field(kNazDopravnyVlakuZ, QelField<QE::NazDopravnyVlakuZ>, "DopravnyVlakuZ.NazDopravny",
                        "Z dopravny:", kTabSpec, Z::Right),
                  Beside(kIdeDopravnyVlakuZ, QelField<QE::IdeDopravnyVlakuZ>, "DopravnyVlakuZ.IdeDopravny", kTabSpec,
                         kNazDopravnyVlakuZ),
                  Picker(kPickNazDopravnyVlakuZ, kTabSpec, kNazDopravnyVlakuZ, kNazDopravnyVlakuZ),
                  More(kDopravnaVlakuZVice, "O dopravně Z více", kTabSpec, kNazDopravnyVlakuZ,
                       PointForm(kNazDopravnyVlakuZ)),
                  Field(kNazDopravnyVlakuDo, QelField<QE::NazDopravnyVlakuDo>, "DopravnyVlakuDo.NazDopravny",
                        "Do dopravny:", kTabSpec, Z::Right),
                  Beside(kIdeDopravnyVlakuDo, QelField<QE::IdeDopravnyVlakuDo>, "DopravnyVlakuDo.IdeDopravny", kTabSpec,
                         kNazDopravnyVlakuDo),
                  // The to-point is picked by its identifier: the typed identifier filters the list.
                  Picker(kPickNazDopravnyVlakuDo, kTabSpec, kNazDopravnyVlakuDo, kIdeDopravnyVlakuDo),
                  More(kDopravnaVlakuDoVice, "O dopravně DO více", kTabSpec, kNazDopravnyVlakuDo,
                       PointForm(kNazDopravnyVlakuDo)),
                  Field(kHmotnostVlaku, ZyrLongField, "VlakySpec.HmotnostVlaku", "Hmotnost [t]:", kTabSpec),
                  {.id = kMnoNaprav,
                   .field = ZyrLongField,
                   .column = "VlakySpec.MnoNaprav",
                   .label = "Počet náprav:",
                   .tab = kTabSpec,
                   .row = kHmotnostVlaku},
                  {.id = kMnoVozu,
                   .field = ZyrLongField,
                   .column = "VlakySpec.MnoVozu",
                   .label = "Počet vozů:",
                   .tab = kTabSpec,
                   .row = kHmotnostVlaku},
                  Button(kVozyDetailne, "Vozy detailně", kTabSpec),
                  Field(kRychlostVlaku, ZyrLongField, "VlakySpec.RychlostVlaku",
                        "Maximální rychlost [km/h]:", kTabSpec),
                  {.id = kDelkaVlaku,
                   .field = ZyrLongField,
                   .column = "VlakySpec.DelkaVlaku",
                   .label = "Délka [m]:",
                   .tab = kTabSpec,
                   .row = kRychlostVlaku},
                  {.id = kMnoVozidel,
                   .field = ZyrLongField,
                   .column = "VlakySpec.MnoVozidel",
                   .label = "Počet hnacích vozidel:",
                   .tab = kTabSpec,
                   .row = kRychlostVlaku},
                  Field(kPoznVlakySpec, ZyrEditField, "VlakySpec.Pozn", "Poznámka ke specifikaci vlaku:", kTabSpec,
                        Z::Right),
                  ListPlace(kVlakySpecList, kTabSpec),
                  Button(kNovaSpecifikace, "Nová specifikace", kTabSpec),

                  Field(kPorVlakySpecVozidla, TrainOrderField, "VlakySpecVozidla.PorVlakySpecVozidla",
                        "Pořadí specifikace hnacího vozidla:", kTabVozidla),
                  Field(kFunkceVozidla, QelField<QL::FunkceVozidla>, "VlakySpecVozidla.FunkceVozidla",
                        "Funkce hnacího vozidla:", kTabVozidla),
                  Field(kNazDopravnyVozidlaZ, QelField<QE::NazDopravnyVozidlaZ>, "DopravnyVozidlaZ.NazDopravny",
                        "Z dopravny:", kTabVozidla, Z::Right),
                  Beside(kIdeDopravnyVozidlaZ, QelField<QE::IdeDopravnyVozidlaZ>, "DopravnyVozidlaZ.IdeDopravny",
                         kTabVozidla, kNazDopravnyVozidlaZ),
                  Picker(kPickNazDopravnyVozidlaZ, kTabVozidla, kNazDopravnyVozidlaZ, kNazDopravnyVozidlaZ),
                  More(kDopravnaVozidlaZVice, "O dopravně Z více", kTabVozidla, kNazDopravnyVozidlaZ,
                       PointForm(kNazDopravnyVozidlaZ)),
                  Field(kNazDopravnyVozidlaDo, QelField<QE::NazDopravnyVozidlaDo>, "DopravnyVozidlaDo.NazDopravny",
                        "Do dopravny:", kTabVozidla, Z::Right),
                  Beside(kIdeDopravnyVozidlaDo, QelField<QE::IdeDopravnyVozidlaDo>, "DopravnyVozidlaDo.IdeDopravny",
                         kTabVozidla, kNazDopravnyVozidlaDo),
                  Picker(kPickNazDopravnyVozidlaDo, kTabVozidla, kNazDopravnyVozidlaDo, kNazDopravnyVozidlaDo),
                  More(kDopravnaVozidlaDoVice, "O dopravně DO více", kTabVozidla, kNazDopravnyVozidlaDo,
                       PointForm(kNazDopravnyVozidlaDo)),
                  Field(kIdeRadyVozidla, QelField<QE::IdeRadyVozidla>, "VlakyVozidla.IdeRadyVozidla",
                        "Řada:", kTabVozidla),
                  Picker(kPickIdeRadyVozidla, kTabVozidla, kIdeRadyVozidla, kIdeRadyVozidla),
                  More(kVozidloVice, "O hnacím vozidle více", kTabVozidla, kIdeRadyVozidla,
                       {.templateId = kTplVlakyVozidlaForm, .field = kIdeRadyVozidla}),
                  {.id = kNazRadyVozidla,
                   .field = ZyrReadOnlyField,
                   .column = "VlakyVozidla.NazRadyVozidla",
                   .label = "Popis řady:",
                   .tab = kTabVozidla,
                   .follows = kIdeRadyVozidla,
                   .link = L::Dependent,
                   .resize = Z::Right},
                  Field(kPoznVlakySpecVozidla, ZyrEditField, "VlakySpecVozidla.Pozn",
                        "Poznámka ke hnacímu vozidlu:", kTabVozidla, Z::Right),
                  ListPlace(kVlakySpecVozidlaList, kTabVozidla),
                  Button(kNoveHnacVozidlo, "Nové hnac.voz.", kTabVozidla),
              },
          .tabs = {{.captionId = kCapTabBodyTrasy, .caption = "Body trasy"},
                   {.captionId = kCapTabUsekyTrasy, .caption = "Úseky trasy"},
                   {.captionId = kCapTabSpecVlaku, .caption = "Specifikace vlaku"},
                   {.captionId = kCapTabSpecVozidel, .caption = "Specifikace hnacích vozidel"}},
          .tabsId = kTabsVlaky,
          .tabsResize = Z::BottomRight,
      })
{
}

// For each tab this makes a child recordset that feeds the list, a separate record for the row
// shown in the fields, and the list itself. The joins of a row record are set up before it is
// handed to the train.
bool CVlakyForm::PrepareRecord(CRsVlaky& train)
{
    // An open record is left as it is. Going on would add the children, the row records and the
    // lists a second time.
    if (train.IsOpen())
        return true;
    train.Initialize();
    train.m_pShp->SetUsed();
    train.m_pShp->Initialize();
    // The default kind is derived from the map data type of trains, so a map object reached from
    // this form is taken as one of a train.
    train.m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(kMapDataVlaky));
    CZyrDatabase* database = train.GetDatabase();
    // Keeps the steps for a list together. A list embedded but not noted in m_lists would be
    // shown, yet its new-row button would do nothing.
    const auto embed = [this](int tab, CZyrListView* list, int place) {
        m_lists[tab] = list;
        AddDetailList(list)->EmbedInForm(place);
    };

    // This recordset belongs to the list; nVlaku ties its rows to the train.
    auto* points = train.AddChild(QStringLiteral("nVlaku"), QStringLiteral("VlakyBody_nVlaku_Mf"),
                                  std::make_unique<CRsVlakyBody>(database));
    // A second record of the same type holds the row in the fields, apart from the recordset that
    // the list runs through.
    auto point = std::make_unique<CRsVlakyBody>(database);
    point->Initialize();
    point->m_pInfraDopravny->Initialize();
    point->m_pInfraDopravny->SetUsed();
    // A train stops at stations of the register: a typed station of none is refused by its field.
    point->m_pInfraDopravny->SetLookupPolicy(EZyrLookupPolicy::Find);
    // The address is taken before the call because arguments have no fixed order of evaluation:
    // once std::move has emptied the pointer, reading through it would fail. The record stays in
    // its place on the heap when its ownership moves, so the address remains valid.
    long* pointOwner = &point->m_nVlaku;
    // The last argument is the control with the row's order, the same one whose text decides in
    // DoDataExchange whether the row is checked.
    train.AddSubRecord(points, std::move(point), pointOwner, kPorVlakyBodu);
    embed(kTabBody, new CVlakyBodyList(points), kVlakyBodyList);

    // The sections follow the same pattern but are joined one level deeper: the row leads to its
    // section, and the section to its two traffic points.
    auto* sections = train.AddChild(QStringLiteral("nVlaku"), QStringLiteral("VlakyUseky_nVlaku_Mf"),
                                    std::make_unique<CRsVlakyUseky>(database));
    auto section = std::make_unique<CRsVlakyUseky>(database);
    section->Initialize();
    section->m_pInfraUseky->Initialize();
    section->m_pInfraUseky->SetUsed();
    // The read-only fields of this tab take the columns DopravnyZ.NazDopravny and
    // DopravnyDo.NazDopravny, so the points must be joined under just these names.
    JoinStretch(*section->m_pInfraUseky->m_pDopravnyZ, *section->m_pInfraUseky->m_pDopravnyDo, kStretchShown);
    long* sectionOwner = &section->m_nVlaku;
    train.AddSubRecord(sections, std::move(section), sectionOwner, kPorVlakyUseku);
    embed(kTabUseky, new CVlakyUsekyList(sections), kVlakyUsekyList);

    auto* specifications = train.AddChild(QStringLiteral("nVlaku"), QStringLiteral("VlakySpec_nVlaku_Mf"),
                                          std::make_unique<CRsVlakySpec>(database));
    auto specification = std::make_unique<CRsVlakySpec>(database);
    specification->Initialize();
    // The points hang directly on the specification here. The names match the prefixes
    // DopravnyVlakuZ and DopravnyVlakuDo of this tab's columns, so the two must be changed
    // together.
    JoinStretch(*specification->m_pDopravnyZ, *specification->m_pDopravnyDo, kStretchVlaku);
    long* specificationOwner = &specification->m_nVlaku;
    // This row's pointer is kept because OpenCars reads its key. Ownership has passed on with the
    // call, so m_pSpecRow is a mere reference: it must not be deleted here or used once the record
    // is gone.
    m_pSpecRow = train.AddSubRecord(specifications, std::move(specification), specificationOwner, kPorVlakySpec);
    embed(kTabSpec, new CVlakySpecList(specifications), kVlakySpecList);

    auto* vehicles = train.AddChild(QStringLiteral("nVlaku"), QStringLiteral("VlakySpecVozidla_nVlaku_Mf"),
                                    std::make_unique<CRsVlakySpecVozidla>(database));
    auto vehicle = std::make_unique<CRsVlakySpecVozidla>(database);
    vehicle->Initialize();
    // A third pair of names keeps the vehicle tab's points apart from those of the specification
    // tab, whose fields are on the same form.
    JoinStretch(*vehicle->m_pDopravnyZ, *vehicle->m_pDopravnyDo, kStretchVozidla);
    // The joined vehicle supplies the series and its description, the columns
    // VlakyVozidla.IdeRadyVozidla and VlakyVozidla.NazRadyVozidla.
    vehicle->m_pVlakyVozidla->Initialize();
    vehicle->m_pVlakyVozidla->SetUsed();
    long* vehicleOwner = &vehicle->m_nVlaku;
    train.AddSubRecord(vehicles, std::move(vehicle), vehicleOwner, kPorVlakySpecVozidla);
    embed(kTabVozidla, new CVlakySpecVozidlaList(vehicles), kVlakySpecVozidlaList);
    return true;
}

// The base class moves the data first, and the checks of the four row tabs follow. A tab with a
// blank order is passed over, so these checks do not stand in the way of a train with no row
// typed.
void CVlakyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The checks are meant for saving the whole form. Loading, the exchange of a single control
    // and a form without a recordset leave here; otherwise looking up one field would be refused
    // because its neighbours are still empty.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // Spaces alone count as blank, so an order of two spaces does not start the checks of its tab.
    const auto filled = [this](int id) { return !ZyrGetWindowText(GetControl(id)).trimmed().isEmpty(); };
    // Takes pairs of control and caption and checks them in the order given. The control is
    // announced to the exchange before its check, so that a failure belongs to the right field.
    const auto require = [this, pDX](std::initializer_list<std::pair<int, int>> fields) {
        for (const auto& [id, caption] : fields) {
            pDX->PrepareCtrl(id);
            DDV_Required(pDX, ZyrGetWindowText(GetControl(id)), caption, GetControl(id));
        }
    };
    const auto range = [this, pDX](int id, long low, long high) {
        // GetControl gives a general control, while ValidateRange belongs to CZyrEditLong, hence
        // the cast. A missing control or one of another class gets no range check; the order
        // fields pass the cast because TrainOrderField builds them as this class.
        if (auto* field = dynamic_cast<CZyrEditLong*>(GetControl(id))) {
            pDX->PrepareCtrl(id);
            field->ValidateRange(pDX, low, high);
        }
    };
    // A row of a tab is checked only once its order is typed.
    if (filled(kPorVlakyBodu))
        require({{kNazDopravnyBodu, kCapNazDopravnyBodu}, {kIdeDopravnyBodu, kCapIdeDopravnyBodu}});
    // The section number is enough: the two station names of this tab are read-only and follow
    // from it.
    if (filled(kPorVlakyUseku))
        require({{kIdeUseku, kCapIdeUseku}});
    // This is the one tab whose numbers are limited here. The order is checked first, then the two
    // ends of the stretch, then the weight and the length.
    if (filled(kPorVlakySpec)) {
        range(kPorVlakySpec, 1, 999);
        require({{kNazDopravnyVlakuZ, kCapNazDopravnyZ},
                 {kIdeDopravnyVlakuZ, kCapIdeDopravnyZ},
                 {kNazDopravnyVlakuDo, kCapNazDopravnyDo},
                 {kIdeDopravnyVlakuDo, kCapIdeDopravnyDo}});
        // By their labels the weight is in tonnes and the length in metres, so the upper limits
        // mean 9999 t and 999 m.
        range(kHmotnostVlaku, 0, 9999);
        range(kDelkaVlaku, 0, 999);
    }
    // Besides both ends of the stretch, a vehicle row needs its series and its function. The
    // description of the series is not asked for, since it is a read-only text that follows from
    // the series.
    if (filled(kPorVlakySpecVozidla))
        require({{kNazDopravnyVozidlaZ, kCapNazDopravnyZ},
                 {kIdeDopravnyVozidlaZ, kCapIdeDopravnyZ},
                 {kNazDopravnyVozidlaDo, kCapNazDopravnyDo},
                 {kIdeDopravnyVozidlaDo, kCapIdeDopravnyDo},
                 {kIdeRadyVozidla, kCapIdeRadyVozidla},
                 {kFunkceVozidla, kCapFunkceVozidla}});
}

// Tells whether the text of a control has to be found in its lookup list. A field that takes part
// must be entered in kCheckedLookups, otherwise the answer is false whatever is typed.
bool CVlakyForm::NeedsCodeListCheck(int nCtrlId)
{
    if (std::find(std::begin(kCheckedLookups), std::end(kCheckedLookups), nCtrlId) == std::end(kCheckedLookups))
        return false;
    // An empty field names no row, so there is nothing to look up. Whether it may stay empty is a
    // matter for DoDataExchange.
    return !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

// After a pick or a return from a linked form, the fields that belong together are filled from the
// one row in pValue. With kPickIdeUseku the base class handles that id first, then kIdeUseku,
// kNazDopravnyZ and kNazDopravnyDo are loaded in turn.
bool CVlakyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    bool result = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // Saving concerns the one control asked for. Spreading a row over further fields makes sense
    // when loading, so the loop is reached with bSave false.
    if (bSave)
        return result;
    // An id that is in no entry, such as that of an ordinary field, runs through the loop without
    // effect, and the result of the base call stands.
    for (const auto& [returns, fields] : kPickedFields) {
        if (std::find(std::begin(returns), std::end(returns), nCtrlId) == std::end(returns))
            continue;
        // The row is the lookup's already: each further field takes it over as well.
        for (const int field : fields) {
            // The call stands to the left of the && so that the remaining fields are still filled
            // after one has failed; the other way round, a failure would stop the rest. The result
            // stays true only if no exchange failed. The test for 0 skips the unused places of
            // shorter entries.
            if (field != 0 && field != nCtrlId)
                result = CEntityForm::ExchangeSingleControl(field, pValue, false, nullptr) && result;
        }
    }
    return result;
}

// Handles the button of the cars and the four new-row buttons, and leaves other commands to the
// base class.
bool CVlakyForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kVozyDetailne) {
        // The command counts as handled even when OpenCars finds no specification to open and
        // returns at once.
        OpenCars();
        return true;
    }
    for (const auto& [button, tab] : kNewRowButtons) {
        if (nId == button) {
            // The command for a new row goes to the list of the button's tab and not to the form,
            // which stands for the train. While no list has been set for the tab, the press is
            // taken but has no effect.
            if (m_lists[tab])
                ZyrSendCommand(m_lists[tab], kCmdNew);
            return true;
        }
    }
    return CEntityForm::OnCommand(nId, argument);
}

// Opens the form of the cars for the specification whose row is in the fields, and quietly does
// nothing when there is no such row.
void CVlakyForm::OpenCars()
{
    // The row record must exist, its order must be filled in, and its key must be set. The last
    // matters for a row that is typed but has no key yet: the filter below would have no
    // specification to name.
    if (!m_pSpecRow || ZyrGetWindowText(GetControl(kPorVlakySpec)).trimmed().isEmpty() ||
        !ZyrIsSetKey(m_pSpecRow->m_nVlakySpec))
        return;
    CQelParamCreate request;
    // With the key 42 the filter reads VlakySpec.nVlakySpec = 42. The key is a number taken from
    // the record and not from the typed text, so it needs no quotes.
    request.m_strFilter = QStringLiteral("VlakySpec.nVlakySpec = ") + QString::number(m_pSpecRow->m_nVlakySpec);
    OpenDocument(kTplVlakySpecVozyForm, &request);
}
