#pragma once

class CRsKpObj;
class CTrWizWrdKp;

// What writes a chapter kind's data part: a generator of the document command or a chapter writer.
using CWrdKpGenerator = void (CTrWizWrdKp::*)(CRsKpObj&);
using CWrdKpWriterRun = void (*)(CTrWizWrdKp&);

// A chapter writer lives for one chapter: made on the stack, written, gone.
template <class TWriter> void WrdKpRunWriter(CTrWizWrdKp& command)
{
    TWriter writer(command);
    writer.Write();
}

struct SWrdKpChapterKind
{
    long nCode = 0;
    CWrdKpGenerator generator = nullptr;
    CWrdKpWriterRun writer = nullptr;
};

// The kind's entry of the table; null for a code that names no kind with a data part.
const SWrdKpChapterKind* WrdKpFindChapterKind(long code);
