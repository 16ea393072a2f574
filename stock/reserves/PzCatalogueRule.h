#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One correction of the authority's material catalogue: the name it matches and the text it puts in its place. The
// rules run in number order, each on the result of the ones before.
struct SPzCatalogueRule
{
    enum class Kind
    {
        // The whole name equals one of the texts (one to four alternatives).
        WholeName,
        // Every occurrence of the first text is replaced.
        Replace,
        // The name contains both texts: it becomes the new text as a whole.
        WholeNameContaining,
        // As Replace, unless the name already holds the new text or one of the further texts.
        ReplaceUnlessPresent,
    };

    int nNumber = 0;
    Kind kind = Kind::Replace;
    QStringList texts;
    // A rule whose new text the authority has not supplied stays in the table and is skipped.
    std::optional<QString> newText;

    // The name after this rule; a rule without its new text leaves it as it is.
    QString Apply(const QString& name) const;
};

// The catalogue corrections in their order.
const std::vector<SPzCatalogueRule>& PzCatalogueRules();
// The numbers of the rules that are skipped for want of a new text, in order.
QList<int> PzInactiveCatalogueRules();
