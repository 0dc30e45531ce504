#pragma once

#include <QDialog>

class CatalogueFetch;

// "Connecting for Live Update...": starts the catalogue fetch when shown and closes
// when it ends, accepted when the body was read. Cancel stops a fetch that has not
// begun reading and closes at once; while the body is read it does nothing.
class CDlgConnect : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgConnect(CatalogueFetch &fetch, QWidget *parent = nullptr);

    void reject() override;

private:
    void OnConnected();

    CatalogueFetch &m_fetch;
};
