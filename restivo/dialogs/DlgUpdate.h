#pragma once

#include <QDialog>

class QCheckBox;

// "An update is available for this Talvorin product.": "Get it now..." accepts, "Get it
// later" and the close box reject; the start-up check box is kept however it ends.
class CDlgUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgUpdate(bool displayAtStartup, QWidget *parent = nullptr);

    bool IsDisplayAtStartup() const { return m_bStartup; }
    void done(int result) override;

private:
    QCheckBox *m_startup;
    bool m_bStartup;
};
