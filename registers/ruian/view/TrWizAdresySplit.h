#pragma once

#include "registers/ruian/view/TrWizAdresy.h"

// Sorts a folder of address-point files, one a municipality, into folders by region and ORP
// under "OUTPUT", each file named after its municipality, each ORP folder with the three code
// lists beside them, so that an ORP folder can be imported by itself. A command of the command
// line: no wizard, no progress window.
class CTrWizAdresySplit : public CTrWizAdresy
{
public:
    static inline const QString kOutput = QStringLiteral("OUTPUT");

    explicit CTrWizAdresySplit(const QString& folder, QObject* callingWindow = nullptr);

    bool DoPrepare() override { return true; }
    bool Exec() override;

    // The municipality code of an address-point file's name ("20240101_OB_500011_ADR.csv"),
    // empty for a name of another kind.
    static QString MunicipalityCode(const QString& name);

private:
    void MoveFile(const QString& name, const QString& code);
};
