#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>
#include <vector>

class CRsAnZdrojePar;
class CRsEvidDokl;
class CRsEvidDoklOsoby;
class CRsEvidDoklPol;
class CZyrDateTime;
class CZyrMsWord;

// Writes one document of the logistics chain into a new document of the program's office object: a
// receipt or dispatch order or an entry permit (the orders), or a receipt or dispatch protocol. The
// header repeats on every page; the document is left open for the user.
class CTrZukaWrd : public CZyrTransaction
{
public:
    static constexpr int kNone = -1;
    static constexpr int kNprik = 0;
    static constexpr int kVprik = 1;
    static constexpr int kPvst = 2;
    static constexpr int kNaskl = 3;
    static constexpr int kVyskl = 4;

    explicit CTrZukaWrd(QObject* owner);
    ~CTrZukaWrd() override;

    void SetNprik(long nEvidDokl) { Choose(kNprik, nEvidDokl); }
    void SetVprik(long nEvidDokl) { Choose(kVprik, nEvidDokl); }
    void SetPvst(long nEvidDokl) { Choose(kPvst, nEvidDokl); }
    void SetNaskl(long nEvidDokl) { Choose(kNaskl, nEvidDokl); }
    void SetVyskl(long nEvidDokl) { Choose(kVyskl, nEvidDokl); }
    bool IsNprik() const { return m_nKind == kNprik; }
    bool IsVprik() const { return m_nKind == kVprik; }
    bool IsPvst() const { return m_nKind == kPvst; }
    bool IsNaskl() const { return m_nKind == kNaskl; }
    bool IsVyskl() const { return m_nKind == kVyskl; }
    // The office object written to; the program's one by default.
    void SetMsWord(CZyrMsWord* word) { m_pOwnWord = word; }

    bool DoPrepare() override;
    bool Exec() override;

    // The address line of a place, postal code and street.
    static QString FormatAddress(const QString& place, const QString& postalCode, const QString& street);

private:
    void Choose(int kind, long nEvidDokl);
    bool IsOrder() const { return m_nKind <= kPvst; }
    CZyrMsWord& Word() const { return *m_pWord; }

    CRsEvidDokl& OpenDokl();
    CRsEvidDoklPol& PrepareItems();
    CRsEvidDoklOsoby& PrepareOsoby();
    CRsAnZdrojePar& PrepareItemParams();
    void SetPortrait();
    bool InsertLogo(const QString& name);
    QString GetTitle() const;
    QString GetItemParamsText();
    void WriteDocument();
    void WritePageHeader();
    void WriteBody();
    void WriteOrderBody();
    void WriteProtocolBody();
    void WriteOsobyTable();
    void WriteItemsTable();
    void WriteItemCards();
    void WriteProtocolSignatures();

    // ---- Typing helpers.
    void Regular(const QString& text);
    void Bold(const QString& text);
    void Paragraphs(int count);
    // A one-row table of the widths, each cell typed by its writer; the caret at the document's end.
    void WriteRow(const std::vector<double>& widths, const std::vector<QString>& texts, bool header);
    // One more row below the table that ends the document, its cells typed in order.
    void AppendRow(const std::vector<QString>& texts, bool header);
    void WriteCell(const QString& text, bool header);
    // The caret after the table that ends the document, in the body's font.
    void EndTable();

    int m_nKind = kNone;
    long m_nEvidDokl = 0;
    CZyrMsWord* m_pOwnWord = nullptr;
    CZyrMsWord* m_pWord = nullptr;
    std::unique_ptr<CRsEvidDokl> m_pDokl;
    std::unique_ptr<CRsEvidDoklPol> m_pItems;
    std::unique_ptr<CRsEvidDoklOsoby> m_pOsoby;
    std::unique_ptr<CRsAnZdrojePar> m_pParams;
};
