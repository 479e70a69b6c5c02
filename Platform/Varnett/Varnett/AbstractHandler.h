#pragma once

#include <QStringList>

class QObject;

namespace Kelvor::App {

// One rule that a parser applies to the menus, actions and buttons it is given.
class AbstractHandler {
public:
    virtual ~AbstractHandler() = default;
    // Whether the object carries one of the handler's properties.
    virtual bool appliesTo(QObject const& object) const;
    virtual void apply(QObject& object) = 0;
    // The dynamic property names the handler reads.
    QStringList const& tags() const { return m_tags; }

protected:
    void addTag(QString const& tag) { m_tags << tag; }

private:
    QStringList m_tags;
};

} // namespace Kelvor::App
