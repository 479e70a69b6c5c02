#pragma once

#include <QObject>
#include <QString>

namespace Kelvor::Brisken {

// The text of a panel label: read through GetText, pushed with textChanged, or re-read on update.
class ITextSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ITextSource() override = default;

    virtual QString GetText() const = 0;

signals:
    void textChanged(QString const& text);
    void update();
};

} // namespace Kelvor::Brisken
