/*
 * Gives code that asks the objects connector for a user-interface controller one that records
 * statistics events as text. Constructing the answerer registers its slot, a request receives a
 * pointer to it, and events sent to its sink collect in a list for the test to read. The pointers
 * handed out are plain ones, so the answerer must outlive their use.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>
#include <QStringList>

namespace Kelvor::BriskenTests {

// Records usage-statistics events as "<name> <key>=<value> ...".
struct StatisticsSink : Crestal::IStatisticsEventHandler {
    // The map orders the parameters by key, so b=2 and a=1 sent with "open" are recorded as "open
    // a=1 b=2". Without parameters the line is the name alone.
    void Event(std::string const& name, std::map<std::string, std::string> const& params) override
    {
        QString line = QString::fromStdString(name);
        for (auto const& [key, value] : params)
            line += QStringLiteral(" %1=%2").arg(QString::fromStdString(key), QString::fromStdString(value));
        events << line;
    }
    QStringList events;
};

// Answers the user-interface controller request with a controller that only has a statistics sink.
class StatisticsAnswerer : public QObject, public Brisken::IUIController {
    Q_OBJECT
public:
    StatisticsAnswerer()
    {
        // SLOT turns the signature into text, so the type is spelled here as in the slot's
        // declaration, without its namespace.
        Util::ObjectsConnector::registerReceiver(Brisken::BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                 SLOT(OnGetUIController(IUIController*&)), false);
    }

    Brisken::IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    // The sink is a member of the answerer, so the caller must not delete it.
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return &sink; }
    void ShowToolTip(Sorvent::IToolTipProvider*) const override {}
    QWidget* GetCentralWidget() const override { return nullptr; }
    Brisken::BriskenState GetCurrentState() const override { return Brisken::BriskenState::ViewAllPhoto; }
    Brisken::BriskenState GetPreviousState() const override { return Brisken::BriskenState::Default; }
    Brisken::BriskenState GetEmptyTargetState() const override { return Brisken::BriskenState::Default; }
    Brisken::ISelecter* GetSelecter() override { return nullptr; }
    Brisken::IModelFactory* GetModelFactory() override { return nullptr; }

    StatisticsSink sink;

public slots:
    void OnGetUIController(IUIController*& controller) { controller = this; }
};

} // namespace Kelvor::BriskenTests
