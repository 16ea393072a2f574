/*
 * Lays out one variant of the means resource form on top of CZdrojeProstrForm. The base
 * constructor receives the two template ids, the group box for each control and a replacement
 * caption; the body then joins related controls into rows and arranges the group boxes in two
 * columns. Compared with the Qmt variant, this one also shows the use code, group, store, building
 * and contract.
 */
#include "registers/resources/view/ZdrojeProstrPzForm.h"

#include "app/entity/QelFormRows.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

// Each pair puts a control into a group box, so a control added to this form needs a pair here,
// and its box has to appear in the column arrangement at the end of the body.
CZdrojeProstrPzForm::CZdrojeProstrPzForm()
    : CZdrojeProstrForm(kTplZdrojeProstrPzForm, kTplZdrojeProstrPzFormAdd,
                        {
                            {kNazAnZdroje, kIdentifikace},  {kIdeAnZdroje, kIdentifikace},
                            {kIdeUcelUziti, kIdentifikace}, {kPickUcelUziti, kIdentifikace},
                            {kNazUcelUziti, kIdentifikace}, {kUcetniPolozka, kIdentifikace},
                            {kPopisStavu, kIdentifikace},   {kParametry, kIdentifikace},
                            {kNazTypu, kDodavatel},         {kNazChar, kDodavatel},
                            {kNazProstr, kDodavatel},       {kPickProstr, kDodavatel},
                            {kProstrVice, kDodavatel},      {kIdeSkupiny, kDodavatel},
                            {kPickSkupiny, kDodavatel},     {kNazSkupiny, kDodavatel},
                            {kSkupinaVice, kDodavatel},     {kNazOrg, kDodavatel},
                            {kPickOrg, kDodavatel},         {kOrgVice, kDodavatel},
                            {kNazOrgStrukt, kDodavatel},    {kPickOrgStrukt, kDodavatel},
                            {kOrgStruktVice, kDodavatel},   {kNazSkladu, kUmisteni},
                            {kPickSkladu, kUmisteni},       {kIdeSkladu, kUmisteni},
                            {kSkladVice, kUmisteni},        {kNazBudovy, kUmisteni},
                            {kBudovaVice, kUmisteni},       {kIdeSmlouvy, kSmlouva},
                            {kPickSmlouvy, kSmlouva},       {kSmlouvaVice, kSmlouva},
                            {kPlocha, kDalsiUdaje},         {kSarze, kDalsiUdaje},
                            {kNazOrgZpr, kKompetence},      {kZprVice, kKompetence},
                            {kMnoUct, kDostupne},           {kIdeMJ, kDostupne},
                            {kKatalogovyList, kDostupne},
                        },
                        {{kDostupne, QStringLiteral("Množství")}})
{
    QWidget* content = GetContent();
    // The first id is the row's leading control and the braces hold those that follow it. The
    // controls of each row belong to the same group box in the table above.
    QelJoinFormRow(content, kIdeUcelUziti, {kPickUcelUziti, kNazUcelUziti});
    QelJoinFormRow(content, kIdeAnZdroje, {kUcetniPolozka, kPopisStavu, kParametry});
    QelJoinFormRow(content, kNazTypu, {kNazChar});
    QelJoinFormRow(content, kNazProstr, {kPickProstr, kProstrVice});
    QelJoinFormRow(content, kIdeSkupiny, {kPickSkupiny, kNazSkupiny, kSkupinaVice});
    QelJoinFormRow(content, kNazOrg, {kPickOrg, kOrgVice});
    QelJoinFormRow(content, kNazOrgStrukt, {kPickOrgStrukt, kOrgStruktVice});
    QelJoinFormRow(content, kNazSkladu, {kPickSkladu, kIdeSkladu, kSkladVice});
    QelJoinFormRow(content, kNazBudovy, {kBudovaVice});
    QelJoinFormRow(content, kIdeSmlouvy, {kPickSmlouvy, kSmlouvaVice});
    QelJoinFormRow(content, kNazOrgZpr, {kZprVice});
    QelJoinFormRow(content, kMnoUct, {kIdeMJ});
    // The inner lists are the left and right columns, from top to bottom, and together they name
    // the seven boxes used in the table.
    QelPlaceGroupsInColumns(content,
                            {{kIdentifikace, kDodavatel, kUmisteni, kKompetence}, {kSmlouva, kDalsiUdaje, kDostupne}});
}
