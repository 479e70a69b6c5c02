#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class Ui_AddAlbumWidget;

namespace Kelvor::Brisken {

// The centre of the new-album screen: a name field that reports a name only once the controller has
// answered that no album carries it yet.
class AddAlbumWidget : public QFrame {
    Q_OBJECT
public:
    explicit AddAlbumWidget(QWidget* parent);
    ~AddAlbumWidget() override;

signals:
    void createAlbum(QString const& name);
    void cancelCreateAlbum();
    void checkAlbumName(bool& isContains, std::vector<QString> const& albumNames, QPoint const& toolTipPosition);

public slots:
    void OnOkClicked(QString const& name);

private:
    std::unique_ptr<Ui_AddAlbumWidget> m_form;
};

} // namespace Kelvor::Brisken
