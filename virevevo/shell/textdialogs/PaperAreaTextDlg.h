#pragma once

#include "virevevo/panel/areas/AreaVirevevo.h"

#include <QDialog>

class CPanelDocument;
class CPanelVirevevo;
class IErrorSound;
class QLineEdit;

// "Area Text": the one line of a text area or group title of a paper insert. A text
// wider than the area loses characters from its end while it is typed. The dialog works
// on a copy of the area: the area takes the text, font and title only when OK passes,
// so a Cancel leaves it as it was. The opener reads TextAccepted() for the host's answer.
class CPaperAreaTextDialog : public QDialog
{
    Q_OBJECT

public:
    // `areaIndex` is the area's index in the panel, or -1 for an area record of its own
    // (a group title).
    CPaperAreaTextDialog(CPanelVirevevo &panel, CAreaVirevevo &area, int areaIndex, IErrorSound &errorSound,
                         QWidget *parent = nullptr);
    // The panel's area `areaIndex`.
    CPaperAreaTextDialog(CPanelVirevevo &panel, int areaIndex, IErrorSound &errorSound, QWidget *parent = nullptr);

    const QString &Text() const { return m_strText; }
    bool TextAccepted() const { return m_bTextAccepted; }
    QLineEdit *Edit() const { return m_pEdit; }

    void accept() override;

private:
    void OnChangeText();
    // True when the text is wider than the area; a single character always fits.
    bool IsTooWide();
    void ShowText();

    CPanelVirevevo &m_panel;
    CPanelDocument &m_doc;
    IErrorSound &m_errorSound;
    CAreaVirevevo &m_area;
    CAreaVirevevo m_copy;
    int m_nAreaIndex;
    QString m_strText;
    bool m_bTextAccepted = false;
    QLineEdit *m_pEdit;
};
