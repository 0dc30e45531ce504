#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

#include <QDialog>

class CPanelDocument;
class CPanelVirevevo;
class IErrorSound;
class QLabel;
class QPlainTextEdit;

// "Multi Line Area Text": the text of an area of several lines, one font, typed with
// Enter between the lines. Typing that gives more lines than the area accepts, or a
// line wider than the area, goes back to the last text that fitted. On OK the host is
// asked; the opener stores the text when TextAccepted() says so.
class CMultiLineAreaTextDialog : public QDialog
{
    Q_OBJECT

public:
    CMultiLineAreaTextDialog(CPanelVirevevo &panel, int areaIndex, IErrorSound &errorSound, QWidget *parent = nullptr);

    // Lines separated by "\r\n".
    const QString &Text() const { return m_strText; }
    bool TextAccepted() const { return m_bTextAccepted; }
    const QString &LinesLeft() const { return m_strLinesLeft; }
    const QString &Info() const { return m_strInfo; }
    QPlainTextEdit *Edit() const { return m_pEdit; }

    void accept() override;

private:
    void OnChangeText();
    // True when the text is refused; it then goes back to the last accepted text.
    bool CheckLines();
    int CountTextLines() const;
    void RefreshLinesLeft();
    void ShowText();

    CPanelVirevevo &m_panel;
    CPanelDocument &m_doc;
    IErrorSound &m_errorSound;
    CAreaVirevevo m_area;
    int m_nAreaIndex;
    QString m_strText;
    QString m_strLastText;
    QString m_strInfo;
    QString m_strLinesLeft;
    bool m_bTextAccepted = false;
    QPlainTextEdit *m_pEdit;
    QLabel *m_pInfo;
    QLabel *m_pLinesLeft;
};
