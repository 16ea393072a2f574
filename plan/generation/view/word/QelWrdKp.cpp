/*
 * Forwards each request to the running command, which must already hold its Word object and
 * chapter row when a writer asks for them.
 */
#include "plan/generation/view/word/QelWrdKp.h"

#include "plan/generation/view/TrWizWrdKp.h"

CZyrMsWord& CQelWrdKp::GetWord() const
{
    return *m_generator.GetMsWord();
}

CZyrDatabase* CQelWrdKp::GetDatabase() const
{
    return m_generator.GetDatabase();
}

CRsKpObj& CQelWrdKp::Chapter() const
{
    return *m_generator.GetChapterRecordset();
}

int CQelWrdKp::GetLevel() const
{
    return m_generator.GetLevel();
}
