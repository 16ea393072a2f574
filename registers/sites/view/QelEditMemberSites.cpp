/*
 * Defines the specs that tie the edit fields of sites to their columns, pick buttons and lists,
 * together with the edit classes those specs create. Most of the classes build an SQL condition in
 * GetQueryCondition by joining the base class's part with what neighbouring controls hold at that
 * moment, so the condition changes as the user fills in the form. In these joins an empty string
 * stands for no condition. CNazProstrEd and CCenCelkPlanEd also take part in committing a value,
 * one to refuse cancelled records and the other to recalculate a price.
 */
#include "registers/sites/view/QelEditMemberSites.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrCurrency.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCancelledCheck.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

// The text of a field that is an edit or a combo box.
QString FieldText(QWidget* pField)
{
    // A null pointer or another kind of widget passes both casts and gives an empty text.
    // FieldPart therefore tests for a missing control before it calls this function.
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(pField))
        return edit->GetText();
    if (auto* combo = dynamic_cast<CZyrComboBox*>(pField))
        return combo->currentText();
    return QString();
}

// The column equals the field's text (or, widened, is empty too); an empty text asks for none.
QString FieldPart(const QString& column, QWidget* pField, bool bAllowEmpty)
{
    // A missing control and an empty one differ: the first adds no condition, the second asks for
    // rows where the column is NULL.
    if (!pField)
        return QString();
    const QString text = FieldText(pField);
    if (text.isEmpty())
        return column + QStringLiteral(" IS NULL");
    if (!bAllowEmpty)
        return QelEquals(column, text);
    // The parentheses keep the OR together once the part is joined with other conditions. With
    // column Org.NazOrg and text ABC, the part accepts rows whose organisation is ABC and rows
    // without an organisation.
    return QLatin1Char('(') + QelEquals(column, text) + QStringLiteral(" OR ") + column + QStringLiteral(" IS NULL)");
}

// The value of a text or integer column of the recordset's current row as SQL text.
QString ValueText(CZyrRecordset* pSet, const QString& column)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column);
    if (!bound)
        return QString();
    // The bound member is reached through an untyped pointer, and a column that is not an Integer
    // is read as a QString. A caller may therefore pass just integer and text columns; another
    // type would be read as the wrong object.
    if (bound.pColumn->type == EZyrColumnType::Integer)
        return QString::number(*static_cast<const long*>(bound.Member()));
    return SqlNumberText(*static_cast<const QString*>(bound.Member()));
}

} // namespace

namespace QelEditSpecs {
namespace {
// Shared by the three specs bound to this column and by NazProstrSml, which is bound to a
// different column but queries this one.
constexpr char kProstr[] = "NazProstr";
} // namespace

constexpr E IdeAnZdroje{.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje};
constexpr E NazAnZdroje{.column = "NazAnZdroje", .captionId = kCapNazAnZdroje};
constexpr E NazSkladu{.column = "NazSkladu",
                      .captionId = kCapNazSkladu,
                      .targetId = kPickSkladu,
                      .templateId = kTplSkladyList,
                      .create = QelEditOf<CQelStoreEd>};
constexpr E IdeSkladu{.column = "IdeSkladu", .captionId = kCapIdeSkladu, .templateId = kTplSkladyList, .flags = kS};
constexpr E NazEvidSkladu{.column = "NazEvidSkladu", .captionId = kCapNazEvidSkladu, .create = QelEditOf<CQelStoreEd>};
// The name is qualified for the lookup and for the query, because a joined managing workplace has
// a NazPracov column as well.
constexpr E NazPracov{.column = "NazPracov",
                      .captionId = kCapNazPracov,
                      .targetId = kPickPracov,
                      .templateId = kTplPracovList,
                      .lookupColumn = "Pracov.NazPracov",
                      .queryColumn = "Pracov.NazPracov",
                      .create = QelEditOf<CNazPracovEd>};
// The managing workplace, a lookup of the workplace's hierarchy link.
constexpr E NazPracovVys{.column = "NazPracov",
                         .captionId = kCapNazPracovVys,
                         .targetId = kPickPracovVys,
                         .templateId = kTplPracovList,
                         .lookupColumn = "PracovVys.NazPracov",
                         .queryColumn = "Pracov.NazPracov",
                         .create = QelEditOf<CNazPracovVysEd>};
constexpr E NazBudovy{.column = "NazBudovy",
                      .captionId = kCapNazBudovy,
                      .targetId = kPickBudovy,
                      .templateId = kTplBudovyList,
                      .queryColumn = "NazBudovy",
                      .create = QelEditOf<CNazBudovyEd>};
constexpr E IdeBudovy{.column = "IdeBudovy", .captionId = kCapIdeBudovy, .templateId = kTplBudovyList, .flags = kS};
constexpr E IdePracov{.column = "IdePracov", .captionId = kCapIdePracov, .templateId = kTplPracovList, .flags = kS};
// Several specs below share the columns IdeAnZdroje and NazAnZdroje and differ in the pick button,
// the list and the kind of record. Here the kind is fixed by the condition KodTypu = 0 and in the
// Mob variant by KodTypu = 4. The Prostr variants have no such entry, because CQelMeansEd adds
// KodTypu = 1 in code.
constexpr E IdeAnZdrojeSily{.column = "IdeAnZdroje",
                            .captionId = kCapIdeAnZdroje,
                            .targetId = kPickIdeSily,
                            .templateId = kTplZdrojeSilyList,
                            .condition = "KodTypu = 0"};
constexpr E NazAnZdrojeSily{.column = "NazAnZdroje",
                            .captionId = kCapNazAnZdroje,
                            .targetId = kPickNazSily,
                            .templateId = kTplZdrojeSilyList,
                            .condition = "KodTypu = 0"};
constexpr E NazAnZdrojeMob{.column = "NazAnZdroje",
                           .captionId = kCapNazAnZdrojeMob,
                           .targetId = kPickAnZdroje,
                           .templateId = kTplZdrojeMobilList,
                           .condition = "KodTypu = 4"};
constexpr E NazAnZdrojeSkup{.column = "NazAnZdrojeSkup",
                            .captionId = kCapNazAnZdrojeSkup,
                            .targetId = kPickSkupina,
                            .templateId = kTplZdrojeSkupMobilList,
                            .condition = "KodTypuSkup = 4"};
constexpr E IdeAnZdrojeProstr{.column = "IdeAnZdroje",
                              .captionId = kCapIdeAnZdroje,
                              .targetId = kPickIdeProstr,
                              .templateId = kTplZdrojeProstrList,
                              .create = QelEditOf<CQelMeansEd>};
constexpr E NazAnZdrojeProstr{.column = "NazAnZdroje",
                              .captionId = kCapNazAnZdroje,
                              .targetId = kPickNazProstr,
                              .templateId = kTplZdrojeProstrList,
                              .create = QelEditOf<CQelMeansEd>};
// The Plan variants pick from the list kTplEvidUctList and name AnZdroje as the table to look up.
// They keep CQelMeansEd, so the restriction to KodTypu = 1 holds for them too.
constexpr E IdeAnZdrojeProstrPlan{.column = "IdeAnZdroje",
                                  .captionId = kCapIdeAnZdroje,
                                  .targetId = kPickIdeProstr,
                                  .templateId = kTplEvidUctList,
                                  .lookupTable = "AnZdroje",
                                  .create = QelEditOf<CQelMeansEd>};
constexpr E NazAnZdrojeProstrPlan{.column = "NazAnZdroje",
                                  .captionId = kCapNazAnZdroje,
                                  .targetId = kPickNazProstr,
                                  .templateId = kTplEvidUctList,
                                  .lookupTable = "AnZdroje",
                                  .create = QelEditOf<CQelMeansEd>};
constexpr E IdeAnZdrojeProstrZuka{.column = "IdeAnZdroje",
                                  .captionId = kCapIdeAnZdroje,
                                  .targetId = kPickIdeProstr,
                                  .templateId = kTplZdrojeProstrListZuka,
                                  .queryColumn = "IdeAnZdroje",
                                  .create = QelEditOf<CIdeAnZdrojeProstrZukaEd>};
constexpr E IdeEvidUct{.column = "IdeAnZdroje",
                       .captionId = kCapIdeAnZdroje,
                       .targetId = kPickIdeProstr,
                       .templateId = kTplEvidUctList,
                       .queryColumn = "IdeAnZdroje",
                       .create = QelEditOf<CQelAccountingEd>};
constexpr E NazEvidUct{.column = "NazAnZdroje",
                       .captionId = kCapNazAnZdroje,
                       .targetId = kPickNazProstr,
                       .templateId = kTplEvidUctList,
                       .queryColumn = "NazAnZdroje",
                       .create = QelEditOf<CQelAccountingEd>};
constexpr E NazEvidUct2{.column = "NazAnZdroje",
                        .captionId = kCapNazAnZdroje,
                        .targetId = kPickNazProstr,
                        .queryColumn = "NazAnZdroje",
                        .create = QelEditOf<CQelAccountingEd>};
// Has a pick button id of its own, unlike IdeEvidUct, and an edit class that derives its condition
// from another item instead of from the typed text.
constexpr E IdeEvidUct2{.column = "IdeAnZdroje",
                        .captionId = kCapIdeAnZdroje,
                        .targetId = kPickIdeEvidUct2,
                        .templateId = kTplEvidUctList,
                        .queryColumn = "AnZdroje.nAnZdroje DESC",
                        .create = QelEditOf<CIdeEvidUct2Ed>};
constexpr E NazProstr{.column = kProstr,
                      .captionId = kCapNazProstr,
                      .targetId = kPickProstr,
                      .templateId = kTplProstrList,
                      .flags = kS,
                      .create = QelEditOf<CNazProstrEd>};
constexpr E NazProstrMob{.column = kProstr,
                         .captionId = kCapNazProstr,
                         .targetId = kPickProstrMob,
                         .templateId = kTplProstrList,
                         .flags = kS,
                         .create = QelEditOf<CNazProstrEd>};
constexpr E NazProstrPlan{.column = kProstr,
                          .captionId = kCapNazProstr,
                          .targetId = kPickProstr,
                          .templateId = kTplProstrList,
                          .flags = kS,
                          .lookupTable = "Prostr",
                          .create = QelEditOf<CNazProstrPlanEd>};
// The field is bound to NazProstrSml, while both the lookup and the query go to NazProstr in the
// table Prostr. CNazProstrSmlEd renames the column in its condition for the same reason, so the
// two have to be changed together.
constexpr E NazProstrSml{.column = "NazProstrSml",
                         .captionId = kCapNazProstr,
                         .targetId = kPickProstr,
                         .templateId = kTplProstrList,
                         .lookupTable = "Prostr",
                         .queryColumn = kProstr,
                         .create = QelEditOf<CNazProstrSmlEd>};
constexpr E CenCelkPlan{.column = "CenCelk", .captionId = kCapCenCelk, .create = QelEditOf<CCenCelkPlanEd>};
} // namespace QelEditSpecs

// The organisation's name is read through a pointer at each call, so the list follows its current
// value. Without that pointer, the organisation does not narrow the stores.
QString CQelStoreEd::GetQueryCondition()
{
    return QelJoinConditions({CQelLinkedEdit::GetQueryCondition(),
                              m_pOrgNameValue ? QelStartsWith(QStringLiteral("NazOrg"), *m_pOrgNameValue) : QString(),
                              QelComboCondition(m_pCombo)});
}

// KodTypu = 1 is fixed here and not in the specs, so it holds for each spec that creates this
// class and for the derived classes that call this method.
QString CQelMeansEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditMember::GetQueryCondition(), QStringLiteral("KodTypu = 1"),
                              QelParenthesised(QelLinkCondition(m_pConditionEdit))});
}

// Keeps a pointer to the edit, not its text, so a later query uses what the edit holds by then.
// The edit has to live as long as this field may be queried.
bool CQelMeansEd::FollowCondition(CZyrBoundEdit* condition)
{
    m_pConditionEdit = condition;
    return true;
}

// Narrows the means by the neighbouring controls. The store and the group come from combo boxes
// and must match exactly, while the five typed fields need to match just the beginning: AB typed
// as the batch also finds AB12. An edit that has not been set counts as an empty text.
QString CQelAccountingEd::GetQueryCondition()
{
    const auto typed = [](const CZyrBoundEdit* edit) { return edit ? edit->GetText() : QString(); };
    const QString store = QelComboText(m_pStoreCombo);
    const QString group = QelComboText(m_pGroupCombo);
    return QelJoinConditions({CQelMeansEd::GetQueryCondition(),
                              store.isEmpty() ? store : QelEquals(QStringLiteral("IdeEvidSkladu"), store),
                              group.isEmpty() ? group : QelEquals(QStringLiteral("NazEvidInventSkup"), group),
                              QelStartsWith(QStringLiteral("Podpol"), typed(m_pSubItemEdit)),
                              QelStartsWith(QStringLiteral("Partie"), typed(m_pConsignmentEdit)),
                              QelStartsWith(QStringLiteral("Sarze"), typed(m_pBatchEdit)),
                              QelStartsWith(QStringLiteral("Umisteni"), typed(m_pLocationEdit)),
                              QelStartsWith(QStringLiteral("IdeNomen"), typed(m_pNomenEdit))});
}

QString CNazPracovEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditMember::GetQueryCondition(), QelComboCondition(m_pCombo)});
}

// Climbs from the field's recordset, which is the managing workplace, to its master, the hierarchy
// link, and on to the workplace being edited. For source Pracov and key 12 the result is a term
// that excludes Pracov.nPracov 12. If the chain is incomplete, the workplace is being added or its
// key is not set, there is no stored row to exclude and the result is empty.
QString CNazPracovVysEd::OtherWorkplaces(const QString& source) const
{
    const CZyrRecordset* link = GetRecordset() ? GetRecordset()->GetMaster() : nullptr;
    const CZyrRecordset* workplace = link ? link->GetParentSet() : nullptr;
    if (!workplace || workplace->IsAdding() || !ZyrIsSetKey(workplace->GetKey()))
        return QString();
    return SqlKeyTerm(source + QStringLiteral(".nPracov"), QLatin1StringView(" <> "), workplace->GetKey());
}

void CNazPracovVysEd::PrepareLookupSet(CZyrRecordset* pSet)
{
    // The base class prepares the set first. The term is built with this set's own source name, so
    // it fits the name the set is queried under. With the edited workplace filtered out, typing
    // its own name does not find it; an empty term leaves the base filter alone.
    CQelEditMember::PrepareLookupSet(pSet);
    if (const QString others = OtherWorkplaces(pSet->GetSourceName()); !others.isEmpty())
        pSet->SetBaseFilter(others);
}

QString CNazPracovVysEd::GetQueryCondition()
{
    // The pick list offers the rows the field takes.
    return QelJoinConditions({CQelEditMember::GetQueryCondition(),
                              GetRecordset() ? OtherWorkplaces(GetRecordset()->GetSourceName()) : QString()});
}

// Uses the contains condition in place of the base class's query condition, so a part from the
// middle of a building's name is enough to find it.
QString CNazBudovyEd::GetQueryCondition()
{
    return QelJoinConditions({GetContainsCondition(), QelLinkCondition(m_pConditionEdit)});
}

bool CNazBudovyEd::FollowCondition(CZyrBoundEdit* condition)
{
    m_pConditionEdit = condition;
    return true;
}

// Starts from the means condition, optionally limited to rows with a non-zero MnoUct, and adds the
// organisation and its unit. With m_bAllowEmpty, rows without an organisation or unit are offered
// too. An empty organisation field does not lift the restriction: it asks for rows that have no
// organisation.
QString CIdeAnZdrojeProstrZukaEd::GetQueryCondition()
{
    QString means = CQelMeansEd::GetQueryCondition();
    if (m_bAccountedOnly)
        means = QelParenthesised(QelJoinConditions({means, QStringLiteral("(AnZdroje.MnoUct <> 0)")}));
    return QelJoinConditions({means, FieldPart(QStringLiteral("Org.NazOrg"), m_pOrgField, m_bAllowEmpty),
                              FieldPart(QStringLiteral("NazOrgStrukt"), m_pOrgStruktField, m_bAllowEmpty)});
}

// Finds the key of the means whose ident was typed. The search runs on a clone, so the position
// and the filter of the bound recordset stay as they are. A missing recordset, a failed open and
// an ident without a row all give kPseudoNullLong, so a caller cannot tell them apart.
long CIdeAnZdrojeProstrZukaEd::FindMeansKey()
{
    CZyrRecordset* bound = GetRecordset();
    std::unique_ptr<CZyrRecordset> resources = bound ? bound->Clone() : nullptr;
    if (!resources)
        return kPseudoNullLong;
    resources->Initialize();
    // The condition is taken from CQelEdit directly, past the overrides in CQelMeansEd and in this
    // class. The organisation fields thus do not narrow the search, and KodTypu = 1 has to be
    // added here again.
    resources->SetFilter(QelJoinConditions({CQelEdit::GetQueryCondition(), QStringLiteral("KodTypu = 1"),
                                            QelParenthesised(QelEquals(QStringLiteral("IdeAnZdroje"), GetText()))}));
    if (!resources->Open())
        return kPseudoNullLong;
    const long* key = resources->IsEOF() ? nullptr : resources->GetKeyMember();
    // The key is copied by value before Close, because the pointer leads into the recordset. If
    // several rows share the ident, the first one counts.
    const long found = key ? *key : kPseudoNullLong;
    resources->Close();
    return found;
}

// Offers the rows that resemble a given item. The first row with the item's ident supplies
// nProstr, CenIndex and CenJedn, and the offered rows must agree in these three and belong to the
// chosen store and group.
QString CIdeEvidUct2Ed::GetQueryCondition()
{
    // A condition that no stored row meets, as a stored row has its key. It is returned while
    // something is missing, so that the list stays empty instead of offering unrelated rows.
    const QString none = QStringLiteral("AnZdroje.nAnZdroje IS NULL");
    const QString ident = m_pItemIdentEdit ? m_pItemIdentEdit->GetText() : QString();
    const QString store = QelComboText(m_pStoreCombo);
    const QString group = QelComboText(m_pGroupCombo);
    CZyrRecordset* bound = GetRecordset();
    if (ident.isEmpty() || store.isEmpty() || group.isEmpty() || !bound)
        return none;
    std::unique_ptr<CZyrRecordset> items = bound->Clone();
    if (!items)
        return none;
    items->Initialize();
    // The node condition belongs to both queries, the search for the item and the resulting list,
    // so that neither reaches into another node.
    const QString node = GetNodeCondition();
    items->SetFilter(QelJoinConditions({node, QelEquals(QStringLiteral("IdeAnZdroje"), ident)}));
    if (!items->Open())
        return none;
    QString condition;
    if (!items->IsEOF()) {
        // The values are turned into text while the row is still open. An item with nProstr 5
        // gives the part AnZdroje.nProstr = 5. If no row has the ident, the condition stays empty
        // and the last line replaces it with the one that matches nothing.
        condition = QelJoinConditions(
            {node, QStringLiteral("AnZdroje.nProstr = ") + ValueText(items.get(), QStringLiteral("nProstr")),
             QStringLiteral("AnZdroje.CenIndex = ") + ValueText(items.get(), QStringLiteral("CenIndex")),
             QStringLiteral("AnZdroje.CenJedn = ") + ValueText(items.get(), QStringLiteral("CenJedn")),
             QelEquals(QStringLiteral("IdeEvidSkladu"), store), QelEquals(QStringLiteral("NazEvidInventSkup"), group)});
    }
    items->Close();
    return condition.isEmpty() ? none : condition;
}

// The pick list leaves out cancelled records and, through the combo box, follows the chosen type
// by its key.
QString CNazProstrEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditMember::GetQueryCondition(),
                              QelComboKeyCondition(QStringLiteral("Prostr.nTypuProstr"), m_pTypeCombo),
                              QStringLiteral("Prostr.JeZruseno = 'N'")});
}

// The query condition limits what the list offers, but a name can also be typed. The check for
// cancelled records is therefore made at commit as well, and just when the base class has accepted
// the value.
bool CNazProstrEd::CommitValue()
{
    return CQelEditMember::CommitValue() && QelAcceptNotCancelled(*this, QStringLiteral("NazProstr"), true);
}

// The type is compared by its name in Typy.NazTypu and not by its key as in CNazProstrEd, so the
// queried set has to join Typy under that name.
QString CNazProstrPlanEd::GetQueryCondition()
{
    const QString type = QelComboText(m_pTypeCombo);
    return QelJoinConditions(
        {CQelEditMember::GetQueryCondition(),
         type.isEmpty() ? type : QLatin1Char('(') + QelEquals(QStringLiteral("Typy.NazTypu"), type) + QLatin1Char(')'),
         QStringLiteral("(Prostr.JeZruseno = 'N')")});
}

// The base condition is written for the bound column NazProstrSml and has to be turned to
// NazProstr, the column the list is queried by. Renaming outside literals leaves the user's text
// alone, even if it contains the column's name.
QString CNazProstrSmlEd::GetQueryCondition()
{
    return QelJoinConditions(
        {GetNodeCondition(), QelRenameOutsideLiterals(CZyrEdit::GetQueryCondition(), QStringLiteral("NazProstrSml"),
                                                      QStringLiteral("NazProstr"))});
}

// Committing the total also recalculates the exact unit price. A total of 100 with Mno 3 stores
// CenJednPresn as 33.333333333, carried to nine places. When the field is empty or its text is not
// a valid amount, the method returns true without touching the derived columns, and what the base
// class did stands.
bool CCenCelkPlanEd::CommitValue()
{
    if (!CQelCurrencyMember::CommitValue())
        return false;
    CZyrRecordset* item = GetRecordset();
    if (!item || text().trimmed().isEmpty())
        return true;
    CZyrCurrency amount;
    amount.ParseText(text());
    if (amount.GetStatus() != COleCurrency::valid)
        return true;
    // The total is rounded to two places before the division, so the unit price is derived from
    // the total that is stored and not from further digits the user typed.
    const QString total = RoundNumberText(amount.COleCurrency::Format(), 2);
    const QString quantity = QelRowText(item, QStringLiteral("Mno"));
    // Both columns are written together. Without a quantity there is nothing to divide by, so the
    // unit price is cleared and no value from an earlier total is left behind.
    QelSetRowText(item, QStringLiteral("CenCelk"), total);
    QelSetRowText(item, QStringLiteral("CenJednPresn"),
                  quantity.isEmpty() ? QString() : DivideNumberText(total, quantity, 9));
    return true;
}
