#pragma once

#include "framework/data/system/RsUzle.h"

// The product's nodes table: the framework's nodes with the text of their designation as the
// computed column varNazUrceniTpkv, which node lists and combo boxes show.
class CQelRsUzle : public CZyrDynCreate<CQelRsUzle, CRsUzle>
{
public:
    explicit CQelRsUzle(CZyrDatabase* pDatabase = nullptr);

    QString m_varNazUrceniTpkv;

protected:
    // The hooks replace the base's row numbering: node lists number nothing.
    void OnBeforeOpen() override;
    // Bulk reading: from the fetched text of the code.
    void OnRowChanged() override;
    // Plain reading: from the code member.
    void CalculateFields() override;

private:
    void SetDesignationText(long code);
};
