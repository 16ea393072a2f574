/*
 * Selects the measures for the national crisis-response chapters and drives the writing of one
 * block per measure. The first function turns the chapter's settings into filter and sort without
 * opening anything; the second opens the recordset, so the selection must be set before it. Both
 * read the same three text settings of the chapter, once as conditions and once as an explanation
 * when no measure is found.
 */
#include "plan/generation/view/word/NsrkSelection.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/RsAnPrj.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "product/core/QelParam.h"

namespace {

// These are indexes into the chapter's m_strChar, shared by the filter and by the text for an
// empty result.
constexpr size_t kPerformer = 0;
constexpr size_t kCooperator = 1;
constexpr size_t kGroupName = 2;

// The key of the own node's measure group of that exact name; 0 when there is none.
long OwnGroupKey(CZyrDatabase* database, const QString& name)
{
    CRsAnPrjSkup groups(database);
    groups.InitializeWithoutLookups();
    CQelParam* param = QelGetParam();
    // Without the parameter object the search runs for node 0.
    groups.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0) +
                     QStringLiteral(" AND NazAnPrjSkup = ") + SqlTextLiteral(name));
    groups.OpenOrThrow();
    const long key = groups.IsEOF() ? 0 : groups.m_nAnPrjSkup;
    groups.Close();
    return key;
}

// Whether the upper-cased column holds any of the filter's ";"-separated values, in any letter case.
QString ContainsAnyOf(const char* column, const QString& values)
{
    // Both sides are upper-cased so that letter case does not matter. The caller treats an empty
    // result as no condition.
    return SqlLikeAnyOf(SqlUpper(QString::fromLatin1(column)), MakeUpperCopy(values), EZyrLike::Contains);
}

} // namespace

void QelSetNsrkSelection(CRsAnPrj& measures, const CRsKpObj& chapter, const char* flagCondition)
{
    // The flag condition begins with " AND", so it can only follow the processor's term.
    QString filter = SqlKeyTerm(QStringLiteral("nZpr"), QLatin1StringView(" = "), chapter.m_nZpr) +
                     QString::fromLatin1(flagCondition);
    // A name that finds no group of the own node adds no condition.
    if (const QString& name = chapter.m_strChar[kGroupName]; !name.isEmpty()) {
        if (const long group = OwnGroupKey(measures.GetDatabase(), name); group > 0)
            filter += QStringLiteral(" AND nAnPrjSkup = ") + QString::number(group);
    }
    QString people = ContainsAnyOf("Provadi", chapter.m_strChar[kPerformer]);
    // The OR is put in only when both parts exist; a chapter with cooperators alone gets just
    // their condition.
    if (const QString cooperators = ContainsAnyOf("Spolupr", chapter.m_strChar[kCooperator]); !cooperators.isEmpty())
        people += (people.isEmpty() ? QString() : QStringLiteral(" OR ")) + cooperators;
    // The brackets are needed because AND binds more strongly than OR; without them a matching
    // cooperator would bring in measures of other processors.
    if (!people.isEmpty())
        filter += QStringLiteral(" AND (") + people + QLatin1Char(')');
    measures.SetFilter(filter);
    measures.SetSort(QStringLiteral("IdeNcrs, NazAnPrj"));
}

void QelWriteNsrkBlocks(CTrWizWrdKp& generator, CRsAnPrj& measures, const QString& blockType,
                        const std::function<void()>& writeBlock)
{
    measures.OpenOrThrow();
    CZyrMsWord& word = *generator.GetMsWord();
    // An empty selection is no failure: the document gets a text with the filters that were in
    // force, and writeBlock is not called.
    if (measures.IsEOF()) {
        const CRsKpObj& chapter = *generator.GetChapterRecordset();
        word.TypeNormalText(QStringLiteral("Pro nastavení kapitoly nebylo nalezeno žádné opatření!"));
        word.TypeParagraph();
        word.TypeBoldText(QStringLiteral("Typ opatření: "));
        word.TypeNormalText(blockType);
        word.TypeParagraph();
        const std::pair<size_t, const char*> filters[] = {
            {kGroupName, "Název skupiny opatření: "}, {kPerformer, "Provádí: "}, {kCooperator, "Spolupracuje: "}};
        for (const auto& [column, caption] : filters) {
            const QString& value = chapter.m_strChar[column];
            if (value.isEmpty())
                continue;
            word.TypeBoldText(QString::fromUtf8(caption));
            word.TypeNormalText(u'\'' + value + u'\'');
            word.TypeParagraph();
        }
        return;
    }
    // The step comes before each block except the first, so three measures make two steps and none
    // follows the last block.
    for (bool first = true; !measures.IsEOF(); measures.MoveNextRow(), first = false) {
        if (!first)
            generator.SelectionStep();
        // The callback gets no argument; it reads the current row of the recordset, which must not
        // be moved by it.
        writeBlock();
    }
}
