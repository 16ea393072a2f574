#include "registers/codes/view/CodeEd.h"

#include "app/entity/QelCancelledCheck.h"

template <const SQelEditSpec& S, const char* Table> bool CQelValidCodeEditOf<S, Table>::CommitValue()
{
    return CQelEditOf<S>::CommitValue() &&
           (!m_bCheckCancelled || QelAcceptNotCancelled(*this, QString::fromUtf8(S.column), false));
}

template class CQelValidCodeEditOf<QelEditSpecs::IdeNd, QelEditSpecs::kNd>;
template class CQelValidCodeEditOf<QelEditSpecs::IdeCzCpa, QelEditSpecs::kCzCpa>;
template class CQelValidCodeEditOf<QelEditSpecs::IdeUcelUziti, QelEditSpecs::kUcelUziti>;
