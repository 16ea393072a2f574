#pragma once

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class CZyrCore;

// An identifier record of the product's caches; the base only owns and deletes it.
class CZyrIdeRec
{
public:
    virtual ~CZyrIdeRec() = default;
};

// An identifier series of the product's caches: a value under two keys.
class CZyrIdeRady
{
public:
    CZyrIdeRady(long value, long firstKey, long secondKey)
        : m_nValue(value), m_nFirstKey(firstKey), m_nSecondKey(secondKey)
    {
    }
    virtual ~CZyrIdeRady() = default;

    long m_nValue;
    long m_nFirstKey;
    long m_nSecondKey;
};

// The framework base of the application's global context: this installation's node (the product
// answers it), the caches of identifier series and records that the product fills, the values
// that wizard pages remember between their visits, and the currency symbol.
class CZyrParamGlobal
{
public:
    CZyrParamGlobal();
    virtual ~CZyrParamGlobal();
    CZyrParamGlobal(const CZyrParamGlobal&) = delete;
    CZyrParamGlobal& operator=(const CZyrParamGlobal&) = delete;

    // ---- Virtual operations, in the order of the framework.
    // Clears the product's context fields.
    virtual void Reset() {}
    // The GUID text of this installation's node; the product answers it.
    virtual QString GetOwnNodeGuid() { return QString(); }
    // The key of this installation's node in table Uzle; the product answers it.
    virtual long GetOwnNode() { return 0; }
    // "Kč" where the edition forces the program's own number layout, else the symbol of the
    // user's regional settings.
    virtual QString GetCurrencySymbol() const;
    // The value of the first series under the two keys; 0 when there is none.
    virtual long GetSeriesValue(long firstKey, long secondKey) const;
    virtual bool Initialize();
    // Empties the caches; false when the object was not initialised. Remembered values stay.
    virtual bool Clear();
    virtual void Reinitialize() {}

    void SetRememberedValue(long pageKey, long controlId, const QString& text);
    QString GetRememberedValue(long pageKey, long controlId) const;

    void SetOwnerCore(CZyrCore* core) { m_pOwnerCore = core; }
    CZyrCore* GetOwnerCore() const { return m_pOwnerCore; }
    bool IsInitialized() const { return m_bInitialized; }

protected:
    std::map<long, std::unique_ptr<CZyrIdeRec>> m_identifierRecordsA;
    std::map<long, std::unique_ptr<CZyrIdeRec>> m_identifierRecordsB;
    std::map<long, std::unique_ptr<CZyrIdeRec>> m_identifierRecordsC;
    std::vector<std::unique_ptr<CZyrIdeRady>> m_identifierSeries;

private:
    static QString RememberedKey(long pageKey, long controlId);

    QHash<QString, QString> m_rememberedValues;
    CZyrCore* m_pOwnerCore = nullptr;
    bool m_bInitialized = false;
};
