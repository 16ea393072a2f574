#pragma once

#include "measures/analysis/FeasibilityBalance.h"
#include "measures/analysis/TrAnalysis.h"

#include <functional>
#include <initializer_list>

class CRsAnVystZdroje;
class CRsOpaPro;
class CZyrMsWord;

// The feasibility check of a variant: for every measure attached to it, in order, how many times
// it can be carried out from the stocks of the means its tasks consume, the stock carried on from
// measure to measure. The counts go into the structure rows and the sum of the summed ones into
// the variant; the computation can be written into a document as a full report or, inside a
// generated plan document, as compact tables.
class CTrAnOpaPro : public CTrAnalysis
{
public:
    enum EReportMode
    {
        kFullReport = 0,
        kCompactReport = 1,
    };

    // With an office object the report is written into it; it is not owned.
    CTrAnOpaPro(long variant, QObject* caller, CZyrMsWord* word = nullptr);
    ~CTrAnOpaPro() override;

    void SetReportRequested(bool on) { m_bReport = on; }
    void SetReportMode(EReportMode mode) { m_eMode = mode; }
    void SetHighlightKind(bool on) { m_bHighlightKind = on; }
    void SetShadeSummed(bool on) { m_bShadeSummed = on; }

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    // The limits and result of the measure being computed.
    struct SMeasure
    {
        long Project = 0;
        QString Identifier;
        QString Name;
        QString Unit;
        bool Summed = false;
        double MaxCount = -1;
        double MaxPerWarehouse = -1;
        int UsablePercent = -1;
        int CoefNumerator = -1;
        int CoefDenominator = -1;
        double Count = 0;
    };
    struct SColumn
    {
        QString Header;
        double Width;
        // Headers of numbers are right-aligned, "MJ" of the compact tables centred.
        enum
        {
            Left,
            Right,
            Centre
        } Align = Left;
    };

    void Run();
    void RunAnalysis(long project);
    void CollectNeeds(CResourceNeeds& needs);
    void ReadStocks();
    void ReadMeasure();
    void ComputeMeasure(bool& totalComputed);
    void ComputeTotal();
    void ComputePerWarehouse();
    void WriteMeasureResult(long structureKey);
    void WriteVariantResult();

    // ---- The report.
    void WriteDocumentStart();
    void WriteMeasureSection();
    void WriteFinalSection();
    void WriteHeading(int level, const QString& text, bool sectionBreak);
    void SetPageView();
    void EnsurePortrait();
    void WriteMeasureDetail();
    void WriteSummary();
    // Per warehouse only: the bold title, then each warehouse by name under its "Sklad:" line.
    void WriteWarehouses(const QString& title, const std::function<void(const SWarehouseBalance&)>& body);
    // The table of the means one computation consumed, the count in the consumption's caption.
    void BeginMeansTable(double count);
    void WriteMeansTable(const CStockBalance& stock);
    void WriteWarehouseMeansTable(const SWarehouseBalance& warehouse);
    void WriteSummaryTable(const CStockBalance& stock);
    void WriteCompactMeasureRow();
    void WriteCompactMeasureTables();
    void WriteCompactVariantRow();
    // A table of the columns at the selection with its header row; the caret in the first row.
    void BeginTable(std::initializer_list<SColumn> columns);
    struct SCell
    {
        QString Text;
        bool Bold = false;
        // The cell's background colour index; 0 leaves it.
        int Background = 0;
    };
    // The cells of one row: the first row is the one after the header, each further one added.
    void TypeRow(std::initializer_list<SCell> cells);
    void EndTable();
    // The count as its cell shows it: bold, shaded for a summed measure when asked.
    SCell CountCell(double count, bool summed) const;

    long m_nVariant;
    CZyrMsWord* m_pWord;
    bool m_bReport;
    EReportMode m_eMode = kFullReport;
    bool m_bHighlightKind = false;
    bool m_bShadeSummed = false;
    int m_nKodCalc = 0;
    QString m_strVariantIdentifier;
    QString m_strVariantName;
    SMeasure m_measure;
    double m_dSum = 0;
    int m_nMeasureCount = 0;
    int m_nMeasureNumber = 0;
    // Whether the table being typed has a row yet.
    bool m_bTableHasRow = false;

    CStockBalance m_total;
    CWarehouseBalances m_warehouses;
    CResourceNeeds m_variantNeeds;
    CResourceNeeds m_measureNeeds;

    std::unique_ptr<CRsAnPrj> m_pVariant;
    std::unique_ptr<CRsAnPrjStru> m_pMeasures;
    std::unique_ptr<CRsAnVystZdroje> m_pStocks;
    std::unique_ptr<CRsAnPrjStru> m_pMeasureResult;
    std::unique_ptr<CRsOpaPro> m_pVariantResult;
};
