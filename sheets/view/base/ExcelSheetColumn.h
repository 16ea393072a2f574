#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/document/ZyrWorkbook.h"

#include <QString>
#include <functional>
#include <memory>

class CExcelTable;
class CZyrDateTime;
class CZyrMsExcelColumn;

// How a sheet column is made: bound to the fetched field of its name, a value the recordset computes
// (exported, never fetched), a computed text no query has, a text only the import reads (a rename
// "…New" among them), or the unit's outline code and indented name.
enum class EExcelColumnKind
{
    Field,
    Computed,
    ComputedText,
    ImportOnly,
    UnitCode,
    UnitTreeName,
};

// What the framework's column of a declared sheet column is made of.
struct SExcelColumnShape
{
    EExcelColumnKind kind = EExcelColumnKind::Field;
    const char* field = "";
    const char* header = "";
    int width = 0;
    bool mandatory = false;
    int alignment = kZyrAlignLeft;
    // The written cells keep to one line.
    bool noWrap = false;

    std::unique_ptr<CZyrMsExcelColumn> Make() const;
};

// A field of the sheet's recordset, or of one of its lookups, that a column fills.
template <class TSet, class TValue> class CExcelSheetMember
{
public:
    CExcelSheetMember(TValue TSet::*member) : m_access([member](TSet& set) -> TValue& { return set.*member; }) {}
    // The member of a lookup the recordset joins; the lookup is used while the sheet runs.
    template <class TOwner, class TLookup, class TMemberOwner>
    CExcelSheetMember(CZyrLookup<TLookup> TOwner::*lookup, TValue TMemberOwner::*member)
        : m_access([lookup, member](TSet& set) -> TValue& { return (*(set.*lookup)).*member; })
    {
    }
    // The member at the end of a path of lookups, each joined by the one before it.
    template <class TOwner, class TLookup, class TNext, class... TPath>
    CExcelSheetMember(CZyrLookup<TLookup> TOwner::*lookup, TNext next, TPath... path)
        : m_access([lookup, inner = CExcelSheetMember<TLookup, TValue>(next, path...)](TSet& set) -> TValue& {
              return inner(*(set.*lookup));
          })
    {
    }

    TValue& operator()(TSet& set) const { return m_access(set); }

private:
    std::function<TValue&(TSet&)> m_access;
};

// One column of a sheet, declared once: its header, width, whether the header is mandatory, its
// alignment, and the reader that moves the row's cell into the member it fills. A column without a
// reader is the sheet's own rules' to read.
template <class TSet> class CExcelSheetColumn
{
public:
    using Reader = std::function<void(CExcelTable& sheet, TSet& set, const CZyrMsExcelColumn* cell)>;
    // The member's address in a recordset, by which a test finds the database column it fills.
    using Address = std::function<const void*(TSet& set)>;
    template <class TValue> using Member = CExcelSheetMember<TSet, TValue>;

    static CExcelSheetColumn Field(const char* field, const char* header, int width)
    {
        return CExcelSheetColumn(EExcelColumnKind::Field, field, header, width);
    }
    static CExcelSheetColumn Computed(const char* field, const char* header, int width)
    {
        return CExcelSheetColumn(EExcelColumnKind::Computed, field, header, width);
    }
    static CExcelSheetColumn ComputedText(const char* field, const char* header, int width)
    {
        return CExcelSheetColumn(EExcelColumnKind::ComputedText, field, header, width);
    }
    static CExcelSheetColumn ImportOnly(const char* field, const char* header, int width)
    {
        return CExcelSheetColumn(EExcelColumnKind::ImportOnly, field, header, width);
    }
    // "Hierarchický kód", the unit's code below its organisation's root.
    static CExcelSheetColumn UnitCode()
    {
        return CExcelSheetColumn(EExcelColumnKind::UnitCode, "WbsOrgStrukt", "Hierarchický kód", 100).Mandatory();
    }
    // "Název org.jedn.", the unit's name as the recordset indents it in its tree.
    static CExcelSheetColumn UnitTreeName()
    {
        return CExcelSheetColumn(EExcelColumnKind::UnitTreeName, "varNazOrgStruktTree", "Název org.jedn.", 250)
            .Mandatory();
    }

    CExcelSheetColumn& Mandatory(bool mandatory = true)
    {
        m_shape.mandatory = mandatory;
        return *this;
    }
    CExcelSheetColumn& Right() { return Aligned(kZyrAlignRight); }
    CExcelSheetColumn& Center() { return Aligned(kZyrAlignCenter); }
    CExcelSheetColumn& NoWrap()
    {
        m_shape.noWrap = true;
        return *this;
    }

    // ---- Readers; an absent column leaves the member as it is, unless the reader says otherwise.
    // The text, refused when longer than the member's column.
    CExcelSheetColumn& Text(Member<QString> member);
    // The text of the rename column "<field>New" when that is filled, else this key column's.
    CExcelSheetColumn& Renamed(Member<QString> member);
    // The text, refused when longer than the member's column or with blanks around it.
    CExcelSheetColumn& CheckedText(Member<QString> member);
    // Empty: NULL; "0": 0; otherwise the leading integer, a text that is none leaving the member.
    CExcelSheetColumn& Long(Member<long> member);
    // "A" for "A" or "ano", "N" for "N", "ne" or empty, in any case; any other value fails the row.
    CExcelSheetColumn& Flag(Member<QString> member);
    // A decimal number with a comma or a point, at the member's decimals; empty gives NULL.
    CExcelSheetColumn& Decimal(Member<QString> member);
    // The same at the given decimals, whatever the member's column keeps (a coefficient, a price).
    CExcelSheetColumn& Decimal(Member<QString> member, int decimals);
    // A date, a time or both; NULL when empty or unreadable.
    CExcelSheetColumn& Date(Member<CZyrDateTime> member);
    // The text trimmed, refused when longer than the member's column; an absent column gives empty.
    CExcelSheetColumn& TrimmedText(Member<QString> member);
    // A reader of a sheet base's own kind.
    template <class TValue> CExcelSheetColumn& Reads(Member<TValue> member, Reader reader)
    {
        m_reader = std::move(reader);
        m_address = [member](TSet& set) -> const void* { return &member(set); };
        return *this;
    }

    const SExcelColumnShape& Shape() const { return m_shape; }
    const Reader& GetReader() const { return m_reader; }
    const Address& GetAddress() const { return m_address; }

private:
    CExcelSheetColumn(EExcelColumnKind kind, const char* field, const char* header, int width)
        : m_shape{.kind = kind, .field = field, .header = header, .width = width}
    {
    }
    CExcelSheetColumn& Aligned(int alignment)
    {
        m_shape.alignment = alignment;
        return *this;
    }

    SExcelColumnShape m_shape;
    Reader m_reader;
    Address m_address;
};
