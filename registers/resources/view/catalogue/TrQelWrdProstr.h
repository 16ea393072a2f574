#pragma once

#include "framework/office/TrQelWrd.h"

#include <functional>
#include <memory>

class CRsAnZdrojeProstr;
class CRsProstr;
class CWrdProstrPage;
class CWrdProstrSheet;
class CZyrRecordset;
class QWidget;

// Writes the catalogue of means into a new document: per means a boxed heading with its picture,
// name, unit and node, then the sections chosen on the options page (identification, parameters,
// content of a set, description and the accounting items with their parameters). One means, or
// every row of the calling means or means-resource list. The command changes no data.
class CTrQelWrdProstr : public CTrQelWrd
{
public:
    // Shows the options sheet and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CWrdProstrSheet&)>;

    explicit CTrQelWrdProstr(QObject* caller);
    ~CTrQelWrdProstr() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    // The one means printed; 0 prints every row of the list.
    void SetMeansKey(long key) { m_nMeansKey = key; }
    void SetQmtNode() { m_bQmtNode = true; }
    void SetZukaNode() { m_bZukaNode = true; }
    // The rows of a means list; a grouped list that does not keep to one node lists the items of all.
    void SetMeansList(const CZyrRecordset* list);
    // The rows of a means-resource list, with the options of a resource's catalogue.
    void SetResourceList(const CZyrRecordset* list);
    // A resource's catalogue: only its accounting item, with the item choices fixed.
    void PresetOptions(long resourceKey);
    CWrdProstrPage& GetPage();

    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    void SetResourceOptions();
    // False when the run stops (a group query that cannot be opened).
    bool WriteAllRows();
    // The list row's means, by its name and unit in a grouped list; 0 for none, -1 to stop.
    long GroupMeansKey(CZyrRecordset& rows);
    void WriteRecord(long meansKey, long resourceKey);
    void WriteHeading();
    void WritePicture();
    void WriteIdentification();
    void WriteParameters();
    void WriteSetContent();
    void WriteDescription();
    void WriteItems(long resourceKey);
    void WriteItem();
    void WriteItemParameters();
    // The parameter rows in a table of 11 and 7 cm: the kind, ": " and the value in bold, and the note; nothing
    // without rows.
    void WriteParameterTable(CZyrRecordset& parameters, int textSize);

    void SetFont(const QString& font, int points);
    // A spacer paragraph in small type, then the text size.
    void Spacer(int textSize);
    // A row of cells of the widths with the box borders, the caret in the first cell.
    void BeginTable(std::initializer_list<double> widths);
    // The label in normal type and the value in bold.
    void TypeLabelled(const QString& label, const QString& value);

    QWidget* m_pCaller = nullptr;
    Runner m_runner;
    std::unique_ptr<CWrdProstrSheet> m_pSheet;
    long m_nMeansKey = 0;
    long m_nResourceKey = 0;
    const CZyrRecordset* m_pMeansList = nullptr;
    const CZyrRecordset* m_pResourceList = nullptr;
    bool m_bResourceMode = false;
    bool m_bQmtNode = false;
    bool m_bZukaNode = false;
    bool m_bWritten = false;
    std::unique_ptr<CRsProstr> m_pRecord;
    std::unique_ptr<CRsProstr> m_pMeansRows;
    std::unique_ptr<CRsProstr> m_pGroup;
    std::unique_ptr<CRsAnZdrojeProstr> m_pItem;
    std::unique_ptr<CRsAnZdrojeProstr> m_pResourceRows;
};
