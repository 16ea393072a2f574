/*
 * Passes the given folder on; DoPrepare asks only when it is empty.
 */
#include "registers/ruian/view/TrWizAdresyAdd.h"

CTrWizAdresyAdd::CTrWizAdresyAdd(const QString& folder, QObject* callingWindow) : CTrWizAdresy(callingWindow)
{
    SetFolder(folder);
}
