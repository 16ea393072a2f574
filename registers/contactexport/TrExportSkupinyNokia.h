#pragma once

#include "registers/contactexport/TrExportNokia.h"

// Command 1387: the persons, workplaces and organisations that are members of the listed crisis
// groups, one line per membership in "<program>Nokia<suffix>.csv", without diacritics and with a
// stable contact identifier.
class CTrExportSkupinyNokia : public CTrExportNokia
{
public:
    // The five command parameters: the groups, "VsechnyUzly", "PrijmeniJmeno", "Qbv" and the
    // file-name suffix; the flags are set only by exactly these texts.
    CTrExportSkupinyNokia(const QString& groups, const QString& allNodes, const QString& surnameFirst,
                          const QString& ministry, const QString& suffix);

    // "+" when the text starts with one, then every decimal digit of it.
    static QString NormalizePhoneNumber(const QString& text);

protected:
    bool Run() override;

private:
    bool m_bAllNodes;
    bool m_bSurnameFirst;
    bool m_bMinistry;
};
