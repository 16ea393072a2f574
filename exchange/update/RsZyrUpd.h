#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

// An update set that a node applied (table ZyrUpd): one row per node and label, with the type,
// version, note and the manifest's date of the set applied last.
class CRsZyrUpd : public CZyrDynCreate<CRsZyrUpd, CRsBase>
{
public:
    explicit CRsZyrUpd(CZyrDatabase* pDatabase = nullptr);

    // The row of this installation's node under the label.
    void SetOwnLabelFilter(const QString& label);

    long m_nZyrUpd = 0;
    QString m_gZyrUpd;
    QString m_strLabelUpd;
    QString m_strTypeUpd;
    QString m_strVerUpd;
    QString m_strNoteUpd;
    CZyrDateTime m_datDatUpd;
};
