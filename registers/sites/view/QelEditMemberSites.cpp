#include "registers/sites/view/QelEditMemberSites.h"

#include "app/core/RsTypy.h"
#include "app/entity/QelCancelledCheck.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrComboBoxWithN.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrCurrency.h"
#include "registers/codes/RsMJ.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

namespace {

// The text of a field that is an edit or a combo box.
QString FieldText(QWidget* pField)
{
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(pField))
        return edit->GetText();
    if (auto* combo = dynamic_cast<CZyrComboBox*>(pField))
        return combo->currentText();
    return QString();
}

// The column equals the field's text (or, widened, is empty too); an empty text asks for none.
QString FieldPart(const QString& column, QWidget* pField, bool bAllowEmpty)
{
    if (!pField)
        return QString();
    const QString text = FieldText(pField);
    if (text.isEmpty())
        return column + QStringLiteral(" IS NULL");
    if (!bAllowEmpty)
        return QelEquals(column, text);
    return QLatin1Char('(') + QelEquals(column, text) + QStringLiteral(" OR ") + column + QStringLiteral(" IS NULL)");
}

// The value of a text or integer column of the recordset's current row as SQL text.
QString ValueText(CZyrRecordset* pSet, const QString& column)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column);
    if (!bound)
        return QString();
    if (bound.pColumn->type == EZyrColumnType::Integer)
        return QString::number(*static_cast<const long*>(bound.Member()));
    return SqlNumberText(*static_cast<const QString*>(bound.Member()));
}

} // namespace

QString CNazPracovEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditOf::GetQueryCondition(), QelComboCondition(m_pCombo)});
}

QString CNazBudovyEd::GetQueryCondition()
{
    return QelJoinConditions({GetContainsCondition(), QelLinkCondition(m_pConditionEdit)});
}

QString CIdeAnZdrojeProstrZukaEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditOf::GetQueryCondition(),
                              FieldPart(QStringLiteral("Org.NazOrg"), m_pOrgField, m_bAllowEmpty),
                              FieldPart(QStringLiteral("NazOrgStrukt"), m_pOrgStruktField, m_bAllowEmpty)});
}

long CIdeAnZdrojeProstrZukaEd::FindMeansKey()
{
    CZyrRecordset* bound = GetRecordset();
    std::unique_ptr<CZyrRecordset> resources = bound ? bound->Clone() : nullptr;
    if (!resources)
        return kPseudoNullLong;
    resources->Initialize();
    resources->m_strFilter = QelJoinConditions({CQelEdit::GetQueryCondition(), QStringLiteral("KodTypu = 1"),
                                                QelParenthesised(QelEquals(QStringLiteral("IdeAnZdroje"), GetText()))});
    if (!resources->Open())
        return kPseudoNullLong;
    const long* key = resources->IsEOF() ? nullptr : resources->GetKeyMember();
    const long found = key ? *key : kPseudoNullLong;
    resources->Close();
    return found;
}

QString CIdeEvidUct2Ed::GetQueryCondition()
{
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
    const QString node = GetNodeCondition();
    items->m_strFilter = QelJoinConditions({node, QelEquals(QStringLiteral("IdeAnZdroje"), ident)});
    if (!items->Open())
        return none;
    QString condition;
    if (!items->IsEOF()) {
        condition = QelJoinConditions(
            {node, QStringLiteral("AnZdroje.nProstr = ") + ValueText(items.get(), QStringLiteral("nProstr")),
             QStringLiteral("AnZdroje.CenIndex = ") + ValueText(items.get(), QStringLiteral("CenIndex")),
             QStringLiteral("AnZdroje.CenJedn = ") + ValueText(items.get(), QStringLiteral("CenJedn")),
             QelEquals(QStringLiteral("IdeEvidSkladu"), store), QelEquals(QStringLiteral("NazEvidInventSkup"), group)});
    }
    items->Close();
    return condition.isEmpty() ? none : condition;
}

QString CNazProstrEd::GetQueryCondition()
{
    return QelJoinConditions({CQelEditOf::GetQueryCondition(),
                              QelComboKeyCondition(QStringLiteral("Prostr.nTypuProstr"), m_pTypeCombo),
                              QStringLiteral("Prostr.JeZruseno = 'N'")});
}

bool CNazProstrEd::CommitValue()
{
    return CQelEditOf::CommitValue() && QelAcceptNotCancelled(*this, QStringLiteral("NazProstr"), true);
}

bool CNazPozProstrEd::CanCommit()
{
    if (!CNazProstrEd::CanCommit())
        return false;
    auto* means = dynamic_cast<CRsProstrMJ*>(GetRecordset());
    auto* item = means ? dynamic_cast<CRsAnZdroje*>(means->GetMaster()) : nullptr;
    const QString name = GetText();
    if (!item || name.isEmpty() || !means->m_pTypy || !means->m_pMJ)
        return true;
    const long node = item->GetOwnNode();
    const auto sameName = [&name, node](const QString& nodeSource) {
        return nodeSource + QStringLiteral(".nUzlu = ") + QString::number(node) + QStringLiteral(" AND ") +
               QelEquals(QStringLiteral("Prostr.NazProstr"), name);
    };
    // The row found gives the means its name, type and unit; true when there was one.
    const auto copyMeans = [means](CZyrRecordset& found) {
        if (found.IsEOF())
            return false;
        means->m_strNazProstr = found.GetFieldTextByName(QStringLiteral("NazProstr"), true, true);
        means->m_nTypuProstr = CZyrRecordset::TextToLong(
            found.GetFieldText(found.GetFetchColumnIndex(QStringLiteral("Typy.nTypu")), true, true));
        means->m_pTypy->m_strNazTypu = found.GetFieldTextByName(QStringLiteral("NazTypu"), true, true);
        means->m_pMJ->m_strIdeMJ = found.GetFieldTextByName(QStringLiteral("IdeMJ"), true, true);
        return true;
    };

    CRsAnZdroje items(item->GetDatabase());
    items.Initialize();
    items.m_pProstr->SetUsed();
    items.m_pProstr->Initialize();
    items.m_pProstr->m_pTypy->SetUsed();
    items.m_pProstr->m_pMJ->SetUsed();
    items.SetMultiFetch(10, QStringLiteral("IdeAnZdroje,NazTypu,Typy.nTypu,NazProstr,IdeMJ"));
    items.m_strFilter = sameName(items.GetSourceName());
    bool copied = false;
    if (items.Open()) {
        const QString ident =
            items.IsEOF() ? QString() : items.GetFieldTextByName(QStringLiteral("IdeAnZdroje"), true, true);
        copied = copyMeans(items);
        if (copied)
            item->m_strIdeAnZdroje = ident;
        items.Close();
    }
    if (!copied) {
        CRsProstrMJ catalogue(item->GetDatabase());
        catalogue.Initialize();
        catalogue.m_pTypy->SetUsed();
        catalogue.m_pMJ->SetUsed();
        catalogue.SetMultiFetch(10, QStringLiteral("NazTypu,Typy.nTypu,NazProstr,IdeMJ"));
        catalogue.m_strFilter = sameName(catalogue.GetSourceName());
        if (catalogue.Open()) {
            copied = copyMeans(catalogue);
            catalogue.Close();
        }
    }
    if (copied)
        FillLinked(false);
    return true;
}

QString CNazProstrPlanEd::GetQueryCondition()
{
    const QString type = QelComboText(m_pTypeCombo);
    return QelJoinConditions(
        {CQelEditOf::GetQueryCondition(),
         type.isEmpty() ? type : QLatin1Char('(') + QelEquals(QStringLiteral("Typy.NazTypu"), type) + QLatin1Char(')'),
         QStringLiteral("(Prostr.JeZruseno = 'N')")});
}

QString CNazProstrSmlEd::GetQueryCondition()
{
    return QelJoinConditions(
        {QelRenameOutsideLiterals(GetNodeCondition(), QStringLiteral("SmlouvyProstr"), QStringLiteral("Prostr")),
         QelRenameOutsideLiterals(CZyrEdit::GetQueryCondition(), QStringLiteral("NazProstrSml"),
                                  QStringLiteral("NazProstr"))});
}

bool CCenCelkPlanEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    CZyrRecordset* item = GetRecordset();
    if (!item || text().trimmed().isEmpty())
        return true;
    CZyrCurrency amount;
    amount.ParseText(text());
    if (amount.GetStatus() != COleCurrency::valid)
        return true;
    const QString total = RoundNumberText(amount.COleCurrency::Format(), 2);
    const QString quantity = QelRowText(item, QStringLiteral("Mno"));
    QelSetRowText(item, QStringLiteral("CenCelk"), total);
    QelSetRowText(item, QStringLiteral("CenJednPresn"),
                  quantity.isEmpty() ? QString() : DivideNumberText(total, quantity, 9));
    return true;
}
