#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <vector>

// A read-only dBase III table beside a shapefile. Values are the file's bytes (Windows-1250 in
// practice); whoever shows or draws them decodes them. One record is buffered, so reading the
// fields of one record touches the file once.
class CDbf
{
public:
    enum EFieldKind
    {
        kText = 0,
        kWhole = 1,
        kDecimal = 2
    };

    CDbf() = default;
    virtual ~CDbf();
    CDbf(const CDbf&) = delete;
    CDbf& operator=(const CDbf&) = delete;

    // Does nothing while open; throws CMapException when the table cannot be opened.
    virtual void Open();
    virtual void Close();

    bool IsOpen() const { return m_nOpen != 0; }
    int GetFieldCount() const { return int(m_fields.size()); }
    int GetRecordCount() const { return m_nRecordCount; }
    // Throws for an index outside the fields.
    EFieldKind GetFieldInfo(int field, QByteArray* name = nullptr, int* width = nullptr, int* decimals = nullptr) const;
    int GetFieldIndex(const QByteArray& name) const;
    // The field's bytes, or nothing (false) when the record or the field is out of range; with
    // kind 'N' also the number read from them.
    bool ReadAttribute(int record, int field, char kind, QByteArray& text, double* number);
    int ReadInteger(int record, int field);
    double ReadDouble(int record, int field);
    QByteArray ReadString(int record, int field);
    // The value as shown: decimals with 3 places, whole numbers plainly, texts without trailing
    // white space.
    QByteArray GetFieldText(int record, int field);
    QByteArray GetFieldValue(int record, const QByteArray& fieldName);

    QString m_strFileName;
    QString m_strAccess = QStringLiteral("rb");

private:
    struct SField
    {
        int nOffset = 0;
        int nWidth = 0;
        int nDecimals = 0;
        char cType = 'C';
    };

    [[noreturn]] void Fail(const char* text) const;

    int m_nOpen = 0;
    std::FILE* m_pFile = nullptr;
    int m_nRecordCount = 0;
    int m_nHeaderLength = 0;
    int m_nRecordLength = 0;
    std::vector<SField> m_fields;
    QByteArray m_header;
    int m_nCurrentRecord = -1;
    long m_nFilePosition = -1;
    QByteArray m_record;
};

// The C library's reading of a number with "." whatever the locale: leading blanks skipped,
// stops at the first character that cannot continue the number, 0 when nothing converts.
double ReadDecimalPrefix(const QByteArray& text);
