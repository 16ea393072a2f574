#include "measures/RsOpa.h"

long CRsOpaKp::GetKindCode() const
{
    return m_nSolutionCode == kNoSolutionCode ? kPseudoNullLong : m_nSolutionCode;
}
