#pragma once

#include "Quolm/ILookAndFeelManager.h"

#include "Varnett/AbstractHandler.h"

#include <QObject>

#include <string>

class QMenu;

namespace Kelvor::App {

// Fills a menu marked "lafMenu" = "locale" with one checkable action per language on offer (its
// data the locale name) and switches the language when one is chosen.
class LookAndFeelActionHandler : public QObject, public AbstractHandler {
    Q_OBJECT
public:
    explicit LookAndFeelActionHandler(ILookAndFeelManager& manager);
    void apply(QObject& object) override;

    // The name of a language in that language.
    static QString DisplayName(std::string const& locale);

signals:
    void localeChanged(std::string const& locale);

private:
    void Fill(QMenu& menu);
    ILookAndFeelManager& m_manager;
};

} // namespace Kelvor::App
