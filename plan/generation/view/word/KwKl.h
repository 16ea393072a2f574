#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

#include <QString>

class CRsAnPrjStru;
class CRsKpData;

// Chapter kind 43 "Katalogové listy": one catalogue sheet per linked measure, each after the first on a new
// page: the title, then one bordered table of the sheet's identification, its texts, the procedure steps, the
// further information and, when asked, the abbreviations used; the print date when asked.
class CKwKl : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;

    void Write() override;

private:
    void WriteCatalogueSheet(CRsKpData& link);
    void WriteTitle(const QString& identifier, const QString& title);
    // The two rows of one procedure step; at the recordset's end an empty block.
    void WriteCatalogueStepRows(CRsAnPrjStru& steps, bool first, int number);
    // The rows of the node's abbreviations that occur in the text.
    void WriteAbbreviations(const QString& text);
};
