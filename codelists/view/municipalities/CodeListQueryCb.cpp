/*
 * Fills combos of a query page from the code lists and lets one choice narrow another list. The
 * two combo classes join the tables they filter by in their constructors; GetListFilter then adds
 * name conditions on those tables to the filter of CQelComboMember. The specs at the end tie a
 * column to its list recordset and scope, and two of them name one of these classes as the combo
 * to create.
 */
#include "codelists/view/municipalities/CodeListQueryCb.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrComboBox.h"

namespace {

// An empty part leaves the filter alone and the first part gets no AND: "" with A gives A, and A
// with B gives "A AND B".
void AppendPart(QString& filter, const QString& part)
{
    if (!part.isEmpty())
        filter = filter.isEmpty() ? part : filter + QStringLiteral(" AND ") + part;
}

// "alias.NazCzNuts = 'text'" of a chosen region or district; empty when none is chosen.
QString NutsNamePart(const CZyrComboBox* combo, const char* alias)
{
    // A null combo counts as no choice, so a page may leave either pointer unset.
    if (!combo || combo->currentText().isEmpty())
        return QString();
    // The alias enters the SQL as it stands, so it must be the name under which the list's query
    // joins that table.
    return QString::fromLatin1(alias) + QStringLiteral(".NazCzNuts = ") + SqlTextLiteral(combo->currentText());
}

} // namespace

CNazOrpQueryCb::CNazOrpQueryCb(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CQelComboMember(spec, column, parent)
{
    // The chosen region and district narrow the list by their joined names.
    auto* orp = static_cast<CRsOrp*>(GetListRecordset());
    orp->m_pCzNuts3->SetUsed();
    orp->m_pCzNuts4->SetUsed();
}

QString CNazOrpQueryCb::GetListFilter() const
{
    // The combos are read on each call, so the filter reflects the choice at that moment.
    QString filter = CQelComboMember::GetListFilter();
    AppendPart(filter, NutsNamePart(m_pRegionCombo, "Nuts3"));
    AppendPart(filter, NutsNamePart(m_pDistrictCombo, "Nuts4"));
    return filter;
}

CNazOkresuQueryCb::CNazOkresuQueryCb(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CQelComboMember(spec, column, parent)
{
    // Each district joins its municipalities with extended powers and their region, by which
    // the chosen region narrows the list.
    auto* orp = GetListRecordset()->AddDetailEx(QStringLiteral("nCzNuts"), QStringLiteral("nCzNuts4Okres"),
                                                QStringLiteral("Orp_nCzNuts4_Mf"), std::make_unique<CRsOrp>());
    orp->Initialize();
    // Only the region lookup is switched on, since the list's own table is already the district.
    orp->m_pCzNuts3->SetUsed();
}

QString CNazOkresuQueryCb::GetListFilter() const
{
    QString filter = CQelComboMember::GetListFilter();
    AppendPart(filter, NutsNamePart(m_pRegionCombo, "Nuts3"));
    return filter;
}

namespace QelComboSpecs {
constexpr C NazAnPrjSkupQuery{.column = "NazAnPrjSkup",
                              .flags = C::kEmpty | C::kAnyNode,
                              .listSort = "NazAnPrjSkup",
                              .keyColumn = "AnPrjSkup.nAnPrjSkup",
                              .listSet = QelListOf<CRsAnPrjSkup>,
                              .ownSet = QelListOf<CRsAnPrjSkup>,
                              .scope = &ScopeAnPrjSkup};
constexpr C NazOrpQuery{.column = "NazOrp",
                        .listTable = "Orp",
                        .listSet = QelListOf<CRsOrp>,
                        .scope = &ScopeOrp,
                        .create = QelComboOf<CNazOrpQueryCb>};
// Regions and districts share the column name NazCzNuts; listTable tells Nuts3 from Nuts4.
constexpr C NazKrajeQuery{.column = "NazCzNuts",
                          .listTable = "Nuts3",
                          .flags = C::kRefillOnSelect | C::kScopeOrForm,
                          .listSet = QelListOf<CRsCzNuts3>,
                          .scope = &ScopeNuts3};
constexpr C NazOkresuQuery{.column = "NazCzNuts",
                           .listTable = "Nuts4",
                           .flags = C::kRefillOnSelect,
                           .listSet = QelListOf<CRsCzNuts4>,
                           .scope = &ScopeNuts4,
                           .create = QelComboOf<CNazOkresuQueryCb>};
} // namespace QelComboSpecs
