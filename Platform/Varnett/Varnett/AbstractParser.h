#pragma once

#include "Varnett/AbstractHandler.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Kelvor::App {

// A list of handlers, each applied to the objects that carry its properties.
class AbstractParser : public QObject {
    Q_OBJECT
public:
    explicit AbstractParser(QObject* parent);
    ~AbstractParser() override;

    // A handler that is a QObject with a Qt parent stays its parent's; any other is owned here.
    void addHandler(AbstractHandler* handler);
    std::vector<AbstractHandler*> handlers() const;
    std::vector<AbstractHandler*> handlersForObject(QObject const& object) const;

protected:
    void applyHandlers(QObject& object) const;

private:
    std::vector<AbstractHandler*> m_handlers;
    std::vector<std::unique_ptr<AbstractHandler>> m_owned;
};

} // namespace Kelvor::App
