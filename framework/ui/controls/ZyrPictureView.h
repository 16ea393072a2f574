#pragma once

#include "framework/ui/docview/ZyrScrollView.h"

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

class CDataExchange;

// What the picture view and the picture control share: the control they stand for in their
// form, the recordset's member with the picture's bytes, and the message of a missing picture.
class CZyrPictureSource
{
public:
    // The control the picture stands for and the recordset's member with its bytes.
    void SetPicture(int nCtrlId, QByteArray* pData)
    {
        m_nCtrlId = nCtrlId;
        m_pData = pData;
        m_bHasSource = true;
    }
    // The message shown when a required picture is missing; empty: the picture may be missing.
    void SetFileName(const QString& message) { m_strMissingMessage = message; }

protected:
    bool m_bHasSource = false;
    int m_nCtrlId = 0;
    QByteArray* m_pData = nullptr;
    QString m_strMissingMessage;
};

// A picture stored in a long-binary column, shown in a form with zoom; the form's record
// commands pass through it to the form.
class CZyrPictureView : public CZyrScrollView, public CZyrPictureSource
{
public:
    explicit CZyrPictureView(QWidget* parent = nullptr);

    virtual bool IsFormExchangingOneControl() const;
    // Called from the form's data exchange.
    virtual void ExchangeControl(CDataExchange* pDX);
    virtual void DoPictureExchange(CDataExchange* pDX, QByteArray* pData);

    QSize GetDocSize() const override;
    const QImage& GetImage() const { return m_picture; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// The lighter picture of a form: drawn at its own pixel size from the top-left corner, clipped
// by the control.
class CZyrPictureCtrl : public QLabel, public CZyrPictureSource
{
public:
    explicit CZyrPictureCtrl(QWidget* parent = nullptr);
    virtual void ExchangeControl(CDataExchange* pDX);
    virtual void DoPictureExchange(CDataExchange* pDX, QByteArray* pData);
    void FreeImage();
    const QImage& GetImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
