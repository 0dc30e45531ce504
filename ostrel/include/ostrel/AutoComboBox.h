#pragma once

#include "ostrel/OstrelExport.h"

#include <QComboBox>

// An editable combo box that completes what is typed with the first entry beginning
// with it (ignoring case), the completed part selected so that typing on replaces it.
class OSTREL_EXPORT CAutoComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CAutoComboBox(QWidget *parent = nullptr);
    ~CAutoComboBox() override;

    void SetAutoEnable(int enable) { m_autoComplete = enable; }
    int IsAutoEnabled() const { return m_autoComplete; }

protected:
    virtual void OnEditChange(const QString &text);

private:
    QString m_lastText;
    int m_autoComplete = 1;
};
