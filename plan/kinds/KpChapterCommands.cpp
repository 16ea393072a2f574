#include "plan/kinds/KpChapterCommands.h"

#include "framework/data/errors/ZyrDbError.h"
#include "plan/RsKpObj.h"

void QelSaveChapterRow(CRsKpObj& chapter)
{
    // A row that holds its values already writes nothing, and that is no failure.
    if (!chapter.IsOwnRow() || !chapter.Update())
        ZyrThrowDbError(QString::fromUtf8(kKpForeignRowNotSaved));
}
