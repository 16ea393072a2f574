#pragma once

#include "product/entity/EntityForm.h"
#include "risk/places/RsRizMista.h"

// One risk place: name, group, critical-infrastructure mark and description; on its tabs the risk
// figures with the evaluation and the lists of its threats and measures, the building with the
// threatened persons and their recount, the map point, segment and area, the attached Word and pdf
// files and the responsible person.
class CRizMistaForm : public CEntityForm<CRsRizMista>
{
public:
    static constexpr int kNazRizMista = 7368;
    static constexpr int kNazRizMistaSkup = 8820;
    static constexpr int kJeKritInfra = 8790;
    static constexpr int kPopis = 7618;
    static constexpr int kDopadSum = 6316;
    static constexpr int kUrovRizRokSum = 8736;
    static constexpr int kUrovRizDenSum = 8737;
    static constexpr int kIndexRiz = 8745;
    static constexpr int kTextRiz = 8731;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kNazOrp = 7335;
    static constexpr int kMnoOsobBydl = 6847;
    static constexpr int kMnoOsobPrac = 6848;
    static constexpr int kMnoOsobDalsi = 8654;
    static constexpr int kMnoOsobMax = 6849;
    static constexpr int kMnoBudovy = 6850;
    static constexpr int kPlocha = 7567;
    static constexpr int kNazShpBod = 7372;
    static constexpr int kIdeShpBod = 6539;
    static constexpr int kNazShpUsek = 7374;
    static constexpr int kIdeShpUsek = 6540;
    static constexpr int kNazShpPlocha = 7370;
    static constexpr int kIdeShpPlocha = 6538;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kNazOrg = 7286;
    // Buttons, each sending its id as a command.
    static constexpr int kEvaluate = 8744;
    static constexpr int kThreats = 8619;
    static constexpr int kRescueMeasures = 8621;
    static constexpr int kPreventiveMeasures = 8557;
    static constexpr int kLiquidationMeasures = 8622;
    static constexpr int kPickBudovy = 7643;
    static constexpr int kBudovyMore = 6203;
    static constexpr int kRecount = 6400;
    static constexpr int kThreatenedBuildings = 8620;
    static constexpr int kPickShpBod = 7711;
    static constexpr int kPickShpUsek = 7712;
    static constexpr int kPickShpPlocha = 7710;
    static constexpr int kShpBodMore = 6269;
    static constexpr int kShpUsekMore = 6270;
    static constexpr int kShpPlochaMore = 6268;
    static constexpr int kShowShpBod = 9018;
    static constexpr int kShowShpUsek = 7001;
    static constexpr int kShowShpPlocha = 7002;
    static constexpr int kInsertDoc = 8645;
    static constexpr int kEditDoc = 8647;
    static constexpr int kReadDoc = 8646;
    static constexpr int kRemoveDoc = 8648;
    static constexpr int kInsertPdf = 8807;
    static constexpr int kShowPdf = 8808;
    static constexpr int kRemovePdf = 8809;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kOsobyMore = 6249;
    // The map data types of a risk place's map objects.
    static constexpr long kMapDataPlocha = 3;
    static constexpr long kMapDataBod = 5;
    static constexpr long kMapDataUsek = 7;

    CRizMistaForm();

    bool PrepareRecord(CRsRizMista& place) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    // A Word file taken out for editing comes back into the record first.
    bool SaveRecord() override;

    // The file commands, apart from the file dialog and the question.
    void InsertPdf(const QString& path);
    void InsertDoc(const QString& path);
    void RemoveFile(bool pdf, bool confirmed);
    // The Word file written to the temporary folder and opened; with forEditing it comes back on
    // the next save.
    void OpenDoc(bool forEditing);
    void ShowPdf();
    QString GetPendingDocument() const { return m_strPendingDoc; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    void OnRecordShown() override;

private:
    QString ControlText(int nId) const;
    // The place has a key: it is stored, and saved first when it is being edited.
    bool StoredAndSaved();
    long StoredKey() const;
    bool MayChangeFiles();
    void OpenPlaceList(int nTemplateId, void (CQelParam::*setPlace)(long));
    // "RizMisto <name>.<ext>" of a file of the place.
    QString TempName(const QString& extension) const;

    QString m_strPendingDoc;
};

// The same form opened for a new risk place.
class CRizMistaFormAdd : public CRizMistaForm
{
public:
    CRizMistaFormAdd();
};
