/*
 * Supplies the combo boxes by which record stores are queried: region, department, kind of supply
 * and store identifier. Three are plain specifications; the department one also creates its own
 * control class, which gathers successive choices into a semicolon-separated list in another edit
 * of the same dialog.
 */
#include "registers/warehouses/view/EvidSkladyQueryCb.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QLineEdit>

// Puts the chosen value first and drops its earlier occurrence, so a value is not repeated:
// choosing "B" with "A;B;C" collected gives "B;A;C". Empty parts are skipped, and the comparison
// is case-sensitive.
QString CIdeRezortuQueryCb::CollectChoice(const QString& collected, const QString& chosen)
{
    QStringList rest;
    for (const QString& part : collected.split(u';', Qt::SkipEmptyParts)) {
        if (part != chosen)
            rest << part;
    }
    rest.prepend(chosen);
    return rest.join(u';');
}

void CIdeRezortuQueryCb::OnSelected()
{
    CQelComboMember::OnSelected();
    QWidget* dialog = parentWidget();
    // Without a parent, with a negative control id or with a target that is not a QLineEdit, the
    // selection changes nothing beyond the base class's handling.
    auto* target = dialog && m_nTargetCtrlId >= 0 ? ZyrFindControl(dialog, m_nTargetCtrlId) : nullptr;
    if (auto* edit = dynamic_cast<QLineEdit*>(target)) {
        const QString chosen = GetSelectedText();
        // An empty choice clears the whole collected list instead of adding an empty part.
        edit->setText(chosen.isEmpty() ? QString() : CollectChoice(edit->text(), chosen));
    }
}

namespace QelComboSpecs {
constexpr C NazKrajeEvidSklady{.column = "NazKraje",
                               .listColumn = "NazCzNuts",
                               .listTable = "Nuts3",
                               .flags = C::kRefillOnSelect | C::kScopeOrForm,
                               .listSet = QelListOf<CRsCzNuts3>,
                               .scope = &ScopeNuts3};
// The list is read from the record stores joined to Rezorty, and the create entry is what brings
// in the collecting control above.
constexpr C IdeRezortuQuery{.column = "IdeRezortu",
                            .listTable = "Rezorty",
                            .listSet = QelListOf<CRsEvidSklady>,
                            .scope = &ScopeEvidSklady,
                            .prepareList = QelJoinList<CRsEvidSklady, &CRsEvidSklady::m_pRezorty>,
                            .create = QelComboOf<CIdeRezortuQueryCb>};
constexpr C IdeDruhZasobQuery{.column = "IdeDruhZasob",
                              .listTable = "DruhZasob",
                              .flags = C::kRefillOnSelect,
                              .listSet = QelListOf<CRsEvidSklady>,
                              .scope = &ScopeEvidSklady,
                              .prepareList = QelJoinList<CRsEvidSklady, &CRsEvidSklady::m_pDruhZasob>};
constexpr C IdeEvidSkladuQuery{.column = "IdeEvidSkladu",
                               .listTable = "EvidSklady",
                               .flags = C::kRefillOnSelect,
                               .listSet = QelListOf<CRsEvidSklady>,
                               .scope = &ScopeEvidSklady};
} // namespace QelComboSpecs
