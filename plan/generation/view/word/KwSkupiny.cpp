/*
 * Writes the chapter's group as captioned lines followed by its description document. The group
 * row is read with its type, then each part is written only when its chapter option is on.
 */
#include "plan/generation/view/word/KwSkupiny.h"

#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// The options of the name, identifier, type, note and description lines.
constexpr int kLogName = 1;
constexpr int kLogIdentifier = 2;
constexpr int kLogType = 3;
constexpr int kLogNote = 4;
constexpr int kLogDescription = 5;

} // namespace

void CKwSkupiny::Write()
{
    const CRsKpObj& chapter = Chapter();
    // A chapter without a group writes nothing and is no failure; the same holds below for a key
    // that finds no row.
    if (!ZyrIsSetKey(chapter.m_nSkupiny))
        return;
    CRsSkupiny group(GetDatabase());
    group.Initialize();
    group.m_pTypySkupiny->Initialize();
    // The type's name is printed below, so its lookup must be marked before the unused ones are
    // removed.
    group.m_pTypySkupiny->SetUsed();
    group.RemoveUnusedLookups();
    group.SetKeyFilter(chapter.m_nSkupiny);
    group.OpenOrThrow();
    if (group.IsEOF())
        return;
    const auto on = [&chapter](int option) { return WrdKpFlag(chapter, option); };
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit skupinu '") + group.m_strNazSkupiny + QStringLiteral("' !"), [&] {
        const std::pair<int, std::pair<const char*, QString>> lines[] = {
            {kLogName, {"Název skupiny:\t", group.m_strNazSkupiny}},
            {kLogIdentifier, {"Ident. skupiny:\t", group.m_strIdeSkupiny}},
            {kLogType, {"Typ:\t\t\t", group.m_pTypySkupiny->m_strNazTypu}},
            {kLogNote, {"Poznámka:\t\t", group.m_strPozn}},
        };
        CZyrMsWord& word = GetWord();
        // Remembers whether any line was written, since the blank paragraph before the description
        // is needed only then.
        bool written = false;
        for (const auto& [option, line] : lines) {
            if (!on(option))
                continue;
            word.TypeBoldText(QString::fromUtf8(line.first));
            word.TypeNormalText(line.second);
            word.TypeParagraph();
            written = true;
        }
        // Leaves only the guarded function; the lines written so far stay.
        if (!on(kLogDescription))
            return;
        // With the description alone switched on, the text starts directly at the selection,
        // without a blank paragraph above it.
        if (written)
            word.TypeParagraph();
        Generator().InsertDocumentText(group.m_nDocPopSkupiny, QString(), false, false);
    });
}
