#pragma once

#include "framework/office/TrQelWrd.h"

#include <memory>

class CRsHlas;
class CRsHlasCast;
class CRsOrg;
class CRsOsoby;
class QObject;

// Writes one situation report as a new document: four header tables (number, name and template;
// the times and the place; who reports, submits, takes over and is informed, with the note; the
// event), a block per part with its heading and the table of its parameters, and the signature.
// The organisation and the person of the header and of the signature are the reporting person
// and that person's organisation. The command changes no data and runs without a transaction.
class CTrQelWrdHlas : public CTrQelWrd
{
public:
    CTrQelWrdHlas(QObject* parentForm, long reportKey);
    ~CTrQelWrdHlas() override;

    // The recordsets are made on the command's database at the first run, closed at every other.
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    // The content after the base's page set-up; false when a recordset cannot be opened.
    bool WriteReport();
    void WriteHeader();
    void WriteTimesTable();
    void WritePeopleTable();
    void WriteEventTable();
    void WritePartHeading();
    void WritePartParameters();
    void WriteSignature();
    // A caption in normal type, a new paragraph and the value in bold, at the sizes.
    void WriteCaptionedValue(const QString& caption, const QString& value, int valueSize = kTextSize);
    // A one-cell table of the width with the settings all header tables share, typing in 11 pt.
    void BeginTable(double width);
    // To the next cell, a new one of the width to the right, typing in 11 pt.
    void NextCell(double width);
    // Out of the table, and a spacer paragraph in small type after it when asked.
    void EndTable(bool spacer);
    void SetSize(int points);
    // The main contacts of the organisation and the person's name with his contacts, each item on
    // a line of its own; empty without the row.
    QString OrganisationContacts() const;
    QString PersonContacts() const;

    static constexpr int kTextSize = 11;

    long m_nReportKey = 0;
    bool m_bOrganisation = false;
    bool m_bPerson = false;
    std::unique_ptr<CRsHlas> m_pReport;
    std::unique_ptr<CRsHlasCast> m_pParts;
    std::unique_ptr<CRsOrg> m_pOrganisation;
    std::unique_ptr<CRsOsoby> m_pPerson;
};
