/*
 * Prepares both ends of a stretch in one loop, so that they go through the same steps.
 */
#include "registers/railway/view/vlaky/TrainStretch.h"

#include "registers/railway/infra/RsInfraDopravny.h"

void JoinStretch(CRsInfraDopravny& from, CRsInfraDopravny& to, const STrainStretchNames& names)
{
    // The pairs hold pointers, so the caller's own records are changed.
    for (const auto& [point, name] : {std::pair{&from, names.from}, std::pair{&to, names.to}}) {
        point->Initialize();
        point->SetUsed();
        point->SetSourceName(QString::fromLatin1(name));
    }
}
