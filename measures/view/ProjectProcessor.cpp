/*
 * Looks up the nZpr of one project by its key and answers 0 when the key is not positive, the
 * query does not open, no row matches or the value is empty.
 */
#include "measures/view/ProjectProcessor.h"

#include "measures/RsAnPrj.h"

long QelReadProjectProcessor(CZyrDatabase* pDatabase, long key)
{
    if (key <= 0)
        return 0;
    CRsAnPrj project(pDatabase, false);
    project.InitializeWithoutLookups();
    project.SetMultiFetch(10, QStringLiteral("nZpr"));
    project.SetKeyFilter(key);
    long processor = 0;
    if (project.Open()) {
        if (!project.IsEOF()) {
            const QString text = project.GetFieldTextByName(QStringLiteral("nZpr"), true, true);
            processor = text.isEmpty() ? 0 : text.toLong();
        }
        project.Close();
    }
    return processor;
}
