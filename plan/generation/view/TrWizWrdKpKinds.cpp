#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"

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
    // The crisis state, picture, map drawings, general overview and the typical crisis situation.
    {.nCode = 4, .generator = &CTrWizWrdKp::WriteCrisisState},
    {.nCode = 17, .generator = &CTrWizWrdKp::WriteCrisisTypeOld},
    {.nCode = 19, .generator = &CTrWizWrdKp::WriteTypicalImpacts},
    {.nCode = 20, .generator = &CTrWizWrdKp::WriteTypicalMeasures},
    {.nCode = 21, .generator = &CTrWizWrdKp::WriteTypicalResponsibility},
    {.nCode = 22, .generator = &CTrWizWrdKp::WriteTypicalProcessorIdentity},
    {.nCode = 23, .generator = &CTrWizWrdKp::WriteCrisisType},
    {.nCode = 27, .generator = &CTrWizWrdKp::WritePicture},
    {.nCode = 33, .generator = &CTrWizWrdKp::WriteMapDrawings},
    {.nCode = 100, .generator = &CTrWizWrdKp::WriteGeneralOverview},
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
