#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/word/KwKl.h"
#include "plan/generation/view/word/KwKo.h"

#include <QScopeGuard>
#include <algorithm>
#include <iterator>

namespace {

using CGenerator = void (CTrWizWrdKp::*)(CRsKpObj&);
using CWriterRun = void (*)(CTrWizWrdKp&);

// A chapter writer lives for one chapter: made on the stack, written, gone.
template <class TWriter> void RunWriter(CTrWizWrdKp& command)
{
    TWriter writer(command);
    writer.Write();
}

struct SChapterKind
{
    long nCode = 0;
    CGenerator generator = nullptr;
    CWriterRun writer = nullptr;
};

// What writes each kind's data part, by its code; a code missing here writes none. Each kind has one line.
const SChapterKind kChapterKinds[] = {
    // The description alone, the typical characteristic and the stored Word file have no data part.
    {.nCode = 0},
    {.nCode = 18},
    {.nCode = 50},
    // Catalogue sheets and measure cards of the linked measures.
    {.nCode = 43, .writer = &RunWriter<CKwKl>},
    {.nCode = 52, .writer = &RunWriter<CKwKo>},
};

} // namespace

void CTrWizWrdKp::WriteChapterData(CRsKpObj& chapter)
{
    const long code = chapter.m_nKodTypuKpObj;
    const auto* kind = std::find_if(std::begin(kChapterKinds), std::end(kChapterKinds),
                                    [code](const SChapterKind& entry) { return entry.nCode == code; });
    if (kind == std::end(kChapterKinds))
        return;
    m_pChapter = &chapter;
    const auto clear = qScopeGuard([this] { m_pChapter = nullptr; });
    if (kind->generator)
        (this->*kind->generator)(chapter);
    else if (kind->writer)
        kind->writer(*this);
}
