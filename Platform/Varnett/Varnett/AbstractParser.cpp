/*
 * Keeps handlers in the order they were added and applies the matching ones to an object in that
 * order.
 */
#include "Varnett/AbstractParser.h"

namespace Kelvor::App {

AbstractParser::AbstractParser(QObject* parent) : QObject(parent)
{}

AbstractParser::~AbstractParser() = default;

void AbstractParser::addHandler(AbstractHandler* handler)
{
    if (!handler)
        return;
    m_handlers.push_back(handler);
    // The parent is looked at only here, so a handler must have its Qt parent before it is added.
    auto const* object = dynamic_cast<QObject const*>(handler);
    if (!object || !object->parent())
        m_owned.emplace_back(handler);
}

std::vector<AbstractHandler*> AbstractParser::handlers() const
{
    return m_handlers;
}

std::vector<AbstractHandler*> AbstractParser::handlersForObject(QObject const& object) const
{
    std::vector<AbstractHandler*> found;
    for (AbstractHandler* handler : m_handlers)
        if (handler->appliesTo(object))
            found.push_back(handler);
    return found;
}

void AbstractParser::applyHandlers(QObject& object) const
{
    // The matches are collected before the first apply, so a property changed by one handler does
    // not alter which others run.
    for (AbstractHandler* handler : handlersForObject(object))
        handler->apply(object);
}

} // namespace Kelvor::App
