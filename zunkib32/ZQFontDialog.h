#pragma once

#include "platform/painting/LogFont.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

// The font dialog of the picker: face, style, size, underline and strike-out, and no
// colour. A face set (1 or 2) limits the faces to a list of web faces and hides
// strike-out; without effects, underline and strike-out are disabled.
class CZQFontDialog : public QDialog
{
    Q_OBJECT

public:
    // `faces` are the faces of the system, before the face set is applied.
    CZQFontDialog(const LOGFONT &initial, const QStringList &faces, QWidget *parent, int faceSet,
                  bool allowEffects);

    // The chosen font; a face left unchosen keeps the starting face.
    LOGFONT logFont() const;

    QListWidget *faceList() const { return m_faces; }
    QComboBox *styleList() const { return m_style; }
    QComboBox *sizeList() const { return m_size; }
    QCheckBox *strikeOutBox() const { return m_strikeOut; }
    QCheckBox *underlineBox() const { return m_underline; }
    QStringList offeredFaces() const;

private:
    QFont currentFont() const;
    void UpdateSample();

    LOGFONT m_initial;
    QListWidget *m_faces;
    QComboBox *m_style;
    QComboBox *m_size;
    QCheckBox *m_strikeOut;
    QCheckBox *m_underline;
    QLabel *m_sample;
};
