/*
 * Lays out the means resource form for its Qmt variant, with the same steps as the Pz form:
 * controls are assigned to group boxes, joined into rows and the boxes set in two columns. It has
 * no use code, group, store, building or contract, but adds the sub-item, consignment, place text
 * and nomenclature fields.
 */
#include "registers/resources/view/ZdrojeProstrQmtForm.h"

#include "app/entity/QelFormRows.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

// Two boxes get other captions here, because the further-data box holds identification fields in
// this variant and the availability box holds the quantity.
CZdrojeProstrQmtForm::CZdrojeProstrQmtForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrQmtForm, kTplZdrojeProstrQmtFormAdd,
          {
              {kNazAnZdroje, kIdentifikace}, {kIdeAnZdroje, kIdentifikace}, {kUcetniPolozka, kIdentifikace},
              {kPopisStavu, kIdentifikace},  {kParametry, kIdentifikace},   {kNazTypu, kDodavatel},
              {kNazChar, kDodavatel},        {kNazProstr, kDodavatel},      {kPickProstr, kDodavatel},
              {kProstrVice, kDodavatel},     {kNazOrg, kDodavatel},         {kPickOrg, kDodavatel},
              {kOrgVice, kDodavatel},        {kNazOrgStrukt, kDodavatel},   {kPickOrgStrukt, kDodavatel},
              {kOrgStruktVice, kDodavatel},  {kPodpol, kDalsiUdaje},        {kPartie, kDalsiUdaje},
              {kSarze, kDalsiUdaje},         {kUmisteniText, kDalsiUdaje},  {kIdeNomen, kDalsiUdaje},
              {kNazOrgZpr, kKompetence},     {kZprVice, kKompetence},       {kMnoUct, kDostupne},
              {kIdeMJ, kDostupne},           {kKatalogovyList, kDostupne},
          },
          {{kDalsiUdaje, QStringLiteral("Další identifikace")}, {kDostupne, QStringLiteral("Množství")}})
{
    QWidget* content = GetContent();
    QelJoinFormRow(content, kIdeAnZdroje, {kUcetniPolozka, kPopisStavu, kParametry});
    QelJoinFormRow(content, kNazTypu, {kNazChar});
    QelJoinFormRow(content, kNazProstr, {kPickProstr, kProstrVice});
    QelJoinFormRow(content, kNazOrg, {kPickOrg, kOrgVice});
    QelJoinFormRow(content, kNazOrgStrukt, {kPickOrgStrukt, kOrgStruktVice});
    QelJoinFormRow(content, kNazOrgZpr, {kZprVice});
    QelJoinFormRow(content, kMnoUct, {kIdeMJ});
    // Five boxes are in use, three on the left and two on the right; a box used in the table above
    // should be listed here too.
    QelPlaceGroupsInColumns(content, {{kIdentifikace, kDodavatel, kKompetence}, {kDalsiUdaje, kDostupne}});
}
