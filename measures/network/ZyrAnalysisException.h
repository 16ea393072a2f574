#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A refusal of the network model: the code tells the case, the text is the Czech message for the user.
class CZyrAnalysisException : public std::exception
{
public:
    enum Code
    {
        kNoStartNode = 1,
        kManyStartNodes = 2,
        kNoEndNode = 3,
        kManyEndNodes = 4,
        kCycle = 5,
        kEdgeTwice = 6,
        kEdgeMissing = 7,
        kMainPrjSet = 9,
        kMainPrjInserted = 10,
        kParentMissing = 11,
        kSubPrjTwice = 12,
        kNoStructure = 13,
        kTooManyLevels = 14,
        kTooManyChildren = 15,
        kStartNodeDiffers = 16,
        kEndNodeDiffers = 17,
        kEdgePrjMissing = 18,
        kTimeOutOfRange = 19,
    };

    CZyrAnalysisException(Code code, const QString& text);

    Code GetCode() const { return m_code; }
    const QString& GetText() const { return m_text; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Code m_code;
    QString m_text;
    QByteArray m_what;
};
