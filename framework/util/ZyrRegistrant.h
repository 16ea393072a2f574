#pragma once

#include <QHash>
#include <QString>

// The code that registers: each entry point of a module opens one for its registrations, named after its
// library's folder ("registers/persons"), so that a registry can name both parties of an id registered twice.
// Scopes nest; the innermost one is the registrant. An entry point's registrations run once per process: the
// scope that an entry point opens again (the same place of the same function opening it) says so, and the entry
// point returns.
class CZyrRegistrant
{
public:
    // The defaults take the place that opens the scope, as std::source_location would; Clang 14 has none with
    // libstdc++, while both compilers have the builtins.
    explicit CZyrRegistrant(QString name, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    ~CZyrRegistrant();
    CZyrRegistrant(const CZyrRegistrant&) = delete;
    CZyrRegistrant& operator=(const CZyrRegistrant&) = delete;

    // True when this entry point opened its scope before in this process: its registrations stand.
    bool IsRepeated() const { return m_bRepeated; }

    // The innermost open registrant; empty outside every scope.
    static QString Current();

private:
    QString m_strName;
    const CZyrRegistrant* m_pOuter;
    bool m_bRepeated;
};

// The registrant of each id of one registry: the first registration of an id claims it, and a second one, from
// whichever registrant, is refused.
class CZyrRegistrants
{
public:
    // kind: what the registry keeps, in the genitive, as the refusal names it ("šablony").
    explicit CZyrRegistrants(QString kind) : m_strKind(std::move(kind)) {}

    // Claims the id for the current registrant; when it is claimed, throws the framework's error
    // (std::runtime_error) with a Czech text naming the id and both registrants.
    void Claim(const QString& id);
    void Claim(int id) { Claim(QString::number(id)); }
    // Throws the refusal of the id for the current registrant, whose first registrant the caller knows.
    [[noreturn]] void Refuse(const QString& id, const QString& firstRegistrant) const;

private:
    QString m_strKind;
    QHash<QString, QString> m_registrants;
};
